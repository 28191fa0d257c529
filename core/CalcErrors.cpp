#include "CalcErrors.h"

namespace gibomer {

namespace {
// Built by concatenation: the field text is data, never a format string.
std::string ConversionMessage(std::string_view text)
{
    std::string message;
    message.reserve(text.size() + 40);
    message += '\'';
    message += text;
    message += "' is not a valid floating point value";
    return message;
}
} // namespace

ConversionError::ConversionError(std::string_view text) : CalcError(ConversionMessage(text)) {}
DivisionByZeroError::DivisionByZeroError() : CalcError("Floating point division by zero") {}
InvalidOperationError::InvalidOperationError() : CalcError("Invalid floating point operation") {}
OverflowError::OverflowError() : CalcError("Floating point overflow") {}

} // namespace gibomer
