#include "BarKnapsack.h"

#include <algorithm>
#include <cstddef>
#include <limits>

namespace gibomer::cutting {
namespace {

// An item taken up to b times is split into parts of 1, 2, 4, … copies and the rest, each
// taken at most once: any count up to b is a sum of some of them. An item of which the bar
// holds no more than b anyway is one part, taken as often as it fits (one pass over the
// widths instead of one per part: most of a shop's lengths are asked for that often).
struct Part {
    std::size_t item;
    int copies; // of the item, taken together
    Millimetres width;
    bool repeated = false; // one copy, taken as often as it fits
};

template <typename Value>
std::vector<Part> Parts(std::span<const KnapsackItem> items, std::span<const Value> values, Millimetres capacity,
                        bool withWorthless = false)
{
    std::vector<Part> parts;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (values[i] < 0 || (values[i] == 0 && !withWorthless) || items[i].width <= 0 || items[i].width > capacity)
            continue;
        const Millimetres fits = capacity / items[i].width;
        if (items[i].bound >= fits) {
            parts.push_back({i, 1, items[i].width, true});
            continue;
        }
        int left = items[i].bound;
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
        total += part.repeated ? capacity / part.width * part.width : part.width;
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
        if (part.repeated)
            for (std::size_t c = width; c <= size; ++c)
                best[c] = std::max(best[c], best[c - width] + value);
        else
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
        const auto step = [&](std::size_t c) {
            const double with = best[c - width] + value;
            if (with > best[c]) {
                best[c] = with;
                row[c / 64] |= std::uint64_t{1} << (c % 64);
            }
        };
        if (parts[p].repeated) // upwards, so that a width may build on a copy taken already
            for (std::size_t c = width; c <= size; ++c)
                step(c);
        else
            for (std::size_t c = size; c >= width; --c)
                step(c);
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
        while (taken[p * words + c / 64] >> (c % 64) & 1) {
            fill.counts[parts[p].item] += parts[p].copies;
            c -= static_cast<std::size_t>(parts[p].width);
            if (!parts[p].repeated)
                break;
        }
    }
    return fill;
}

} // namespace gibomer::cutting
