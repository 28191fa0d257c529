// Field text ↔ number: the accepted forms, the rejected ones, and the result texts.
#include "CalcErrors.h"
#include "CRuntime.h"
#include "support/core/CaseNames.h"
#include "support/core/ExpectedTexts.h"
#include "NumberText.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <ostream>
#include <cstdlib>
#include <random>
#include <string>

namespace gibomer {
namespace {

using test::Comma;
using test::ConversionMessage;

// Expects the conversion error with the text quoted byte for byte.
void ExpectRejected(const std::string& text, char32_t separator)
{
    try {
        TextToNumber(text, separator);
        ADD_FAILURE() << "accepted: [" << text << "]";
    } catch (const ConversionError& e) {
        EXPECT_EQ(e.message(), ConversionMessage(text));
    }
}

struct Accepted {
    const char* text;
    long double value;
};

void PrintTo(const Accepted& c, std::ostream* out)
{
    *out << '[' << c.text << ']';
}

class TextToNumberAccepts : public testing::TestWithParam<Accepted> {};

TEST_P(TextToNumberAccepts, WithComma)
{
    const long double value = TextToNumber(GetParam().text, Comma);
    EXPECT_EQ(value, GetParam().value) << GetParam().text;
    EXPECT_EQ(std::signbit(value), std::signbit(GetParam().value)) << GetParam().text;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Forms, TextToNumberAccepts, testing::Values(
    Accepted{"7,85", 7.85L},            // the nearest extended value to the decimal
    Accepted{"  -12,5  ", -12.5L},       // blanks around, a sign
    Accepted{"+,5", 0.5L},              // no integer digits
    Accepted{"1,5E3", 1500.0L},
    Accepted{"1,5e+3", 1500.0L},
    Accepted{"00012", 12.0L},
    Accepted{"5,", 5.0L},               // separator with no fraction
    Accepted{",", 0.0L},                // a lone separator is zero
    Accepted{"-,", -0.0L},
    Accepted{"5E", 5.0L},               // an exponent without digits is 0
    Accepted{"5e-", 5.0L},
    Accepted{"-0", -0.0L},              // negative zero survives
    Accepted{"1E-4999", 0.0L},          // underflows to zero silently
    Accepted{"1E0000000000003", 1000.0L}, // leading exponent zeros keep the reading going
    Accepted{"2,5E-3", 0.0025L},
    Accepted{"123456789012345678,9", 123456789012345678.9L}),
    [](const auto& row) { return test::TextName(row.param.text); });
// clang-format on

struct Rejected {
    const char* text;
    const char* why;
};

void PrintTo(const Rejected& c, std::ostream* out)
{
    *out << c.why;
}

class TextToNumberRejects : public testing::TestWithParam<Rejected> {};

TEST_P(TextToNumberRejects, WithCommaQuotingTheText)
{
    ExpectRejected(GetParam().text, Comma);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Forms, TextToNumberRejects, testing::Values(
    Rejected{"", "empty"},
    Rejected{"   ", "blanks only"},
    Rejected{"-", "a sign alone"},
    Rejected{"- 5", "a blank after the sign"},
    Rejected{"+-5", "two signs"},
    Rejected{"7.85", "the point when the separator is the comma"},
    Rejected{"1 000", "an inner blank"},
    Rejected{" 5x", "a letter left over; the leading blank is quoted"},
    Rejected{"1,2,3", "a second separator"},
    Rejected{"1,5\xD0\x95" "3", "the Cyrillic letter Е is no exponent"},
    Rejected{"1,2E4932", "beyond the largest extended magnitude"},
    Rejected{"1E5000", "the fourth exponent digit is left unread"},
    Rejected{"1E-5000", "likewise with a negative exponent"},
    Rejected{"1E 5", "a blank between E and its digits"},
    Rejected{"E5", "no digits before the exponent"},
    Rejected{"\t5", "a tab is no blank"},
    Rejected{"\xC2\xA0" "5", "a no-break space is no blank"},
    Rejected{"%s%n%d", "format characters are quoted, never interpreted"},
    Rejected{"\xD9\xAB", "a separator of another script"},
    Rejected{"５", "a full-width digit is no digit"},
    Rejected{"1e1e1", "a second exponent"}),
    [](const auto& row) { return test::PurposeName(row.param.why); });
// clang-format on

TEST(TextToNumber, NulAndControlCharactersAreQuotedVerbatim)
{
    ExpectRejected(std::string("5\0"
                               "1",
                               3),
                   Comma);
    ExpectRejected(std::string("\x01\x1b[2J"), Comma);
}

TEST(TextToNumber, ExponentReadingStopsAtFiveHundred)
{
    // 1E500 is inside the extended range; the digit that reaches 500 is the last one read.
    EXPECT_EQ(TextToNumber("1E500", Comma), 1e500L);
    EXPECT_EQ(TextToNumber("1E4932", Comma), 1e4932L);
    ExpectRejected("1E4999", Comma);  // read whole, but beyond the range
    ExpectRejected("1E50000", Comma); // "0" and "0" left over
}

TEST(TextToNumber, PointSeparator)
{
    ExpectRejected("7,85", PointSeparator);
    EXPECT_EQ(TextToNumber("7.85", PointSeparator), 7.85L);
    EXPECT_EQ(TextToNumber(".", PointSeparator), 0.0L);
}

TEST(TextToNumber, AnyUnicodeSeparator)
{
    const char32_t arabic = U'\u066B';
    EXPECT_EQ(TextToNumber("2\xD9\xAB"
                           "5",
                           arabic),
              2.5L);
    ExpectRejected("2,5", arabic);
    EXPECT_EQ(NumberToText(2.5L, arabic), "2\xD9\xAB"
                                          "5");
}

TEST(TextToNumber, LongDigitStringsOverflowTheRunningInteger)
{
    // More than about 4932 digits overflow the running integer even when the value is small.
    std::string text = "0," + std::string(4940, '1');
    ExpectRejected(text, Comma);
    // Leading zeros do not count: the running integer stays zero through them.
    EXPECT_EQ(TextToNumber(std::string(6000, '0') + "7", Comma), 7.0L);
}

TEST(TextToNumber, HugeTextIsHandledInLinearTime)
{
    const std::string digits(1 << 20, '9');
    ExpectRejected(digits, Comma);
    const std::string blanks = std::string(1 << 20, ' ') + "5" + std::string(1 << 20, ' ');
    EXPECT_EQ(TextToNumber(blanks, Comma), 5.0L);
}

// For up to 19 significant digits and a decimal exponent within ±27 every step but the one
// power-of-ten step is exact, so the result is the correctly rounded value that the C
// library's strtold gives (glibc's on Linux, mingw-w64's own on Windows).
TEST(TextToNumber, AgreesWithStrtoldOnShortDecimals)
{
    SCOPED_TRACE("compared with " + test::StrtoldRuntime());
    testing::Test::RecordProperty("strtold", test::StrtoldRuntime());
    std::mt19937_64 random(20261214);
    std::uniform_int_distribution<int> digitCount(1, 19);
    std::uniform_int_distribution<int> digit(0, 9);
    for (int i = 0; i < 200000; ++i) {
        const int count = digitCount(random);
        std::string digits;
        for (int d = 0; d < count; ++d)
            digits += static_cast<char>('0' + digit(random));
        std::uniform_int_distribution<int> fractionLength(0, count);
        const int fraction = fractionLength(random);
        const int minExponent = -27 + fraction;
        const int maxExponent = 27 + fraction;
        std::uniform_int_distribution<int> exponentDist(minExponent, maxExponent);
        const int exponent = exponentDist(random);
        const std::string whole = digits.substr(0, static_cast<std::size_t>(count - fraction));
        const std::string frac = digits.substr(static_cast<std::size_t>(count - fraction));
        const std::string ours = whole + "," + frac + "E" + std::to_string(exponent);
        const std::string c = whole + "." + frac + "e" + std::to_string(exponent);
        const long double expected = std::strtold(c.c_str(), nullptr);
        const long double actual = TextToNumber(ours, Comma);
        ASSERT_EQ(actual, expected) << ours;
    }
}

struct Rendered {
    long double value;
    const char* text;
    const char* of = nullptr; // what the value is, where its text alone does not tell the rows apart
};

void PrintTo(const Rendered& c, std::ostream* out)
{
    *out << c.text;
}

class NumberToTextRenders : public testing::TestWithParam<Rendered> {};

TEST_P(NumberToTextRenders, WithComma)
{
    EXPECT_EQ(NumberToText(GetParam().value, Comma), GetParam().text);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, NumberToTextRenders, testing::Values(
    Rendered{1500.0L, "1500"},
    Rendered{TextToNumber("0,015", Comma), "0,015"},
    Rendered{-2.5L, "-2,5"},
    Rendered{0.0L, "0", "Zero"},
    Rendered{-0.0L, "0", "NegativeZero"},               // no sign on zero
    Rendered{LDBL_TRUE_MIN, "0", "SmallestSubnormal"},  // subnormals show as zero
    Rendered{-LDBL_MIN / 2, "0", "NegativeSubnormal"},
    Rendered{LDBL_MIN, "3,36210314311209E-4932"},       // the smallest normal is shown
    Rendered{1.0L / 3, "0,333333333333333"},
    Rendered{2.0L / 3, "0,666666666666667"},
    Rendered{999999999999999.0L, "999999999999999"},
    Rendered{999999999999999.5L, "1E15"},               // fifteen nines carry a decade
    Rendered{1234567890123456.0L, "1,23456789012346E15"},
    Rendered{1000000000000005.0L, "1,00000000000001E15"}, // half away from zero
    Rendered{-1000000000000005.0L, "-1,00000000000001E15"},
    Rendered{1000000000000004995.0L, "1,00000000000001E18"}, // only the 16th digit decides
    Rendered{1000000000000004994.0L, "1E18"},
    Rendered{TextToNumber("0,0001", Comma), "0,0001"},  // the smallest fixed-notation value
    Rendered{TextToNumber("0,00001", Comma), "1E-5"},
    Rendered{TextToNumber("0,000012345", Comma), "1,2345E-5"},
    Rendered{TextToNumber("-0,000123", Comma), "-0,000123"},
    Rendered{TextToNumber("1,5E300", Comma), "1,5E300"},
    Rendered{TextToNumber("9,99E-206", Comma), "9,99E-206"},
    Rendered{TextToNumber("0,1", Comma) + TextToNumber("0,2", Comma), "0,3"},
    Rendered{100.0L, "100"},                            // trailing zeros of the integer stay
    Rendered{LDBL_MAX, "1,18973149535723E4932"}),
    [](const auto& row) {
        const std::string name = test::TextName(row.param.text);
        return row.param.of ? name + "_" + row.param.of : name;
    });
// clang-format on

TEST(NumberToText, PointSeparatorAndNonFinite)
{
    EXPECT_EQ(NumberToText(2.67L, PointSeparator), "2.67");
    EXPECT_EQ(NumberToText(HUGE_VALL, Comma), "INF");
    EXPECT_EQ(NumberToText(-HUGE_VALL, Comma), "-INF");
    EXPECT_EQ(NumberToText(-std::nanl(""), Comma), "NAN");
}

// Whatever the number, the text it renders reads back to a number that renders the same.
TEST(NumberToText, ReadsBackToTheSameText)
{
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> exponent(-4930, 4930);
    for (int i = 0; i < 20000; ++i) {
        const long double value = std::ldexp(static_cast<long double>(mantissa(random)), exponent(random) * 3);
        if (!std::isfinite(value))
            continue;
        const std::string text = NumberToText(value, Comma);
        ASSERT_EQ(NumberToText(TextToNumber(text, Comma), Comma), text) << text;
    }
}

} // namespace
} // namespace gibomer
