// The linear problem kept between a dive's rounds: after fewer pieces are asked for (and fewer
// bars are on hand), the solve that starts from the last basis covers what is asked and
// reaches the least stock length of its patterns: no more than the problem solved from the
// start with patterns of its own (each cutting no more pieces than are asked for, where the
// kept pool may hold patterns that cut more), and no less than the same problem solved from
// the start over a copy of the kept pool (which may also take patterns cutting items no
// longer asked for, which the kept problem leaves out).
#include "CuttingLp.h"

#include "support/core/SeededDraw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace gibomer::cutting {
namespace {

// A list of 3 to mostItems lengths of up to half a bar of 800 to 1 500 mm, as many bars as needed.
Instance DrawnList(test::SeededDraw& random, int mostItems)
{
    Instance instance;
    const Millimetres capacity = random.Between(800, 1500);
    for (int i = random.Between(3, mostItems); i > 0; --i) {
        const Millimetres width = random.Between(50, static_cast<int>(capacity) / 2);
        instance.items.push_back({width, width, random.Between(1, 25)});
    }
    instance.stock = {{0, capacity, capacity, -1}};
    return instance;
}

std::vector<int> Asked(const Instance& instance)
{
    std::vector<int> demand;
    for (const Item& item : instance.items)
        demand.push_back(item.demand);
    return demand;
}

bool WasInUse(const std::vector<std::size_t>& inUse, std::size_t column)
{
    return std::find(inUse.begin(), inUse.end(), column) != inUse.end();
}

// The kept problem's value after a round lies between the same problem solved from the start
// over a copy of the kept pool (taken before the round's solve) and on its own.
struct SolvedAfresh {
    LpSolution overKept, fresh;

    SolvedAfresh(const Instance& instance, const std::vector<int>& demand, const std::vector<int>& onHand,
                 const PatternPool& pool)
    {
        PatternPool keptPool = pool, freshPool;
        overKept = SolveCuttingLp(instance, demand, onHand, keptPool, {});
        fresh = SolveCuttingLp(instance, demand, onHand, freshPool, {});
    }

    void ExpectBetween(const LpSolution& kept) const
    {
        ASSERT_TRUE(fresh.finished && overKept.finished);
        const double slack = 1e-6 * std::max(1.0, fresh.value);
        EXPECT_LE(kept.value, fresh.value + slack);
        EXPECT_GE(kept.value, overKept.value - slack);
    }
};

TEST(CuttingLp, AfterFewerPiecesTheLastBasisReachesTheValueSolvedAfresh)
{
    test::SeededDraw random(777);
    int warmRounds = 0;
    for (int round = 0; round < 60; ++round) {
        Instance instance = DrawnList(random, 15);
        const Millimetres capacity = instance.stock.front().capacity;
        if (round % 3 == 0) // a shorter stock, a few bars of it on hand
            instance.stock.push_back({1, capacity * 2 / 3, capacity * 2 / 3, random.Between(1, 6)});
        std::vector<int> demand = Asked(instance), onHand;
        for (const Stock& stock : instance.stock)
            onHand.push_back(stock.onHand);
        PatternPool pool;
        CuttingLp lp(instance, demand, onHand, pool);
        const LpSolution first = lp.Solve({});
        ASSERT_TRUE(first.finished);
        std::vector<std::size_t> inUse = first.columns;
        SCOPED_TRACE("round " + std::to_string(round));
        for (int step = 0; step < 4; ++step) {
            // Some pieces cut, some items done with, a bar of the short stock used.
            for (int& asked : demand)
                asked = std::max(0, asked - random.Between(0, 6));
            if (onHand.size() > 1 && onHand[1] > 0)
                --onHand[1];
            if (std::all_of(demand.begin(), demand.end(), [](int asked) { return asked == 0; }))
                break;
            const SolvedAfresh afresh(instance, demand, onHand, pool);
            lp.Reduce(demand, onHand);
            const LpSolution warm = lp.Solve({});
            ASSERT_TRUE(warm.finished);
            EXPECT_EQ(warm.covered, afresh.fresh.covered);
            afresh.ExpectBetween(warm);
            // The warm solution covers what is asked, bar for bar of its patterns.
            std::vector<double> cut(demand.size(), 0);
            for (std::size_t c = 0; c < warm.columns.size(); ++c)
                for (std::size_t i = 0; i < demand.size(); ++i)
                    cut[i] += warm.amounts[c] * pool.patterns[warm.columns[c]].counts[i];
            for (std::size_t i = 0; i < demand.size() && warm.covered; ++i)
                EXPECT_GE(cut[i], demand[i] - 1e-6) << "item " << i;
            // … and no pattern in use that was not in use before cuts an item no longer asked
            // for (one in the basis may stay there, at what it was worth before).
            for (const std::size_t column : warm.columns) {
                if (WasInUse(inUse, column))
                    continue;
                for (std::size_t i = 0; i < demand.size(); ++i)
                    if (demand[i] == 0) {
                        EXPECT_EQ(pool.patterns[column].counts[i], 0) << "item " << i << " is done with";
                    }
            }
            inUse = warm.columns;
            ++warmRounds;
        }
    }
    EXPECT_GT(warmRounds, 100);
}

// A dive's budget narrows round by round (the bars it fixed waste some of it): the kept problem
// must then leave out the pool's patterns that waste more, though they were allowed before,
// and reach the least length again once the budget is lifted.
TEST(CuttingLp, ANarrowerWasteBudgetLeavesOutThePatternsThatWasteMore)
{
    test::SeededDraw random(4711);
    for (int round = 0; round < 40; ++round) {
        const Instance instance = DrawnList(random, 12);
        const Millimetres capacity = instance.stock.front().capacity;
        std::vector<int> demand = Asked(instance);
        const std::vector<int> onHand = {-1};
        PatternPool pool;
        CuttingLp lp(instance, demand, onHand, pool);
        const LpSolution loose = lp.Solve({});
        ASSERT_TRUE(loose.finished);
        std::vector<std::size_t> inUse = loose.columns;
        SCOPED_TRACE("round " + std::to_string(round));
        for (const Millimetres budget : {capacity / 4, capacity / 10, capacity / 40}) {
            for (int& asked : demand) // a round of the dive: some pieces cut
                asked = std::max(1, asked - random.Between(0, 4));
            lp.Reduce(demand, onHand);
            LpLimits limits;
            limits.wasteBudget = budget;
            const LpSolution within = lp.Solve(limits);
            ASSERT_TRUE(within.finished);
            // A pattern that was in use may stay in the basis; one that enters keeps to the budget.
            for (const std::size_t column : within.columns)
                if (!WasInUse(inUse, column)) {
                    EXPECT_LE(capacity - PatternWidth(instance, pool.patterns[column]), budget)
                        << "a pattern over the budget of " << budget;
                }
            inUse = within.columns;
        }
        // Lifted: between the problem solved afresh over a copy of the pool and on its own.
        const SolvedAfresh afresh(instance, demand, onHand, pool);
        afresh.ExpectBetween(lp.Solve({}));
    }
}

} // namespace
} // namespace gibomer::cutting
