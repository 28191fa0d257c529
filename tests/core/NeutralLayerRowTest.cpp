// The row of the neutral-layer table a ratio takes its K from: on both sides of every bound
// of every row, checked against the table's own bounds; the named cases of the shop (a
// bound, the 1.75 shared by two rows, a gap, a negative ratio); and the bend step reporting
// the ratio, row and K it computed its arc with.
#include "BendAllowance.h"
#include "support/core/CaseNames.h"
#include "support/core/ExpectedTexts.h"
#include "Extended.h"
#include "NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace gibomer {
namespace {

using test::PrintTo;

using test::Comma;

constexpr double Infinity = std::numeric_limits<double>::infinity();

// What the table says for a ratio: every row whose bounds hold it (both bounds belong to a
// row), the later one taken; a ratio in no row takes the row below its gap, a negative
// ratio row 1.
NeutralLayerPick FromTheTable(double ratio)
{
    const long double r = ratio;
    std::vector<std::size_t> holders;
    std::size_t below = 0;
    for (std::size_t i = 0; i < NeutralLayerTable.size(); ++i) {
        if (NeutralLayerTable[i].lower <= r && r <= NeutralLayerTable[i].upper)
            holders.push_back(i + 1);
        if (NeutralLayerTable[i].upper < r)
            below = i + 1;
    }
    NeutralLayerPick pick;
    if (!holders.empty()) {
        pick.row = holders.back();
        pick.place = RatioPlace::InRow;
        pick.alsoInRow = holders.size() > 1 ? holders[holders.size() - 2] : 0;
    } else if (below == 0) {
        pick.row = 1;
        pick.place = RatioPlace::BelowTable;
    } else {
        pick.row = below;
        pick.place = RatioPlace::InGap;
    }
    pick.k = NeutralLayerTable[pick.row - 1].k;
    return pick;
}

void ExpectPick(const NeutralLayerPick& got, const NeutralLayerPick& want, const std::string& where)
{
    EXPECT_EQ(got.row, want.row) << where;
    EXPECT_EQ(got.place, want.place) << where;
    EXPECT_EQ(got.alsoInRow, want.alsoInRow) << where;
    EXPECT_EQ(got.k, want.k) << where;
}

// The double nearest to the bound and its two neighbours: the last double below the bound,
// the bound itself where it is a double, and the first double above it are among them.
std::vector<double> AroundTheBound(long double bound)
{
    const double nearest = static_cast<double>(bound);
    return {std::nextafter(nearest, -Infinity), nearest, std::nextafter(nearest, Infinity)};
}

TEST(NeutralLayerRows, EveryBoundFromBothSidesAsTheTableSays)
{
    int inRow = 0;
    int inGap = 0;
    int shared = 0;
    for (std::size_t i = 0; i < NeutralLayerTable.size(); ++i) {
        std::vector<long double> bounds{NeutralLayerTable[i].lower};
        if (!std::isinf(NeutralLayerTable[i].upper))
            bounds.push_back(NeutralLayerTable[i].upper);
        for (const long double bound : bounds) {
            for (const double ratio : AroundTheBound(bound)) {
                const NeutralLayerPick pick = PickNeutralLayerRow(ratio);
                const std::string where = "row " + std::to_string(i + 1) + ", ratio " + NumberToText(ratio, Comma) +
                                          (ratio < bound   ? " below"
                                           : ratio > bound ? " above"
                                                           : " on") +
                                          " the bound";
                ExpectPick(pick, FromTheTable(ratio), where);
                EXPECT_EQ(NeutralLayerFactor(ratio), pick.k) << where;
                inRow += pick.place == RatioPlace::InRow;
                inGap += pick.place == RatioPlace::InGap;
                shared += pick.alsoInRow != 0;
            }
        }
    }
    // The walk passed every kind of place: inside rows, in gaps, on the shared 1.75.
    EXPECT_GT(inRow, 0);
    EXPECT_GT(inGap, 0);
    EXPECT_GT(shared, 0);
}

// The shop's cases, each with the row and K written out as the table prints them.
struct NamedCase {
    const char* name;
    double r;
    double s;
    std::size_t row;
    RatioPlace place;
    std::size_t alsoInRow;
    double k;
};

class NeutralLayerCases : public testing::TestWithParam<NamedCase> {};

TEST_P(NeutralLayerCases, TakeTheirRow)
{
    const NamedCase& c = GetParam();
    const double ratio = StoreDouble(static_cast<long double>(c.r) / c.s);
    ExpectPick(PickNeutralLayerRow(ratio), NeutralLayerPick{c.row, c.place, c.alsoInRow, c.k}, c.name);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Shop, NeutralLayerCases, testing::Values(
    NamedCase{"RowOneLowerBound", 0, 2, 1, RatioPlace::InRow, 0, 0.323},
    NamedCase{"RowTwoUpperBound", 1, 4, 2, RatioPlace::InRow, 0, 0.34},
    NamedCase{"HairAboveRowThreeLowerBound", 0.251, 1, 3, RatioPlace::InRow, 0, 0.356},
    NamedCase{"HairBelowRowTwoLowerBound", 0.151, 1, 1, RatioPlace::InGap, 0, 0.323},
    NamedCase{"SharedBoundOfRowsElevenAndTwelve", 7, 4, 12, RatioPlace::InRow, 11, 0.455},
    NamedCase{"HairAboveOnePointOne", 2.2, 2, 9, RatioPlace::InGap, 0, 0.421},
    NamedCase{"MidGapBetweenRowsNineAndTen", 1.105, 1, 9, RatioPlace::InGap, 0, 0.421},
    NamedCase{"HairBelowNinePointFiftyOne", 9.51, 1, 19, RatioPlace::InGap, 0, 0.495},
    NamedCase{"LastRowHasNoUpperBound", 20, 2, 20, RatioPlace::InRow, 0, 0.5},
    NamedCase{"NegativeRatio", -1, 2, 1, RatioPlace::BelowTable, 0, 0.323},
    NamedCase{"NegativeZeroIsZero", -0.0, 2, 1, RatioPlace::InRow, 0, 0.323}),
    test::RowName);
// clang-format on

// The bend step hands back the very ratio, row and K its arc was computed with.
TEST(BendStepOutcome, ReportsWhatTheArcWasComputedWith)
{
    const double cases[][2] = {{2, 2}, {1, 2}, {7, 4}, {2.2, 2}, {9.51, 1}, {-1, 2}, {-2, -2}, {20, 2}};
    for (const auto& [r, s] : cases) {
        const std::string where = NumberToText(r, Comma) + "/" + NumberToText(s, Comma);
        std::vector<std::string> shown;
        const BendOutcome outcome =
            BendStepOutcome(r, s, [&shown](std::string_view text) { shown.emplace_back(text); });
        const double ratio = StoreDouble(static_cast<long double>(r) / s);
        EXPECT_EQ(outcome.r, r) << where;
        EXPECT_EQ(outcome.s, s) << where;
        EXPECT_EQ(outcome.ratio, ratio) << where;
        ExpectPick(outcome.neutralLayer, FromTheTable(ratio), where);
        EXPECT_EQ(outcome.arc, BendArc(r, s, outcome.neutralLayer.k)) << where;
        std::vector<std::string> again;
        EXPECT_EQ(BendStep(r, s, [&again](std::string_view text) { again.emplace_back(text); }), outcome.arc) << where;
        EXPECT_EQ(shown, again) << where;
    }
}

// Read from the fields, R and S are read once each, and the outcome carries them as read.
TEST(BendStepOutcome, FromTheFieldsReadsEachOnce)
{
    int radiusReads = 0;
    int thicknessReads = 0;
    const BendFields fields{[&radiusReads] {
                                ++radiusReads;
                                return 2.2L;
                            },
                            [&thicknessReads] {
                                ++thicknessReads;
                                return 2.0L;
                            },
                            [](std::string_view) {}};
    const BendOutcome outcome = BendStep(fields);
    EXPECT_EQ(radiusReads, 1);
    EXPECT_EQ(thicknessReads, 1);
    EXPECT_EQ(outcome.r, 2.2);
    EXPECT_EQ(outcome.s, 2.0);
    EXPECT_EQ(outcome.neutralLayer.row, 9u);
    EXPECT_EQ(outcome.neutralLayer.place, RatioPlace::InGap);
}

} // namespace
} // namespace gibomer
