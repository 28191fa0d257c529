#include "NumberText.h"

#include "CalcErrors.h"
#include "DecimalDigits.h"
#include "Extended.h"
#include "PowersOfTen.h"

#include <cfloat>
#include <cmath>
#include <cstdint>

namespace gibomer {

std::string Utf8(char32_t c)
{
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

namespace {

// Only the space character counts as a blank; tabs and no-break spaces do not.
constexpr char Blank = ' ';

// The exponent's digits are read while the exponent is below this; the digit that
// reaches it is the last one read.
constexpr int ExponentReadLimit = 500;

// From this decimal exponent down, the value is zero whatever the digits.
constexpr std::int64_t ZeroExponent = -5120;

class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ >= text_.size(); }
    bool Next(char c) const { return !AtEnd() && text_[pos_] == c; }
    bool NextIsDigit() const { return !AtEnd() && text_[pos_] >= '0' && text_[pos_] <= '9'; }
    int TakeDigit() { return text_[pos_++] - '0'; }
    void Step() { ++pos_; }

    bool Take(char c)
    {
        if (!Next(c))
            return false;
        ++pos_;
        return true;
    }

    bool Take(std::string_view s)
    {
        if (text_.substr(pos_, s.size()) != s)
            return false;
        pos_ += s.size();
        return true;
    }

    void SkipBlanks()
    {
        while (Next(Blank))
            ++pos_;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// Multiplies or divides by 10^k in three rounded steps; a factor of 1 is skipped.
long double ApplyDecimalExponent(long double value, std::int64_t exponent)
{
    if (exponent <= ZeroExponent)
        return 0.0L;
    const bool divide = exponent < 0;
    const auto k = static_cast<std::uint64_t>(divide ? -exponent : exponent);
    const long double factors[] = {
        PowersOfTenUnits[k % 32],
        PowersOfTenThirtyTwos[(k / 32) % 16],
        PowersOfTenFiveTwelves[k / 512],
    };
    for (const long double factor : factors) {
        if (factor == 1.0L)
            continue;
        value = divide ? value / factor : value * factor;
    }
    return value;
}

} // namespace

long double TextToNumber(std::string_view text, char32_t separator)
{
    // The reading's arithmetic runs in the calculation mode whatever the caller's; the
    // caller gets its own mode back, flags cleared, whether the text is read or rejected.
    const CalculationModeScope mode;
    const std::string separatorText = Utf8(separator);
    Scanner scan(text);

    scan.SkipBlanks();
    bool negative = false;
    if (scan.Next('+') || scan.Next('-')) {
        negative = scan.Next('-');
        scan.Step();
    }

    // The digits before and after the separator form one integer, accumulated one
    // rounded operation at a time; a running value past the extended range stays
    // infinite and makes the text invalid below.
    long double digits = 0.0L;
    bool readSomething = false;
    std::int64_t fractionDigits = 0;
    while (scan.NextIsDigit()) {
        digits = digits * 10.0L + static_cast<long double>(scan.TakeDigit());
        readSomething = true;
    }
    if (scan.Take(separatorText)) {
        readSomething = true; // a lone separator reads as zero
        while (scan.NextIsDigit()) {
            digits = digits * 10.0L + static_cast<long double>(scan.TakeDigit());
            ++fractionDigits;
        }
    }
    if (!readSomething)
        throw ConversionError(text);

    std::int64_t exponent = 0;
    if (scan.Take('E') || scan.Take('e')) {
        bool negativeExponent = false;
        if (scan.Next('+') || scan.Next('-')) {
            negativeExponent = scan.Next('-');
            scan.Step();
        }
        while (scan.NextIsDigit() && exponent < ExponentReadLimit)
            exponent = exponent * 10 + scan.TakeDigit();
        if (negativeExponent)
            exponent = -exponent;
    }

    scan.SkipBlanks();
    if (!scan.AtEnd())
        throw ConversionError(text);

    long double value = ApplyDecimalExponent(digits, exponent - fractionDigits);
    if (std::isinf(digits) || !std::isfinite(value))
        throw ConversionError(text);
    return negative ? -value : value;
}

std::string NumberToText(long double value, char32_t separator)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    const long double magnitude = std::fabs(value);
    if (magnitude < LDBL_MIN) // zero of either sign and every subnormal
        return "0";

    const DecimalDigits decimal = EighteenDigits(magnitude);
    // Fifteen digits by the sixteenth alone: 5 to 9 rounds up, 0 to 4 cuts.
    std::string d = decimal.digits.substr(0, 15);
    int n = decimal.exponent + 1; // the magnitude is 0.d × 10^n
    if (decimal.digits[15] >= '5') {
        int i = 14;
        while (i >= 0 && d[static_cast<std::size_t>(i)] == '9')
            d[static_cast<std::size_t>(i--)] = '0';
        if (i >= 0) {
            ++d[static_cast<std::size_t>(i)];
        } else { // fifteen nines carry into the next decade
            d.insert(d.begin(), '1');
            d.pop_back();
            ++n;
        }
    }
    d.erase(d.find_last_not_of('0') + 1);

    const std::string sep = Utf8(separator);
    std::string out = value < 0 ? "-" : "";
    if (n >= -3 && n <= 15) {
        if (n >= 1) {
            const auto whole = static_cast<std::size_t>(n);
            if (d.size() <= whole) {
                out += d;
                out.append(whole - d.size(), '0');
            } else {
                out += d.substr(0, whole);
                out += sep;
                out += d.substr(whole);
            }
        } else {
            out += '0';
            out += sep;
            out.append(static_cast<std::size_t>(-n), '0');
            out += d;
        }
    } else {
        out += d[0];
        if (d.size() > 1) {
            out += sep;
            out += d.substr(1);
        }
        out += 'E';
        out += std::to_string(n - 1); // a negative exponent brings its own "-"
    }
    return out;
}

} // namespace gibomer
