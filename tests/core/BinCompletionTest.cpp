// The search for a plan of a given number of bars, bar by bar: on lists built from bars cut
// exactly into three (the triplet lists first fit decreasing and the dives find hardest), it
// finds the plan of that many bars; with a bar fewer there is none; every plan cuts each
// piece as often as asked within the bars' capacity.
#include "BinCompletion.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <vector>

namespace gibomer::cutting {
namespace {

// Bars of `capacity` each cut into three pieces that fill it exactly, merged by length, longest first.
Instance Triplets(Millimetres capacity, int bars, std::uint64_t seed)
{
    std::map<Millimetres, int, std::greater<>> pieces;
    for (int bar = 0; bar < bars; ++bar) {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        const Millimetres first = capacity * 38 / 100 + static_cast<Millimetres>((seed >> 33) % (capacity / 10));
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        const Millimetres room = capacity - first;
        const Millimetres second =
            capacity / 4 + static_cast<Millimetres>((seed >> 33) % (room / 2 - capacity / 4 + 1));
        ++pieces[first];
        ++pieces[second];
        ++pieces[room - second];
    }
    Instance instance;
    for (const auto& [width, count] : pieces)
        instance.items.push_back({width, width, count});
    instance.stock = {{0, capacity, capacity, -1}};
    return instance;
}

void ExpectAWholePlan(const Instance& instance, const Bars& bars, long count)
{
    std::vector<int> cut(instance.items.size(), 0);
    long taken = 0;
    for (std::size_t p = 0; p < bars.patterns.size(); ++p) {
        EXPECT_LE(PatternWidth(instance, bars.patterns[p]), instance.stock[0].capacity);
        taken += bars.copies[p];
        for (std::size_t i = 0; i < cut.size(); ++i)
            cut[i] += bars.patterns[p].counts[i] * bars.copies[p];
    }
    EXPECT_EQ(taken, count);
    for (std::size_t i = 0; i < cut.size(); ++i)
        EXPECT_EQ(cut[i], instance.items[i].demand) << "item " << i;
}

TEST(BinCompletion, FindsTheExactBarsOfTripletLists)
{
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        const Instance instance = Triplets(1000, 20, seed);
        SCOPED_TRACE("seed " + std::to_string(seed));
        const std::optional<Bars> bars = CompleteBars(instance, 0, 20, 4'000'000, nullptr);
        ASSERT_TRUE(bars);
        ExpectAWholePlan(instance, *bars, 20);
    }
}

TEST(BinCompletion, NoPlanOfABarFewer)
{
    const Instance instance = Triplets(1000, 8, 5);
    EXPECT_FALSE(CompleteBars(instance, 0, 7, 4'000'000, nullptr));
}

TEST(BinCompletion, TwoBarsWhereThePiecesFitAndNoneWhereTheyCannotShare)
{
    // 10: pieces 6, 6, 4, 3 in two bars: 6 + 4 and 6 + 3.
    Instance instance;
    instance.items = {{6, 6, 2}, {4, 4, 1}, {3, 3, 1}};
    instance.stock = {{0, 10, 10, -1}};
    const std::optional<Bars> bars = CompleteBars(instance, 0, 2, 1000, nullptr);
    ASSERT_TRUE(bars);
    ExpectAWholePlan(instance, *bars, 2);
    // Three pieces of 6 cannot go into two bars of 10.
    instance.items = {{6, 6, 3}};
    EXPECT_FALSE(CompleteBars(instance, 0, 2, 1000, nullptr));
}

TEST(BinCompletion, GivesUpAfterItsSteps)
{
    const Instance instance = Triplets(1000, 40, 11);
    EXPECT_FALSE(CompleteBars(instance, 0, 40, 10, nullptr));
}

} // namespace
} // namespace gibomer::cutting
