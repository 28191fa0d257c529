#include "BarKnapsack.h"

#include <algorithm>
#include <cstddef>
#include <limits>

namespace gibomer::cutting {
namespace {

// An item taken up to b times is split into parts of 1, 2, 4, … copies and the rest, each
// taken at most once: any count up to b is a sum of some of them.
struct Part {
    std::size_t item;
    int copies;
    Millimetres width;
};

template <typename Value>
std::vector<Part> Parts(std::span<const KnapsackItem> items, std::span<const Value> values, Millimetres capacity,
                        bool withWorthless = false)
{
    std::vector<Part> parts;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (values[i] < 0 || (values[i] == 0 && !withWorthless) || items[i].width <= 0 || items[i].width > capacity)
            continue;
        int left = static_cast<int>(std::min<Millimetres>(items[i].bound, capacity / items[i].width));
        for (int copies = 1; left > 0; copies *= 2) {
            const int taken = std::min(copies, left);
            parts.push_back({i, taken, items[i].width * taken});
            left -= taken;
        }
    }
    return parts;
}

// The capacity no pattern can use more of.
Millimetres UsefulCapacity(const std::vector<Part>& parts, Millimetres capacity)
{
    Millimetres total = 0;
    for (const Part& part : parts)
        total += part.width;
    return std::max<Millimetres>(0, std::min(total, capacity));
}

} // namespace

std::int64_t BestFillValue(std::span<const KnapsackItem> items, std::span<const std::int64_t> values,
                           Millimetres capacity)
{
    const std::vector<Part> parts = Parts(items, values, capacity);
    const auto size = static_cast<std::size_t>(UsefulCapacity(parts, capacity));
    std::vector<std::int64_t> best(size + 1, 0); // the most value within each width
    for (const Part& part : parts) {
        const auto width = static_cast<std::size_t>(part.width);
        const std::int64_t value = values[part.item] * part.copies;
        for (std::size_t c = size; c >= width; --c)
            best[c] = std::max(best[c], best[c - width] + value);
    }
    return best[size];
}

std::optional<Fill> BestFill(std::span<const KnapsackItem> items, std::span<const double> values, Millimetres capacity,
                             Millimetres leastWidth)
{
    const bool least = leastWidth > 0;
    const std::vector<Part> parts = Parts(items, values, capacity, least);
    const auto size = static_cast<std::size_t>(UsefulCapacity(parts, capacity));
    if (least && static_cast<Millimetres>(size) < leastWidth)
        return std::nullopt;
    // Without a least width, best[c] is the most value within width c; with one, the most
    // value of exactly width c (−∞ where no pieces add up to c).
    std::vector<double> best(size + 1, least ? -std::numeric_limits<double>::infinity() : 0.0);
    best[0] = 0;
    // Whether each part improved each width: a bit per part and width, to read the pattern back.
    const std::size_t words = size / 64 + 1;
    std::vector<std::uint64_t> taken(parts.size() * words, 0);
    for (std::size_t p = 0; p < parts.size(); ++p) {
        const auto width = static_cast<std::size_t>(parts[p].width);
        const double value = values[parts[p].item] * parts[p].copies;
        std::uint64_t* row = &taken[p * words];
        for (std::size_t c = size; c >= width; --c) {
            const double with = best[c - width] + value;
            if (with > best[c]) {
                best[c] = with;
                row[c / 64] |= std::uint64_t{1} << (c % 64);
            }
        }
    }
    std::size_t c = size;
    if (least) // the widest of the best (ties to the fuller bar)
        for (std::size_t w = size; w-- > static_cast<std::size_t>(leastWidth);)
            if (best[w] > best[c])
                c = w;
    if (best[c] == -std::numeric_limits<double>::infinity())
        return std::nullopt;
    Fill fill{std::vector<int>(items.size(), 0), best[c]};
    for (std::size_t p = parts.size(); p-- > 0;) {
        if (taken[p * words + c / 64] >> (c % 64) & 1) {
            fill.counts[parts[p].item] += parts[p].copies;
            c -= static_cast<std::size_t>(parts[p].width);
        }
    }
    return fill;
}

} // namespace gibomer::cutting
