// The plan that fills each bar as full as the pieces left allow: on a list where first fit
// decreasing leaves a gap in every bar, and on random lists, where it must cut every piece
// exactly as often as asked, within each bar's capacity and the stock on hand.
#include "FullestBars.h"

#include "support/core/SeededDraw.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace gibomer::cutting {
namespace {

Instance Bins(Millimetres capacity, const std::vector<std::pair<Millimetres, int>>& pieces, int onHand = -1)
{
    Instance instance;
    for (const auto& [width, count] : pieces)
        instance.items.push_back({width, width, count});
    instance.stock = {{0, capacity, capacity, onHand}};
    return instance;
}

int BarCount(const Bars& bars)
{
    int count = 0;
    for (int copies : bars.copies)
        count += copies;
    return count;
}

// Every piece cut exactly as often as asked, no bar over its capacity, no stock over what is on hand.
void ExpectAWholePlan(const Instance& instance, const Bars& bars)
{
    std::vector<int> cut(instance.items.size(), 0), taken(instance.stock.size(), 0);
    for (std::size_t p = 0; p < bars.patterns.size(); ++p) {
        EXPECT_LE(PatternWidth(instance, bars.patterns[p]), instance.stock[bars.patterns[p].stock].capacity);
        taken[bars.patterns[p].stock] += bars.copies[p];
        for (std::size_t i = 0; i < instance.items.size(); ++i)
            cut[i] += bars.patterns[p].counts[i] * bars.copies[p];
    }
    for (std::size_t i = 0; i < instance.items.size(); ++i)
        EXPECT_EQ(cut[i], instance.items[i].demand) << "item " << i;
    for (std::size_t k = 0; k < instance.stock.size(); ++k)
        if (instance.stock[k].onHand >= 0) {
            EXPECT_LE(taken[k], instance.stock[k].onHand);
        }
}

TEST(FullestBars, FillsTwoBarsWhereFirstFitDecreasingNeedsThree)
{
    // 10: first fit decreasing cuts 5 + 4, then 3 + 3 + 3, and the 2 fits neither; the fullest
    // bar is 5 + 3 + 2 (or 4 + 3 + 3), and the rest fills the second.
    const Instance instance = Bins(10, {{5, 1}, {4, 1}, {3, 3}, {2, 1}});
    const std::optional<Bars> bars = FullestBars(instance);
    ASSERT_TRUE(bars);
    EXPECT_EQ(BarCount(*bars), 2);
    ExpectAWholePlan(instance, *bars);
}

TEST(FullestBars, NoPlanWhenTheBarsOnHandRunOut)
{
    EXPECT_FALSE(FullestBars(Bins(10, {{6, 3}}, 2)));
    EXPECT_TRUE(FullestBars(Bins(10, {{6, 3}}, 3)));
}

TEST(FullestBars, RandomListsAreCutWhole)
{
    test::SeededDraw random(99);
    for (int round = 0; round < 200; ++round) {
        Instance instance;
        const Millimetres capacity = random.Between(50, 3000);
        for (int i = random.Between(1, 12); i > 0; --i) {
            const Millimetres width = random.Between(1, static_cast<int>(capacity));
            instance.items.push_back({width, width, random.Between(1, 30)});
        }
        instance.stock = {{0, capacity, capacity, -1}, {1, capacity / 2, capacity / 2, random.Between(0, 5)}};
        SCOPED_TRACE("round " + std::to_string(round));
        const std::optional<Bars> bars = FullestBars(instance);
        ASSERT_TRUE(bars);
        ExpectAWholePlan(instance, *bars);
    }
}

} // namespace
} // namespace gibomer::cutting
