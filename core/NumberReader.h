#pragma once
// A number that is read only when a formula first needs it. The calculations take their
// inputs in this form so that reading a field and the arithmetic alternate in the order
// the formula gives: an overflow in an early step wins over an unreadable later field.
#include <functional>
#include <string>

namespace gibomer {

using NumberReader = std::function<long double()>;

// A reader that converts the given text with TextToNumber when it is called.
NumberReader TextReader(std::string text, char32_t separator);

} // namespace gibomer
