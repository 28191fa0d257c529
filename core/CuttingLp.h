#pragma once
// The linear cutting-stock problem by column generation: least stock length such that every
// item is cut at least as often as asked and no stock is taken more often than there is,
// over all cutting patterns, each found when needed by the bar knapsack. A revised simplex
// with a dense basis inverse, in double precision with the basic operations only, so that
// it runs the same steps everywhere. Its answer guides the search; the bound that is claimed
// is certified from its duals separately, in integers.
#include "CuttingInstance.h"

#include <atomic>
#include <cstdint>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace gibomer::cutting {

struct LpSolution {
    double value = 0;                 // least stock length, as far as the simplex got
    std::vector<double> itemDuals;    // per item: what one more piece would cost
    std::vector<std::size_t> columns; // indices into the pool of the patterns in use
    std::vector<double> amounts;      // how many bars of each
    bool covered = true;              // false: the stock on hand does not cover the items
    bool finished = true;             // false: stopped early (cancelled or out of steps)
};

// The patterns found so far; they serve every later problem of the same instance.
struct PatternPool {
    std::vector<Pattern> patterns;
    // Per pattern, the items it cuts and how many of each, in the items' order: a pattern
    // cuts a few of the many items, and pricing the pool is the simplex's busiest loop.
    std::vector<std::vector<std::pair<std::size_t, int>>> pieces;

    void Add(Pattern pattern);
};

struct LpLimits {
    const std::atomic<bool>* cancel = nullptr;
    long maxPivots = 200000;
    // Stops once the bound of the duals exceeds this (the plan in hand is then proven best)…
    double enough = std::numeric_limits<double>::infinity();
    // … or once the bound, rounded up to a multiple of this step, meets the linear value
    // rounded up alike (nothing more is to be had from the linear problem).
    double step = 0;
    // Only patterns that leave at most this much of a bar's capacity unused (none: −1). A
    // plan shorter than a given length T wastes at most T less the pieces' widths in all,
    // so no bar of it wastes more: a dive that looks for such a plan needs no other pattern.
    Millimetres wasteBudget = -1;
};

// demand and onHand are the residual problem's (onHand −1: as many as needed).
LpSolution SolveCuttingLp(const Instance& instance, const std::vector<int>& demand, const std::vector<int>& onHand,
                          PatternPool& pool, const LpLimits& limits);

// The linear problem kept between solves, for a dive: each round asks for fewer pieces (and
// has fewer bars on hand) than the last, and starts from the last round's basis instead of
// from nothing. The basis stays optimal in cost (its duals do not depend on what is asked),
// so a dual simplex over the pool makes its values whole again in a few pivots, and column
// generation goes on from there; where it cannot, the round is solved from the start.
class CuttingLp {
public:
    CuttingLp(const Instance& instance, const std::vector<int>& demand, const std::vector<int>& onHand,
              PatternPool& pool);
    CuttingLp(const CuttingLp& other);
    CuttingLp& operator=(const CuttingLp&) = delete;
    ~CuttingLp();

    LpSolution Solve(const LpLimits& limits);
    // Less asked for, fewer on hand (never more); an item or stock that was not asked for at
    // the start stays out.
    void Reduce(const std::vector<int>& demand, const std::vector<int>& onHand);
    // The next solve starts from nothing, as a problem of its own would.
    void Forget();

private:
    class Simplex;
    std::unique_ptr<Simplex> simplex_;
};

} // namespace gibomer::cutting
