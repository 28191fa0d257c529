// The cut list: cases worked by hand, the plan's arithmetic and its claim of optimality
// against trying every way on small lists, the job's errors, progress and cancelling.
#include "support/core/CuttingChecks.h"
#include "CuttingStock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

namespace gibomer {
namespace {

constexpr std::optional<int> Unlimited = std::nullopt;

// ---- cases worked by hand ----------------------------------------------------------------

struct HandCase {
    std::string name;
    CuttingJob job;
    Millimetres stockUsed;
    // The plan's patterns as "bars × pieces / leftover".
    std::vector<std::string> patterns;
};

std::string Describe(const CuttingPattern& pattern)
{
    std::string text = std::to_string(pattern.bars) + " ×";
    for (Millimetres piece : pattern.pieces)
        text += " " + std::to_string(piece);
    return text + " / " + std::to_string(pattern.leftover);
}

void PrintTo(const HandCase& c, std::ostream* out)
{
    *out << c.name;
}

class CutByHand : public testing::TestWithParam<HandCase> {};

TEST_P(CutByHand, TakesTheStockWorkedOutAndProvesIt)
{
    const HandCase& c = GetParam();
    const CuttingPlan plan = PlanCutting(c.job);
    EXPECT_EQ(test::PlanFault(c.job, plan), "");
    EXPECT_EQ(plan.stockUsed, c.stockUsed);
    EXPECT_TRUE(plan.Optimal());
    std::vector<std::string> patterns;
    for (const CuttingPattern& pattern : plan.patterns)
        patterns.push_back(Describe(pattern));
    EXPECT_EQ(patterns, c.patterns);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, CutByHand, testing::Values(
    // 2000 × 3 fills 6000 exactly when the saw takes nothing.
    HandCase{"ThreeFillABarWithoutKerf", {{{6000, Unlimited}}, {{2000, 3}}, 0, 0}, 6000, {"1 × 2000 2000 2000 / 0"}},
    // With a 3 mm kerf three need 6006 mm: two bars, the second keeps 6000 − 2000 = 4000.
    HandCase{"KerfPushesTheThirdOut", {{{6000, Unlimited}}, {{2000, 3}}, 3, 0}, 12000,
             {"1 × 2000 2000 / 1997", "1 × 2000 / 4000"}},
    // Trims of 10 at each end leave 5980: two of 2990 just fit; trims of 11 do not.
    HandCase{"TrimsJustLeaveRoom", {{{6000, Unlimited}}, {{2990, 2}}, 0, 10}, 6000, {"1 × 2990 2990 / 0"}},
    HandCase{"TrimsTakeTheRoom", {{{6000, Unlimited}}, {{2990, 2}}, 0, 11}, 12000, {"2 × 2990 / 2988"}},
    // 600 + 500 + 400 = 1500 twice; first fit decreasing would pair 600 + 600 and need three bars.
    HandCase{"TwoPerfectBarsWhereFirstFitNeedsThree", {{{1510, Unlimited}}, {{600, 2}, {500, 2}, {400, 2}}, 5, 0},
             3020, {"2 × 600 500 400 / 0"}},
    // The remnant of 2500 takes the 2400, a new 6000 the 5900: 8500 mm in all.
    HandCase{"RemnantOnHandTakesTheShortPart", {{{6000, Unlimited}, {2500, 1}}, {{5900, 1}, {2400, 1}}, 0, 0},
             8500, {"1 × 5900 / 100", "1 × 2400 / 100"}},
    // Only one 12000 on hand; the rest must come from 6000.
    HandCase{"LimitedLongStockThenShort", {{{12000, 1}, {6000, Unlimited}}, {{5000, 4}}, 0, 0}, 24000,
             {"1 × 5000 5000 / 2000", "2 × 5000 / 1000"}},
    // The issue's own list in 6 m and 12 m bars with a 3 mm saw: 34 180 mm of parts and 44
    // kerfs at most need three 12 m bars, which the length alone proves.
    HandCase{"AngleListOfTheShop", {{{6000, Unlimited}, {12000, Unlimited}}, {{1230, 14}, {870, 9}, {415, 22}}, 3, 0},
             36000, {"1 × 1230 1230 1230 1230 1230 1230 1230 1230 1230 870 / 33",
                     "1 × 1230 1230 1230 1230 1230 870 870 870 870 870 870 415 / 182",
                     "1 × 870 870 415 415 415 415 415 415 415 415 415 415 415 415 415 415 415 415 415 415 415 415 415 / 1479"}}
), [](const testing::TestParamInfo<HandCase>& param) { return param.param.name; });
// clang-format on

TEST(FirstFitDecreasing, NeedsTheThirdBarThatTheSearchSaves)
{
    const CuttingJob job{{{1510, Unlimited}}, {{600, 2}, {500, 2}, {400, 2}}, 5, 0};
    const CuttingPlan plan = FirstFitDecreasing(job);
    EXPECT_EQ(test::PlanFault(job, plan), "");
    EXPECT_EQ(plan.Bars(), 3);
    EXPECT_EQ(plan.bound, 3020); // the length alone: 6 × 505 in bars of 1515
    EXPECT_FALSE(plan.Optimal());
}

// Every bar on hand is needed (774 + 230 mm of stock for 1004 mm less kerfs); first fit,
// opening the longest bars first, runs out, and so may the dives: the plan must still be
// found, and the stock never called too little.
TEST(CuttingOnHandOnly, FindsThePlanThatTakesEveryBar)
{
    const CuttingJob job{{{258, 3}, {115, 2}}, {{61, 3}, {98, 4}, {95, 3}}, 3, 0};
    const CuttingPlan plan = PlanCutting(job);
    EXPECT_EQ(test::PlanFault(job, plan), "");
    EXPECT_EQ(plan.stockUsed, 1004);
    EXPECT_TRUE(plan.Optimal());
}

// ---- against trying every way --------------------------------------------------------------

// A small job from a seed, by a generator of our own so that every platform draws the same.
CuttingJob SmallJob(std::uint32_t seed)
{
    std::uint64_t state = seed * 6364136223846793005ULL + 1442695040888963407ULL;
    const auto next = [&](int below) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<int>((state >> 33) % static_cast<std::uint64_t>(below));
    };
    CuttingJob job;
    job.kerf = next(3) == 0 ? 0 : next(6);
    job.trim = next(3) == 0 ? 0 : next(8);
    const int lengths = 1 + next(3);
    for (int k = 0; k < lengths; ++k) {
        const Millimetres length = 60 + next(90);
        job.stock.push_back({length, next(3) == 0 ? std::optional<int>(1 + next(3)) : Unlimited});
    }
    if (next(4) == 0)
        job.stock.push_back({160, Unlimited}); // something that holds every part
    Millimetres longest = 0;
    for (const StockBar& bar : job.stock)
        if (!bar.onHand || *bar.onHand > 0)
            longest = std::max(longest, bar.length - 2 * job.trim);
    int pieces = 0;
    const int parts = 1 + next(4);
    for (int i = 0; i < parts && pieces < 9; ++i) {
        const int count = 1 + next(std::min(4, 10 - pieces));
        job.parts.push_back({1 + next(static_cast<int>(std::max<Millimetres>(longest, 1))), count});
        pieces += count;
    }
    return job;
}

TEST(CuttingAgainstTrying, OptimalOnlyWhenNoLessStockWillDoAndNeverBelowTheBound)
{
    int optimal = 0, checked = 0;
    for (std::uint32_t seed = 0; seed < 1500; ++seed) {
        const CuttingJob job = SmallJob(seed);
        try {
            CheckCuttingJob(job);
        } catch (const CuttingJobError&) {
            continue; // a part longer than every bar: the errors have their own test
        }
        const std::optional<Millimetres> least = test::LeastStockByTrying(job);
        if (!least) {
            EXPECT_THROW(PlanCutting(job), CuttingJobError) << "seed " << seed;
            continue;
        }
        const CuttingPlan plan = PlanCutting(job);
        ++checked;
        ASSERT_EQ(test::PlanFault(job, plan), "") << "seed " << seed;
        EXPECT_GE(plan.stockUsed, *least) << "seed " << seed;
        EXPECT_LE(plan.bound, *least) << "seed " << seed;
        if (plan.Optimal()) {
            ++optimal;
            EXPECT_EQ(plan.stockUsed, *least) << "seed " << seed;
        }
    }
    EXPECT_GT(checked, 1000);
    EXPECT_GT(optimal, checked * 9 / 10); // the claim must be made, not only be right
}

TEST(CuttingAgainstTrying, TheSameJobGivesTheSamePlan)
{
    const CuttingJob job{{{6000, Unlimited}, {4000, 3}}, {{1234, 7}, {987, 11}, {555, 13}, {321, 5}}, 4, 7};
    const CuttingPlan first = PlanCutting(job), second = PlanCutting(job);
    ASSERT_EQ(first.patterns.size(), second.patterns.size());
    for (std::size_t p = 0; p < first.patterns.size(); ++p) {
        EXPECT_EQ(first.patterns[p].stock, second.patterns[p].stock);
        EXPECT_EQ(first.patterns[p].pieces, second.patterns[p].pieces);
        EXPECT_EQ(first.patterns[p].bars, second.patterns[p].bars);
    }
    EXPECT_EQ(first.bound, second.bound);
}

// ---- the job's errors -------------------------------------------------------------------

struct ErrorCase {
    std::string name;
    CuttingJob job;
    std::string message;
};

void PrintTo(const ErrorCase& c, std::ostream* out)
{
    *out << c.name;
}

class CuttingJobErrors : public testing::TestWithParam<ErrorCase> {};

TEST_P(CuttingJobErrors, SayWhatAndWhere)
{
    const ErrorCase& c = GetParam();
    try {
        PlanCutting(c.job);
        ADD_FAILURE() << "no error";
    } catch (const CuttingJobError& error) {
        EXPECT_EQ(std::string(error.what()), c.message);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, CuttingJobErrors, testing::Values(
    ErrorCase{"NoStock", {{}, {{100, 1}}, 0, 0}, "Не задана длина заготовки"},
    ErrorCase{"NoParts", {{{6000, Unlimited}}, {}, 0, 0}, "Нет ни одной детали"},
    ErrorCase{"ZeroStockLength", {{{6000, Unlimited}, {0, Unlimited}}, {{100, 1}}, 0, 0},
              "Длина заготовки в строке 2 должна быть больше нуля"},
    ErrorCase{"NegativePartLength", {{{6000, Unlimited}}, {{100, 1}, {50, 2}, {-5, 1}}, 0, 0},
              "Длина детали в строке 3 должна быть больше нуля"},
    ErrorCase{"ZeroCount", {{{6000, Unlimited}}, {{100, 0}}, 0, 0},
              "Количество деталей в строке 1 должно быть от 1 до 100000"},
    ErrorCase{"NegativeKerf", {{{6000, Unlimited}}, {{100, 1}}, -1, 0}, "Ширина реза должна быть от 0 до 1000000 мм"},
    ErrorCase{"NegativeTrim", {{{6000, Unlimited}}, {{100, 1}}, 0, -1}, "Торцовка должна быть от 0 до 1000000 мм"},
    ErrorCase{"PartLongerThanTrimmedBar", {{{6000, Unlimited}}, {{100, 1}, {5990, 1}}, 0, 6},
              "Деталь в строке 2 (5990 мм) длиннее заготовки за вычетом торцовки"},
    ErrorCase{"TooFewBarsOnHand", {{{6000, 2}}, {{4000, 3}}, 0, 0}, "Заготовок на складе не хватает на эти детали"},
    ErrorCase{"NegativeOnHand", {{{6000, -1}}, {{4000, 3}}, 0, 0}, "Число заготовок в строке 1 должно быть от 0 до 100000"}
), [](const testing::TestParamInfo<ErrorCase>& param) { return param.param.name; });
// clang-format on

// ---- progress and cancelling --------------------------------------------------------------

// Enough pieces that the search goes past the first fit.
const CuttingJob NeedsTheSearch{{{1510, Unlimited}}, {{600, 20}, {500, 20}, {400, 20}}, 5, 0};

TEST(CuttingProgress, ReportsEachBetterPlanAndEndsOnTheBest)
{
    std::vector<CuttingPlan> reports;
    CuttingControl control;
    control.progress = [&](const CuttingPlan& plan) { reports.push_back(plan); };
    const CuttingPlan plan = PlanCutting(NeedsTheSearch, control);
    ASSERT_GE(reports.size(), 2u);
    EXPECT_EQ(reports.front().stockUsed, FirstFitDecreasing(NeedsTheSearch).stockUsed);
    for (std::size_t r = 1; r < reports.size(); ++r) {
        EXPECT_LE(reports[r].stockUsed, reports[r - 1].stockUsed);
        EXPECT_GE(reports[r].bound, reports[r - 1].bound);
    }
    EXPECT_EQ(reports.back().stockUsed, plan.stockUsed);
    EXPECT_EQ(plan.stockUsed, 20 * 1510);
    EXPECT_TRUE(plan.Optimal());
}

// Cancelled at once, the search still gives the better of its two first plans (first fit
// decreasing, and each bar filled as full as the pieces left allow), with the length bound.
TEST(CuttingCancel, BeforeTheSearchGivesAFirstPlanWithItsBound)
{
    std::atomic<bool> cancel{true};
    CuttingControl control;
    control.cancel = &cancel;
    const CuttingPlan plan = PlanCutting(NeedsTheSearch, control);
    EXPECT_EQ(test::PlanFault(NeedsTheSearch, plan), "");
    EXPECT_LE(plan.stockUsed, FirstFitDecreasing(NeedsTheSearch).stockUsed);
    EXPECT_EQ(plan.bound, 20 * 1510);
    EXPECT_FALSE(plan.Optimal());
}

TEST(CuttingCancel, DuringTheSearchGivesAWholePlan)
{
    std::atomic<bool> cancel{false};
    int reports = 0;
    CuttingControl control;
    control.cancel = &cancel;
    control.progress = [&](const CuttingPlan&) {
        if (++reports == 2)
            cancel = true;
    };
    const CuttingPlan plan = PlanCutting(NeedsTheSearch, control);
    EXPECT_EQ(test::PlanFault(NeedsTheSearch, plan), "");
    EXPECT_GE(reports, 2);
}

} // namespace
} // namespace gibomer
