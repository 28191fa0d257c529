#pragma once
// A second, deliberately plain rendering of the two number conversions, written from the
// rules alone and sharing no code with the core: the fuzz targets hold the core against it
// digit for digit. Slow and simple on purpose.
//
// Reading: blanks (space only), one optional sign, integer digits, optionally the separator
// and fraction digits (at least one digit or the separator itself), optionally E or e with
// an optional sign and exponent digits read while the exponent is below 500, blanks, end.
// The digits form one integer (×10 + digit, rounded each time); the decimal exponent is
// applied as 10^(k mod 32), 10^(32·((k div 32) mod 16)), 10^(512·(k div 512)), each the
// extended value nearest to it; −5120 or below gives zero; any step past the extended
// range rejects the text.
//
// Rendering: zero and subnormals give "0"; otherwise 18 significant digits correctly
// rounded, cut to 15 by the 16th digit alone, trailing zeros dropped, fixed notation for a
// decimal point position N of −3 to 15 (value 0.d × 10^N), scientific otherwise.
#include "support/core/ExpectedTexts.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace gibomer::model {

struct Reading {
    bool accepted = false;
    long double value = 0;
    std::string digits;               // integer and fraction digits together, as written
    std::int64_t decimalExponent = 0; // the exponent read minus the number of fraction digits
};

// 10^n as the nearest extended value, from the C library's correctly rounded reading;
// n = 0..31, 32·j (j < 16) and 512·m (m < 10) are the ones the reading needs.
inline long double PowerOfTen(int n)
{
    static const auto powers = [] {
        std::array<long double, 4609> table{};
        for (int e = 0; e < 4609; ++e) {
            if (e < 32 || (e % 32 == 0 && e < 512) || e % 512 == 0) {
                const std::string text = "1e" + std::to_string(e);
                table[static_cast<std::size_t>(e)] = std::strtold(text.c_str(), nullptr);
            }
        }
        return table;
    }();
    return powers.at(static_cast<std::size_t>(n));
}

inline Reading ReadNumber(std::string_view text, std::string_view separator)
{
    Reading r;
    std::size_t i = 0;
    const std::size_t n = text.size();
    const auto isDigit = [&](std::size_t at) { return at < n && text[at] >= '0' && text[at] <= '9'; };

    while (i < n && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    const std::size_t integerStart = i;
    while (isDigit(i))
        ++i;
    r.digits = std::string(text.substr(integerStart, i - integerStart));
    bool separatorSeen = false;
    std::int64_t fractionCount = 0;
    if (text.substr(i, separator.size()) == separator) {
        separatorSeen = true;
        i += separator.size();
        const std::size_t fractionStart = i;
        while (isDigit(i))
            ++i;
        fractionCount = static_cast<std::int64_t>(i - fractionStart);
        r.digits += text.substr(fractionStart, i - fractionStart);
    }
    if (r.digits.empty() && !separatorSeen)
        return r;

    std::int64_t exponent = 0;
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (text[i] == '+' || text[i] == '-'))
            negativeExponent = text[i++] == '-';
        while (isDigit(i) && exponent < 500)
            exponent = exponent * 10 + (text[i++] - '0');
        if (negativeExponent)
            exponent = -exponent;
    }
    while (i < n && text[i] == ' ')
        ++i;
    if (i != n)
        return r;

    bool overflowed = false;
    long double value = 0;
    for (const char c : r.digits) {
        value = value * 10 + (c - '0');
        overflowed = overflowed || std::isinf(value);
    }
    r.decimalExponent = exponent - fractionCount;
    if (r.decimalExponent <= -5120) {
        value = 0;
    } else {
        const std::int64_t k = r.decimalExponent < 0 ? -r.decimalExponent : r.decimalExponent;
        const long double steps[] = {
            PowerOfTen(static_cast<int>(k % 32)),
            PowerOfTen(static_cast<int>(32 * ((k / 32) % 16))),
            PowerOfTen(static_cast<int>(512 * (k / 512))),
        };
        for (const long double step : steps) {
            if (step == 1)
                continue;
            value = r.decimalExponent < 0 ? value / step : value * step;
            overflowed = overflowed || std::isinf(value);
        }
    }
    if (overflowed)
        return r;
    r.accepted = true;
    r.value = negative ? -value : value;
    return r;
}

inline std::string RenderNumber(long double value, std::string_view separator)
{
    const long double magnitude = std::fabs(value);
    if (!(magnitude >= LDBL_MIN))
        return "0";
    // "d.ddddddddddddddddde±x": 18 significant digits, correctly rounded by the C library.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17Le", magnitude);
    const std::string printed = buffer;
    const std::string eighteen = printed.substr(0, 1) + printed.substr(2, 17);
    int point = std::atoi(printed.c_str() + printed.find('e') + 1) + 1; // value = 0.d × 10^point

    std::uint64_t fifteen = std::stoull(eighteen.substr(0, 15));
    if (eighteen[15] >= '5')
        ++fifteen;
    if (fifteen == 1000000000000000ULL) {
        fifteen = 100000000000000ULL;
        ++point;
    }
    std::string d = std::to_string(fifteen);
    while (d.size() > 1 && d.back() == '0')
        d.pop_back();

    std::string out = value < 0 ? "-" : "";
    if (point >= -3 && point <= 15) {
        if (point >= 1) {
            const auto whole = static_cast<std::size_t>(point);
            std::string integerPart = d.substr(0, std::min(whole, d.size()));
            integerPart.resize(whole, '0');
            out += integerPart;
            if (d.size() > whole) {
                out += separator;
                out += d.substr(whole);
            }
        } else {
            out += "0";
            out += separator;
            out += std::string(static_cast<std::size_t>(-point), '0');
            out += d;
        }
    } else {
        out += d.substr(0, 1);
        if (d.size() > 1) {
            out += separator;
            out += d.substr(1);
        }
        out += "E" + std::to_string(point - 1);
    }
    return out;
}

using test::ConversionMessage;

// The one result text that does not read back to itself. Every value from the smallest
// normal magnitude (3.36210314311209350626E-4932) up to just below 3.362103143112095E-4932
// renders, cut to 15 digits, as 3,36210314311209E-4932; that decimal lies below the
// smallest normal magnitude, so it reads back as a subnormal value, which renders as "0".
inline bool IsSmallestNormalText(std::string_view text, std::string_view separator)
{
    if (!text.empty() && text.front() == '-')
        text.remove_prefix(1);
    return text == "3" + std::string(separator) + "36210314311209E-4932";
}

} // namespace gibomer::model
