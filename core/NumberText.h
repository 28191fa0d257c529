#pragma once
// Field text to number and number to result text. Texts are UTF-8. The decimal separator
// is any single Unicode character, handed in by the caller with every call.
#include <string>
#include <string_view>

namespace gibomer {

inline constexpr char32_t PointSeparator = U'.';

// Reads a whole field text (nothing trimmed beforehand): blanks, sign, digits, separator,
// fraction, exponent, blanks. Returns the extended value or throws ConversionError.
long double TextToNumber(std::string_view text, char32_t separator);

// General format, 15 significant digits, no thousands separator, no trailing zeros.
std::string NumberToText(long double value, char32_t separator);

// The UTF-8 bytes of one character.
std::string Utf8(char32_t character);

} // namespace gibomer
