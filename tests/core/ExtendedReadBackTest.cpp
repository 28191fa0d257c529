// Result texts of extended values with all 64 significand bits in play: boundary values
// built bit by bit, in the manner of a floating-point test-case generator. For each value,
// either sign and either separator, NumberToText must give the digits of the plain model
// of the rendering rules (tests/support/core/NumberModel.h), and its text must read back to a
// value that renders to the same text; where the digits are worked out by hand, the row
// gives them.
#include "CalcErrors.h"
#include "support/core/CaseNames.h"
#include "support/core/ExpectedTexts.h"
#include "support/core/NumberModel.h"
#include "NumberText.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <string>
#include <utility>

namespace gibomer {
namespace {

using test::PrintTo;

using test::Comma;

// significand × 2^(exponent − 63): the 64 bits of the significand as the format holds them,
// the integer bit first, and the binary exponent of that integer bit.
long double Bits(std::uint64_t significand, int exponent)
{
    return std::ldexp(static_cast<long double>(significand), exponent - 63);
}

long double Up(long double value)
{
    return std::nextafter(value, HUGE_VALL);
}
long double Down(long double value)
{
    return std::nextafter(value, 0.0L);
}
long double Nearest(const char* decimal)
{
    return std::strtold(decimal, nullptr);
}

struct Boundary {
    const char* name;
    long double value;
    const char* text; // the positive value's text under the comma; nullptr: the model's alone
};

class ExtendedReadBack : public testing::TestWithParam<Boundary> {};

TEST_P(ExtendedReadBack, RendersAsTheRulesSayAndReadsBack)
{
    const Boundary& row = GetParam();
    ASSERT_TRUE(std::isfinite(row.value));
    if (row.text != nullptr) {
        EXPECT_EQ(NumberToText(row.value, Comma), row.text);
    }
    for (const long double value : {row.value, -row.value}) {
        for (const auto& [separator, utf8] : {std::pair{Comma, ","}, std::pair{PointSeparator, "."}}) {
            const std::string text = NumberToText(value, separator);
            EXPECT_EQ(text, model::RenderNumber(value, utf8))
                << "separator " << utf8 << ", sign " << (value < 0 ? "-" : "+");
            long double back = 0;
            try {
                back = TextToNumber(text, separator);
            } catch (const ConversionError& e) {
                ADD_FAILURE() << text << " does not read back: " << e.message();
                continue;
            }
            const std::string again = NumberToText(back, separator);
            // The smallest-normal text lies just below the normal range and reads back as a
            // subnormal value, which renders as "0": the one text that cannot read back.
            if (model::IsSmallestNormalText(text, utf8))
                EXPECT_EQ(again, "0");
            else
                EXPECT_EQ(again, text) << "read back from " << text;
        }
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Boundaries, ExtendedReadBack, testing::Values(
    // The top of the format: the largest exponent with the significand all ones (the
    // largest finite value), one unit less, alternating bits, and the bare integer bit.
    Boundary{"LargestFinite", Bits(0xFFFFFFFFFFFFFFFF, 16383), "1,18973149535723E4932"},
    Boundary{"LargestLessOneUnit", Bits(0xFFFFFFFFFFFFFFFE, 16383), "1,18973149535723E4932"},
    Boundary{"TopExponentAlternatingBits", Bits(0xAAAAAAAAAAAAAAAA, 16383), nullptr},
    Boundary{"TopExponentIntegerBitOnly", Bits(0x8000000000000000, 16383), nullptr},
    // The bottom of the normal range: the smallest normal (whose text cannot read back),
    // one unit above it, and the largest significand at that exponent.
    Boundary{"SmallestNormal", Bits(0x8000000000000000, -16382), "3,36210314311209E-4932"},
    Boundary{"SmallestNormalPlusOneUnit", Bits(0x8000000000000001, -16382), "3,36210314311209E-4932"},
    Boundary{"SmallestNormalExponentAllOnes", Bits(0xFFFFFFFFFFFFFFFF, -16382), nullptr},
    // The first value above the band of the smallest-normal text: its text reads back.
    Boundary{"AboveSmallestNormalBand", Nearest("3.362103143112095e-4932"), nullptr},
    // Subnormals (no integer bit) all render as "0".
    Boundary{"LargestSubnormal", Bits(0x7FFFFFFFFFFFFFFF, -16382), "0"},
    Boundary{"SmallestSubnormal", Bits(0x0000000000000001, -16382), "0"},
    // Around 10^15, where fixed notation ends: the value, its neighbours, and the largest
    // significand below and above its binary exponent (2^49 < 10^15 < 2^50).
    Boundary{"TenTo15", 1e15L, "1E15"},
    Boundary{"TenTo15PlusOneUnit", Up(1e15L), "1E15"},
    Boundary{"TenTo15LessOneUnit", Down(1e15L), "1E15"}, // fifteen nines and more carry a decade
    Boundary{"Exponent49AllOnes", Bits(0xFFFFFFFFFFFFFFFF, 49), "1,12589990684262E15"},
    Boundary{"Exponent48AllOnes", Bits(0xFFFFFFFFFFFFFFFF, 48), "562949953421312"},
    // Around 10^-15, and around 10^-4, where fixed notation begins.
    Boundary{"TenToMinus15", Nearest("1e-15"), "1E-15"},
    Boundary{"TenToMinus15PlusOneUnit", Up(Nearest("1e-15")), "1E-15"},
    Boundary{"TenToMinus15LessOneUnit", Down(Nearest("1e-15")), "1E-15"},
    Boundary{"ExponentMinus50AllOnes", Bits(0xFFFFFFFFFFFFFFFF, -50), nullptr},
    Boundary{"ExponentMinus49IntegerBitOnly", Bits(0x8000000000000000, -49), nullptr},
    Boundary{"TenToMinus4", Nearest("1e-4"), "0,0001"},
    Boundary{"TenToMinus4LessOneUnit", Down(Nearest("1e-4")), "0,0001"}, // rounds up into fixed notation
    Boundary{"TenToMinus4FifteenNinesThenFour", Nearest("0.000099999999999999949"), "9,99999999999999E-5"}, // stays out of fixed notation
    // Runs of ones and zeros around 1: the bits a double would drop (the low eleven) all
    // ones or only the lowest; the upper half ones over a lower half of zeros and back.
    Boundary{"OneAndLowestBit", Bits(0x8000000000000001, 0), "1"},
    Boundary{"TwoLessLowestBit", Bits(0xFFFFFFFFFFFFFFFF, 0), "2"},
    Boundary{"DoubleOnesThenElevenZeros", Bits(0xFFFFFFFFFFFFF800, 0), "2"},
    Boundary{"UpperHalfOnes", Bits(0xFFFFFFFF00000000, 0), "1,99999999953434"},
    Boundary{"IntegerBitThenLowerHalfOnes", Bits(0x80000000FFFFFFFF, 0), "1,00000000046566"},
    Boundary{"NibblesOnesAndZeros", Bits(0xF0F0F0F0F0F0F0F0, 30), nullptr},
    Boundary{"TwoToThe64LessOne", Bits(0xFFFFFFFFFFFFFFFF, 63), "1,84467440737096E19"},
    Boundary{"TwoToThe53PlusOne", Bits(0x8000000000000400, 53), "9,00719925474099E15"}, // no double
    // Halfway cases of the 15-digit rounding, as exact integers of up to 64 bits: half
    // away from zero, not to even; and the 16th digit alone decides, after the 18-digit
    // rounding, so that ...4999 rounds up and ...49949 down.
    Boundary{"HalfAwayFromZero", 123456789012344.5L, "123456789012345"},
    Boundary{"HalfAwayFromZeroOdd", 123456789012345.5L, "123456789012346"},
    Boundary{"HalfInTheFraction", 12345678901234.25L, "12345678901234,3"},
    Boundary{"HalfInTheEighthFraction", 1234567890123.125L, "1234567890123,13"},
    Boundary{"HalfAtTwentyDigits", static_cast<long double>(10000000000000050000ULL), "1,00000000000001E19"},
    Boundary{"EighteenDigitsRoundToHalf", static_cast<long double>(10000000000000049999ULL), "1,00000000000001E19"},
    Boundary{"EighteenDigitsStayBelowHalf", static_cast<long double>(10000000000000049949ULL), "1E19"},
    Boundary{"HalfOfFifteenNines", 999999999999999.5L, "1E15"}),
    test::RowName);
// clang-format on

} // namespace
} // namespace gibomer
