#pragma once
// A calculation's input taken from an edit field: the field's text is read and converted
// only when the formula first needs the value, with the separator in force at that moment.
#include "DecimalSeparator.h"
#include "NumberReader.h"

class QLineEdit;

namespace gibomer {

NumberReader FieldReader(const QLineEdit* field, const DecimalSeparator& separator);

} // namespace gibomer
