#pragma once
// The numeric keypad's decimal key types the decimal separator in force in a page's fields,
// whatever the keyboard layout makes of the key: the keypad has one decimal key, and a user
// who types a number on it means the number's separator by it (a Latin layout gives "." under
// Russian settings, where "2.5" cannot be read). Every other key, the main keyboard's "." and
// "," included, and every pasted text reach the field as they are.
#include "pages/DecimalSeparator.h"

class QWidget;

namespace gibomer {

// Makes the keypad's decimal key type the separator in every edit field on the page now.
void TypeSeparatorOnKeypad(QWidget& page, const DecimalSeparator& separator);

} // namespace gibomer
