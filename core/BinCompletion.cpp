#include "BinCompletion.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace gibomer::cutting {

std::optional<Bars> CompleteBars(const Instance& instance, std::size_t stock, Millimetres bars, long mostSteps,
                                 const std::atomic<bool>* cancel)
{
    const Millimetres capacity = instance.stock[stock].capacity;
    const std::size_t items = instance.items.size(); // longest first
    std::vector<int> left;
    Millimetres widths = 0;
    for (const Item& item : instance.items) {
        left.push_back(item.demand);
        widths += item.width * item.demand;
    }
    const Millimetres budget = capacity * bars - widths;
    if (budget < 0)
        return std::nullopt;
    std::vector<std::vector<int>> filled; // the bars so far, as counts per item
    std::vector<int> bar(items, 0);
    long steps = 0;
    bool stopped = false;
    // The pieces of the bar being filled, from item `from` on (each item's copies together, the
    // most first), into `room`; then the next bar with what the plan may still waste.
    std::function<bool(Millimetres)> nextBar;
    const std::function<bool(std::size_t, Millimetres, Millimetres)> fill = [&](std::size_t from, Millimetres room,
                                                                                Millimetres waste) -> bool {
        if (++steps > mostSteps || (steps % 4096 == 0 && cancel && cancel->load(std::memory_order_relaxed))) {
            stopped = true;
            return false;
        }
        for (std::size_t i = from; i < items; ++i) {
            const Millimetres width = instance.items[i].width;
            if (left[i] == 0 || width > room)
                continue;
            const int most = static_cast<int>(std::min<Millimetres>(left[i], room / width));
            for (int count = most; count >= 1; --count) {
                left[i] -= count;
                bar[i] += count;
                const bool done = fill(i + 1, room - count * width, waste);
                left[i] += count;
                bar[i] -= count;
                if (done)
                    return true;
                if (stopped)
                    return false;
            }
        }
        if (room > waste)
            return false;
        // The fuller bars tried, this one ends here.
        filled.push_back(bar);
        if (nextBar(waste - room))
            return true;
        filled.pop_back();
        return false;
    };
    nextBar = [&](Millimetres waste) -> bool {
        std::size_t longest = 0;
        while (longest < items && left[longest] == 0)
            ++longest;
        if (longest == items)
            return true; // every piece placed
        if (static_cast<Millimetres>(filled.size()) == bars)
            return false;
        // The longest piece left goes into this bar: some bar must take it, and the bars are alike.
        std::vector<int> saved = bar;
        std::fill(bar.begin(), bar.end(), 0);
        --left[longest];
        ++bar[longest];
        const bool done = fill(longest, capacity - instance.items[longest].width, waste);
        ++left[longest];
        bar = std::move(saved);
        return done;
    };
    if (!nextBar(budget))
        return std::nullopt;
    Bars plan;
    for (std::vector<int>& counts : filled)
        AddBar(plan, {stock, std::move(counts)});
    return plan;
}

} // namespace gibomer::cutting
