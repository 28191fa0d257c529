// The cut list on the one-dimensional bin-packing sets with known optima, and on shop-like
// lists, against first fit decreasing. One core, one instance at a time:
//   build/default/bench/cutting_benchmark [seconds per instance, 0 for no limit] [text in set titles] [--each]
// (--each: every instance's stock and bound, the same on every build of the same code)
// The published sets are read from bench/data (Falkenauer's u120 … u1000 and t60, Scholl, Klein
// and Jürgens' third set). Falkenauer's t120 … t501 and Scholl, Klein and Jürgens' first and
// second sets were not found as stored copies: t120 … t501 and the first set's classes are drawn
// by the published rules with fixed seeds instead; the second set is not run.
// Per set: instances, proven optimal, the known optimum met, the worst gap, median and worst
// time, and first fit decreasing's bars and optima beside them.
#include "CuttingStock.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using gibomer::CuttingJob;
using gibomer::Millimetres;

struct Instance {
    std::string name;
    CuttingJob job;
    std::optional<int> optimum; // bars, where it is known
};

// "100.0" → 1000 and "36.6" → 366 for sets in tenths, "150" → 150 for whole ones: decimal
// texts read by their digits, no floating point.
Millimetres Units(const std::string& text, int decimals)
{
    Millimetres value = 0;
    int after = -1;
    for (char c : text) {
        if (c == '.') {
            after = 0;
            continue;
        }
        value = value * 10 + (c - '0');
        if (after >= 0)
            ++after;
    }
    for (int d = std::max(after, 0); d < decimals; ++d)
        value *= 10;
    return value;
}

// A data file of bench/data: one instance a line, name, capacity, optimum, sizes; a line
// that starts with a blank goes on with the sizes of the line before (so that no line is long).
std::vector<Instance> ReadSet(const std::string& file, int decimals)
{
    std::ifstream in(std::string(GIBOMER_BENCH_DATA) + "/" + file);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        if (line[0] == ' ' && !lines.empty())
            lines.back() += line;
        else
            lines.push_back(line);
    }
    std::vector<Instance> set;
    for (const std::string& text : lines) {
        std::istringstream words(text);
        Instance instance;
        std::string capacity, size;
        int optimum = 0;
        words >> instance.name >> capacity >> optimum;
        instance.optimum = optimum;
        instance.job.stock = {{Units(capacity, decimals), std::nullopt}};
        std::vector<Millimetres> sizes;
        while (words >> size)
            sizes.push_back(Units(size, decimals));
        std::sort(sizes.begin(), sizes.end());
        for (std::size_t i = 0; i < sizes.size();) {
            std::size_t j = i;
            while (j < sizes.size() && sizes[j] == sizes[i])
                ++j;
            instance.job.parts.push_back({sizes[i], static_cast<int>(j - i)});
            i = j;
        }
        set.push_back(std::move(instance));
    }
    if (set.empty())
        std::fprintf(stderr, "no instances in %s\n", file.c_str());
    return set;
}

class Draw {
public:
    explicit Draw(std::uint64_t seed) : state_(seed * 2862933555777941757ULL + 3037000493ULL) {}
    Millimetres Between(Millimetres low, Millimetres high) // inclusive
    {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return low + static_cast<Millimetres>((state_ >> 33) % static_cast<std::uint64_t>(high - low + 1));
    }

private:
    std::uint64_t state_;
};

CuttingJob BinPacking(Millimetres capacity, const std::vector<Millimetres>& sizes)
{
    CuttingJob job;
    job.stock = {{capacity, std::nullopt}};
    std::vector<Millimetres> sorted = sizes;
    std::sort(sorted.begin(), sorted.end());
    for (std::size_t i = 0; i < sorted.size();) {
        std::size_t j = i;
        while (j < sorted.size() && sorted[j] == sorted[i])
            ++j;
        job.parts.push_back({sorted[i], static_cast<int>(j - i)});
        i = j;
    }
    return job;
}

// Triplets by Falkenauer's rule, in bins of 1000: the first item from 380 to 490, the second
// from 250 to half of what is left, the third the rest; the optimum is a third of the items.
std::vector<Instance> Triplets(int items, int count)
{
    std::vector<Instance> set;
    for (int n = 0; n < count; ++n) {
        Draw draw(static_cast<std::uint64_t>(items * 100 + n));
        std::vector<Millimetres> sizes;
        for (int bin = 0; bin < items / 3; ++bin) {
            const Millimetres first = draw.Between(380, 490);
            const Millimetres second = draw.Between(250, (1000 - first) / 2);
            sizes.insert(sizes.end(), {first, second, 1000 - first - second});
        }
        set.push_back({"t" + std::to_string(items) + "_" + std::to_string(n), BinPacking(1000, sizes), items / 3});
    }
    return set;
}

// Scholl, Klein and Jürgens' first set's rule: n items, capacity c, sizes from [w, 100].
std::vector<Instance> UniformSizes(const std::string& prefix, int items, Millimetres capacity, Millimetres low,
                                   Millimetres high, int count)
{
    std::vector<Instance> set;
    for (int n = 0; n < count; ++n) {
        Draw draw(static_cast<std::uint64_t>(items * 7919 + capacity * 31 + low + n * 104729));
        std::vector<Millimetres> sizes;
        for (int i = 0; i < items; ++i)
            sizes.push_back(draw.Between(low, high));
        set.push_back({prefix + "_" + std::to_string(n), BinPacking(capacity, sizes), std::nullopt});
    }
    return set;
}

// A shop's list: 5 to 40 lengths of 150 to 5 500 mm, counts up to 200 (most small), a saw of
// 2 to 5 mm, trims of 0 to 20 mm, bars of 6 and 12 m and a few remnants on hand.
std::vector<Instance> ShopLists(int count, std::uint64_t seed)
{
    std::vector<Instance> set;
    for (int n = 0; n < count; ++n) {
        Draw draw(static_cast<std::uint64_t>(n) + seed);
        CuttingJob job;
        job.kerf = draw.Between(2, 5);
        job.trim = draw.Between(0, 4) * 5;
        job.stock = {{6000, std::nullopt}};
        if (draw.Between(0, 1) == 1)
            job.stock.push_back({12000, std::nullopt});
        for (Millimetres r = draw.Between(0, 3); r > 0; --r)
            job.stock.push_back({draw.Between(15, 55) * 100, static_cast<int>(draw.Between(1, 5))});
        const Millimetres lengths = draw.Between(5, 40);
        for (Millimetres i = 0; i < lengths; ++i) {
            const Millimetres big = draw.Between(0, 9);
            const int parts = static_cast<int>(big == 0 ? draw.Between(20, 200) : draw.Between(1, 20));
            job.parts.push_back({draw.Between(30, 1100) * 5, parts});
        }
        set.push_back({"shop_" + std::to_string(seed) + "_" + std::to_string(n), job, std::nullopt});
    }
    return set;
}

struct Outcome {
    int bars = 0;
    int boundBars = 0;
    bool proven = false;
    double milliseconds = 0;
    Millimetres stock = 0, bound = 0;
};

Outcome Run(const Instance& instance, double seconds)
{
    std::atomic<bool> cancel{false};
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    // The limit is a watch that sets the cancel flag; the search itself knows no clock.
    std::thread watch([&] {
        if (seconds <= 0)
            return;
        std::unique_lock lock(mutex);
        if (!finished.wait_for(lock, std::chrono::duration<double>(seconds), [&] { return done; }))
            cancel = true;
    });
    gibomer::CuttingControl control;
    control.cancel = &cancel;
    const auto start = std::chrono::steady_clock::now();
    const gibomer::CuttingPlan plan = gibomer::PlanCutting(instance.job, control);
    const auto end = std::chrono::steady_clock::now();
    {
        std::lock_guard lock(mutex);
        done = true;
    }
    finished.notify_one();
    watch.join();
    const Millimetres length = instance.job.stock.front().length;
    return {plan.Bars(),    static_cast<int>((plan.bound + length - 1) / length),
            plan.Optimal(), std::chrono::duration<double, std::milli>(end - start).count(),
            plan.stockUsed, plan.bound};
}

// The sets whose title contains this text; empty: every set.
std::string onlySets;
// Every instance's stock and bound on a line of its own, to compare two builds' plans.
bool eachInstance = false;

// What a set adds to the bin-packing sets' total.
struct Tally {
    int instances = 0, within1s = 0, worstGap = 0;

    void Add(const Tally& set)
    {
        instances += set.instances;
        within1s += set.within1s;
        worstGap = std::max(worstGap, set.worstGap);
    }
};

Tally Report(const std::string& title, const std::vector<Instance>& set, double seconds)
{
    if (title.find(onlySets) == std::string::npos || set.empty())
        return {};
    std::vector<double> times;
    int proven = 0, knownMet = 0, known = 0, worstGap = 0, ffdOptimal = 0, ffdWorstGap = 0, within1s = 0,
        within100ms = 0;
    long long bars = 0, ffdBars = 0;
    double worstShopGap = 0;
    for (const Instance& instance : set) {
        const Outcome outcome = Run(instance, seconds);
        const gibomer::CuttingPlan ffd = gibomer::FirstFitDecreasing(instance.job);
        if (eachInstance)
            std::printf("  = %s %lld %lld\n", instance.name.c_str(), static_cast<long long>(outcome.stock),
                        static_cast<long long>(outcome.bound));
        times.push_back(outcome.milliseconds);
        proven += outcome.proven;
        within1s += outcome.proven && outcome.milliseconds <= 1000;
        within100ms += outcome.proven && outcome.milliseconds <= 100;
        bars += outcome.bars;
        ffdBars += ffd.Bars();
        const bool single = instance.job.stock.size() == 1;
        const int best = instance.optimum ? *instance.optimum : outcome.boundBars;
        if (instance.optimum) {
            ++known;
            knownMet += outcome.bars == *instance.optimum;
            if (outcome.boundBars > *instance.optimum)
                std::printf("  %s: the bound %d is above the known optimum %d\n", instance.name.c_str(),
                            outcome.boundBars, *instance.optimum);
            // A file's value that was the best known when the set was published, bettered here.
            if (outcome.bars < *instance.optimum)
                std::printf("  %s: %d bars%s, below the file's %d\n", instance.name.c_str(), outcome.bars,
                            outcome.proven ? ", proven" : "", *instance.optimum);
        }
        if (single) {
            worstGap = std::max(worstGap, outcome.bars - best);
            ffdWorstGap = std::max(ffdWorstGap, ffd.Bars() - best);
            ffdOptimal += ffd.Bars() == best && (instance.optimum || outcome.proven);
        } else {
            worstShopGap = std::max(worstShopGap, 100.0 * static_cast<double>(outcome.stock - outcome.bound) /
                                                      static_cast<double>(outcome.bound));
            ffdOptimal += ffd.stockUsed == outcome.bound;
        }
        if (!outcome.proven && single)
            std::printf("  %s: %d bars, bound %d%s, %.0f ms\n", instance.name.c_str(), outcome.bars, outcome.boundBars,
                        instance.optimum ? (" (optimum " + std::to_string(*instance.optimum) + ")").c_str() : "",
                        outcome.milliseconds);
        if (!outcome.proven && !single)
            std::printf("  %s: %lld mm, bound %lld mm (%.2f %%), %.0f ms\n", instance.name.c_str(),
                        static_cast<long long>(outcome.stock), static_cast<long long>(outcome.bound),
                        100.0 * static_cast<double>(outcome.stock - outcome.bound) / static_cast<double>(outcome.bound),
                        outcome.milliseconds);
    }
    std::sort(times.begin(), times.end());
    const double median = times[times.size() / 2], worst = times.back();
    std::printf("%-28s %4zu  proven %4d (%5.1f %%, within 1 s %4d, 100 ms %4d)", title.c_str(), set.size(), proven,
                100.0 * proven / static_cast<double>(set.size()), within1s, within100ms);
    if (known > 0)
        std::printf("  known optimum met %d/%d", knownMet, known);
    if (set.front().job.stock.size() == 1)
        std::printf("  worst gap %d", worstGap);
    else
        std::printf("  worst gap %.2f %%", worstShopGap);
    std::printf("  time median %.1f ms worst %.1f ms  | FFD bars %lld vs %lld, optimal %d, worst gap %d\n", median,
                worst, ffdBars, bars, ffdOptimal, ffdWorstGap);
    std::fflush(stdout);
    return {static_cast<int>(set.size()), within1s, worstGap};
}

} // namespace

int main(int argc, char** argv)
{
    double seconds = 10;
    try {
        if (argc > 1)
            seconds = std::stod(argv[1]);
    } catch (const std::exception&) {
        std::fprintf(stderr, "usage: %s [seconds per instance, 0 for no limit] [text in set titles] [--each]\n",
                     argv[0]);
        return 2;
    }
    onlySets = argc > 2 ? argv[2] : "";
    eachInstance = argc > 3 && std::string(argv[3]) == "--each";
    Tally binPacking;
    std::printf("Published sets (bench/data):\n");
    binPacking.Add(Report("Falkenauer u120", ReadSet("falkenauer-u120.txt", 0), seconds));
    binPacking.Add(Report("Falkenauer u250", ReadSet("falkenauer-u250.txt", 0), seconds));
    binPacking.Add(Report("Falkenauer u500", ReadSet("falkenauer-u500.txt", 0), seconds));
    binPacking.Add(Report("Falkenauer u1000", ReadSet("falkenauer-u1000.txt", 0), seconds));
    binPacking.Add(Report("Falkenauer t60", ReadSet("falkenauer-t60.txt", 1), seconds));
    binPacking.Add(Report("Scholl set 3 (HARD)", ReadSet("scholl-3.txt", 0), seconds));
    std::printf("Drawn by the published rules (fixed seeds):\n");
    binPacking.Add(Report("triplets t120", Triplets(120, 20), seconds));
    binPacking.Add(Report("triplets t249", Triplets(249, 20), seconds));
    binPacking.Add(Report("triplets t501", Triplets(501, 20), seconds));
    for (int items : {50, 100, 200, 500})
        for (Millimetres capacity : {100, 120, 150})
            for (Millimetres low : {1, 20, 30})
                binPacking.Add(Report("set-1 rule N" + std::to_string(items) + " C" + std::to_string(capacity) + " W" +
                                          std::to_string(low),
                                      UniformSizes("n", items, capacity, low, 100, 10), seconds));
    if (binPacking.instances > 0)
        std::printf("%-28s %4d  proven within 1 s %d (%.1f %%), worst gap %d\n", "bin packing, the sets above",
                    binPacking.instances, binPacking.within1s,
                    100.0 * binPacking.within1s / static_cast<double>(binPacking.instances), binPacking.worstGap);
    // The second draw was not looked at while the search was tuned on the first.
    Report("shop lists", ShopLists(200, 777), seconds);
    Report("shop lists, second draw", ShopLists(200, 50777), seconds);
    return 0;
}
