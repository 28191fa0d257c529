// The bound by whole bar counts where stock lengths are mixed, against the bound of one cut
// whose bar counts may be fractions, on a case worked by hand: eight pieces of 2 000 mm from
// bars of 10 000 mm (five pieces each) and of 3 000 mm (one piece each, 1 000 mm wasted).
#include "CuttingBound.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace gibomer::cutting {
namespace {

Instance TwoLengths()
{
    Instance instance;
    instance.items = {{2000, 2000, 8}};
    instance.stock = {{0, 10000, 10000, -1}, {1, 3000, 3000, -1}};
    return instance;
}

const std::vector<int> Demand = {8};
const std::vector<std::int64_t> Widths = {2000};

TEST(CountedBound, OneLongAndThreeShortBarsWhereFractionsWouldDoWithTwoShort)
{
    const Instance instance = TwoLengths();
    const std::vector<int> onHand = {-1, -1};
    // With fractions, 1.6 long bars hold the pieces: 16 000 mm, which one long and two short
    // bars make (but they hold seven pieces).
    EXPECT_EQ(CertifiedBound(instance, Demand, onHand, Widths), 16000);
    // Whole bars: two long ones (20 000), or one long and three short ones (19 000).
    const std::vector<WorthCut> cuts = {Worths(instance, Demand, onHand, Widths)};
    EXPECT_EQ(CountedBound(instance, onHand, cuts, 1'000'000, 1000), 19000);
}

TEST(CountedBound, TwoShortBarsOnHandLeaveTheLongOne)
{
    const Instance instance = TwoLengths();
    const std::vector<int> onHand = {-1, 2};
    const std::vector<WorthCut> cuts = {Worths(instance, Demand, onHand, Widths)};
    EXPECT_EQ(CountedBound(instance, onHand, cuts, 1'000'000, 1000), 20000);
}

TEST(CountedBound, NoCountsBelowThePlanInHandProveIt)
{
    const Instance instance = TwoLengths();
    const std::vector<int> onHand = {-1, -1};
    const std::vector<WorthCut> cuts = {Worths(instance, Demand, onHand, Widths)};
    EXPECT_EQ(CountedBound(instance, onHand, cuts, 19000, 1000), 19000);
}

TEST(CountedBound, TooManyCountsToTryClaimNothing)
{
    const Instance instance = TwoLengths();
    const std::vector<int> onHand = {-1, -1};
    const std::vector<WorthCut> cuts = {Worths(instance, Demand, onHand, Widths)};
    EXPECT_EQ(CountedBound(instance, onHand, cuts, 1'000'000, 1), std::nullopt);
}

} // namespace
} // namespace gibomer::cutting
