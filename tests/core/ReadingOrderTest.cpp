// The order in which each of the thirteen calculations reads its fields, run through the
// core as the buttons run it (ReadingOrderPlan.h has the plan and the texts).
#include "support/core/Calculations.h"
#include "support/core/ExpectedTexts.h"
#include "support/core/Outcome.h"
#include "support/core/ReadingOrderPlan.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace gibomer {

namespace test {
// A plan by its calculation's name in the test's report.
void PrintTo(const ReadingOrderPlan& plan, std::ostream* out)
{
    *out << harness::Info(plan.calculation).name;
}
} // namespace test

namespace {

using harness::Outcome;
using harness::OutcomeName;
using test::Comma;
using test::ConversionMessage;
using test::ReadingOrderPlan;
using test::UnreadableText;

struct Click {
    harness::Ending end;
    std::vector<std::string> notices;
};

Click RunClick(const ReadingOrderPlan& plan, const std::vector<std::string>& texts)
{
    Click click;
    const MessageDisplay show = [&click](std::string_view text) { click.notices.emplace_back(text); };
    click.end = harness::RunToEnd(plan.calculation, harness::TextReaders(texts, Comma), show, Comma);
    return click;
}

std::vector<std::string> UnreadableTexts(const ReadingOrderPlan& plan)
{
    std::vector<std::string> texts;
    for (const std::string_view field : harness::Info(plan.calculation).fields)
        texts.push_back(UnreadableText(field));
    return texts;
}

class ReadingOrder : public testing::TestWithParam<ReadingOrderPlan> {};

TEST_P(ReadingOrder, EachRepairMovesTheErrorToTheNextField)
{
    const ReadingOrderPlan& plan = GetParam();
    const auto& fields = harness::Info(plan.calculation).fields;
    ASSERT_EQ(plan.readable.size(), fields.size());
    std::vector<std::string> texts = UnreadableTexts(plan);
    for (std::size_t next = 0; next < fields.size(); ++next) {
        const Click click = RunClick(plan, texts);
        EXPECT_STREQ(OutcomeName(click.end.outcome), OutcomeName(Outcome::Conversion)) << "expected " << fields[next];
        EXPECT_EQ(click.end.text, ConversionMessage(texts[next]))
            << "the fields before " << fields[next] << " are readable, the rest not";
        EXPECT_TRUE(click.notices.empty());
        texts[next] = plan.readable[next];
    }
    const Click click = RunClick(plan, texts);
    EXPECT_STREQ(OutcomeName(click.end.outcome), OutcomeName(Outcome::Result)) << click.end.text;
    EXPECT_TRUE(click.notices.empty());
}

TEST_P(ReadingOrder, AnEarlyOverflowBeatsALaterUnreadableField)
{
    const ReadingOrderPlan& plan = GetParam();
    std::vector<std::string> texts = UnreadableTexts(plan);
    ASSERT_LT(plan.overflowing.size(), texts.size());
    for (std::size_t i = 0; i < plan.overflowing.size(); ++i)
        texts[i] = plan.overflowing[i];
    const Click click = RunClick(plan, texts);
    EXPECT_STREQ(OutcomeName(click.end.outcome), OutcomeName(Outcome::Overflow)) << click.end.text;
    EXPECT_EQ(click.end.text, test::OverflowMessage);
}

INSTANTIATE_TEST_SUITE_P(EveryCalculation, ReadingOrder, testing::ValuesIn(test::ReadingOrderPlans()),
                         [](const testing::TestParamInfo<ReadingOrderPlan>& row) {
                             return std::string(harness::Info(row.param.calculation).name);
                         });

} // namespace
} // namespace gibomer
