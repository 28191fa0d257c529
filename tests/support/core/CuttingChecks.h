#pragma once
// What every cut list must satisfy, worked out afresh from the job and not from the
// search's own bookkeeping, and the least stock of a small job found by trying every way of
// putting the pieces into bars. Shared by the core tests and the fuzz target.
#include "CuttingStock.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

namespace gibomer::test {

// The first rule a plan breaks, or the empty text.
inline std::string PlanFault(const CuttingJob& job, const CuttingPlan& plan)
{
    std::map<Millimetres, long long> asked, cut;
    for (const PartRequest& part : job.parts)
        asked[part.length] += part.count;
    std::vector<long long> taken(job.stock.size(), 0);
    Millimetres stock = 0, leftovers = 0, lost = 0, parts = 0;
    for (const CuttingPattern& pattern : plan.patterns) {
        if (pattern.stock >= job.stock.size())
            return "a pattern names no stock";
        if (pattern.bars < 1 || pattern.pieces.empty())
            return "an empty pattern";
        const Millimetres length = job.stock[pattern.stock].length;
        Millimetres used = 2 * job.trim;
        for (std::size_t n = 0; n < pattern.pieces.size(); ++n)
            used += pattern.pieces[n] + (n > 0 ? job.kerf : 0);
        if (used > length)
            return "the pieces, kerfs and trims of a pattern are longer than its bar";
        if (pattern.leftover != length - used)
            return "a leftover is not what the bar keeps";
        for (Millimetres piece : pattern.pieces)
            cut[piece] += pattern.bars;
        taken[pattern.stock] += pattern.bars;
        stock += length * pattern.bars;
        leftovers += pattern.leftover * pattern.bars;
        lost += (used - std::accumulate(pattern.pieces.begin(), pattern.pieces.end(), Millimetres{0})) * pattern.bars;
        for (Millimetres piece : pattern.pieces)
            parts += piece * pattern.bars;
    }
    if (cut != asked)
        return "the parts cut are not the parts asked for";
    for (std::size_t k = 0; k < job.stock.size(); ++k)
        if (job.stock[k].onHand && taken[k] > *job.stock[k].onHand)
            return "more bars of a length are taken than there are";
    if (plan.stockUsed != stock)
        return "the stock used is not the sum of the bars";
    if (plan.partsLength != parts)
        return "the parts' length is not the sum of the pieces";
    if (plan.Waste() != leftovers + lost)
        return "the waste is not the leftovers, kerfs and trims";
    if (plan.bound > plan.stockUsed)
        return "the bound is above the plan";
    return {};
}

// The least stock length for the job, by trying every bar for every piece in turn (the
// longest first, into one of the bars opened so far or a new bar of each length still on
// hand); none when the stock on hand cannot take the pieces. For a dozen pieces or so.
inline std::optional<Millimetres> LeastStockByTrying(const CuttingJob& job)
{
    std::vector<Millimetres> pieces;
    for (const PartRequest& part : job.parts)
        pieces.insert(pieces.end(), static_cast<std::size_t>(part.count), part.length);
    std::sort(pieces.rbegin(), pieces.rend());
    struct Open {
        std::size_t stock;
        Millimetres used; // trims, pieces and the kerfs between them
    };
    std::vector<Open> open;
    std::vector<long long> left;
    for (const StockBar& bar : job.stock)
        left.push_back(bar.onHand ? *bar.onHand : std::numeric_limits<long long>::max());
    Millimetres best = std::numeric_limits<Millimetres>::max();
    std::function<void(std::size_t, Millimetres)> place = [&](std::size_t next, Millimetres length) {
        if (length >= best)
            return;
        if (next == pieces.size()) {
            best = length;
            return;
        }
        const Millimetres piece = pieces[next];
        for (std::size_t b = 0; b < open.size(); ++b) // by index: deeper calls open bars
            if (open[b].used + job.kerf + piece <= job.stock[open[b].stock].length) {
                open[b].used += job.kerf + piece;
                place(next + 1, length);
                open[b].used -= job.kerf + piece;
            }
        for (std::size_t k = 0; k < job.stock.size(); ++k)
            if (left[k] > 0 && 2 * job.trim + piece <= job.stock[k].length) {
                --left[k];
                open.push_back({k, 2 * job.trim + piece});
                place(next + 1, length + job.stock[k].length);
                open.pop_back();
                ++left[k];
            }
    };
    place(0, 0);
    if (best == std::numeric_limits<Millimetres>::max())
        return std::nullopt;
    return best;
}

} // namespace gibomer::test
