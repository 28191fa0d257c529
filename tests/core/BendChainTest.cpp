// A bent part as a chain of flanges: the worked cases, the three ways of dimensioning the same
// part, the marks, the errors and the limits, the sub-pages' parts where they coincide with a
// chain, and random chains against the model that builds the part in the plane.
#include "BendChain.h"
#include "support/core/BendChainModel.h"
#include "CalcErrors.h"
#include "Extended.h"
#include "FlatPatterns.h"
#include "NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace gibomer {
namespace {

NumberReader Value(long double value)
{
    return [value] { return value; };
}

NumberReader Text(const std::string& text)
{
    return TextReader(text, U',');
}

std::string Written(long double value)
{
    return NumberToText(value, U',');
}

// A chain typed as texts: the flanges, and the bends' angles (all to the left, of the part's R
// and the table's K unless the test changes them).
ChainFields TypedChain(const std::string& s, const std::string& r, const std::vector<std::string>& flanges,
                       const std::vector<std::string>& angles, LengthMeaning lengths, AngleMeaning meaning)
{
    ChainFields fields;
    fields.thickness = Text(s);
    fields.radius = Text(r);
    for (const std::string& flange : flanges)
        fields.flanges.push_back(Text(flange));
    for (const std::string& angle : angles)
        fields.bends.push_back({Text(angle), BendSide::Left, std::nullopt, std::nullopt});
    fields.lengths = lengths;
    fields.angles = meaning;
    return fields;
}

class BendChain : public ::testing::Test {
protected:
    void SetUp() override { EstablishArithmeticMode(); }
};

TEST_F(BendChain, OneRightAngleIsTheOneBendSubPagesExample)
{
    // "1 Гиб": L 50, L1 30, R 2, S 2 to the outer faces: 50 − 4 + 30 − 4 + 4,46194.
    const ChainOutcome chain = DevelopChain(
        TypedChain("2", "2", {"50", "30"}, {"90"}, LengthMeaning::Outer, AngleMeaning::BetweenFlanges), U',');
    EXPECT_EQ(Written(chain.developed), "76,46194");
    EXPECT_EQ(chain.bends[0].arc, chain.bends[0].rightAngleArc); // a right angle's arc is the bend step's
    EXPECT_EQ(Written(chain.bends[0].mark), "48,23097");         // 46 + 4,46194 / 2
    EXPECT_EQ(chain.bends[0].row.row, 9u);
}

TEST_F(BendChain, MarksOnAPartWorkedByHand)
{
    // Flat parts 20, 30, 10; an open bend of 135° between the flanges (turned through 45°),
    // then a right angle; R 2, S 2: the right angle's arc 4,46194, the open bend's half of it.
    const ChainOutcome chain = DevelopChain(
        TypedChain("2", "2", {"20", "30", "10"}, {"135", "90"}, LengthMeaning::Straight, AngleMeaning::BetweenFlanges),
        U',');
    ASSERT_EQ(chain.bends.size(), 2u);
    EXPECT_EQ(Written(chain.bends[0].arc), "2,23097");
    EXPECT_EQ(Written(chain.bends[0].mark), "21,115485"); // 20 + 2,23097 / 2
    EXPECT_EQ(Written(chain.bends[1].mark), "54,46194");  // 20 + 2,23097 + 30 + 4,46194 / 2
    EXPECT_EQ(Written(chain.developed), "66,69291");
}

TEST_F(BendChain, TheTwoAngleMeaningsGiveTheSameBlank)
{
    const auto developed = [](const char* angle, AngleMeaning meaning) {
        return DevelopChain(TypedChain("1,5", "3", {"40", "25", "60"}, {angle, "90"}, LengthMeaning::Outer, meaning),
                            U',')
            .developed;
    };
    // 120° between the flanges is 60° turned; a right angle is both.
    EXPECT_EQ(developed("120", AngleMeaning::BetweenFlanges),
              DevelopChain(TypedChain("1,5", "3", {"40", "25", "60"}, {"60", "90"}, LengthMeaning::Outer,
                                      AngleMeaning::TurnedThrough),
                           U',')
                  .developed);
    EXPECT_NE(developed("120", AngleMeaning::BetweenFlanges), developed("120", AngleMeaning::TurnedThrough));
}

TEST_F(BendChain, ATypedKTakesTheArcFromPi)
{
    ChainFields fields =
        TypedChain("2", "2", {"50", "30"}, {"90"}, LengthMeaning::Straight, AngleMeaning::TurnedThrough);
    fields.bends[0].k = Text("0,5");
    const ChainOutcome chain = DevelopChain(fields, U',');
    EXPECT_TRUE(chain.bends[0].typedK);
    // (0,5 × 2 + 2) × π/2 = 3π/2.
    EXPECT_EQ(Written(chain.bends[0].arc), "4,71238898038469");
    EXPECT_EQ(chain.bends[0].row.row, 1u); // no table row was looked up: the pick stays as made
    EXPECT_EQ(chain.bends[0].rightAngleArc, 0.0);
}

TEST_F(BendChain, ABendsOwnRadiusTakesItsOwnRow)
{
    ChainFields fields =
        TypedChain("2", "2", {"50", "30", "20"}, {"90", "90"}, LengthMeaning::Straight, AngleMeaning::BetweenFlanges);
    fields.bends[1].radius = Text("5");
    const ChainOutcome chain = DevelopChain(fields, U',');
    EXPECT_EQ(Written(chain.bends[0].arc), "4,46194");
    EXPECT_EQ(Written(chain.bends[1].arc), "9,2787"); // R 5, S 2: ratio 2,5, K 0,455
    EXPECT_EQ(chain.bends[1].row.row, 12u);
}

TEST_F(BendChain, EachWarningOnceForAllItsBends)
{
    std::vector<std::string> shown;
    ChainFields fields = TypedChain("2", "1", {"10", "10", "10", "10"}, {"90", "90", "90"}, LengthMeaning::Straight,
                                    AngleMeaning::BetweenFlanges);
    fields.show = [&shown](std::string_view text) { shown.emplace_back(text); };
    DevelopChain(fields, U',');
    EXPECT_EQ(shown, std::vector<std::string>{std::string(RatioWarning)});
}

TEST_F(BendChain, TheBlankWeighsAsTheSheetOfItsSize)
{
    const ChainOutcome chain = DevelopChain(
        TypedChain("2", "2", {"50", "30"}, {"90"}, LengthMeaning::Outer, AngleMeaning::BetweenFlanges), U',');
    const ChainBlank blank = WeighChainBlank(chain, Text("1000"), Text("7,85"), Text("3"));
    const long double sheet = SheetWeight(Text("2"), Text("1000"), Value(chain.developed), Text("7,85"), Text("3"));
    EXPECT_EQ(blank.weighing.weight, sheet);
    EXPECT_EQ(Written(blank.area), "76461,94");
    EXPECT_EQ(Written(blank.weighing.weight), Written(sheet));
}

struct ErrorRow {
    const char* name;
    std::vector<std::string> flanges;
    std::vector<std::string> angles;
    LengthMeaning lengths;
    AngleMeaning meaning;
    const char* message;
};

void PrintTo(const ErrorRow& row, std::ostream* out)
{
    *out << row.name;
}

class ChainErrors : public BendChain, public ::testing::WithParamInterface<ErrorRow> {};

TEST_P(ChainErrors, NameTheRow)
{
    const ErrorRow& row = GetParam();
    try {
        DevelopChain(TypedChain("1,1", "1", row.flanges, row.angles, row.lengths, row.meaning), U',');
        FAIL() << "no error";
    } catch (const ChainError& error) {
        EXPECT_EQ(error.message(), row.message);
    }
}

constexpr auto Outer = LengthMeaning::Outer;
constexpr auto Inner = LengthMeaning::Inner;
constexpr auto Straight = LengthMeaning::Straight;
constexpr auto Between = AngleMeaning::BetweenFlanges;
constexpr auto Turned = AngleMeaning::TurnedThrough;

// R 1, S 1,1: a right angle takes 2,1 from each flange to the outer faces, 1 to the inner ones.
INSTANTIATE_TEST_SUITE_P(
    BendChain, ChainErrors,
    ::testing::Values(
        ErrorRow{"FlangeBetweenTwoRightAngles",
                 {"10", "10", "4", "10"},
                 {"90", "90", "90"},
                 Outer,
                 Between,
                 "Полка 3 короче, чем требуют гибы: 4,2 мм"},
        ErrorRow{"FirstFlangeToTheInnerFaces",
                 {"0,5", "10"},
                 {"90"},
                 Inner,
                 Between,
                 "Полка 1 короче, чем требуют гибы: 1 мм"},
        ErrorRow{"NegativeFlatPart", {"10", "-1"}, {"90"}, Straight, Between, "Полка 2 короче, чем требуют гибы: 0 мм"},
        ErrorRow{"UnreadableFlange",
                 {"10", "1.5"},
                 {"90"},
                 Outer,
                 Between,
                 "Полка 2: '1.5' is not a valid floating point value"},
        ErrorRow{"UnreadableAngle",
                 {"10", "10"},
                 {""},
                 Outer,
                 Between,
                 "Гиб 1, угол: '' is not a valid floating point value"},
        ErrorRow{"StraightBetweenFlangesToOuterFaces",
                 {"10", "10", "10"},
                 {"90", "180"},
                 Outer,
                 Between,
                 "Гиб 2: угол 180° вне пределов 1°–179° при наружных размерах"},
        ErrorRow{"HemToInnerFaces",
                 {"10", "10"},
                 {"180"},
                 Inner,
                 Turned,
                 "Гиб 1: угол 180° вне пределов 1°–179° при внутренних размерах"},
        ErrorRow{"BelowADegree",
                 {"10", "10"},
                 {"0,5"},
                 Outer,
                 Turned,
                 "Гиб 1: угол 0,5° вне пределов 1°–179° при наружных размерах"},
        ErrorRow{"PastAHem",
                 {"10", "10"},
                 {"180,5"},
                 Straight,
                 Turned,
                 "Гиб 1: угол 180,5° вне пределов 1°–180° при прямых участках"},
        ErrorRow{"FlatBetweenFlanges",
                 {"10", "10"},
                 {"180"},
                 Straight,
                 Between,
                 "Гиб 1: угол 180° вне пределов 0°–179° при прямых участках"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(BendChain, AHemWithStraightLengths)
{
    // Turned through 180° (0° between the flanges): twice the right angle's arc.
    for (const auto& [angle, meaning] : {std::pair{"180", Turned}, std::pair{"0", Between}}) {
        const ChainOutcome chain = DevelopChain(TypedChain("2", "2", {"30", "20"}, {angle}, Straight, meaning), U',');
        EXPECT_EQ(Written(chain.developed), "58,92388") << angle; // 50 + 2 × 4,46194
    }
}

TEST_F(BendChain, TwentyBendsAtMost)
{
    const auto chain = [](std::size_t bends) {
        return TypedChain("2", "2", std::vector<std::string>(bends + 1, "20"), std::vector<std::string>(bends, "90"),
                          Outer, Between);
    };
    EXPECT_NO_THROW(DevelopChain(chain(20), U','));
    EXPECT_THROW(DevelopChain(chain(21), U','), ChainError);
}

// The sub-pages' parts as chains of right angles, dimensioned as each formula takes them.
// Where a formula mixes faces (the channel's web to its inner faces, the offset's lower flange
// to the web's inner face, the hat's crown between its webs' inner faces, the closed box's two
// ends butting), the chain's outer dimensions are those sizes turned outer by S.
struct Part {
    double r, s;
};

long double Chain(const Part& p, const std::vector<long double>& flanges, LengthMeaning lengths)
{
    ChainFields fields;
    fields.thickness = Value(p.s);
    fields.radius = Value(p.r);
    for (const long double flange : flanges)
        fields.flanges.push_back(Value(flange));
    for (std::size_t i = 1; i < flanges.size(); ++i)
        fields.bends.push_back({Value(90), BendSide::Left, std::nullopt, std::nullopt});
    fields.lengths = lengths;
    return DevelopChain(fields, U',').developed;
}

void ExpectTwelveDigits(long double chain, long double subPage, const char* part)
{
    EXPECT_LE(std::fabs(chain - subPage), 1e-12L * std::fabs(subPage))
        << part << ": " << Written(chain) << " against " << Written(subPage);
}

TEST_F(BendChain, RightAngleChainsAgreeWithTheSubPages)
{
    std::mt19937_64 random(36);
    const auto between = [&random](double low, double high) {
        return low + (high - low) * static_cast<double>(random() >> 11) * 0x1p-53;
    };
    for (int run = 0; run < 300; ++run) {
        const Part p{between(0.2, 8), between(0.5, 4)};
        const MessageDisplay quiet = [](std::string_view) {};
        const BendFields bend{Value(p.r), Value(p.s), quiet};
        const double rs = p.r + p.s;
        const double L = between(4 * rs + 20, 500);
        const double L1 = between(2 * rs + 5, L - 2 * rs - 5);
        const double L2 = between(0, L - 2 * rs - 5);
        const double H = between(2 * rs + 5, 400);
        const double H1 = between(rs + 5, H);
        const double S = p.s;

        ExpectTwelveDigits(Chain(p, {L, L1}, Outer), OneBendLength(bend, Value(L), Value(L1)), "OneBend");
        // The channel: legs H to the web's outer face, the web L1 between the legs' inner faces.
        const long double channel = ChannelLength(bend, Value(L1), Value(H));
        ExpectTwelveDigits(Chain(p, {H, L1 + 2 * S, H}, Outer), channel, "Channel, outer");
        ExpectTwelveDigits(Chain(p, {H - S, L1, H - S}, Inner), channel, "Channel, inner");
        // The offset: the upper flange L1 to the web's outer face, the web H overall, the lower
        // flange L − L1 from the web's inner face.
        const long double offset = OffsetLength(bend, Value(L), Value(L1), Value(H));
        ExpectTwelveDigits(Chain(p, {L1, H, L - L1 + S}, Outer), offset, "Offset, outer");
        ExpectTwelveDigits(Chain(p, {L1 - S, H - 2 * S, L - L1}, Inner), offset, "Offset, inner");
        // The hat: flanges (L − L1)/2 and webs H to the outer faces, the crown L1 between the
        // webs' inner faces.
        const long double hat = HatLength(bend, Value(L), Value(L1), Value(H));
        const long double flange = (L - L1) / 2;
        ExpectTwelveDigits(Chain(p, {flange, H, L1 + 2 * S, H, flange}, Outer), hat, "Hat, outer");
        // The closed box: outer sizes, the two ends butting at a square corner (one S shorter).
        ExpectTwelveDigits(Chain(p, {L - S, L1, L, L1 - S}, Outer), Box1Length(bend, Value(L), Value(L1)), "Box1");
        // The slotted box: outer sizes, the bottom in two halves beside the slot.
        const long double half = (L - L2) / 2;
        ExpectTwelveDigits(Chain(p, {half, L1, L, L1, half}, Outer), Box2Length(bend, Value(L), Value(L1), Value(L2)),
                           "Box2");
        // The three bends, against the part's geometry: the leg H1 and the right web H to the
        // outer faces, the top L1 between the inner faces, the lower flange from the right
        // web's left face (L − S − L1 from the leg's outer face) to its end.
        const long double arc = BendStep(p.r, p.s, quiet);
        const long double threeBends = (H1 - rs) + (L1 - 2 * p.r) + (H - 2 * rs) + (L - S - L1 - rs) + 3 * arc;
        ExpectTwelveDigits(Chain(p, {H1, L1 + 2 * S, H, L - S - L1}, Outer), threeBends, "ThreeBend");
    }
}

// Random chains of any angles, sides, radii and K against the model that builds the part in
// the plane and measures its dimensions: each of the three ways of dimensioning the part, in
// either meaning of the angle, gives back its flat parts, its length and its marks.
TEST_F(BendChain, RandomChainsAgreeWithThePartBuiltInThePlane)
{
    std::mt19937_64 random(20270103);
    const auto between = [&random](double low, double high) {
        return low + (high - low) * static_cast<double>(random() >> 11) * 0x1p-53;
    };
    for (int run = 0; run < 400; ++run) {
        model::ModelPart part;
        part.s = between(0.5, 6);
        const double r = between(0.1, 20);
        const std::size_t bends = 1 + random() % MostChainBends;
        const bool hems = run % 5 == 0; // only the flat parts may carry a hem
        for (std::size_t i = 0; i < bends; ++i) {
            model::ModelBend bend{};
            // Whole degrees, eighths and any angle, as typed.
            const int kind = static_cast<int>(random() % 3);
            bend.turned = kind == 0   ? static_cast<long double>(1 + random() % 179)
                          : kind == 1 ? static_cast<long double>(8 + random() % (178 * 8)) / 8
                                      : static_cast<long double>(between(1, 179));
            if (hems && random() % 3 == 0)
                bend.turned = 180;
            bend.left = random() % 2 == 0;
            bend.r = random() % 3 == 0 ? between(0.1, 30) : r;
            bend.typedK = random() % 4 == 0;
            bend.k = between(0.3, 0.5);
            part.bends.push_back(bend);
        }
        for (std::size_t i = 0; i <= bends; ++i)
            part.flat.push_back(between(0, 200));
        const long double expectedLength = model::ModelDevelopedLength(part);
        const std::vector<long double> expectedMarks = model::ModelMarks(part);

        for (const auto& [dimensioning, lengths] :
             {std::pair{model::Dimensioning::OuterFaces, Outer}, std::pair{model::Dimensioning::InnerFaces, Inner},
              std::pair{model::Dimensioning::FlatParts, Straight}}) {
            if (hems && lengths != Straight)
                continue;
            const std::vector<long double> measured = model::MeasureFlanges(part, dimensioning);
            for (const AngleMeaning meaning : {Between, Turned}) {
                ChainFields fields;
                fields.thickness = Value(part.s);
                fields.radius = Value(r);
                fields.lengths = lengths;
                fields.angles = meaning;
                // The dimensions as a drawing gives them: to a hundredth of a micrometre.
                for (const long double length : measured)
                    fields.flanges.push_back(Value(std::round(length * 1e8L) / 1e8L));
                for (const model::ModelBend& bend : part.bends) {
                    ChainBendFields typed{Value(meaning == Turned ? bend.turned : 180 - bend.turned),
                                          bend.left ? BendSide::Left : BendSide::Right, std::nullopt, std::nullopt};
                    if (bend.r != r)
                        typed.radius = Value(bend.r);
                    if (bend.typedK)
                        typed.k = Value(bend.k);
                    fields.bends.push_back(typed);
                }
                const ChainOutcome chain = LayOutChain(fields, U',');
                const long double tolerance = 1e-7L; // the rounding of the dimensions, over up to 21 flanges
                const std::string where = "run " + std::to_string(run) + ", lengths " +
                                          std::to_string(static_cast<int>(lengths)) + ", angles " +
                                          std::to_string(static_cast<int>(meaning));
                ASSERT_EQ(chain.flanges.size(), part.flat.size()) << where;
                for (std::size_t i = 0; i < part.flat.size(); ++i)
                    EXPECT_NEAR(static_cast<double>(chain.flanges[i].straight), static_cast<double>(part.flat[i]), 1e-7)
                        << where << ", flange " << i + 1;
                EXPECT_NEAR(static_cast<double>(chain.developed), static_cast<double>(expectedLength),
                            static_cast<double>(tolerance * static_cast<long double>(bends + 1)))
                    << where;
                for (std::size_t i = 0; i < expectedMarks.size(); ++i)
                    EXPECT_NEAR(static_cast<double>(chain.bends[i].mark), static_cast<double>(expectedMarks[i]),
                                static_cast<double>(tolerance * static_cast<long double>(bends + 1)))
                        << where << ", bend " << i + 1;
            }
        }
    }
}

// Chains typed as a shop would type them (millimetres to a hundredth, angles to a hundredth of
// a degree, either setting, own radii and K here and there), each case drawn from a fixed seed
// with whole numbers only, so that every build types the same texts.
std::vector<std::string> TypedChainTexts()
{
    std::mt19937_64 random(36036);
    const auto hundredths = [&random](std::uint64_t low, std::uint64_t high) {
        const std::uint64_t value = low + random() % (high - low + 1);
        return std::to_string(value / 100) + "," + std::to_string(value / 10 % 10) + std::to_string(value % 10);
    };
    std::vector<std::string> results;
    for (int run = 0; run < 60; ++run) {
        const auto lengths = static_cast<LengthMeaning>(run % 3);
        const auto meaning = static_cast<AngleMeaning>(run / 3 % 2);
        const std::size_t bends = 1 + random() % 8;
        std::vector<std::string> flanges, angles;
        for (std::size_t i = 0; i <= bends; ++i)
            flanges.push_back(hundredths(20000, 30000)); // long enough for any bend
        for (std::size_t i = 0; i < bends; ++i)
            angles.push_back(hundredths(1500, 16500));
        ChainFields fields = TypedChain(hundredths(50, 600), hundredths(10, 1500), flanges, angles, lengths, meaning);
        for (ChainBendFields& bend : fields.bends) {
            if (random() % 4 == 0)
                bend.radius = Text(hundredths(10, 3000));
            if (random() % 5 == 0)
                bend.k = Text("0," + std::to_string(300 + random() % 200));
            bend.side = random() % 2 ? BendSide::Left : BendSide::Right;
        }
        const ChainOutcome chain = DevelopChain(fields, U',');
        std::string line = Written(chain.developed);
        for (const ChainBend& bend : chain.bends)
            line += " " + Written(bend.mark);
        results.push_back(line);
    }
    return results;
}

// The texts every build must give for those chains, recorded from a Linux build: under Wine
// the Windows build is held to the same digits. GIBOMER_WRITE_CHAIN_TEXTS=1 prints them anew.
const std::vector<std::string> RecordedChainTexts{
#include "ChainTexts.inc"
};

TEST_F(BendChain, TypedChainsGiveTheRecordedTextsOnEveryPlatform)
{
    const std::vector<std::string> texts = TypedChainTexts();
    if (std::getenv("GIBOMER_WRITE_CHAIN_TEXTS")) {
        for (const std::string& line : texts)
            std::printf("\"%s\",\n", line.c_str());
    }
    EXPECT_EQ(texts, RecordedChainTexts);
}

} // namespace
} // namespace gibomer
