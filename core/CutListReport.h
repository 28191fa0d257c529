#pragma once
// What a cut list's plan says to the shop: the bars of each length, each way of cutting with
// its count and leftover, the waste, the weights and the cost by the exact arithmetic, and
// whether the plan is proven to take the least stock; and the same as a text for a work order.
#include "CuttingStock.h"

#include <optional>
#include <string>
#include <vector>

namespace gibomer {

// The stock's mass and price, where they are known.
struct CutListPrices {
    std::optional<long double> metreMass;     // kg of one metre
    std::optional<long double> pricePerTonne; // in the shop's money
};

struct CutListWeights {
    long double stock = 0; // kg, every bar taken
    long double parts = 0; // kg, every part
    std::optional<long double> cost;
};

// mass × length ÷ 1000 for the stock and the parts, and the stock's weight ÷ 1000 × price.
CutListWeights WeighCutList(const CuttingPlan& plan, long double metreMass, std::optional<long double> pricePerTonne);

// "оптимально", or "не хуже оптимума на N шт." (one stock length) / "на N мм" (several).
std::string OptimalityText(const CuttingJob& job, const CuttingPlan& plan);

// The waste as a percentage of the stock, rounded to hundredths: "5,06".
std::string WastePercentText(const CuttingPlan& plan, char32_t separator);

// A pattern's pieces, equal ones together: "9 × 1230 + 870".
std::string PiecesText(const CuttingPattern& pattern);

// The lines of the plan as a work order: stock, bars, patterns, waste, weights, optimality.
std::vector<std::string> CutListLines(const CuttingJob& job, const CuttingPlan& plan, const std::string& stockName,
                                      const CutListPrices& prices, char32_t separator);

} // namespace gibomer
