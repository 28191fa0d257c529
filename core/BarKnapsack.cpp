#include "BarKnapsack.h"

#include <algorithm>
#include <cmath>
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

constexpr int MostFewPieces = 6;
constexpr long MostFewPiecesNodes = 200'000;
constexpr long MostQuickFillNodes = 50'000;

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

namespace {

// A bar that holds only a few pieces (the long parts of a short bar, or a bin of items of a
// fifth of it and more) is searched by branch and bound instead: each item's count from the
// most that fits down to none, the items by value per millimetre so that good patterns come
// first (Horowitz and Sahni's order). A branch is cut off once even the best the items still
// to come could add would not beat the best pattern found. That bound is a coarse table: the
// same dynamic programming over the bar measured in steps of a thousandth or so of it, each
// piece rounded down to whole steps (so every pattern that fits the bar fits the coarse one,
// and the table never says less than a pattern can be worth). Over a wide bar this visits a
// few hundred patterns where the full table fills every millimetre for every item. None when
// no pattern reaches the least width, or when the search grows past its limit (the caller then
// fills the full table after all).
struct Searched {
    std::optional<Fill> fill;
    bool complete = true;
};

class FewPiecesSearch {
public:
    FewPiecesSearch(std::span<const KnapsackItem> items, std::span<const double> values, Millimetres capacity,
                    Millimetres leastWidth, long mostNodes)
        : items_(items),
          values_(values),
          capacity_(capacity),
          leastWidth_(leastWidth),
          mostNodes_(mostNodes),
          step_(std::max<Millimetres>(1, capacity / CoarseSteps)),
          counts_(items.size(), 0)
    {
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i].bound > 0 && items[i].width > 0 && items[i].width <= capacity &&
                (values[i] > 0 || (values[i] == 0 && leastWidth > 0)))
                order_.push_back(i);
        std::stable_sort(order_.begin(), order_.end(), [&](std::size_t a, std::size_t b) {
            return values[a] * static_cast<double>(items[b].width) > values[b] * static_cast<double>(items[a].width);
        });
        FillCoarseTable();
    }

    Searched Run()
    {
        Branch(0, capacity_, 0);
        return std::move(searched_);
    }

private:
    static constexpr Millimetres CoarseSteps = 1024;

    // rest_[n·(cells)+r]: the most the items from order_[n] on can add within r coarse steps.
    // Filled from the last item back; a little over the sums, so that rounding in another
    // order of addition never cuts off a pattern worth as much as the table says.
    void FillCoarseTable()
    {
        cells_ = static_cast<std::size_t>(capacity_ / step_) + 1;
        rest_.assign((order_.size() + 1) * cells_, 0.0);
        for (std::size_t n = order_.size(); n-- > 0;) {
            const std::size_t i = order_[n];
            const auto width = static_cast<std::size_t>(items_[i].width / step_);
            const double* after = &rest_[(n + 1) * cells_];
            double* here = &rest_[n * cells_];
            std::copy(after, after + cells_, here);
            if (width == 0) { // narrower than a step: all of it fits in no room at all
                TakeCopies(here, after, values_[i] * items_[i].bound, cells_);
                continue;
            }
            for (std::size_t count = 1; count <= static_cast<std::size_t>(items_[i].bound); ++count) {
                const std::size_t used = count * width;
                if (used >= cells_)
                    break;
                TakeCopies(here + used, after, values_[i] * static_cast<double>(count), cells_ - used);
            }
        }
        for (double& value : rest_)
            value += std::abs(value) * 1e-12;
    }

    // here[r] = max(here[r], after[r] + worth): a count of the item taken in every width.
    static void TakeCopies(double* __restrict here, const double* __restrict after, double worth, std::size_t n)
    {
        for (std::size_t r = 0; r < n; ++r)
            here[r] = std::max(here[r], after[r] + worth);
    }

    double Rest(std::size_t at, Millimetres room) const
    {
        return rest_[at * cells_ + static_cast<std::size_t>(room / step_)];
    }

    void Branch(std::size_t at, Millimetres room, double value)
    {
        if (++nodes_ > mostNodes_) {
            searched_.complete = false;
            return;
        }
        if (capacity_ - room >= leastWidth_ && (!searched_.fill || value > searched_.fill->value))
            searched_.fill = Fill{counts_, value};
        if (at == order_.size() || (searched_.fill && value + Rest(at, room) <= searched_.fill->value))
            return;
        const std::size_t i = order_[at];
        const int most = static_cast<int>(std::min<Millimetres>(items_[i].bound, room / items_[i].width));
        for (int count = most; count >= 0 && searched_.complete; --count) {
            counts_[i] = count;
            Branch(at + 1, room - count * items_[i].width, value + values_[i] * count);
        }
        counts_[i] = 0;
    }

    std::span<const KnapsackItem> items_;
    std::span<const double> values_;
    Millimetres capacity_, leastWidth_;
    long mostNodes_;
    Millimetres step_;
    std::vector<std::size_t> order_;
    std::vector<int> counts_;
    std::size_t cells_ = 0;
    std::vector<double> rest_;
    long nodes_ = 0;
    Searched searched_;
};

Searched FewPiecesFill(std::span<const KnapsackItem> items, std::span<const double> values, Millimetres capacity,
                       Millimetres leastWidth, long mostNodes)
{
    return FewPiecesSearch(items, values, capacity, leastWidth, mostNodes).Run();
}

// The table would be wide and the bar holds few pieces: the search is the faster.
bool FewPieces(std::span<const KnapsackItem> items, std::span<const double> values, Millimetres capacity,
               std::size_t parts)
{
    if (static_cast<double>(capacity) * static_cast<double>(parts) < 1e6)
        return false;
    Millimetres narrowest = capacity + 1;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (values[i] > 0 && items[i].bound > 0 && items[i].width > 0)
            narrowest = std::min(narrowest, items[i].width);
    return capacity / narrowest <= MostFewPieces;
}

} // namespace

std::optional<Fill> BestFill(std::span<const KnapsackItem> items, std::span<const double> values, Millimetres capacity,
                             Millimetres leastWidth)
{
    const bool least = leastWidth > 0;
    const std::vector<Part> parts = Parts(items, values, capacity, least);
    if (FewPieces(items, values, capacity, parts.size()))
        if (Searched searched = FewPiecesFill(items, values, capacity, leastWidth, MostFewPiecesNodes);
            searched.complete)
            return searched.fill;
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

std::optional<Fill> QuickFill(std::span<const KnapsackItem> items, std::span<const double> values, Millimetres capacity,
                              Millimetres leastWidth)
{
    const std::vector<Part> parts = Parts(items, values, capacity, leastWidth > 0);
    if (!FewPieces(items, values, capacity, parts.size()))
        return std::nullopt;
    return FewPiecesFill(items, values, capacity, leastWidth, MostQuickFillNodes).fill;
}

} // namespace gibomer::cutting
