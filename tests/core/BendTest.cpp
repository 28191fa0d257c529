// The bend step: the coefficient table's bounds and gaps, the warnings and their order,
// the errors, and the eight developed lengths built on it.
#include "BendAllowance.h"
#include "CalcErrors.h"
#include "support/core/Calculations.h"
#include "support/core/CaseNames.h"
#include "support/core/ExpectedTexts.h"
#include "Extended.h"
#include "FlatPatterns.h"
#include "NumberText.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace gibomer {
namespace {

using test::PrintTo;

using harness::Calculation;
using test::Comma;

// A row of R and S by its two texts: "R0Comma5_S1".
std::string BendName(std::string_view r, std::string_view s)
{
    return "R" + test::TextName(r) + "_S" + test::TextName(s);
}

// Records everything that is read or shown, in order, so a test sees the whole sequence.
struct Recorder {
    std::vector<std::string> events;

    MessageDisplay Display()
    {
        return [this](std::string_view text) { events.push_back("notice:" + std::string(text)); };
    }
    NumberReader Field(std::string name, std::string text)
    {
        return [this, name = std::move(name), text = std::move(text)] {
            events.push_back("read:" + name);
            return TextToNumber(text, Comma);
        };
    }
    BendFields Bend(std::string r, std::string s)
    {
        return {Field("R", std::move(r)), Field("S", std::move(s)), Display()};
    }
};

const std::string Ratio = "notice:" + std::string(test::RatioNotice);
const std::string Negative = "notice:" + std::string(test::NegativeArcNotice);

TEST(BendMessages, ExactTexts)
{
    EXPECT_EQ(RatioWarning, test::RatioNotice);
    EXPECT_EQ(NegativeArcWarning, test::NegativeArcNotice);
}

struct ArcCase {
    const char* r;
    const char* s;
    double k;
    const char* arc;
    std::vector<std::string> notices;
};

// R and S read and stored as doubles, as the bend step holds them, and the coefficient
// their stored ratio takes from the table.
struct StoredBend {
    double r;
    double s;
    double k;
};

StoredBend Store(const char* r, const char* s)
{
    StoredBend bend{};
    bend.r = StoreDouble(TextToNumber(r, Comma));
    bend.s = StoreDouble(TextToNumber(s, Comma));
    bend.k = NeutralLayerFactor(StoreDouble(static_cast<long double>(bend.r) / bend.s));
    return bend;
}

void PrintTo(const ArcCase& c, std::ostream* out)
{
    *out << "R " << c.r << ", S " << c.s;
}

class BendArcs : public testing::TestWithParam<ArcCase> {};

TEST_P(BendArcs, PickTheCoefficientAndWarn)
{
    const StoredBend bend = Store(GetParam().r, GetParam().s);
    EXPECT_EQ(bend.k, GetParam().k);
    Recorder rec;
    const double arc = BendStep(bend.r, bend.s, rec.Display());
    EXPECT_EQ(NumberToText(arc, Comma), GetParam().arc);
    EXPECT_EQ(rec.events, GetParam().notices);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, BendArcs, testing::Values(
    ArcCase{"2", "2", 0.421, "4,46194", {}},                 // ratio 1, row 9
    ArcCase{"1", "2", 0.379, "2,76006", {Ratio}},            // exactly 0.5 warns
    ArcCase{"1", "4", 0.34, "3,7052", {Ratio}},              // 0.25, row 2's upper bound
    ArcCase{"7", "4", 0.455, "13,8474", {}},                 // 1.75: rows 11 and 12, the later wins
    ArcCase{"5", "2", 0.455, "9,2787", {}},                  // 2.5, row 12's upper bound
    ArcCase{"19", "2", 0.495, "31,3843", {}},                // 9.5, row 19's upper bound
    ArcCase{"20", "2", 0.5, "32,97", {}},                    // 10, row 20 has no upper bound
    ArcCase{"0", "2", 0.323, "1,01422", {Ratio}},            // 0, row 1's lower bound
    ArcCase{"0,15", "1", 0.323, "0,74261", {Ratio}},         // a hair below 0.15: row 1
    ArcCase{"0,251", "1", 0.356, "0,95299", {Ratio}},        // a hair above 0.251: row 3
    ArcCase{"0,35", "1", 0.356, "1,10842", {Ratio}},         // a hair below 0.35: row 3
    ArcCase{"0,5", "1", 0.379, "1,38003", {Ratio}},          // (1 × 0.379 + 0.5) × 1.57
    ArcCase{"-2", "-2", 0.421, "-4,46194", {Negative}},      // ratio 1, negative arc
    ArcCase{"-1", "2", 0.323, "-0,55578", {Ratio, Negative}}), // negative ratio: row 1, (0.646 − 1) × 1.57
    [](const auto& row) { return BendName(row.param.r, row.param.s); });
// clang-format on

// Ratios in a gap between rows take the row below the gap; the double ratio of R = 1.1,
// S = 1 lies a hair above 1.1, so it takes row 9's coefficient as a user who typed 1.1
// expects.
struct GapCase {
    const char* r;
    const char* s;
    double k;
};

void PrintTo(const GapCase& c, std::ostream* out)
{
    *out << "R " << c.r << ", S " << c.s;
}

class BendGaps : public testing::TestWithParam<GapCase> {};

TEST_P(BendGaps, TakeTheRowBelow)
{
    EXPECT_EQ(Store(GetParam().r, GetParam().s).k, GetParam().k) << GetParam().r << "/" << GetParam().s;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rule, BendGaps, testing::Values(
    GapCase{"1,1", "1", 0.421},      // a hair above 1.1
    GapCase{"2,2", "2", 0.421},
    GapCase{"1,105", "1", 0.421},    // mid-gap between rows 9 and 10
    GapCase{"1,11", "1", 0.426},     // row 10's lower bound
    GapCase{"9,51", "1", 0.495},     // a hair below 9.51: still in the gap
    GapCase{"9,505", "1", 0.495},
    GapCase{"9,52", "1", 0.5},
    GapCase{"0,1505", "1", 0.323},   // between rows 1 and 2
    GapCase{"0,151", "1", 0.323},    // the double of 0.151 lies a hair below it: still the gap
    GapCase{"0,1511", "1", 0.34},
    GapCase{"-1", "1", 0.323},       // negative ratios take row 1
    GapCase{"1", "-1000", 0.323}),
    [](const auto& row) { return BendName(row.param.r, row.param.s); });
// clang-format on

TEST(BendStep, ErrorsComeBeforeAnyWarning)
{
    struct ErrorCase {
        const char* r;
        const char* s;
        std::string message;
        std::vector<std::string> events;
    };
    // clang-format off
    const ErrorCase cases[] = {
        {"1", "0", std::string(test::DivisionByZeroMessage), {"read:R", "read:S"}},
        {"-1", "0", std::string(test::DivisionByZeroMessage), {"read:R", "read:S"}},
        {"0", "0", std::string(test::InvalidOperationMessage), {"read:R", "read:S"}},
        {"x", "y", test::ConversionMessage("x"), {"read:R"}},
        {"", "2", test::ConversionMessage(""), {"read:R"}},
        {"2", "", test::ConversionMessage(""), {"read:R", "read:S"}},
        {"1E400", "1", std::string(test::OverflowMessage), {"read:R"}},        // R past a double
        {"1E300", "1E-300", std::string(test::OverflowMessage), {"read:R", "read:S"}}, // the ratio
    };
    // clang-format on
    for (const ErrorCase& c : cases) {
        Recorder rec;
        try {
            BendStep(rec.Bend(c.r, c.s));
            ADD_FAILURE() << c.r << " " << c.s;
        } catch (const CalcError& e) {
            EXPECT_EQ(e.message(), c.message) << c.r << " " << c.s;
        }
        EXPECT_EQ(rec.events, c.events) << c.r << " " << c.s;
    }
}

TEST(BendStep, ArcPastTheDoubleRangeOverflows)
{
    Recorder rec;
    // The ratio is fine (1), but (S × K + R) × 1.57 passes the largest double.
    EXPECT_THROW(BendStep(1.5e308, 1.5e308, rec.Display()), OverflowError);
}

// One development as its button calculates it: R and S of the bend step first, then the
// development's own fields, each recorded by its name when it is read.
long double Develop(Calculation part, Recorder& rec, const char* r, const char* s, const std::vector<std::string>& t)
{
    const std::vector<std::string_view>& names = harness::Info(part).fields;
    std::vector<NumberReader> readers{rec.Field("R", r), rec.Field("S", s)};
    for (std::size_t i = 2; i < names.size(); ++i)
        readers.push_back(rec.Field(std::string(names[i]), t.at(i - 2)));
    return harness::CalculateValue(part, readers, rec.Display());
}

// The eight developments with R = 2, S = 2 (arc 4.46194, no warning).
struct DevelopmentCase {
    const char* name;
    Calculation part;
    const char* r;
    const char* s;
    std::vector<std::string> texts;
    const char* length;
    std::vector<std::string> notices;
};

class Developments : public testing::TestWithParam<DevelopmentCase> {};

TEST_P(Developments, RenderExactlyAfterTheBendStep)
{
    Recorder rec;
    const long double length = Develop(GetParam().part, rec, GetParam().r, GetParam().s, GetParam().texts);
    EXPECT_EQ(NumberToText(length, Comma), GetParam().length);
    std::vector<std::string> notices;
    for (const std::string& e : rec.events)
        if (e.rfind("notice:", 0) == 0)
            notices.push_back(e);
    EXPECT_EQ(notices, GetParam().notices);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Examples, Developments, testing::Values(
    DevelopmentCase{"OneBend", Calculation::OneBend, "2", "2", {"50", "30"}, "76,46194", {}},
    DevelopmentCase{"Channel", Calculation::Channel, "2", "2", {"40", "20"}, "76,92388", {}},
    DevelopmentCase{"Offset", Calculation::Offset, "2", "2", {"100", "40", "30"}, "124,92388", {}},
    DevelopmentCase{"OffsetIgnoresL1", Calculation::Offset, "2", "2", {"100", "70", "30"}, "124,92388", {}},
    DevelopmentCase{"ThreeBend", Calculation::ThreeBend, "2", "2", {"100", "40", "30", "20"}, "141,38582", {}},
    DevelopmentCase{"ThreeBendIgnoresL1", Calculation::ThreeBend, "2", "2", {"100", "-9E9", "30", "20"},
                    "141,38582", {}},
    DevelopmentCase{"Hat", Calculation::Hat, "2", "2", {"100", "40", "30"}, "149,84776", {}},
    DevelopmentCase{"Box1", Calculation::Box1, "2", "2", {"100", "60"}, "305,38582", {}},
    DevelopmentCase{"Box2", Calculation::Box2, "2", "2", {"100", "60", "20"}, "285,84776", {}},
    DevelopmentCase{"Ring", Calculation::Ring, "2", "2", {"100", "2"}, "320,28", {}},
    DevelopmentCase{"RingIgnoresTheBend", Calculation::Ring, "-7", "3", {"100", "2"}, "320,28",
                    {Ratio, Negative}},
    DevelopmentCase{"OneBendZeroLegs", Calculation::OneBend, "2", "2", {"0", "0"}, "-3,53806", {}},
    DevelopmentCase{"OneBendAfterRatioWarning", Calculation::OneBend, "1", "2", {"50", "30"}, "76,76006",
                    {Ratio}}),
    test::RowName);
// clang-format on

TEST(Developments, ReadTheBendFirstThenTheirFieldsInOrder)
{
    Recorder rec;
    ThreeBendLength(rec.Bend("1", "2"), rec.Field("L", "1"), rec.Field("L1", "2"), rec.Field("H", "3"),
                    rec.Field("H1", "4"));
    const std::vector<std::string> expected{"read:R", "read:S", Ratio, "read:L", "read:L1", "read:H", "read:H1"};
    EXPECT_EQ(rec.events, expected);
}

TEST(Developments, TheBendStepsErrorComesBeforeAnyFieldIsRead)
{
    Recorder rec;
    EXPECT_THROW(RingLength(rec.Bend("", "2"), rec.Field("D", "100"), rec.Field("second", "")), ConversionError);
    EXPECT_EQ(rec.events, std::vector<std::string>{"read:R"});

    Recorder zero;
    EXPECT_THROW(OneBendLength(zero.Bend("2", "0"), zero.Field("L", "x"), zero.Field("L1", "x")), DivisionByZeroError);
    EXPECT_EQ(zero.events, (std::vector<std::string>{"read:R", "read:S"}));
}

TEST(Developments, UnreadableFieldAfterAWarning)
{
    Recorder rec;
    try {
        OneBendLength(rec.Bend("1", "2"), rec.Field("L", "5x"), rec.Field("L1", "30"));
        ADD_FAILURE() << "no error";
    } catch (const ConversionError& e) {
        EXPECT_EQ(e.message(), test::ConversionMessage("5x"));
    }
    EXPECT_EQ(rec.events, (std::vector<std::string>{"read:R", "read:S", Ratio, "read:L"}));
}

TEST(Developments, DimensionPastTheDoubleRangeOverflows)
{
    Recorder rec;
    EXPECT_THROW(Box1Length(rec.Bend("2", "2"), rec.Field("L", "1E309"), rec.Field("L1", "x")), OverflowError);
    EXPECT_EQ(rec.events.back(), "read:L");
}

} // namespace
} // namespace gibomer
