#pragma once
// A page whose handlers calculate: they read their inputs from edit fields and write the
// result into a caption, both with the window's decimal separator in force at the click.
#include "NumberReader.h"
#include "pages/DecimalSeparator.h"
#include "pages/TabPage.h"
#include "widgets/Controls.h"

class QLineEdit;

namespace gibomer {

class CalculatorPage : public TabPage, public DecimalSeparatorSource {
public:
    CalculatorPage(const char* name, const DecimalSeparator& separator, QWidget* parent = nullptr)
        : TabPage(name, parent),
          separator_(separator)
    {
    }

    // What the keypad's decimal key types in the page's fields.
    char32_t TypedSeparator() const override { return separator_.Get(); }

protected:
    // The field's number, read and converted only when the formula first needs it.
    NumberReader Reader(const QLineEdit* field) const;
    // A result as its caption shows it.
    QString ResultText(long double value) const;

    const DecimalSeparator& separator_;
};

} // namespace gibomer
