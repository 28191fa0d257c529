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

#include <cmath>
#include <cstdint>
#include <vector>

namespace gibomer::cutting {
namespace {

TEST(CuttingLp, AfterFewerPiecesTheLastBasisReachesTheValueSolvedAfresh)
{
    test::SeededDraw random(777);
    int warmRounds = 0;
    for (int round = 0; round < 60; ++round) {
        Instance instance;
        const Millimetres capacity = random.Between(800, 1500);
        for (int i = random.Between(3, 15); i > 0; --i) {
            const Millimetres width = random.Between(50, static_cast<int>(capacity) / 2);
            instance.items.push_back({width, width, random.Between(1, 25)});
        }
        instance.stock = {{0, capacity, capacity, -1}};
        if (round % 3 == 0) // a shorter stock, a few bars of it on hand
            instance.stock.push_back({1, capacity * 2 / 3, capacity * 2 / 3, random.Between(1, 6)});
        std::vector<int> demand, onHand;
        for (const Item& item : instance.items)
            demand.push_back(item.demand);
        for (const Stock& stock : instance.stock)
            onHand.push_back(stock.onHand);
        PatternPool pool;
        CuttingLp lp(instance, demand, onHand, pool);
        ASSERT_TRUE(lp.Solve({}).finished);
        SCOPED_TRACE("round " + std::to_string(round));
        for (int step = 0; step < 4; ++step) {
            // Some pieces cut, some items done with, a bar of the short stock used.
            for (int& asked : demand)
                asked = std::max(0, asked - random.Between(0, 6));
            if (onHand.size() > 1 && onHand[1] > 0)
                --onHand[1];
            if (std::all_of(demand.begin(), demand.end(), [](int asked) { return asked == 0; }))
                break;
            PatternPool keptPool = pool;
            const LpSolution overKept = SolveCuttingLp(instance, demand, onHand, keptPool, {});
            lp.Reduce(demand, onHand);
            const LpSolution warm = lp.Solve({});
            PatternPool freshPool;
            const LpSolution fresh = SolveCuttingLp(instance, demand, onHand, freshPool, {});
            ASSERT_TRUE(warm.finished && fresh.finished && overKept.finished);
            EXPECT_EQ(warm.covered, fresh.covered);
            const double slack = 1e-6 * std::max(1.0, fresh.value);
            EXPECT_LE(warm.value, fresh.value + slack);
            EXPECT_GE(warm.value, overKept.value - slack);
            // The warm solution covers what is asked, bar for bar of its patterns.
            std::vector<double> cut(demand.size(), 0);
            for (std::size_t c = 0; c < warm.columns.size(); ++c)
                for (std::size_t i = 0; i < demand.size(); ++i)
                    cut[i] += warm.amounts[c] * pool.patterns[warm.columns[c]].counts[i];
            for (std::size_t i = 0; i < demand.size() && warm.covered; ++i)
                EXPECT_GE(cut[i], demand[i] - 1e-6) << "item " << i;
            ++warmRounds;
        }
    }
    EXPECT_GT(warmRounds, 100);
}

} // namespace
} // namespace gibomer::cutting
