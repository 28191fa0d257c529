#include "FullestBars.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace gibomer::cutting {
namespace {

// The widths a set of bits stands for: bit w of the set is on when the pieces can add up to
// exactly w. Adding a piece of width d is the set or'ed with itself shifted up by d.
using Sums = std::vector<std::uint64_t>;

void AddPiece(const Sums& from, Sums& to, std::size_t width)
{
    const std::size_t words = from.size(), shift = width / 64, bits = width % 64;
    to = from;
    for (std::size_t w = words; w-- > shift;) {
        std::uint64_t moved = from[w - shift] << bits;
        if (bits != 0 && w - shift > 0)
            moved |= from[w - shift - 1] >> (64 - bits);
        to[w] |= moved;
    }
}

bool Has(const Sums& sums, std::size_t width)
{
    return (sums[width / 64] >> (width % 64) & 1) != 0;
}

constexpr double MostSumBits = 2e8; // 25 MB of tables for one bar
constexpr double MostWork = 4e8;    // word operations, some tenths of a second

} // namespace

std::optional<Bars> FullestBars(const Instance& instance)
{
    std::vector<int> left(instance.stock.size()), residual;
    for (std::size_t k = 0; k < instance.stock.size(); ++k)
        left[k] = instance.stock[k].onHand;
    for (const Item& item : instance.items)
        residual.push_back(item.demand);
    // Work of about (bars) × (parts) × (words of a table): too much on a list of a great many
    // pieces, which first fit decreasing serves well enough.
    double piecesWidth = 0, longest = 1;
    for (const Item& item : instance.items)
        piecesWidth += static_cast<double>(item.width) * item.demand;
    for (const Stock& stock : instance.stock)
        longest = std::max(longest, static_cast<double>(stock.capacity));
    if (piecesWidth / longest * (2.0 * static_cast<double>(instance.items.size()) + 16) * (longest / 64 + 1) > MostWork)
        return std::nullopt;
    Bars bars;
    for (;;) {
        // The pieces left as parts of 1, 2, 4 … copies of an item, each used once or not.
        struct Part {
            std::size_t item;
            int copies;
            std::size_t width;
        };
        std::vector<Part> parts;
        Millimetres narrowest = 0;
        for (std::size_t i = 0; i < residual.size(); ++i)
            if (residual[i] > 0)
                narrowest = narrowest == 0 ? instance.items[i].width : std::min(narrowest, instance.items[i].width);
        if (narrowest == 0)
            return bars;
        // The longest stock on hand that holds the narrowest piece left.
        const std::optional<std::size_t> stock = LongestStockFor(instance, left, narrowest);
        if (!stock)
            return std::nullopt;
        const Millimetres capacity = instance.stock[*stock].capacity;
        for (std::size_t i = 0; i < residual.size(); ++i) {
            if (residual[i] == 0 || instance.items[i].width > capacity)
                continue;
            int rest = static_cast<int>(std::min<Millimetres>(residual[i], capacity / instance.items[i].width));
            for (int copies = 1; rest > 0; copies *= 2) {
                const int taken = std::min(copies, rest);
                parts.push_back({i, taken, static_cast<std::size_t>(instance.items[i].width * taken)});
                rest -= taken;
            }
        }
        const std::size_t words = static_cast<std::size_t>(capacity) / 64 + 1;
        if (static_cast<double>(words) * 64 * static_cast<double>(parts.size() + 1) > MostSumBits)
            return std::nullopt;
        // sums[p]: the widths the first p parts can make, capped at the capacity.
        std::vector<Sums> sums(parts.size() + 1, Sums(words, 0));
        sums[0][0] = 1;
        for (std::size_t p = 0; p < parts.size(); ++p)
            AddPiece(sums[p], sums[p + 1], parts[p].width);
        auto width = static_cast<std::size_t>(capacity);
        while (!Has(sums.back(), width))
            --width;
        Pattern pattern{*stock, std::vector<int>(residual.size(), 0)};
        for (std::size_t p = parts.size(); p-- > 0;)
            if (!Has(sums[p], width)) { // this width needs part p
                pattern.counts[parts[p].item] += parts[p].copies;
                width -= parts[p].width;
            }
        if (std::all_of(pattern.counts.begin(), pattern.counts.end(), [](int count) { return count == 0; }))
            return std::nullopt; // cannot happen: the narrowest piece fits; never loop on it
        for (std::size_t i = 0; i < residual.size(); ++i)
            residual[i] -= pattern.counts[i];
        if (left[*stock] > 0)
            --left[*stock];
        AddBar(bars, std::move(pattern));
    }
}

} // namespace gibomer::cutting
