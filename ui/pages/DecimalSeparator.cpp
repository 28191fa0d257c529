#include "pages/DecimalSeparator.h"

#include <QLocale>

namespace gibomer {

DecimalSeparator DecimalSeparator::FromSystem()
{
    return DecimalSeparator(FromSymbol(QLocale::system().decimalPoint()));
}

char32_t DecimalSeparator::FromSymbol(const QString& symbol)
{
    const QList<uint> characters = symbol.toUcs4();
    if (characters.size() != 1)
        return U'.';
    return static_cast<char32_t>(characters.front());
}

} // namespace gibomer
