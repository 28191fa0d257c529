#pragma once
// The cut list as the search sees it: the parts merged by length, longest first, each
// piece's width being its length plus one kerf, and each bar's capacity its length less the
// two trims plus one kerf, so that "the pieces fit" is "their widths add up to at most the
// capacity".
#include "CuttingStock.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace gibomer::cutting {

struct Item {
    Millimetres length = 0;
    Millimetres width = 0; // length + kerf
    int demand = 0;
};

struct Stock {
    std::size_t job = 0; // index into the job's stock
    Millimetres length = 0;
    Millimetres capacity = 0; // length − 2 trims + kerf
    int onHand = -1;          // −1: as many as needed
};

struct Instance {
    std::vector<Item> items;  // longest first
    std::vector<Stock> stock; // the lengths that hold at least one piece, longest first
    Millimetres kerf = 0;
};

// A cutting pattern: how many pieces of each item one bar of a stock gives.
struct Pattern {
    std::size_t stock = 0;
    std::vector<int> counts; // per item
};

Millimetres PatternWidth(const Instance& instance, const Pattern& pattern);

// A plan as bars: how many bars of each pattern.
struct Bars {
    std::vector<Pattern> patterns;
    std::vector<int> copies;
};

Millimetres StockLength(const Instance& instance, const Bars& bars);

// One more bar cut by this pattern: a copy of the last one when it repeats it.
void AddBar(Bars& bars, Pattern pattern);

// The longest stock still on hand (onHand per stock, −1: as many as needed) that holds a piece
// of this width; none when no bar left holds it.
std::optional<std::size_t> LongestStockFor(const Instance& instance, const std::vector<int>& onHand, Millimetres width);

} // namespace gibomer::cutting
