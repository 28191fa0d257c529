#pragma once
// A first plan that fills each bar as full as the pieces left allow, one bar after another
// (the minimum bin slack rule): the subset of the pieces left whose widths come closest to
// the longest stock's capacity, found exactly by the sums the pieces can make, then the next
// bar from what is left. On lists where first fit decreasing leaves several bars' worth of
// gaps (items of a fifth to a third of the bar, whose sizes are chosen to be awkward) it
// comes within a bar of the optimum, which the search then needs far less to improve on.
#include "CuttingInstance.h"

#include <optional>

namespace gibomer::cutting {

// None when the stock on hand runs out, or when the table of sums would be too large (a
// very long bar with very many kinds of pieces).
std::optional<Bars> FullestBars(const Instance& instance);

} // namespace gibomer::cutting
