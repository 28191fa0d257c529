#pragma once
// Texts the core tests expect, written here once and built without the core's own code,
// so that a check against them stays a check.
#include <string>
#include <string_view>

namespace gibomer::test {

// The decimal comma of the Russian locale, the separator most tests type with.
inline constexpr char32_t Comma = U',';

// What follows the quoted field text in the conversion error's message.
inline constexpr std::string_view NotANumberTail = "' is not a valid floating point value";

// The conversion error's message for a field text: the whole text quoted byte for byte.
inline std::string ConversionMessage(std::string_view text)
{
    return "'" + std::string(text) + std::string(NotANumberTail);
}

} // namespace gibomer::test
