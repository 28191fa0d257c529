#pragma once
// The best cutting pattern of one bar: the pieces whose values add up to the most, their
// widths to at most the bar's capacity, no item more often than it is bounded. Dynamic
// programming over every whole millimetre of the capacity, so the optimum is exact for
// integer values; with floating values (the linear problem's duals) it is the optimum of
// those rounded sums, and ties always go to the first pattern found, the same everywhere.
#include "CuttingInstance.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace gibomer::cutting {

struct KnapsackItem {
    Millimetres width = 0;
    int bound = 0; // at most this many
};

// The most value that fits, values in integers (a certified bound needs it exact).
std::int64_t BestFillValue(std::span<const KnapsackItem> items, std::span<const std::int64_t> values,
                           Millimetres capacity);

// The pattern of the most value, values in floating point, with its value. Items of no
// positive value are never taken, unless the pattern must fill at least `leastWidth`: then
// items of value 0 may fill it up, and none when nothing reaches that width.
struct Fill {
    std::vector<int> counts;
    double value = 0;
};
std::optional<Fill> BestFill(std::span<const KnapsackItem> items, std::span<const double> values, Millimetres capacity,
                             Millimetres leastWidth = 0);

// A good pattern quickly, not always the best, where the bar holds only a few pieces and its
// table would be wide (the search for the best one stopped after a few thousand patterns);
// none elsewhere, or when it found none. Column generation takes any pattern that lowers the
// cost, and needs the best one only to prove that none is left.
std::optional<Fill> QuickFill(std::span<const KnapsackItem> items, std::span<const double> values, Millimetres capacity,
                              Millimetres leastWidth = 0);

} // namespace gibomer::cutting
