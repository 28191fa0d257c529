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

// The least total that bars of the stock can make (within what is on hand) of at least
// `atLeast`, and no more than `atMost`; none when no such total is below atMost + 1.
std::optional<Millimetres> SmallestStockTotal(const Instance& instance, const std::vector<int>& onHand,
                                              Millimetres atLeast, Millimetres atMost);

} // namespace gibomer::cutting
