// Values written to a fixed number of decimals: rounded once from the exact value the extended
// format holds, half away from zero, with integers alone; and what a weighing costs and how
// much of it makes a tonne.
#include "support/core/CaseNames.h"
#include "NumberText.h"
#include "support/core/RecordedFields.h"
#include "RoundedDecimals.h"
#include "StockCost.h"

#include <gtest/gtest.h>

#include <string>

namespace gibomer {
namespace {

struct RoundingCase {
    const char* name;
    const char* value; // read as a field is, with the comma
    int decimals;
    const char* text;
};

class Rounded : public testing::TestWithParam<RoundingCase> {};

TEST_P(Rounded, OnceFromTheExactValueHalfAwayFromZero)
{
    const RoundingCase& c = GetParam();
    EXPECT_EQ(RoundedText(TextToNumber(c.value, U','), c.decimals, U','), c.text);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Decimals, Rounded, testing::Values(
    RoundingCase{"KeepsTrailingZeros", "12,2", 3, "12,200"},
    RoundingCase{"WholeNumber", "7", 2, "7,00"},
    RoundingCase{"NoDecimals", "2,5", 0, "3"},
    RoundingCase{"ExactHalfUp", "0,125", 2, "0,13"},
    RoundingCase{"ExactHalfAwayFromZeroBelowZero", "-0,125", 2, "-0,13"},
    RoundingCase{"HeldAHairAboveHalfAGram", "1,0005", 3, "1,001"}, // 1,0005 is held 1E-20 above its decimal
    RoundingCase{"AboveHalf", "1,00050000001", 3, "1,001"},
    // 2,675 is held as 2,67499999999999999995…: rounded once from that, not from 2,675.
    RoundingCase{"FromTheValueHeldNotItsDecimal", "2,675", 2, "2,67"},
    RoundingCase{"TinyIsZeroWithoutASign", "-0,0004", 3, "0,000"},
    RoundingCase{"Subnormal", "1E-4940", 3, "0,000"},
    RoundingCase{"NegativeZero", "-0", 2, "0,00"},
    RoundingCase{"CarriesIntoTheIntegerPart", "9,9996", 3, "10,000"},
    RoundingCase{"LargestBelowTwoTo63", "9223372036854775807", 2, "9223372036854775807,00"},
    RoundingCase{"TwoTo63AndAboveAsEveryResult", "1E19", 3, "1E19"},
    RoundingCase{"HugeAsEveryResult", "-1,5E300", 3, "-1,5E300"}
), test::RowName);
// clang-format on

TEST(Rounded, WritesTheSeparatorInForce)
{
    EXPECT_EQ(RoundedText(TextToNumber("3,14159", U','), 3, U'.'), "3.142");
}

TEST(TonneFigures, CostMetresAndPiecesOfATonne)
{
    test::Fields f;
    // A square bar 10: 0,785 kg a metre; four pieces of 2 m weigh 6,28 kg.
    const ProfileWeighing weighing =
        WeighProfile(TypedSquareBarArea(f("a", "10")), f("L", "2000"), f("rho", "7,85"), f("N", "4"));
    const NumberReader price = f("price", "85000");
    const TonneFigures tonne = FiguresOfATonne(weighing, &price);
    ASSERT_TRUE(tonne.priced && tonne.perMetre && tonne.perPiece);
    EXPECT_EQ(RoundedText(tonne.cost, 2, U','), "533,80");           // 6,28 kg × 85 000 руб./т ÷ 1000
    EXPECT_EQ(RoundedText(tonne.metres, 3, U','), "1273,885");       // 1000 ÷ 0,785
    EXPECT_EQ(NumberToText(tonne.pieces, U','), "636,942675159236"); // 1000 ÷ 1,57
    EXPECT_EQ(f.read, (std::vector<std::string>{"a", "L", "rho", "N", "price"}));
}

TEST(TonneFigures, NoPriceNoCostAndNothingWeighsNoTonne)
{
    test::Fields f;
    const ProfileWeighing weighing =
        WeighProfile(TypedSquareBarArea(f("a", "10")), f("L", "0"), f("rho", "7,85"), f("N", "1"));
    const TonneFigures tonne = FiguresOfATonne(weighing, nullptr);
    EXPECT_FALSE(tonne.priced);
    EXPECT_TRUE(tonne.perMetre);
    EXPECT_FALSE(tonne.perPiece); // a piece of no length: no number of them makes a tonne
}

} // namespace
} // namespace gibomer
