#include "CuttingLp.h"

#include "BarKnapsack.h"
#include "CuttingBound.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace gibomer::cutting {
namespace {

// The simplex's variables: an artificial piece per item row (costly, so that it leaves the
// basis as soon as real bars can take over; one left at the end means the stock on hand is
// not enough), the surplus of each item row, the slack of each limited stock's row, and
// the patterns of the pool.
enum class Kind { Artificial, Surplus, Slack, Column };
struct Variable {
    Kind kind;
    std::size_t index; // row, or pool index
};

} // namespace

class CuttingLp::Simplex {
public:
    Simplex(const Instance& instance, const std::vector<int>& demand, const std::vector<int>& onHand, PatternPool& pool)
        : instance_(instance),
          pool_(pool)
    {
        for (std::size_t i = 0; i < demand.size(); ++i)
            if (demand[i] > 0) {
                itemRow_.push_back(rows_.size());
                rows_.push_back(static_cast<double>(demand[i]));
                items_.push_back(i);
            } else {
                itemRow_.push_back(npos);
            }
        itemRows_ = rows_.size();
        closed_.assign(itemRows_, false);
        for (std::size_t k = 0; k < onHand.size(); ++k) {
            if (onHand[k] > 0) {
                stockRow_.push_back(rows_.size());
                rows_.push_back(onHand[k]);
            } else {
                stockRow_.push_back(npos);
            }
            if (onHand[k] != 0)
                usable_.push_back(k);
        }
        double longest = 1;
        for (const Stock& stock : instance.stock)
            longest = std::max(longest, static_cast<double>(stock.length));
        artificialCost_ = 4 * longest;
        tolerance_ = 1e-9 * longest;
        const std::size_t m = rows_.size();
        inverse_.assign(m * m, 0);
        for (std::size_t r = 0; r < m; ++r) {
            inverse_[r * m + r] = 1;
            basis_.push_back(r < itemRows_ ? Variable{Kind::Artificial, r} : Variable{Kind::Slack, r});
            basic_[static_cast<std::size_t>(basis_.back().kind)].resize(m, false);
            basic_[static_cast<std::size_t>(basis_.back().kind)][r] = true;
        }
        values_ = rows_;
        for (std::size_t i = 0; i < demand.size(); ++i)
            knapsack_.push_back({instance.items[i].width, demand[i]});
    }

    void Reduce(const std::vector<int>& demand, const std::vector<int>& onHand)
    {
        pruneEntering_ = true; // items closed or stock used up: fewer patterns may enter
        for (std::size_t i = 0; i < demand.size(); ++i) {
            knapsack_[i].bound = itemRow_[i] == npos ? 0 : demand[i];
            if (itemRow_[i] != npos) {
                rows_[itemRow_[i]] = demand[i];
                closed_[itemRow_[i]] = demand[i] == 0;
            }
        }
        usable_.clear();
        for (std::size_t k = 0; k < onHand.size(); ++k) {
            if (stockRow_[k] != npos)
                rows_[stockRow_[k]] = onHand[k];
            if (onHand[k] != 0 && (stockRow_[k] != npos || onHand[k] < 0))
                usable_.push_back(k);
        }
        const std::size_t m = rows_.size();
        for (std::size_t r = 0; r < m; ++r) {
            double value = 0;
            for (std::size_t j = 0; j < m; ++j)
                value += inverse_[r * m + j] * rows_[j];
            values_[r] = value;
        }
        reduced_ = true;
    }

    LpSolution Solve(const LpLimits& limits)
    {
        if (wasteBudget_ != limits.wasteBudget) {
            const bool narrower = wasteBudget_ >= 0 && limits.wasteBudget >= 0 && limits.wasteBudget < wasteBudget_;
            wasteBudget_ = limits.wasteBudget;
            withinBudget_.clear();
            if (narrower) {
                pruneEntering_ = true;
            } else {
                mayEnter_.clear();
                poolSeen_ = 0;
            }
        }
        if (forget_ || (reduced_ && !DualSimplex(limits)))
            Restart();
        reduced_ = forget_ = false;
        LpSolution solution;
        const std::size_t m = rows_.size();
        std::vector<double> duals(m), column(m);
        long pivots = 0;
        // The duals are updated with each pivot (a row of the inverse, not the whole product)
        // and computed afresh with each refactoring and before a new pattern is sought.
        Duals(duals);
        bool fresh = true;
        for (;;) {
            if ((limits.cancel && limits.cancel->load(std::memory_order_relaxed)) || pivots >= limits.maxPivots) {
                solution.finished = false;
                break;
            }
            std::optional<Variable> entering = CheapEntering(duals);
            if (!entering && !fresh) {
                Duals(duals);
                fresh = true;
                entering = CheapEntering(duals);
            }
            if (!entering)
                entering = QuickEntering(duals);
            if (!entering) {
                const double bound = EstimatedLagrangian(duals);
                entering = GeneratedEntering(duals);
                if (!entering)
                    break;
                const double value = Value();
                if (bound > limits.enough ||
                    (limits.step > 0 && RoundedUp(bound, limits.step) >= RoundedUp(value, limits.step)))
                    break;
            }
            Column(*entering, column);
            const double reduced = ReducedCost(*entering, column, duals);
            Direction(column);
            const std::optional<std::size_t> leaving = Leaving(column);
            if (!leaving)
                break; // cannot happen with positive costs; stop rather than loop
            Pivot(*leaving, *entering, column);
            // Refactoring costs as much as a hundred pivots or more on a long list; every 128
            // pivots measured better than every 64 on the long triplet lists (and no worse on
            // the others).
            if (++pivots % 128 == 0) {
                Refactor();
                Duals(duals);
                fresh = true;
            } else {
                UpdateDuals(duals, *leaving, reduced);
                fresh = false;
            }
        }
        solution.value = Value();
        Duals(duals);
        solution.itemDuals.assign(itemRow_.size(), 0);
        for (std::size_t i = 0; i < itemRow_.size(); ++i)
            if (itemRow_[i] != npos)
                solution.itemDuals[i] = std::max(0.0, duals[itemRow_[i]]);
        for (std::size_t r = 0; r < m; ++r) {
            if (basis_[r].kind == Kind::Column && values_[r] > 1e-9) {
                solution.columns.push_back(basis_[r].index);
                solution.amounts.push_back(values_[r]);
            }
            if (basis_[r].kind == Kind::Artificial && values_[r] > 1e-7)
                solution.covered = false;
        }
        return solution;
    }

    void Forget() { forget_ = true; }

private:
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    // The reduced cost of a variable, from its column (before B⁻¹ is applied to it).
    double ReducedCost(const Variable& variable, const std::vector<double>& column,
                       const std::vector<double>& duals) const
    {
        double reduced = Cost(variable);
        for (std::size_t j = 0; j < column.size(); ++j)
            if (column[j] != 0)
                reduced -= duals[j] * column[j];
        return reduced;
    }

    // The duals after a pivot, from the entering variable's reduced cost and the leaving row
    // of the new inverse (a row of it, not the whole product).
    void UpdateDuals(std::vector<double>& duals, std::size_t leaving, double reduced) const
    {
        const std::size_t m = rows_.size();
        const double* row = &inverse_[leaving * m];
        for (std::size_t j = 0; j < m; ++j)
            duals[j] += reduced * row[j];
    }

    // Back to the basis of the artificial pieces and the slacks, as at the start.
    void Restart()
    {
        const std::size_t m = rows_.size();
        std::fill(inverse_.begin(), inverse_.end(), 0.0);
        for (std::size_t r = 0; r < m; ++r) {
            inverse_[r * m + r] = 1;
            Enter(r, r < itemRows_ ? Variable{Kind::Artificial, r} : Variable{Kind::Slack, r});
        }
        values_ = rows_;
    }

    // The dual simplex over the pool: the most negative basic value leaves, and of the
    // variables whose entering raises it, the one whose reduced cost allows the least step of
    // the duals enters (so they stay optimal in cost). False when it cannot go on (no such
    // variable, too many pivots, or cancelled): the caller then starts afresh.
    bool DualSimplex(const LpLimits& limits)
    {
        const std::size_t m = rows_.size();
        std::vector<double> duals(m), column(m);
        const long most = static_cast<long>(2 * m) + 20;
        for (long pivot = 0; pivot < most; ++pivot) {
            if (limits.cancel && limits.cancel->load(std::memory_order_relaxed))
                return false;
            std::optional<std::size_t> leaving;
            for (std::size_t r = 0; r < m; ++r)
                if (values_[r] < -1e-7 && (!leaving || values_[r] < values_[*leaving]))
                    leaving = r;
            if (!leaving)
                return true;
            if (pivot % 32 == 0)
                Duals(duals);
            const double* row = &inverse_[*leaving * m];
            std::optional<Variable> entering;
            double bestRatio = 0, bestAlpha = 0;
            const auto consider = [&](const Variable& variable, double alpha, double reducedCost) {
                if (alpha >= -1e-9 || InBasis(variable))
                    return;
                const double ratio = std::max(0.0, reducedCost) / -alpha;
                if (!entering || ratio < bestRatio - 1e-12 || (ratio <= bestRatio + 1e-12 && -alpha > bestAlpha)) {
                    entering = variable;
                    bestRatio = ratio;
                    bestAlpha = -alpha;
                }
            };
            for (std::size_t r = 0; r < itemRows_; ++r) {
                consider({Kind::Surplus, r}, -row[r], duals[r]);
                consider({Kind::Artificial, r}, row[r], artificialCost_ - duals[r]);
            }
            for (std::size_t r = itemRows_; r < m; ++r)
                consider({Kind::Slack, r}, row[r], -duals[r]);
            for (const std::size_t p : MayEnter()) {
                const Pattern& pattern = pool_.patterns[p];
                double alpha = stockRow_[pattern.stock] != npos ? row[stockRow_[pattern.stock]] : 0.0;
                for (const auto& [item, count] : pool_.pieces[p])
                    if (itemRow_[item] != npos)
                        alpha += row[itemRow_[item]] * count;
                if (alpha < -1e-9)
                    consider({Kind::Column, p}, alpha, ReducedCost(p, duals));
            }
            if (!entering)
                return false;
            Column(*entering, column);
            const double reduced = ReducedCost(*entering, column, duals);
            Direction(column);
            Pivot(*leaving, *entering, column);
            UpdateDuals(duals, *leaving, reduced);
        }
        return false;
    }

    static double RoundedUp(double value, double step) { return std::ceil(value / step - 1e-9) * step; }

    double Cost(const Variable& variable) const
    {
        switch (variable.kind) {
        case Kind::Artificial:
            return artificialCost_;
        case Kind::Column:
            return static_cast<double>(instance_.stock[pool_.patterns[variable.index].stock].length);
        default:
            return 0;
        }
    }

    void Column(const Variable& variable, std::vector<double>& column) const
    {
        std::fill(column.begin(), column.end(), 0.0);
        switch (variable.kind) {
        case Kind::Artificial:
        case Kind::Slack:
            column[variable.index] = 1;
            break;
        case Kind::Surplus:
            column[variable.index] = -1;
            break;
        case Kind::Column: {
            const Pattern& pattern = pool_.patterns[variable.index];
            for (std::size_t i = 0; i < pattern.counts.size(); ++i)
                if (pattern.counts[i] > 0 && itemRow_[i] != npos)
                    column[itemRow_[i]] = pattern.counts[i];
            if (stockRow_[pattern.stock] != npos)
                column[stockRow_[pattern.stock]] = 1;
            break;
        }
        }
    }

    void Duals(std::vector<double>& duals) const
    {
        const std::size_t m = rows_.size();
        std::fill(duals.begin(), duals.end(), 0.0);
        for (std::size_t r = 0; r < m; ++r) {
            const double cost = Cost(basis_[r]);
            if (cost == 0)
                continue;
            for (std::size_t j = 0; j < m; ++j)
                duals[j] += cost * inverse_[r * m + j];
        }
    }

    double ReducedCost(const Pattern& pattern, const std::vector<double>& duals) const
    {
        double cost = static_cast<double>(instance_.stock[pattern.stock].length);
        for (std::size_t i = 0; i < pattern.counts.size(); ++i)
            if (pattern.counts[i] > 0 && itemRow_[i] != npos)
                cost -= duals[itemRow_[i]] * pattern.counts[i];
        if (stockRow_[pattern.stock] != npos)
            cost -= duals[stockRow_[pattern.stock]];
        return cost;
    }

    // The same for a pattern of the pool, over its pieces only (the same sums in the same order).
    double ReducedCost(std::size_t p, const std::vector<double>& duals) const
    {
        const Pattern& pattern = pool_.patterns[p];
        double cost = static_cast<double>(instance_.stock[pattern.stock].length);
        for (const auto& [item, count] : pool_.pieces[p])
            if (itemRow_[item] != npos)
                cost -= duals[itemRow_[item]] * count;
        if (stockRow_[pattern.stock] != npos)
            cost -= duals[stockRow_[pattern.stock]];
        return cost;
    }

    // A surplus, a slack or a pattern of the pool that lowers the cost, the one that lowers
    // it most per unit.
    std::optional<Variable> CheapEntering(const std::vector<double>& duals) const
    {
        std::optional<Variable> best;
        double bestCost = -tolerance_;
        for (std::size_t r = 0; r < itemRows_; ++r)
            if (duals[r] < bestCost && !InBasis({Kind::Surplus, r})) {
                bestCost = duals[r];
                best = Variable{Kind::Surplus, r};
            }
        for (std::size_t r = itemRows_; r < rows_.size(); ++r)
            if (-duals[r] < bestCost && !InBasis({Kind::Slack, r})) {
                bestCost = -duals[r];
                best = Variable{Kind::Slack, r};
            }
        for (const std::size_t p : MayEnter()) {
            const double cost = ReducedCost(p, duals);
            if (cost < bestCost && !InBasis({Kind::Column, p})) {
                bestCost = cost;
                best = Variable{Kind::Column, p};
            }
        }
        return best;
    }

    // The patterns of the pool that may enter, in the pool's order: of a stock still on hand,
    // within the waste budget, cutting no item that is closed. As a dive goes on, each of
    // these only narrows (fewer items asked for, fewer bars, a smaller budget), so the list
    // is only pruned, and patterns new to the pool are added; a wider budget starts it afresh.
    const std::vector<std::size_t>& MayEnter() const
    {
        if (pruneEntering_) {
            std::erase_if(mayEnter_, [&](std::size_t p) { return !Allowed(p); });
            pruneEntering_ = false;
        }
        for (; poolSeen_ < pool_.patterns.size(); ++poolSeen_)
            if (Allowed(poolSeen_))
                mayEnter_.push_back(poolSeen_);
        return mayEnter_;
    }

    bool Allowed(std::size_t p) const
    {
        return !onHandZero(pool_.patterns[p].stock) && WithinBudget(p) && !CutsClosedItem(p);
    }

    // Whether a pattern of the pool leaves no more of its bar unused than the budget allows.
    bool WithinBudget(std::size_t p) const
    {
        if (wasteBudget_ < 0)
            return true;
        while (withinBudget_.size() <= p) {
            const Pattern& pattern = pool_.patterns[withinBudget_.size()];
            withinBudget_.push_back(instance_.stock[pattern.stock].capacity - PatternWidth(instance_, pattern) <=
                                    wasteBudget_);
        }
        return withinBudget_[p];
    }

    Millimetres LeastWidth(std::size_t stock) const
    {
        return wasteBudget_ < 0 ? 0 : std::max<Millimetres>(0, instance_.stock[stock].capacity - wasteBudget_);
    }

    bool CutsClosedItem(std::size_t p) const
    {
        return std::any_of(pool_.pieces[p].begin(), pool_.pieces[p].end(),
                           [&](const std::pair<std::size_t, int>& piece) {
                               return itemRow_[piece.first] != npos && closed_[itemRow_[piece.first]];
                           });
    }

    bool onHandZero(std::size_t stock) const
    {
        return std::find(usable_.begin(), usable_.end(), stock) == usable_.end();
    }

    bool InBasis(const Variable& variable) const
    {
        const std::vector<bool>& basic = Basic(variable.kind);
        return variable.index < basic.size() && basic[variable.index];
    }

    const std::vector<bool>& Basic(Kind kind) const { return basic_[static_cast<std::size_t>(kind)]; }

    // Which variables are in the basis, per kind and index, kept with the basis itself.
    void Enter(std::size_t row, const Variable& entering)
    {
        const auto mark = [&](const Variable& variable, bool value) {
            std::vector<bool>& basic = basic_[static_cast<std::size_t>(variable.kind)];
            if (basic.size() <= variable.index)
                basic.resize(std::max(variable.index + 1, 2 * basic.size()), false);
            basic[variable.index] = value;
        };
        mark(basis_[row], false);
        basis_[row] = entering;
        mark(entering, true);
    }

    std::vector<double> ItemDuals(const std::vector<double>& duals) const
    {
        std::vector<double> values(itemRow_.size(), 0);
        for (std::size_t i = 0; i < itemRow_.size(); ++i)
            if (itemRow_[i] != npos)
                values[i] = std::max(0.0, duals[itemRow_[i]]);
        return values;
    }

    // The bound of the current duals, from the best pattern of each stock.
    double EstimatedLagrangian(const std::vector<double>& duals)
    {
        const std::vector<double> values = ItemDuals(duals);
        double demandWorth = 0;
        for (std::size_t r = 0; r < itemRows_; ++r)
            demandWorth += values[items_[r]] * rows_[r];
        fills_.clear();
        std::vector<double> worth;
        std::vector<StockWorth> stock;
        for (std::size_t k : usable_) {
            std::optional<Fill> fill = BestFill(knapsack_, values, instance_.stock[k].capacity, LeastWidth(k));
            if (!fill)
                continue; // no pattern of this stock is allowed
            fills_.push_back({k, std::move(*fill)});
            worth.push_back(fills_.back().second.value);
            stock.push_back(
                {instance_.stock[k].length, stockRow_[k] == npos ? -1 : static_cast<int>(rows_[stockRow_[k]])});
        }
        return EstimatedBound(demandWorth, worth, stock);
    }

    // The best new pattern of each stock (found by EstimatedLagrangian) goes into the pool
    // when it lowers the cost; the one that lowers it most enters.
    // A pattern found quickly (not always the best of its stock) that lowers the cost.
    std::optional<Variable> QuickEntering(const std::vector<double>& duals)
    {
        const std::vector<double> values = ItemDuals(duals);
        std::optional<Variable> best;
        double bestCost = -tolerance_;
        for (std::size_t k : usable_) {
            std::optional<Fill> fill = QuickFill(knapsack_, values, instance_.stock[k].capacity, LeastWidth(k));
            if (!fill)
                continue;
            Pattern pattern{k, std::move(fill->counts)};
            const double cost = ReducedCost(pattern, duals);
            if (cost < bestCost) {
                pool_.Add(std::move(pattern));
                bestCost = cost;
                best = Variable{Kind::Column, pool_.patterns.size() - 1};
            }
        }
        return best;
    }

    std::optional<Variable> GeneratedEntering(const std::vector<double>& duals)
    {
        std::optional<Variable> best;
        double bestCost = -tolerance_;
        for (const auto& [stock, fill] : fills_) {
            Pattern pattern{stock, fill.counts};
            const double cost = ReducedCost(pattern, duals);
            if (cost < -tolerance_) {
                pool_.Add(std::move(pattern));
                if (cost < bestCost) {
                    bestCost = cost;
                    best = Variable{Kind::Column, pool_.patterns.size() - 1};
                }
            }
        }
        return best;
    }

    // B⁻¹·column, in place.
    void Direction(std::vector<double>& column) const
    {
        const std::size_t m = rows_.size();
        std::vector<double> result(m, 0);
        for (std::size_t j = 0; j < m; ++j)
            if (column[j] != 0)
                for (std::size_t r = 0; r < m; ++r)
                    result[r] += inverse_[r * m + j] * column[j];
        column = std::move(result);
    }

    // The ratio test; ties go to the larger step, then to the first row.
    std::optional<std::size_t> Leaving(const std::vector<double>& direction) const
    {
        std::optional<std::size_t> leaving;
        double bestRatio = 0, bestStep = 0;
        for (std::size_t r = 0; r < rows_.size(); ++r) {
            if (direction[r] <= 1e-9)
                continue;
            const double ratio = std::max(0.0, values_[r]) / direction[r];
            if (!leaving || ratio < bestRatio - 1e-12 || (ratio <= bestRatio + 1e-12 && direction[r] > bestStep)) {
                leaving = r;
                bestRatio = ratio;
                bestStep = direction[r];
            }
        }
        return leaving;
    }

    // row −= factor·from, element by element (the rows never overlap, so the loop runs two
    // elements at a time; each element is still one multiplication and one subtraction).
    static void SubtractMultiple(double* __restrict row, const double* __restrict from, double factor, std::size_t m)
    {
        for (std::size_t j = 0; j < m; ++j)
            row[j] -= factor * from[j];
    }

    void Pivot(std::size_t leaving, const Variable& entering, const std::vector<double>& direction)
    {
        const std::size_t m = rows_.size();
        const double pivot = direction[leaving];
        double* pivotRow = &inverse_[leaving * m];
        for (std::size_t j = 0; j < m; ++j)
            pivotRow[j] /= pivot;
        values_[leaving] /= pivot;
        for (std::size_t r = 0; r < m; ++r) {
            if (r == leaving || direction[r] == 0)
                continue;
            const double factor = direction[r];
            SubtractMultiple(&inverse_[r * m], pivotRow, factor, m);
            values_[r] -= factor * values_[leaving];
        }
        Enter(leaving, entering);
    }

    // The inverse afresh from the basis by Gauss–Jordan elimination with partial pivoting,
    // so that the rounding of many updates does not pile up.
    void Refactor()
    {
        const std::size_t m = rows_.size();
        std::vector<double> basis(m * m), column(m);
        for (std::size_t r = 0; r < m; ++r) {
            Column(basis_[r], column);
            for (std::size_t j = 0; j < m; ++j)
                basis[j * m + r] = column[j];
        }
        std::vector<double> inverse(m * m, 0);
        for (std::size_t r = 0; r < m; ++r)
            inverse[r * m + r] = 1;
        for (std::size_t c = 0; c < m; ++c) {
            std::size_t pivot = c;
            for (std::size_t r = c + 1; r < m; ++r)
                if (std::fabs(basis[r * m + c]) > std::fabs(basis[pivot * m + c]))
                    pivot = r;
            if (std::fabs(basis[pivot * m + c]) < 1e-12)
                return; // keep the updated inverse
            if (pivot != c)
                for (std::size_t j = 0; j < m; ++j) {
                    std::swap(basis[pivot * m + j], basis[c * m + j]);
                    std::swap(inverse[pivot * m + j], inverse[c * m + j]);
                }
            const double divisor = basis[c * m + c];
            for (std::size_t j = 0; j < m; ++j) {
                basis[c * m + j] /= divisor;
                inverse[c * m + j] /= divisor;
            }
            for (std::size_t r = 0; r < m; ++r) {
                const double factor = basis[r * m + c];
                if (r == c || factor == 0)
                    continue;
                for (std::size_t j = 0; j < m; ++j) {
                    basis[r * m + j] -= factor * basis[c * m + j];
                    inverse[r * m + j] -= factor * inverse[c * m + j];
                }
            }
        }
        inverse_ = std::move(inverse);
        for (std::size_t r = 0; r < m; ++r) {
            double value = 0;
            for (std::size_t j = 0; j < m; ++j)
                value += inverse_[r * m + j] * rows_[j];
            values_[r] = value;
        }
    }

    double Value() const
    {
        double value = 0;
        for (std::size_t r = 0; r < rows_.size(); ++r)
            value += Cost(basis_[r]) * values_[r];
        return value;
    }

    const Instance& instance_;
    PatternPool& pool_;
    std::vector<double> rows_;          // right-hand sides: demands, then stock on hand
    std::vector<std::size_t> itemRow_;  // per item, its row or npos when none is asked for
    std::vector<std::size_t> items_;    // per item row, its item
    std::vector<std::size_t> stockRow_; // per stock, its row or npos when not limited
    std::vector<std::size_t> usable_;   // the stocks that may be taken
    std::size_t itemRows_ = 0;
    // Per item row, whether all of it has been cut since the start: the row stays (so does
    // the basis), but a pattern that cuts such an item no longer enters, since its dual may
    // still value pieces nobody asks for.
    std::vector<bool> closed_;
    std::vector<KnapsackItem> knapsack_;
    std::vector<std::pair<std::size_t, Fill>> fills_; // per stock that has a pattern allowed
    Millimetres wasteBudget_ = -1;
    mutable std::vector<bool> withinBudget_;    // per pattern of the pool, as far as it was asked
    mutable std::vector<std::size_t> mayEnter_; // see MayEnter
    mutable std::size_t poolSeen_ = 0;          // the pool's patterns looked at for it
    mutable bool pruneEntering_ = false;
    bool forget_ = false;
    bool reduced_ = false; // asked for less since the last solve
    std::vector<Variable> basis_;
    std::array<std::vector<bool>, 4> basic_; // per kind, per index: in the basis
    std::vector<double> inverse_;            // dense, row-major
    std::vector<double> values_;             // of the basic variables
    double artificialCost_ = 0;
    double tolerance_ = 0;
};

void PatternPool::Add(Pattern pattern)
{
    std::vector<std::pair<std::size_t, int>> cut;
    for (std::size_t i = 0; i < pattern.counts.size(); ++i)
        if (pattern.counts[i] > 0)
            cut.emplace_back(i, pattern.counts[i]);
    patterns.push_back(std::move(pattern));
    pieces.push_back(std::move(cut));
}

LpSolution SolveCuttingLp(const Instance& instance, const std::vector<int>& demand, const std::vector<int>& onHand,
                          PatternPool& pool, const LpLimits& limits)
{
    CuttingLp lp(instance, demand, onHand, pool);
    return lp.Solve(limits);
}

CuttingLp::CuttingLp(const Instance& instance, const std::vector<int>& demand, const std::vector<int>& onHand,
                     PatternPool& pool)
    : simplex_(std::make_unique<Simplex>(instance, demand, onHand, pool))
{
}

CuttingLp::CuttingLp(const CuttingLp& other) : simplex_(std::make_unique<Simplex>(*other.simplex_)) {}

CuttingLp::~CuttingLp() = default;

LpSolution CuttingLp::Solve(const LpLimits& limits)
{
    return simplex_->Solve(limits);
}

void CuttingLp::Reduce(const std::vector<int>& demand, const std::vector<int>& onHand)
{
    simplex_->Reduce(demand, onHand);
}

void CuttingLp::Forget()
{
    simplex_->Forget();
}

} // namespace gibomer::cutting
