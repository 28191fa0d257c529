#include "CuttingStock.h"

#include "CuttingBound.h"
#include "CuttingInstance.h"
#include "BinCompletion.h"
#include "CuttingLp.h"
#include "FullestBars.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <numeric>
#include <string>

namespace gibomer {

using cutting::Bars;
using cutting::Instance;
using cutting::Pattern;

int CuttingPlan::Bars() const
{
    int bars = 0;
    for (const CuttingPattern& pattern : patterns)
        bars += pattern.bars;
    return bars;
}

int CuttingPlan::Bars(std::size_t stock) const
{
    int bars = 0;
    for (const CuttingPattern& pattern : patterns)
        if (pattern.stock == stock)
            bars += pattern.bars;
    return bars;
}

namespace cutting {

Millimetres PatternWidth(const Instance& instance, const Pattern& pattern)
{
    Millimetres width = 0;
    for (std::size_t i = 0; i < pattern.counts.size(); ++i)
        width += instance.items[i].width * pattern.counts[i];
    return width;
}

Millimetres StockLength(const Instance& instance, const Bars& bars)
{
    Millimetres length = 0;
    for (std::size_t p = 0; p < bars.patterns.size(); ++p)
        length += instance.stock[bars.patterns[p].stock].length * bars.copies[p];
    return length;
}

void AddBar(Bars& bars, Pattern pattern)
{
    if (!bars.patterns.empty() && bars.patterns.back().stock == pattern.stock &&
        bars.patterns.back().counts == pattern.counts) {
        ++bars.copies.back();
        return;
    }
    bars.patterns.push_back(std::move(pattern));
    bars.copies.push_back(1);
}

std::optional<std::size_t> LongestStockFor(const Instance& instance, const std::vector<int>& onHand, Millimetres width)
{
    for (std::size_t k = 0; k < instance.stock.size(); ++k) // longest first
        if (onHand[k] != 0 && instance.stock[k].capacity >= width)
            return k;
    return std::nullopt;
}

} // namespace cutting

namespace {

std::string Mm(Millimetres length)
{
    return std::to_string(length) + " мм";
}

void CheckLength(Millimetres length, const std::string& what)
{
    if (length <= 0)
        throw CuttingJobError(what + " должна быть больше нуля");
    if (length > LongestCutLength)
        throw CuttingJobError(what + " больше " + Mm(LongestCutLength));
}

} // namespace

void CheckCuttingJob(const CuttingJob& job)
{
    if (job.stock.empty())
        throw CuttingJobError("Не задана длина заготовки");
    if (job.parts.empty())
        throw CuttingJobError("Нет ни одной детали");
    if (job.kerf < 0 || job.kerf > LongestCutLength)
        throw CuttingJobError("Ширина реза должна быть от 0 до " + Mm(LongestCutLength));
    if (job.trim < 0 || job.trim > LongestCutLength)
        throw CuttingJobError("Торцовка должна быть от 0 до " + Mm(LongestCutLength));
    Millimetres longestCapacity = 0;
    for (std::size_t k = 0; k < job.stock.size(); ++k) {
        const StockBar& bar = job.stock[k];
        CheckLength(bar.length, "Длина заготовки в строке " + std::to_string(k + 1));
        if (bar.onHand && (*bar.onHand < 0 || *bar.onHand > LargestCutCount))
            throw CuttingJobError("Число заготовок в строке " + std::to_string(k + 1) + " должно быть от 0 до " +
                                  std::to_string(LargestCutCount));
        if (!bar.onHand || *bar.onHand > 0)
            longestCapacity = std::max(longestCapacity, bar.length - 2 * job.trim);
    }
    std::size_t pieces = 0;
    for (std::size_t i = 0; i < job.parts.size(); ++i) {
        const PartRequest& part = job.parts[i];
        const std::string row = " в строке " + std::to_string(i + 1);
        CheckLength(part.length, "Длина детали" + row);
        if (part.count < 1 || part.count > LargestCutCount)
            throw CuttingJobError("Количество деталей" + row + " должно быть от 1 до " +
                                  std::to_string(LargestCutCount));
        if (part.length > longestCapacity)
            throw CuttingJobError("Деталь" + row + " (" + Mm(part.length) + ") длиннее заготовки за вычетом торцовки");
        pieces += static_cast<std::size_t>(part.count);
    }
    if (pieces > MostCutPieces)
        throw CuttingJobError("Деталей больше " + std::to_string(MostCutPieces));
}

namespace {

Instance MakeInstance(const CuttingJob& job)
{
    Instance instance;
    instance.kerf = job.kerf;
    std::map<Millimetres, int, std::greater<>> lengths;
    for (const PartRequest& part : job.parts)
        lengths[part.length] += part.count;
    for (const auto& [length, count] : lengths)
        instance.items.push_back({length, length + job.kerf, count});
    for (std::size_t k = 0; k < job.stock.size(); ++k)
        instance.stock.push_back({k, job.stock[k].length, job.stock[k].length - 2 * job.trim + job.kerf,
                                  job.stock[k].onHand ? *job.stock[k].onHand : -1});
    std::stable_sort(instance.stock.begin(), instance.stock.end(),
                     [](const cutting::Stock& a, const cutting::Stock& b) { return a.length > b.length; });
    return instance;
}

std::vector<int> Demand(const Instance& instance)
{
    std::vector<int> demand;
    for (const cutting::Item& item : instance.items)
        demand.push_back(item.demand);
    return demand;
}

std::vector<int> OnHand(const Instance& instance)
{
    std::vector<int> onHand;
    for (const cutting::Stock& stock : instance.stock)
        onHand.push_back(stock.onHand);
    return onHand;
}

// Gives every bar the shortest stock that holds its pieces: the widest bars first, each the
// shortest length still on hand. The stock that holds a bar holds every narrower one, so
// this keeps the plan possible whenever an assignment exists, and takes the least stock.
bool ShortestStock(const Instance& instance, Bars& bars)
{
    std::vector<std::size_t> order(bars.patterns.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::vector<Millimetres> widths;
    for (const Pattern& pattern : bars.patterns)
        widths.push_back(cutting::PatternWidth(instance, pattern));
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return widths[a] > widths[b]; });
    std::vector<int> left = OnHand(instance);
    Bars result;
    for (std::size_t p : order) {
        for (int copy = 0; copy < bars.copies[p]; ++copy) {
            std::optional<std::size_t> chosen;
            for (std::size_t k = instance.stock.size(); k-- > 0;) // shortest first
                if (left[k] != 0 && instance.stock[k].capacity >= widths[p]) {
                    chosen = k;
                    break;
                }
            if (!chosen)
                return false;
            if (left[*chosen] > 0)
                --left[*chosen];
            cutting::AddBar(result, {*chosen, bars.patterns[p].counts});
        }
    }
    bars = std::move(result);
    return true;
}

// First fit decreasing over the pieces; none when the stock on hand runs out.
std::optional<Bars> FirstFit(const Instance& instance)
{
    std::vector<int> left = OnHand(instance);
    std::vector<Pattern> open;
    std::vector<Millimetres> room;
    for (std::size_t i = 0; i < instance.items.size(); ++i) {
        for (int piece = 0; piece < instance.items[i].demand; ++piece) {
            const Millimetres width = instance.items[i].width;
            std::size_t bar = 0;
            while (bar < open.size() && room[bar] < width)
                ++bar;
            if (bar == open.size()) {
                const std::optional<std::size_t> stock = cutting::LongestStockFor(instance, left, width);
                if (!stock)
                    return std::nullopt;
                if (left[*stock] > 0)
                    --left[*stock];
                open.push_back({*stock, std::vector<int>(instance.items.size(), 0)});
                room.push_back(instance.stock[*stock].capacity);
            }
            ++open[bar].counts[i];
            room[bar] -= width;
        }
    }
    Bars bars{open, std::vector<int>(open.size(), 1)};
    if (!ShortestStock(instance, bars))
        return std::nullopt;
    return bars;
}

CuttingPlan ToPlan(const CuttingJob& job, const Instance& instance, const Bars& bars, Millimetres bound)
{
    std::map<std::pair<std::size_t, std::vector<Millimetres>>, int> grouped;
    for (std::size_t p = 0; p < bars.patterns.size(); ++p) {
        std::vector<Millimetres> pieces;
        for (std::size_t i = 0; i < instance.items.size(); ++i)
            pieces.insert(pieces.end(), static_cast<std::size_t>(bars.patterns[p].counts[i]), instance.items[i].length);
        grouped[{instance.stock[bars.patterns[p].stock].job, pieces}] += bars.copies[p];
    }
    CuttingPlan plan;
    for (const auto& [key, count] : grouped) {
        const auto& [stock, pieces] = key;
        Millimetres used = 2 * job.trim;
        for (Millimetres piece : pieces)
            used += piece;
        used += job.kerf * static_cast<Millimetres>(pieces.size() - 1);
        plan.patterns.push_back({stock, pieces, count, job.stock[stock].length - used});
        plan.stockUsed += job.stock[stock].length * count;
    }
    // Within a stock length, the bars cut most often first; then by their pieces.
    std::stable_sort(plan.patterns.begin(), plan.patterns.end(), [](const CuttingPattern& a, const CuttingPattern& b) {
        if (a.stock != b.stock)
            return a.stock < b.stock;
        if (a.bars != b.bars)
            return a.bars > b.bars;
        return a.pieces > b.pieces;
    });
    for (const PartRequest& part : job.parts)
        plan.partsLength += part.length * part.count;
    plan.bound = bound;
    return plan;
}

bool Cancelled(const CuttingControl& control)
{
    return control.cancel && control.cancel->load(std::memory_order_relaxed);
}

class Search {
public:
    Search(const CuttingJob& job, const CuttingControl& control)
        : job_(job),
          control_(control),
          instance_(MakeInstance(job)),
          demand_(Demand(instance_)),
          onHand_(OnHand(instance_))
    {
        for (const cutting::Item& item : instance_.items)
            partsWidth_ += item.width * item.demand;
        for (const cutting::Stock& stock : instance_.stock)
            if (stock.onHand != 0)
                step_ = std::gcd(step_, stock.length);
    }

    CuttingPlan Run()
    {
        if (std::optional<Bars> first = FirstFit(instance_))
            Offer(std::move(*first));
        if (std::optional<Bars> fullest = cutting::FullestBars(instance_))
            Offer(std::move(*fullest));
        std::vector<std::int64_t> widths;
        for (const cutting::Item& item : instance_.items)
            widths.push_back(item.width);
        if (!RaiseBound(cutting::CertifiedBound(instance_, demand_, onHand_, widths)))
            throw Shortage();
        Report();
        if (Proven() || Cancelled(control_))
            return Finish();

        cuts_.push_back(cutting::Worths(instance_, demand_, onHand_, widths));
        cutting::CuttingLp rootLp(instance_, demand_, onHand_, pool_);
        cutting::LpSolution root = SolveLp(rootLp, 0, true);
        if (root.finished && !RaiseBound(cutting::CertifiedBound(instance_, demand_, onHand_, root.itemDuals)))
            throw Shortage();
        if (root.finished)
            cuts_.push_back(cutting::Worths(instance_, demand_, onHand_, cutting::ScaledDuals(root.itemDuals)));
        RaiseCountedBound();
        Report();
        // The bound's linear problem may stop as soon as its rounded value is settled; the
        // dives start from its optimum.
        if (!Proven() && !Cancelled(control_))
            root = SolveLp(rootLp, 0, false);
        if (!countedBars_.empty() && !Proven() && !Cancelled(control_)) {
            cutting::CuttingLp withinLp(instance_, demand_, countedBars_, pool_);
            const cutting::LpSolution within = SolveLp(withinLp, 0, false);
            // A plan found within these counts is the best there is: worth more dives than one
            // that is only better than the plan in hand.
            const long rounds = diveRounds_;
            for (int dive = 0;
                 within.covered && !Proven() && !Cancelled(control_) &&
                 (dive < DivesWithinCounts || (dive < maxDives_ && diveRounds_ - rounds < MostDiveRounds / 4));
                 ++dive)
                Dive(withinLp, within, dive < DivesWithinCounts ? dive : maxDives_ + dive, countedBars_);
        }
        // Then, while the dives so far were short (a short list, or one whose dives end early),
        // more of them, each a little more random: the same work as a few long dives.
        int dive = 0;
        for (; dive < maxDives_ && !Proven() && !Cancelled(control_); ++dive)
            Dive(rootLp, root, dive, onHand_);
        CompleteToTheBound();
        for (; !Proven() && !Cancelled(control_) && dive < MostDives && diveRounds_ < MostDiveRounds; ++dive)
            Dive(rootLp, root, dive, onHand_);
        return Finish();
    }

private:
    static CuttingJobError Shortage() { return CuttingJobError("Заготовок на складе не хватает на эти детали"); }

    // With one stock length, as many as needed, and the best plan a bar over the bound: a plan
    // of the bound's bars searched bar by bar, each filled within the waste such a plan may have.
    void CompleteToTheBound()
    {
        if (Proven() || Cancelled(control_) || !best_)
            return;
        std::optional<std::size_t> only;
        for (std::size_t k = 0; k < instance_.stock.size(); ++k)
            if (onHand_[k] != 0) {
                if (only || onHand_[k] > 0)
                    return;
                only = k;
            }
        if (!only)
            return;
        const Millimetres length = instance_.stock[*only].length;
        const Millimetres bars = (bound_ + length - 1) / length;
        if (bestLength_ != (bars + 1) * length)
            return;
        if (std::optional<Bars> plan =
                cutting::CompleteBars(instance_, *only, bars, MostCompletionSteps, control_.cancel))
            Offer(std::move(*plan));
    }

    static constexpr long MostCompletionSteps = 4'000'000;

    // A short list that is not proven yet is tried every way; a plan found is then the best
    // there is. Without a plan, the words say whether the stock on hand is proven too little.
    CuttingPlan Finish()
    {
        if (!Proven() && !Cancelled(control_))
            TryEveryWay();
        if (!best_) {
            if (shortageProven_)
                throw Shortage();
            throw CuttingJobError(Cancelled(control_) ? "Поиск прерван до первого раскроя"
                                                      : "Раскрой не найден: заготовок на складе может не хватить");
        }
        return Plan();
    }

    // Every piece, the longest first, into each bar opened so far or a new bar of each length
    // on hand; equal pieces go into bars in order, which spares trying the same plan twice.
    void TryEveryWay()
    {
        std::vector<std::size_t> pieces; // items, longest first
        for (std::size_t i = 0; i < instance_.items.size(); ++i)
            pieces.insert(pieces.end(), static_cast<std::size_t>(instance_.items[i].demand), i);
        if (pieces.size() > MostPiecesTriedEveryWay)
            return;
        struct Open {
            std::size_t stock;
            Millimetres room;
            std::vector<int> counts;
        };
        std::vector<Open> open;
        std::vector<int> left = onHand_;
        std::optional<Bars> found;
        Millimetres foundLength = best_ ? bestLength_ : std::numeric_limits<Millimetres>::max();
        long steps = 0;
        bool complete = true;
        std::function<void(std::size_t, std::size_t, Millimetres)> place = [&](std::size_t next, std::size_t from,
                                                                               Millimetres length) {
            if (length >= foundLength)
                return;
            if (++steps > MostStepsTriedEveryWay) {
                complete = false;
                return;
            }
            if (next == pieces.size()) {
                Bars bars;
                for (const Open& bar : open) {
                    bars.patterns.push_back({bar.stock, bar.counts});
                    bars.copies.push_back(1);
                }
                found = std::move(bars);
                foundLength = length;
                return;
            }
            const std::size_t item = pieces[next];
            const Millimetres width = instance_.items[item].width;
            const std::size_t first = next > 0 && pieces[next - 1] == item ? from : 0;
            for (std::size_t b = first; b < open.size(); ++b)
                if (open[b].room >= width) {
                    open[b].room -= width;
                    ++open[b].counts[item];
                    place(next + 1, b, length);
                    --open[b].counts[item];
                    open[b].room += width;
                }
            for (std::size_t k = 0; k < instance_.stock.size(); ++k)
                if (left[k] != 0 && instance_.stock[k].capacity >= width) {
                    if (left[k] > 0)
                        --left[k];
                    open.push_back(
                        {k, instance_.stock[k].capacity - width, std::vector<int>(instance_.items.size(), 0)});
                    ++open.back().counts[item];
                    place(next + 1, open.size() - 1, length + instance_.stock[k].length);
                    open.pop_back();
                    if (onHand_[k] > 0)
                        ++left[k];
                }
        };
        place(0, 0, 0);
        if (found)
            Offer(std::move(*found));
        if (complete) {
            // Nothing shorter than the best plan exists (or, without one, no plan at all).
            if (best_)
                bound_ = std::max(bound_, bestLength_);
            else
                shortageProven_ = true;
        }
    }

    static constexpr std::size_t MostPiecesTriedEveryWay = 12;
    static constexpr long MostStepsTriedEveryWay = 2'000'000;
    bool shortageProven_ = false;

    bool Proven() const { return best_ && bound_ >= bestLength_; }

    // False when the bound proves that no plan exists.
    bool RaiseBound(const std::optional<Millimetres>& bound)
    {
        if (!bound)
            return false;
        Millimetres rounded = *bound;
        if (best_) {
            if (const auto total = cutting::SmallestStockTotal(instance_, onHand_, *bound, bestLength_))
                rounded = *total;
        } else {
            rounded = (*bound + step_ - 1) / step_ * step_;
        }
        bound_ = std::max(bound_, rounded);
        return true;
    }

    // Where stock lengths are mixed, whole bar counts of each length against the cuts known.
    void RaiseCountedBound()
    {
        if (!best_ || Proven() || instance_.stock.size() < 2)
            return;
        // The counts the cuts allow are tried in the linear problem limited to them; when it
        // cannot cover the pieces, its duals are a cut of their own against those counts.
        // Their patterns go to a pool of their own, so that the dives' start stays as it was.
        cutting::PatternPool pool = pool_;
        for (int round = 0; round < MostCountedRounds && !Proven() && !Cancelled(control_); ++round) {
            std::vector<int> bars;
            const auto bound = cutting::CountedBound(instance_, onHand_, cuts_, bestLength_, MostCountedSteps, &bars);
            if (!bound)
                return;
            bound_ = std::max(bound_, *bound);
            if (bars.empty())
                return;
            cutting::LpLimits limits;
            limits.cancel = control_.cancel;
            const cutting::LpSolution lp = cutting::SolveCuttingLp(instance_, demand_, bars, pool, limits);
            if (!lp.finished)
                return;
            if (lp.covered) {
                // No cut yet rules these counts out: a plan with just these bars would be
                // the best there is, so the dives look for one first.
                countedBars_ = bars;
                return;
            }
            cuts_.push_back(cutting::Worths(instance_, demand_, onHand_, cutting::ScaledDuals(lp.itemDuals)));
        }
    }

    static constexpr int MostCountedRounds = 16;
    std::vector<int> countedBars_; // the least counts the linear problem does not rule out

    static constexpr long MostCountedSteps = 4'000'000;
    std::vector<cutting::WorthCut> cuts_; // of the whole job

    void Offer(Bars bars)
    {
        if (!ShortestStock(instance_, bars))
            return;
        const Millimetres length = cutting::StockLength(instance_, bars);
        if (!best_ || length < bestLength_) {
            best_ = std::move(bars);
            bestLength_ = length;
            Report();
        }
    }

    CuttingPlan Plan() const
    {
        if (!best_)
            throw Shortage();
        return ToPlan(job_, instance_, *best_, std::min(bound_, bestLength_));
    }

    void Report() const
    {
        if (control_.progress && best_)
            control_.progress(Plan());
    }

    // For the bound alone, the linear problem stops once its value rounded up to the stock's
    // step is settled. A dive needs its optimum, and looks for a plan shorter than the best
    // one, so its patterns may waste no more than such a plan could in all, less what the
    // bars fixed so far already waste (when that is less than nothing, no plan is to be had).
    cutting::LpSolution SolveLp(cutting::CuttingLp& lp, Millimetres fixed, bool forBound, Millimetres fixedWaste = 0)
    {
        cutting::LpLimits limits;
        limits.cancel = control_.cancel;
        if (forBound)
            limits.step = static_cast<double>(step_);
        if (best_) {
            limits.enough = static_cast<double>(bestLength_ - fixed - step_);
            if (!forBound) {
                limits.wasteBudget = WasteBudget() - fixedWaste;
                if (limits.wasteBudget < 0) {
                    cutting::LpSolution none;
                    none.covered = false;
                    return none;
                }
            }
        }
        return lp.Solve(limits);
    }

    // The most capacity the bars of a plan shorter than the best one can leave unused in all:
    // their capacities (each its length plus the kerf less two trims) less the pieces' widths.
    Millimetres WasteBudget() const
    {
        const Millimetres most = bestLength_ - step_;
        const Millimetres perBar = instance_.stock.front().capacity - instance_.stock.front().length;
        Millimetres shortest = most;
        for (const cutting::Stock& stock : instance_.stock)
            if (stock.onHand != 0)
                shortest = std::min(shortest, stock.length);
        return most - partsWidth_ + std::max<Millimetres>(perBar, 0) * (most / shortest);
    }

    // Fixes bars of the linear solution's patterns one round at a time and solves what is
    // left again, until every piece is placed or the bars fixed so far cannot lead to a plan
    // better than the best one. Dive n takes, at its first round without a whole bar in the
    // linear solution, its n-th largest pattern rather than its largest.
    void Dive(const cutting::CuttingLp& start, cutting::LpSolution lp, int variant, const std::vector<int>& onHand)
    {
        cutting::CuttingLp state = start;
        std::vector<int> residual = demand_, left = onHand;
        Bars fixed;
        Millimetres fixedLength = 0, fixedWaste = 0;
        std::uint32_t round = 0;
        while (!Cancelled(control_)) {
            if (std::all_of(residual.begin(), residual.end(), [](int d) { return d == 0; })) {
                Offer(std::move(fixed));
                return;
            }
            if (!lp.covered || lp.columns.empty())
                return;
            if (best_ && fixedLength + RoundedUp(lp.value - 1e-6) >= bestLength_)
                return;
            std::vector<std::size_t> order(lp.columns.size());
            std::iota(order.begin(), order.end(), std::size_t{0});
            std::stable_sort(order.begin(), order.end(),
                             [&](std::size_t a, std::size_t b) { return lp.amounts[a] > lp.amounts[b]; });
            bool any = false;
            for (std::size_t c : order) {
                // From the fourth dive on, every other one leaves one bar of each pattern to the
                // rounds after, so that the pieces left over have more ways to combine (slower,
                // so not before the cheap dives have had their turn).
                const bool leaveOne = (variant >= 3 && variant % 2 == 1) || variant >= maxDives_;
                const int whole = static_cast<int>(std::floor(lp.amounts[c] + 1e-6)) - (leaveOne ? 1 : 0);
                for (int copy = 0; copy < whole; ++copy)
                    any |= Fix(lp.columns[c], residual, left, fixed, fixedLength, fixedWaste);
            }
            if (!any) {
                // The first dive follows the linear solution; each later one takes, at about
                // one round in four (a fixed pseudo-random choice of its own), the second pattern.
                std::size_t pick = 0;
                if (variant > 0 && order.size() > 1) {
                    std::uint64_t mix = (static_cast<std::uint64_t>(variant) << 32 | ++round) * 0x9E3779B97F4A7C15ULL;
                    mix ^= mix >> 29;
                    pick = (mix * 0xBF58476D1CE4E5B9ULL >> 62) == 0 ? 1 : 0;
                    // The dives after the first ones: one of the first three, half the time.
                    if (variant >= maxDives_)
                        pick = (mix >> 17 & 1) == 0 ? 0 : std::min<std::size_t>(order.size() - 1, 1 + (mix >> 18 & 1));
                }
                std::size_t n = pick;
                for (; n < order.size() && !any; ++n)
                    any = Fix(lp.columns[order[n]], residual, left, fixed, fixedLength, fixedWaste);
                if (!any)
                    return;
            }
            CompleteByFirstFit(fixed, residual, left);
            ++diveRounds_;
            state.Reduce(residual, left);
            // The later dives solve each round afresh: from the last basis the rounds of all
            // dives tend to the same solutions, and the later dives are there to differ.
            if (variant >= maxDives_)
                state.Forget();
            lp = SolveLp(state, fixedLength, false, fixedWaste);
        }
    }

    // The bars fixed so far with what is left cut by first fit decreasing: a whole plan from
    // each round of a dive, for little more than the first fit of a short list.
    void CompleteByFirstFit(const Bars& fixed, const std::vector<int>& residual, const std::vector<int>& left)
    {
        if (std::accumulate(residual.begin(), residual.end(), 0L) > MostPiecesCompletedByFirstFit)
            return;
        Instance rest = instance_;
        for (std::size_t i = 0; i < rest.items.size(); ++i)
            rest.items[i].demand = residual[i];
        for (std::size_t k = 0; k < rest.stock.size(); ++k)
            rest.stock[k].onHand = left[k];
        std::optional<Bars> bars = FirstFit(rest);
        if (!bars)
            return;
        Bars plan = fixed;
        plan.patterns.insert(plan.patterns.end(), bars->patterns.begin(), bars->patterns.end());
        plan.copies.insert(plan.copies.end(), bars->copies.begin(), bars->copies.end());
        Offer(std::move(plan));
    }

    static constexpr long MostPiecesCompletedByFirstFit = 400;

    bool FitsWhole(std::size_t column, const std::vector<int>& residual) const
    {
        const Pattern& pattern = pool_.patterns[column];
        for (std::size_t i = 0; i < residual.size(); ++i)
            if (pattern.counts[i] > residual[i])
                return false;
        return true;
    }

    // One bar of a pattern, with the pieces no longer asked for left out.
    bool Fix(std::size_t column, std::vector<int>& residual, std::vector<int>& left, Bars& fixed,
             Millimetres& fixedLength, Millimetres& fixedWaste)
    {
        Pattern pattern = pool_.patterns[column];
        bool pieces = false;
        for (std::size_t i = 0; i < residual.size(); ++i) {
            pattern.counts[i] = std::min(pattern.counts[i], residual[i]);
            pieces |= pattern.counts[i] > 0;
        }
        if (!pieces || left[pattern.stock] == 0)
            return false;
        for (std::size_t i = 0; i < residual.size(); ++i)
            residual[i] -= pattern.counts[i];
        if (left[pattern.stock] > 0)
            --left[pattern.stock];
        fixedLength += instance_.stock[pattern.stock].length;
        fixedWaste += instance_.stock[pattern.stock].capacity - cutting::PatternWidth(instance_, pattern);
        fixed.patterns.push_back(std::move(pattern));
        fixed.copies.push_back(1);
        return true;
    }

    Millimetres RoundedUp(double length) const
    {
        const auto steps = static_cast<Millimetres>(std::ceil(length / static_cast<double>(step_)));
        return std::max<Millimetres>(steps, 0) * step_;
    }

    const CuttingJob& job_;
    const CuttingControl& control_;
    Instance instance_;
    std::vector<int> demand_, onHand_;
    Millimetres step_ = 0;
    Millimetres partsWidth_ = 0; // every piece's width, as often as it is asked for
    cutting::PatternPool pool_;
    std::optional<Bars> best_;
    Millimetres bestLength_ = 0;
    Millimetres bound_ = 0;
    // A fixed number of dives rather than a time limit, so that the plan depends on the job
    // alone; the caller's cancel flag is the only clock.
    int maxDives_ = 64;
    static constexpr int MostDives = 4096;
    static constexpr long MostDiveRounds = 20'000;
    long diveRounds_ = 0; // the linear problems the dives have solved so far
    static constexpr int DivesWithinCounts = 16;
};

} // namespace

CuttingPlan PlanCutting(const CuttingJob& job, const CuttingControl& control)
{
    CheckCuttingJob(job);
    return Search(job, control).Run();
}

CuttingPlan FirstFitDecreasing(const CuttingJob& job)
{
    CheckCuttingJob(job);
    const Instance instance = MakeInstance(job);
    std::optional<Bars> bars = FirstFit(instance);
    if (!bars)
        throw CuttingJobError("Заготовок на складе не хватает на эти детали");
    std::vector<std::int64_t> widths;
    for (const cutting::Item& item : instance.items)
        widths.push_back(item.width);
    const Millimetres length = cutting::StockLength(instance, *bars);
    Millimetres bound = cutting::CertifiedBound(instance, Demand(instance), OnHand(instance), widths).value_or(0);
    bound = cutting::SmallestStockTotal(instance, OnHand(instance), bound, length).value_or(bound);
    return ToPlan(job, instance, *bars, std::min(bound, length));
}

} // namespace gibomer
