#pragma once
// The lower bound on the stock a cut list needs, from any values y ≥ 0 set on the pieces.
// If no pattern of a stock k is worth more than V_k = max Σ y·(pieces), then a bar of k
// costs its length L_k ≥ θ·(its pieces' worth) − max(0, θ·V_k − L_k) for every θ ≥ 0; over
// a plan the pieces' worth is at least θ·Σ y·demand, and the bars of a stock of which only
// c_k are on hand cost at most c_k·max(0, θ·V_k − L_k) in the correction. With θ no larger
// than L_k / V_k for every stock that is not limited, the correction of those is zero:
//   stock ≥ θ·Σ y·demand − Σ_limited c_k·max(0, θ·V_k − L_k).
// The best θ is at one of the breakpoints L_k / V_k. With y the dual values of the linear
// problem this is its optimum (Farley's bound, a Lagrangian bound); with y the pieces'
// widths it is the plain length bound. The certified form runs in integers throughout.
#include "CuttingInstance.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace gibomer::cutting {

struct StockWorth {
    Millimetres length = 0;
    int onHand = -1; // −1: as many as needed
};

// The bound estimated in floating point (for deciding when to stop); +infinity when the
// limited stock cannot hold the pieces' worth at all.
double EstimatedBound(double demandWorth, const std::vector<double>& patternWorth,
                      const std::vector<StockWorth>& stock);

// The bound in whole millimetres, rounded up, computed exactly from integer values; none
// when it proves that the stock on hand cannot hold the pieces.
std::optional<Millimetres> CertifiedBound(std::int64_t demandWorth, const std::vector<std::int64_t>& patternWorth,
                                          const std::vector<StockWorth>& stock);

// The certified bound of an instance for the given values on its items (each must be ≥ 0).
std::optional<Millimetres> CertifiedBound(const Instance& instance, const std::vector<int>& demand,
                                          const std::vector<int>& onHand, const std::vector<std::int64_t>& values);

// The same with the linear problem's duals, scaled to integers (rounded down, which keeps
// them a valid choice of y).
std::optional<Millimetres> CertifiedBound(const Instance& instance, const std::vector<int>& demand,
                                          const std::vector<int>& onHand, const std::vector<double>& duals);

// What one choice of values y says of every plan: the n_k bars of stock k hold pieces worth
// at most n_k·V_k, and together they hold the whole demand's worth Y, so Σ n_k·V_k ≥ Y.
struct WorthCut {
    std::int64_t demandWorth = 0;           // Y
    std::vector<std::int64_t> patternWorth; // V_k per stock of the instance (0 where none is on hand)
};

WorthCut Worths(const Instance& instance, const std::vector<int>& demand, const std::vector<int>& onHand,
                const std::vector<std::int64_t>& values);

// The duals scaled to integers as CertifiedBound scales them.
std::vector<std::int64_t> ScaledDuals(const std::vector<double>& duals);

// The least stock length Σ n_k·L_k over whole bar counts n_k (within what is on hand) that
// meet every cut, when it is below `below`; `below` itself when none is (no plan is shorter).
// Where stock lengths are mixed this is stronger than the bound of one cut, whose bar counts
// may be fractions. None when the counts are too many to try (more than maxSteps). The
// counts of that least length, when one below `below` is found, go to `bars` (per stock).
std::optional<Millimetres> CountedBound(const Instance& instance, const std::vector<int>& onHand,
                                        const std::vector<WorthCut>& cuts, Millimetres below, long maxSteps,
                                        std::vector<int>* bars = nullptr);

// The least total that bars of the stock can make (within what is on hand) of at least
// `atLeast`, and no more than `atMost`; none when no such total is below atMost + 1.
std::optional<Millimetres> SmallestStockTotal(const Instance& instance, const std::vector<int>& onHand,
                                              Millimetres atLeast, Millimetres atMost);

} // namespace gibomer::cutting
