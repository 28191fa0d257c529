#include "pages/CalculatorPage.h"

#include "NumberText.h"

#include <QLineEdit>

namespace gibomer {

NumberReader CalculatorPage::Reader(const QLineEdit* field) const
{
    return [field, &separator = separator_] { return TextToNumber(field->text().toStdString(), separator.Get()); };
}

QString CalculatorPage::ResultText(long double value) const
{
    return QString::fromStdString(NumberToText(value, separator_.Get()));
}

} // namespace gibomer
