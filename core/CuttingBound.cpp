#include "CuttingBound.h"

#include "BarKnapsack.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numeric>

namespace gibomer::cutting {

double EstimatedBound(double demandWorth, const std::vector<double>& patternWorth, const std::vector<StockWorth>& stock)
{
    constexpr double infinity = std::numeric_limits<double>::infinity();
    double largestTheta = infinity;
    double slope = demandWorth; // of the bound in θ beyond every breakpoint
    for (std::size_t k = 0; k < stock.size(); ++k) {
        if (stock[k].onHand < 0 && patternWorth[k] > 0)
            largestTheta = std::min(largestTheta, static_cast<double>(stock[k].length) / patternWorth[k]);
        if (stock[k].onHand > 0)
            slope -= stock[k].onHand * patternWorth[k];
    }
    if (largestTheta == infinity && slope > 0)
        return infinity;
    const auto at = [&](double theta) {
        double bound = theta * demandWorth;
        for (std::size_t k = 0; k < stock.size(); ++k)
            if (stock[k].onHand > 0)
                bound -=
                    stock[k].onHand * std::max(0.0, theta * patternWorth[k] - static_cast<double>(stock[k].length));
        return bound;
    };
    double best = largestTheta == infinity ? 0 : at(largestTheta);
    for (std::size_t k = 0; k < stock.size(); ++k)
        if (stock[k].onHand > 0 && patternWorth[k] > 0) {
            const double theta = static_cast<double>(stock[k].length) / patternWorth[k];
            if (theta <= largestTheta)
                best = std::max(best, at(theta));
        }
    return best;
}

namespace {

__extension__ typedef __int128 Wide; // products of a length and a sum of values

// ⌈a / b⌉ for b > 0.
Wide CeilDiv(Wide a, Wide b)
{
    return a >= 0 ? (a + b - 1) / b : -((-a) / b);
}

} // namespace

std::optional<Millimetres> CertifiedBound(std::int64_t demandWorth, const std::vector<std::int64_t>& patternWorth,
                                          const std::vector<StockWorth>& stock)
{
    // θ = L_j / V_j as a fraction; the bound at θ is
    //   (L_j·Y − Σ_limited c_k·max(0, L_j·V_k − L_k·V_j)) / V_j.
    std::optional<std::size_t> tightest; // the stock not limited with the least L / V
    Wide slope = demandWorth;
    for (std::size_t k = 0; k < stock.size(); ++k) {
        if (stock[k].onHand < 0 && patternWorth[k] > 0 &&
            (!tightest ||
             Wide{stock[k].length} * patternWorth[*tightest] < Wide{stock[*tightest].length} * patternWorth[k]))
            tightest = k;
        if (stock[k].onHand > 0)
            slope -= Wide{stock[k].onHand} * patternWorth[k];
    }
    if (!tightest && slope > 0)
        return std::nullopt;
    const auto at = [&](std::size_t j) {
        const Wide length = stock[j].length, worth = patternWorth[j];
        Wide numerator = length * demandWorth;
        for (std::size_t k = 0; k < stock.size(); ++k)
            if (stock[k].onHand > 0)
                numerator -=
                    Wide{stock[k].onHand} * std::max<Wide>(0, length * patternWorth[k] - Wide{stock[k].length} * worth);
        return CeilDiv(numerator, worth);
    };
    Wide best = tightest ? at(*tightest) : 0;
    for (std::size_t k = 0; k < stock.size(); ++k)
        if (stock[k].onHand > 0 && patternWorth[k] > 0 &&
            (!tightest ||
             Wide{stock[k].length} * patternWorth[*tightest] <= Wide{stock[*tightest].length} * patternWorth[k]))
            best = std::max(best, at(k));
    return static_cast<Millimetres>(std::max<Wide>(best, 0));
}

std::optional<Millimetres> CertifiedBound(const Instance& instance, const std::vector<int>& demand,
                                          const std::vector<int>& onHand, const std::vector<std::int64_t>& values)
{
    std::vector<KnapsackItem> items;
    std::int64_t demandWorth = 0;
    for (std::size_t i = 0; i < instance.items.size(); ++i) {
        items.push_back({instance.items[i].width, demand[i]});
        demandWorth += values[i] * demand[i];
    }
    std::vector<std::int64_t> worth;
    std::vector<StockWorth> stock;
    for (std::size_t k = 0; k < instance.stock.size(); ++k) {
        if (onHand[k] == 0)
            continue;
        worth.push_back(BestFillValue(items, values, instance.stock[k].capacity));
        stock.push_back({instance.stock[k].length, onHand[k]});
    }
    return CertifiedBound(demandWorth, worth, stock);
}

std::vector<std::int64_t> ScaledDuals(const std::vector<double>& duals)
{
    // Scaled so that the largest dual becomes about 2^30: the sums stay far inside 64 bits
    // (at most a million pieces) and the rounding costs the bound a billionth at most.
    double largest = 0;
    for (double dual : duals)
        largest = std::max(largest, dual);
    std::vector<std::int64_t> values(duals.size(), 0);
    if (!(largest > 0))
        return values;
    const double scale = 1073741824.0 / largest;
    for (std::size_t i = 0; i < duals.size(); ++i)
        if (duals[i] > 0)
            values[i] = static_cast<std::int64_t>(std::floor(duals[i] * scale));
    return values;
}

std::optional<Millimetres> CertifiedBound(const Instance& instance, const std::vector<int>& demand,
                                          const std::vector<int>& onHand, const std::vector<double>& duals)
{
    return CertifiedBound(instance, demand, onHand, ScaledDuals(duals));
}

WorthCut Worths(const Instance& instance, const std::vector<int>& demand, const std::vector<int>& onHand,
                const std::vector<std::int64_t>& values)
{
    std::vector<KnapsackItem> items;
    WorthCut cut;
    for (std::size_t i = 0; i < instance.items.size(); ++i) {
        items.push_back({instance.items[i].width, demand[i]});
        cut.demandWorth += values[i] * demand[i];
    }
    for (std::size_t k = 0; k < instance.stock.size(); ++k)
        cut.patternWorth.push_back(onHand[k] == 0 ? 0 : BestFillValue(items, values, instance.stock[k].capacity));
    return cut;
}

std::optional<Millimetres> CountedBound(const Instance& instance, const std::vector<int>& onHand,
                                        const std::vector<WorthCut>& cuts, Millimetres below, long maxSteps,
                                        std::vector<int>* bars)
{
    // Every count but the last stock's is tried; the last one's is the least that meets the
    // cuts. The last is the shortest stock not limited (its counts would be the most to try).
    std::vector<std::size_t> order;
    for (std::size_t k = 0; k < instance.stock.size(); ++k)
        if (onHand[k] != 0)
            order.push_back(k);
    if (order.empty())
        return below;
    for (std::size_t n = order.size(); n-- > 0;)
        if (onHand[order[n]] < 0) {
            std::rotate(order.begin() + static_cast<std::ptrdiff_t>(n),
                        order.begin() + static_cast<std::ptrdiff_t>(n) + 1, order.end());
            break;
        }
    Millimetres best = below;
    long steps = 0;
    std::vector<int> counts(instance.stock.size(), 0);
    if (bars)
        bars->clear();
    std::vector<Wide> worth(cuts.size(), 0); // of the bars counted so far, per cut
    const std::function<bool(std::size_t, Millimetres)> count = [&](std::size_t at, Millimetres length) {
        if (++steps > maxSteps)
            return false;
        const std::size_t k = order[at];
        const Millimetres barLength = instance.stock[k].length;
        if (at + 1 == order.size()) {
            Wide least = 0;
            for (std::size_t c = 0; c < cuts.size(); ++c) {
                const Wide missing = Wide{cuts[c].demandWorth} - worth[c];
                if (missing <= 0)
                    continue;
                if (cuts[c].patternWorth[k] <= 0)
                    return true;
                least = std::max(least, CeilDiv(missing, cuts[c].patternWorth[k]));
            }
            if ((onHand[k] >= 0 && least > onHand[k]) || Wide{length} + least * barLength >= Wide{best})
                return true;
            best = length + static_cast<Millimetres>(least) * barLength;
            if (bars) {
                *bars = counts;
                (*bars)[k] = static_cast<int>(least);
            }
            return true;
        }
        Millimetres taken = 0;
        bool complete = true;
        for (; onHand[k] < 0 || taken <= onHand[k]; ++taken) {
            if (length + taken * barLength >= best)
                break;
            counts[k] = static_cast<int>(taken);
            if (!count(at + 1, length + taken * barLength)) {
                complete = false;
                break;
            }
            for (std::size_t c = 0; c < cuts.size(); ++c)
                worth[c] += cuts[c].patternWorth[k];
        }
        for (std::size_t c = 0; c < cuts.size(); ++c) // the bars of this stock counted so far
            worth[c] -= Wide{taken} * cuts[c].patternWorth[k];
        counts[k] = 0;
        return complete;
    };
    if (!count(0, 0))
        return std::nullopt;
    return best;
}

std::optional<Millimetres> SmallestStockTotal(const Instance& instance, const std::vector<int>& onHand,
                                              Millimetres atLeast, Millimetres atMost)
{
    Millimetres step = 0;
    for (std::size_t k = 0; k < instance.stock.size(); ++k)
        if (onHand[k] != 0)
            step = std::gcd(step, instance.stock[k].length);
    if (step == 0 || atLeast > atMost)
        return std::nullopt;
    const Millimetres from = (std::max<Millimetres>(atLeast, 0) + step - 1) / step, to = atMost / step;
    if (from > to)
        return std::nullopt;
    // reached[s]: the fewest bars of the current stock that make s·step with what came before.
    constexpr int unreachable = std::numeric_limits<int>::max();
    const auto size = static_cast<std::size_t>(to) + 1;
    std::vector<char> reachable(size, 0);
    reachable[0] = 1;
    std::vector<int> used(size);
    for (std::size_t k = 0; k < instance.stock.size(); ++k) {
        if (onHand[k] == 0)
            continue;
        const auto length = static_cast<std::size_t>(instance.stock[k].length / step);
        std::fill(used.begin(), used.end(), unreachable);
        for (std::size_t s = 0; s < size; ++s) {
            if (reachable[s]) {
                used[s] = 0;
            } else if (s >= length && used[s - length] != unreachable &&
                       (onHand[k] < 0 || used[s - length] < onHand[k])) {
                used[s] = used[s - length] + 1;
                reachable[s] = 1;
            }
        }
    }
    for (auto s = static_cast<std::size_t>(from); s < size; ++s)
        if (reachable[s])
            return static_cast<Millimetres>(s) * step;
    return std::nullopt;
}

} // namespace gibomer::cutting
