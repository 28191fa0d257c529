// The tangent of half an angle in degrees against a table worked out at 300 bits: every whole
// degree from -360° to 720°, every eighth of a degree up to 180° and angles with full
// significands, some far beyond a turn. The table's values are the extended numbers nearest
// to the true tangents; the routine must stay within one unit in the last place of them.
#include "CalcErrors.h"
#include "Extended.h"
#include "Trigonometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace gibomer {
namespace {

struct TangentRow {
    long double degrees;
    long double tangent; // nearest to tan(degrees / 2)
};

constexpr TangentRow TangentTable[] = {
#include "TangentTable.inc"
};

std::string Hex(long double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%La", value);
    return text;
}

// The distance between two extended numbers in units in the last place of the expected one
// (the larger of the gaps to its two neighbours, so that a power of two is not favoured).
long double UlpsApart(long double got, long double expected)
{
    constexpr long double Inf = std::numeric_limits<long double>::infinity();
    const long double up = std::nextafter(expected, Inf) - expected;
    const long double down = expected - std::nextafter(expected, -Inf);
    const long double ulp = up > down ? up : down;
    return std::fabs(got - expected) / ulp;
}

class Trigonometry : public ::testing::Test {
protected:
    void SetUp() override { EstablishArithmeticMode(); }
};

TEST_F(Trigonometry, EveryRowOfTheTableWithinOneUlp)
{
    int nearest = 0;
    for (const TangentRow& row : TangentTable) {
        const long double got = TanOfHalfDegrees(row.degrees);
        EXPECT_LE(UlpsApart(got, row.tangent), 1.0L)
            << "tan(" << Hex(row.degrees) << " / 2): " << Hex(got) << ", nearest " << Hex(row.tangent);
        nearest += got == row.tangent;
    }
    // The routine's sums keep about 128 bits, so it rounds to the nearest value everywhere here.
    EXPECT_EQ(nearest, static_cast<int>(std::size(TangentTable)));
}

TEST_F(Trigonometry, ExactWhereTheTangentIsExact)
{
    EXPECT_EQ(TanOfHalfDegrees(0), 0.0L);
    EXPECT_EQ(TanOfHalfDegrees(90), 1.0L);
    EXPECT_EQ(TanOfHalfDegrees(270), -1.0L);
    EXPECT_EQ(TanOfHalfDegrees(-90), -1.0L);
    EXPECT_EQ(TanOfHalfDegrees(720), 0.0L);
    EXPECT_EQ(TanOfHalfDegrees(360 * 0x1p100L), 0.0L); // a whole number of turns, however many
}

TEST_F(Trigonometry, OddAndRepeatingEveryTurn)
{
    for (const long double degrees : {0.125L, 1.0L, 45.0L, 89.875L, 135.0L, 179.0L, 179.875L}) {
        EXPECT_EQ(TanOfHalfDegrees(-degrees), -TanOfHalfDegrees(degrees)) << Hex(degrees);
        EXPECT_EQ(TanOfHalfDegrees(degrees + 360), TanOfHalfDegrees(degrees)) << Hex(degrees);
        EXPECT_EQ(TanOfHalfDegrees(degrees + 3600), TanOfHalfDegrees(degrees)) << Hex(degrees);
    }
}

TEST_F(Trigonometry, HalfAStraightAngleHasNoTangent)
{
    EXPECT_THROW(TanOfHalfDegrees(180), DivisionByZeroError);
    EXPECT_THROW(TanOfHalfDegrees(-180), DivisionByZeroError);
    EXPECT_THROW(TanOfHalfDegrees(540), DivisionByZeroError);
    // Just short of it the tangent is large but finite: about 2/(π/180 · 2^-55).
    EXPECT_GT(TanOfHalfDegrees(std::nextafter(180.0L, 0.0L)), 1e18L);
}

} // namespace
} // namespace gibomer
