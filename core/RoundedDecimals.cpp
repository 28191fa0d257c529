#include "RoundedDecimals.h"

#include "NumberText.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace gibomer {

namespace {

__extension__ typedef unsigned __int128 Wide;

constexpr long double TwoTo63 = 9223372036854775808.0L;

std::string Decimal(Wide value)
{
    std::string digits;
    do {
        digits.push_back(static_cast<char>('0' + static_cast<int>(value % 10)));
        value /= 10;
    } while (value != 0);
    std::reverse(digits.begin(), digits.end());
    return digits;
}

} // namespace

std::string RoundedText(long double value, int decimals, char32_t separator)
{
    if (decimals < 0 || decimals > 4)
        throw std::invalid_argument("decimals from 0 to 4");
    if (!(value < TwoTo63 && value > -TwoTo63))
        return NumberToText(value, separator);
    // The extended format: a 64-bit significand with its integer bit, then 15 bits of
    // exponent (bias 16383) and the sign; value = significand × 2^(exponent − 16383 − 63).
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &value, sizeof value);
    std::uint64_t significand = 0;
    std::uint16_t signAndExponent = 0;
    std::memcpy(&significand, bytes, 8);
    std::memcpy(&signAndExponent, bytes + 8, 2);
    const bool negative = (signAndExponent & 0x8000U) != 0;
    const int biased = signAndExponent & 0x7fff;
    const int shift = 16383 + 63 - std::max(biased, 1); // below 2^63 the exponent is negative

    Wide scaled = significand;
    for (int i = 0; i < decimals; ++i)
        scaled *= 10; // below 2^64 × 10^4 < 2^78
    Wide rounded = 0;
    if (shift < 100) {
        rounded = scaled >> shift;
        const Wide rest = scaled - (rounded << shift);
        if (shift > 0 && rest >= (Wide{1} << (shift - 1)))
            ++rounded; // a half or more of the last decimal: away from zero
    }

    std::string digits = Decimal(rounded);
    if (digits.size() <= static_cast<std::size_t>(decimals))
        digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
    std::string text = negative && rounded != 0 ? "-" : "";
    text += digits.substr(0, digits.size() - static_cast<std::size_t>(decimals));
    if (decimals > 0)
        text += Utf8(separator) + digits.substr(digits.size() - static_cast<std::size_t>(decimals));
    return text;
}

} // namespace gibomer
