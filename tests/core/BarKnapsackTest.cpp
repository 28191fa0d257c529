// The bar's knapsack against trying every count of every item, on small bars: the most value
// within the capacity, and, where a pattern must fill at least a given width (a dive that may
// waste no more than a budget), the most value of the patterns that reach it.
#include "BarKnapsack.h"

#include "support/core/SeededDraw.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace gibomer::cutting {
namespace {

struct Tried {
    std::optional<double> value; // none: no pattern reaches the least width
};

// Every count of every item up to its bound.
Tried TryEveryCount(const std::vector<KnapsackItem>& items, const std::vector<double>& values, Millimetres capacity,
                    Millimetres leastWidth)
{
    Tried best;
    std::vector<int> counts(items.size(), 0);
    const std::function<void(std::size_t, Millimetres, double)> next = [&](std::size_t i, Millimetres width,
                                                                           double value) {
        if (width > capacity)
            return;
        if (i == items.size()) {
            if (width >= leastWidth && (!best.value || value > *best.value))
                best.value = value;
            return;
        }
        for (int n = 0; n <= items[i].bound; ++n)
            next(i + 1, width + n * items[i].width, value + n * values[i]);
    };
    next(0, 0, 0);
    return best;
}

Millimetres WidthOf(const std::vector<KnapsackItem>& items, const std::vector<int>& counts)
{
    Millimetres width = 0;
    for (std::size_t i = 0; i < items.size(); ++i)
        width += items[i].width * counts[i];
    return width;
}

double ValueOf(const std::vector<double>& values, const std::vector<int>& counts)
{
    double value = 0;
    for (std::size_t i = 0; i < values.size(); ++i)
        value += values[i] * counts[i];
    return value;
}

TEST(BarKnapsack, ALeastWidthTakesAWorthlessPieceToFillTheBar)
{
    // 100 mm: the 60 mm piece is worth 5 and the 40 mm one nothing; to leave at most 10 mm
    // unused the bar must take both.
    const std::vector<KnapsackItem> items = {{60, 1}, {40, 1}};
    const std::vector<double> values = {5, 0};
    const std::optional<Fill> loose = BestFill(items, values, 100);
    ASSERT_TRUE(loose);
    EXPECT_EQ(loose->counts, (std::vector<int>{1, 0}));
    const std::optional<Fill> full = BestFill(items, values, 100, 90);
    ASSERT_TRUE(full);
    EXPECT_EQ(full->counts, (std::vector<int>{1, 1}));
    EXPECT_EQ(full->value, 5);
}

TEST(BarKnapsack, NoPatternWhenNoPiecesReachTheLeastWidth)
{
    const std::vector<KnapsackItem> items = {{30, 2}, {45, 1}};
    const std::vector<double> values = {1, 1};
    // 30 + 30 + 45 = 105 > 100; the fullest patterns are 75 and 60.
    EXPECT_FALSE(BestFill(items, values, 100, 76));
    const std::optional<Fill> fill = BestFill(items, values, 100, 75);
    ASSERT_TRUE(fill);
    EXPECT_EQ(WidthOf(items, fill->counts), 75);
}

TEST(BarKnapsack, AgreesWithTryingEveryCountWithAndWithoutALeastWidth)
{
    test::SeededDraw random(12345);
    for (int round = 0; round < 400; ++round) {
        std::vector<KnapsackItem> items;
        std::vector<double> values;
        for (int i = random.Between(1, 4); i > 0; --i) {
            items.push_back({random.Between(5, 60), random.Between(1, 4)});
            values.push_back(random.Between(0, 3) == 0 ? 0 : random.Between(1, 50) / 4.0); // quarters add up exactly
        }
        const Millimetres capacity = random.Between(20, 150);
        const Millimetres leastWidth = round % 2 == 0 ? 0 : random.Between(1, static_cast<int>(capacity));
        const Tried tried = TryEveryCount(items, values, capacity, leastWidth);
        const std::optional<Fill> fill = BestFill(items, values, capacity, leastWidth);
        SCOPED_TRACE("round " + std::to_string(round));
        ASSERT_EQ(fill.has_value(), tried.value.has_value());
        if (!fill)
            continue;
        EXPECT_EQ(fill->value, *tried.value);
        EXPECT_EQ(ValueOf(values, fill->counts), fill->value);
        const Millimetres width = WidthOf(items, fill->counts);
        EXPECT_LE(width, capacity);
        EXPECT_GE(width, leastWidth);
        for (std::size_t i = 0; i < items.size(); ++i)
            EXPECT_LE(fill->counts[i], items[i].bound);
    }
}

// A bar of 100 000 mm and items of a fifth to a third of it, as in the hardest bin-packing
// lists: the table would be wide, so the best pattern is searched by branch and bound, and a
// quick one taken first in column generation; both against trying every count.
TEST(BarKnapsack, AWideBarOfFewPiecesAgreesWithTryingEveryCount)
{
    test::SeededDraw random(4242);
    for (int round = 0; round < 20; ++round) {
        std::vector<KnapsackItem> items;
        std::vector<double> values;
        for (int i = 0; i < 30; ++i) {
            const int width = random.Between(20000, 35000);
            items.push_back({width, random.Between(1, 2)});
            values.push_back(width / 1000 + random.Between(0, 12) / 4.0); // nearly proportional, as duals are
        }
        const Millimetres capacity = 100000;
        const Millimetres leastWidth = round % 2 == 0 ? 0 : 95000;
        SCOPED_TRACE("round " + std::to_string(round));
        const Tried tried = TryEveryCount(items, values, capacity, leastWidth);
        const std::optional<Fill> best = BestFill(items, values, capacity, leastWidth);
        ASSERT_EQ(best.has_value(), tried.value.has_value());
        if (best) {
            EXPECT_EQ(best->value, *tried.value);
            EXPECT_LE(WidthOf(items, best->counts), capacity);
            EXPECT_GE(WidthOf(items, best->counts), leastWidth);
        }
        if (const std::optional<Fill> quick = QuickFill(items, values, capacity, leastWidth)) {
            EXPECT_EQ(ValueOf(values, quick->counts), quick->value);
            EXPECT_LE(quick->value, *tried.value);
            EXPECT_LE(WidthOf(items, quick->counts), capacity);
            EXPECT_GE(WidthOf(items, quick->counts), leastWidth);
        } else {
            EXPECT_FALSE(tried.value) << "a quick pattern where one exists";
        }
    }
}

} // namespace
} // namespace gibomer::cutting
