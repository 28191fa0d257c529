// The leading 18 digits of a result, worked out with integers: against the C runtime's
// printf, and on the exact ties that decide between two neighbours.
#include "CRuntime.h"
#include "support/core/CaseNames.h"
#include "DecimalDigits.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

namespace gibomer {
namespace {

using test::PrintTo;

// "%.17Le" as the C runtime prints it, taken apart into digits and exponent.
DecimalDigits Printed(long double magnitude)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17Le", magnitude);
    const std::string text = buffer;
    return {text.substr(0, 1) + text.substr(2, 17), std::atoi(text.c_str() + text.find('e') + 1)};
}

// Every normal magnitude, from the smallest to the largest, spread over all exponents.
TEST(EighteenDigits, AgreeWithPrintfOverTheWholeRange)
{
    SCOPED_TRACE("compared with printf of the " + test::CRuntimeName());
    testing::Test::RecordProperty("printf", test::CRuntimeName());
    std::mt19937_64 random(20261214);
    std::uniform_int_distribution<int> exponent(LDBL_MIN_EXP - 1, LDBL_MAX_EXP - 1);
    for (int i = 0; i < 20000; ++i) {
        // A random 64-bit significand with its integer bit, at a random binary exponent.
        const auto bits = static_cast<long double>(random() | (1ULL << 63));
        const long double significand = std::ldexp(bits, -63);
        const long double magnitude = std::ldexp(significand, exponent(random));
        if (!std::isfinite(magnitude) || magnitude < LDBL_MIN)
            continue;
        const DecimalDigits ours = EighteenDigits(magnitude);
        const DecimalDigits theirs = Printed(magnitude);
        ASSERT_EQ(ours.digits, theirs.digits) << "for " << theirs.digits << "e" << theirs.exponent;
        ASSERT_EQ(ours.exponent, theirs.exponent) << "for " << theirs.digits;
    }
}

struct Tie {
    const char* name;
    long double magnitude;
    const char* digits;
    int exponent;
};

class EighteenDigitTies : public testing::TestWithParam<Tie> {};

TEST_P(EighteenDigitTies, RoundToEven)
{
    const DecimalDigits d = EighteenDigits(GetParam().magnitude);
    EXPECT_EQ(d.digits, GetParam().digits);
    EXPECT_EQ(d.exponent, GetParam().exponent);
}

// Integers of 19 digits below 2^64 are exact, so their 19th digit 5 is an exact tie.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Integers, EighteenDigitTies, testing::Values(
    Tie{"EvenStays", 1000000000000004985.0L, "100000000000000498", 18},
    Tie{"OddGoesUp", 1000000000000004995.0L, "100000000000000500", 18},
    Tie{"AboveTheTieGoesUp", 1000000000000004986.0L, "100000000000000499", 18},
    Tie{"NinesCarryIntoTheNextDecade", 9999999999999999995.0L, "100000000000000000", 19},
    Tie{"ExactlyEighteenDigits", 123456789012345678.0L, "123456789012345678", 17},
    Tie{"One", 1.0L, "100000000000000000", 0},
    Tie{"Half", 0.5L, "500000000000000000", -1}),
    test::RowName);
// clang-format on

} // namespace
} // namespace gibomer
