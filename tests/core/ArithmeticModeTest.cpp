// The arithmetic mode held. Something else in the process may change the x87 control word
// or MXCSR: on Windows, libraries such as printer and graphics drivers set 53-bit precision
// in the thread that loads them. Whatever mode a calculation starts in, or finds after a
// field has been read or a warning shown, it gives the digits of the calculation mode; an
// arithmetic error leaves the calculation mode behind with clean flags; reading a number
// gives the caller its own mode back.
#include "CalcErrors.h"
#include "support/core/Calculations.h"
#include "support/core/CaseNames.h"
#include "support/core/DisturbedModes.h"
#include "support/core/ExpectedTexts.h"
#include "Extended.h"
#include "NumberText.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace gibomer {
namespace {

using test::PrintTo;

using harness::Calculation;
using test::Comma;

// A mode other than the calculation mode, as something else may leave it.
using Disturbance = harness::DisturbedMode;

// The five that one change of precision or rounding makes, and three more.
// clang-format off
const std::vector<Disturbance> Disturbances = [] {
    std::vector<Disturbance> all(std::begin(harness::DisturbedModes), std::end(harness::DisturbedModes));
    all.insert(all.end(), {
        {"Precision53BitsRoundingUpward", {0x0A7F, 0x5F80}},
        // Invalid operation, division by zero and overflow trapped in both units.
        {"ErrorsTrapped", {0x0372, 0x1900}},
        // SSE flush-to-zero and denormals-are-zero.
        {"SubnormalsFlushed", {0x037F, 0x9FC0}},
    });
    return all;
}();
// clang-format on

// Inputs whose result text changes in another mode, found with fuzz/ModeSensitiveSearch.cpp
// (the harness's calculation model, evaluated in each mode). The comment gives what the
// calculation showed when all of it, the reading of its fields included, ran in the mode
// named; at 24 bits every row shows other digits.
struct SensitiveCase {
    const char* name;
    Calculation calculation;
    std::vector<std::string> fields; // in reading order
    const char* text;                // the result in the calculation mode
};

// clang-format off
const SensitiveCase SensitiveCases[] = {
    // 53 bits: 202276,543819018
    {"Sheet", Calculation::Sheet, {"9,7", "3854,81", "855", "7,85", "806"}, "202276,543819019"},
    // 53 bits and upward: 5172897,04908367
    {"Bar", Calculation::Bar, {"1994,7", "699,4", "8,4", "804"}, "5172897,04908366"},
    // 53 bits, downward and toward zero: 94,8971936204956
    {"HexBar", Calculation::HexBar, {"9,7", "1106,81", "1,15", "915"}, "94,8971936204957"},
    // 53 bits: 208890,620550519
    {"Pipe", Calculation::Pipe, {"3231", "452", "440,4", "9", "884"}, "208890,620550518"},
    // 53 bits: -544,067005905385; downward, upward and toward zero: -544,067005905383
    {"PipeNearlyEqualDiameters", Calculation::Pipe, {"577,87", "1015,0", "1018", "1,15", "171"},
     "-544,067005905382"},
    // Downward, upward and toward zero: 36,00324 (the ratio 1,75 leaves its row)
    {"Arc", Calculation::Arc, {"18,2", "10,4"}, "35,774648"},
    // Downward, upward and toward zero: 7211,32792 (the ratio 1,75 leaves its row)
    {"OneBend", Calculation::OneBend, {"5,6", "3,2", "3537,42", "3680,43"}, "7211,257584"},
    // Downward, upward and toward zero: 10725,55908 (the ratio 1,75 leaves its row)
    {"Channel", Calculation::Channel, {"14,7", "8,4", "2801", "3971"}, "10725,189816"},
    // 53 bits: 912,998000000001
    {"Offset", Calculation::Offset, {"3,7", "5", "323,3", "3045", "601,6"}, "912,998"},
    // Downward and toward zero: 6650,5005 (the ratio 1,36 leaves its row)
    {"OffsetRatioOnARowBound", Calculation::Offset, {"17", "12,5", "2891", "695", "3794,9"},
     "6651,08925"},
    // 53 bits: 900,904839999999
    {"ThreeBend", Calculation::ThreeBend, {"4,9", "4,0", "416,4", "3215", "19,1", "483,7"},
     "900,90484"},
    // 53 bits: 6,1233600000001; downward and toward zero: 6,12335999999999; upward:
    // 6,12336000000001
    {"Hat", Calculation::Hat, {"14,0", "12", "7,90", "1342,99", "31,1"}, "6,12336"},
    // 53 bits and upward: 8,339974; downward and toward zero: 8,33997399999999
    {"Box1", Calculation::Box1, {"9", "14,6", "23,0", "32"}, "8,33997400000001"},
    // 53 bits: -65,1493600000002; downward, upward and toward zero: -65,1493599999997
    {"Box2", Calculation::Box2, {"9,1", "1,2", "92", "1431,53", "3090,65"}, "-65,1493600000001"},
};
// clang-format on

const MessageDisplay NoWarnings = [](std::string_view) {};

// The status flags of both units (x87 status word, MXCSR), which an error must leave clear.
std::uint32_t StatusFlags()
{
    std::uint16_t x87 = 0;
    std::uint32_t sse = 0;
    asm volatile("fnstsw %0" : "=m"(x87));
    asm volatile("stmxcsr %0" : "=m"(sse));
    return (x87 & 0x3Fu) | ((sse & SseStatusFlags) << 8);
}

// Sets the inexact flag of both units, which is masked in every mode used here.
void RaiseInexact()
{
    volatile long double third = 1.0L;
    third = third / 3;
    volatile double sseThird = 1.0;
    sseThird = sseThird / 3;
}

class ModeTest : public testing::Test {
protected:
    void TearDown() override { EstablishArithmeticMode(); }
};

template <typename Param> class ModeTestWithParam : public ModeTest, public testing::WithParamInterface<Param> {
};

// Each test runs its row in every mode of Disturbances, named in the failure's trace.
using SensitiveInMode = ModeTestWithParam<SensitiveCase>;

TEST_P(SensitiveInMode, StartedInItGivesTheRightDigits)
{
    const SensitiveCase& row = GetParam();
    for (const Disturbance& disturbance : Disturbances) {
        SCOPED_TRACE(disturbance.name);
        SetArithmeticMode(disturbance.mode);
        EXPECT_EQ(harness::RunCalculation(row.calculation, row.fields, NoWarnings, Comma), row.text);
    }
}

// As if a library were loaded while a field is read or a warning box is open.
TEST_P(SensitiveInMode, SetAfterEveryReadAndWarningGivesTheRightDigits)
{
    const SensitiveCase& row = GetParam();
    for (const Disturbance& disturbance : Disturbances) {
        SCOPED_TRACE(disturbance.name);
        const ArithmeticMode other = disturbance.mode;
        std::vector<NumberReader> readers;
        for (const std::string& field : row.fields) {
            readers.push_back([field, other] {
                const long double value = TextToNumber(field, Comma);
                SetArithmeticMode(other);
                return value;
            });
        }
        const MessageDisplay disturbingWarning = [other](std::string_view) { SetArithmeticMode(other); };
        SetArithmeticMode(other);
        const long double value = harness::CalculateValue(row.calculation, readers, disturbingWarning);
        EstablishArithmeticMode();
        EXPECT_EQ(NumberToText(value, Comma), row.text);
    }
}

// The result text reads back in any mode to the value it reads to in the calculation mode,
// which renders, in any mode, as the same text; the reading gives the caller's mode back.
TEST_P(SensitiveInMode, ResultTextReadsBackInIt)
{
    const SensitiveCase& row = GetParam();
    const long double value = TextToNumber(row.text, Comma);
    for (const Disturbance& disturbance : Disturbances) {
        SCOPED_TRACE(disturbance.name);
        SetArithmeticMode(disturbance.mode);
        EXPECT_EQ(TextToNumber(row.text, Comma), value);
        EXPECT_EQ(CurrentArithmeticMode(), disturbance.mode);
        EXPECT_EQ(NumberToText(value, Comma), row.text);
    }
}

INSTANTIATE_TEST_SUITE_P(ShopInputs, SensitiveInMode, testing::ValuesIn(SensitiveCases), test::RowName);

// The errors, each from a step that fails.
struct FailingStep {
    const char* name;
    std::function<void()> step;
    std::string_view message;
};

// clang-format off
const FailingStep FailingSteps[] = {
    {"Overflow", [] { Extended(LDBL_MAX) * 2; }, test::OverflowMessage},
    {"DivisionByZero", [] { Extended(5) / 0; }, test::DivisionByZeroMessage},
    {"ZeroByZero", [] { Extended(0) / 0; }, test::InvalidOperationMessage},
    {"StoreBeyondTheDoubleRange", [] { StoreDouble(LDBL_MAX); }, test::OverflowMessage},
    {"SheetOverflowingBeforeItsLength",
     [] {
         harness::RunCalculation(Calculation::Sheet, {"1E3000", "1E3000", "", "7,85", "1"},
                                 NoWarnings, Comma);
     },
     test::OverflowMessage},
};
// clang-format on

using ErrorInMode = ModeTestWithParam<FailingStep>;

TEST_P(ErrorInMode, LeavesTheCalculationModeWithClearFlags)
{
    const FailingStep& failing = GetParam();
    for (const Disturbance& disturbance : Disturbances) {
        SCOPED_TRACE(disturbance.name);
        SetArithmeticMode(disturbance.mode);
        RaiseInexact();
        ASSERT_NE(StatusFlags(), 0u);
        try {
            failing.step();
            ADD_FAILURE() << "no error";
        } catch (const CalcError& e) {
            EXPECT_EQ(e.message(), failing.message);
        }
        EXPECT_EQ(CurrentArithmeticMode(), CalculationMode);
        EXPECT_EQ(StatusFlags(), 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(Errors, ErrorInMode, testing::ValuesIn(FailingSteps), test::RowName);

// Reading a number, whether it succeeds or fails, gives the caller's mode back with clear
// flags, and reads in the calculation mode meanwhile.
struct Reading {
    const char* name;
    const char* text;
    bool readable;
};

// clang-format off
const Reading Readings[] = {
    {"ShortDecimal", "7,85", true},
    {"InexactQuotient", "208890,620550518", true},
    {"LargeExponent", "1,5E300", true},
    {"SmallExponent", "9,99E-206", true},
    {"Subnormal", "1E-4940", true},
    {"BeyondTheRange", "1,2E4932", false}, // overflows inside the reading
    {"NotANumber", "7.85", false},
};
// clang-format on

using ReadingInMode = ModeTestWithParam<Reading>;

TEST_P(ReadingInMode, GivesTheCallersModeBackWithClearFlags)
{
    const Reading& reading = GetParam();
    long double expected = 0;
    if (reading.readable)
        expected = TextToNumber(reading.text, Comma);
    for (const Disturbance& disturbance : Disturbances) {
        SCOPED_TRACE(disturbance.name);
        SetArithmeticMode(disturbance.mode);
        RaiseInexact();
        if (reading.readable) {
            const long double value = TextToNumber(reading.text, Comma);
            EstablishArithmeticMode(); // compare in the calculation mode
            EXPECT_EQ(value, expected);
            SetArithmeticMode(disturbance.mode);
            RaiseInexact();
            TextToNumber(reading.text, Comma);
        } else {
            EXPECT_THROW(TextToNumber(reading.text, Comma), ConversionError);
        }
        EXPECT_EQ(CurrentArithmeticMode(), disturbance.mode);
        EXPECT_EQ(StatusFlags(), 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, ReadingInMode, testing::ValuesIn(Readings), test::RowName);

// What the established mode does, whatever came before it.
TEST_F(ModeTest, EstablishedModeRoundsEveryOperationTo64BitsToNearest)
{
    for (const Disturbance& disturbance : Disturbances) {
        SCOPED_TRACE(disturbance.name);
        SetArithmeticMode(disturbance.mode);
        RaiseInexact();
        EstablishArithmeticMode();
        EXPECT_EQ(CurrentArithmeticMode(), CalculationMode);
        EXPECT_EQ(StatusFlags(), 0u);
        volatile long double one = 1;
        // 1 + 2^-63 needs all 64 bits; 1 + 2^-64 is a tie, which goes to the even 1;
        // 1 + 3·2^-65 lies nearer to 1 + 2^-63 than to 1.
        EXPECT_EQ(one + 0x1p-63L - one, 0x1p-63L);
        EXPECT_EQ(one + 0x1p-64L, 1.0L);
        EXPECT_EQ(one + 0x3p-65L - one, 0x1p-63L);
        EXPECT_EQ(-one - 0x3p-65L + one, -0x1p-63L);
        // A double quotient in SSE keeps its subnormal.
        volatile double tiny = DBL_MIN;
        EXPECT_GT(tiny / 4, 0.0);
    }
}

} // namespace
} // namespace gibomer
