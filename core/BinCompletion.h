#pragma once
// A plan of a given number of bars of one stock, searched bar by bar (Korf's bin completion):
// each bar takes the longest piece left and then one of the ways to fill it from the pieces
// left that wastes no more than the plan may still waste; the waste a plan of that many bars
// may have in all is their capacity less the pieces' widths. Where the linear bound is a whole
// number of bars and the dives found no plan of that many, this is the search that finds one
// (lists of pieces of a third of the bar, which must fill every bar exactly) or gives up after
// a fixed number of steps.
#include "CuttingInstance.h"

#include <atomic>
#include <optional>

namespace gibomer::cutting {

// None when no such plan was found within mostSteps (or the search was cancelled).
std::optional<Bars> CompleteBars(const Instance& instance, std::size_t stock, Millimetres bars, long mostSteps,
                                 const std::atomic<bool>* cancel);

} // namespace gibomer::cutting
