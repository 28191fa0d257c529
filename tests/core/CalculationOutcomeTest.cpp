// What the calculations hand back beside their results: a weight's density, count and
// weight of one piece; a development's bend step and the number of bends it counts; the
// materials a density text belongs to. Each is what the same run computed and read, every
// field read once, and the result the same as the plain calculation's.
#include "support/core/Calculations.h"
#include "support/core/CaseNames.h"
#include "support/core/ExpectedTexts.h"
#include "FlatPatterns.h"
#include "MaterialDensities.h"
#include "NumberText.h"
#include "support/core/Outcome.h"
#include "StockWeights.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace gibomer {
namespace {

using test::PrintTo;

using harness::Calculation;
using test::Comma;

// Readers for one calculation's fields, in its reading order, each read recorded by name.
struct RecordedFields {
    // Names in the order the readers were called; a field read twice appears twice, and one never
    // read is absent.
    std::vector<std::string> read;
    std::vector<std::string> notices;

    // The readers append to this object through its address, so it must stay alive and in place
    // while they are used. A calculation with more fields than texts throws std::out_of_range
    // here, before anything is read; surplus texts are ignored.
    std::vector<NumberReader> For(Calculation calculation, const std::vector<std::string>& texts)
    {
        const std::vector<std::string_view>& names = harness::Info(calculation).fields;
        std::vector<NumberReader> readers;
        // Name and text are copied into each reader, so the caller may pass a temporary list of
        // texts, as the bend step's own run does below.
        for (std::size_t i = 0; i < names.size(); ++i)
            readers.push_back([this, name = std::string(names[i]), text = texts.at(i)] {
                // Recorded before the conversion, so a field whose text cannot be read still
                // counts as read.
                read.push_back(name);
                return TextToNumber(text, Comma);
            });
        return readers;
    }
    // The returned display writes into this object too, and copies each text because a view need
    // not outlive the call.
    MessageDisplay Display()
    {
        return [this](std::string_view text) { notices.emplace_back(text); };
    }
};

// Turns the views into strings, giving the same type as RecordedFields::read, so that one
// comparison checks names, order and number of reads.
std::vector<std::string> FieldNames(Calculation calculation)
{
    const std::vector<std::string_view>& names = harness::Info(calculation).fields;
    return {names.begin(), names.end()};
}

// Hands the readers over by position, in the field order For builds them in. The indexes are
// unchecked: Sheet and Pipe need five readers, Bar and HexBar four.
Weighing Weigh(Calculation stock, const std::vector<NumberReader>& in)
{
    switch (stock) {
    case Calculation::Sheet:
        return WeighSheet(in[0], in[1], in[2], in[3], in[4]);
    case Calculation::Bar:
        return WeighBar(in[0], in[1], in[2], in[3]);
    case Calculation::HexBar:
        return WeighHexBar(in[0], in[1], in[2], in[3]);
    case Calculation::Pipe:
        return WeighPipe(in[0], in[1], in[2], in[3], in[4]);
    default:
        // A row with a calculation that is no weight fails its test by this exception instead of
        // passing with an empty result.
        throw std::logic_error("not a weight");
    }
}

struct WeighingCase {
    const char* name;
    Calculation stock;
    std::vector<std::string> texts; // the density and the count are the last two
    // Text under the comma for a count of 1, whatever count the row gives: the pipe with count 0
    // still expects 1,848675.
    const char* onePiece;
};

class Weighings : public testing::TestWithParam<WeighingCase> {};

TEST_P(Weighings, CarryTheDensityCountAndOnePiece)
{
    const WeighingCase& c = GetParam();
    RecordedFields fields;
    const Weighing weighing = Weigh(c.stock, fields.For(c.stock, c.texts));
    EXPECT_EQ(fields.read, FieldNames(c.stock)); // every field once, in order

    // Counted from the end because the stocks differ in their number of fields: the density is at
    // index 3 of a sheet's five texts, but at index 2 of a bar's four.
    const std::string& densityText = c.texts[c.texts.size() - 2];
    const std::string& countText = c.texts.back();
    // Exact equality holds without a tolerance, since both sides are conversions of the same text.
    EXPECT_EQ(weighing.density, TextToNumber(densityText, Comma));
    EXPECT_EQ(weighing.count, TextToNumber(countText, Comma));
    // The rows with count 0 and -4 show that one piece cannot be had by dividing the weight by the
    // count, nor by taking its sign.
    EXPECT_EQ(NumberToText(weighing.onePiece, Comma), c.onePiece);

    // The weight is the plain calculation's, and one piece is that calculation with a count of 1.
    RecordedFields plain;
    EXPECT_EQ(weighing.weight, harness::CalculateValue(c.stock, plain.For(c.stock, c.texts), MessageDisplay()));
    // Only the count, the last text for every stock, is replaced, so this run differs from the row
    // in nothing else.
    std::vector<std::string> single = c.texts;
    single.back() = "1";
    RecordedFields one;
    // Compares the values themselves, which is stricter than the rendered text above with its
    // fifteen digits.
    EXPECT_EQ(weighing.onePiece, harness::CalculateValue(c.stock, one.For(c.stock, single), MessageDisplay()));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Examples, Weighings, testing::Values(
    WeighingCase{"SheetCountOne", Calculation::Sheet, {"1", "1000", "1000", "7,85", "1"}, "7,85"},
    WeighingCase{"SheetTwoAndAHalf", Calculation::Sheet, {"1", "1000", "1000", "7,85", "2,5"}, "7,85"},
    WeighingCase{"BarTypedDensityCountTwo", Calculation::Bar, {"1000", "20", "9", "2"}, "2,826"},
    WeighingCase{"HexBarCountThree", Calculation::HexBar, {"10", "1000", "7,85", "3"}, "0,67981"},
    WeighingCase{"PipeCountZero", Calculation::Pipe, {"1000", "20", "10", "7,85", "0"}, "1,848675"},
    WeighingCase{"PipeNegativeCount", Calculation::Pipe, {"1000", "20", "10", "1,8", "-4"}, "0,4239"}),
    test::RowName);
// clang-format on

DevelopmentOutcome Develop(Calculation part, const std::vector<NumberReader>& in, const MessageDisplay& show)
{
    // Every part starts with R and S, so the first two readers always form the bend step and the
    // part's own dimensions begin at index 2.
    const BendFields bend{in[0], in[1], show};
    switch (part) {
    case Calculation::OneBend:
        return OneBendDevelopment(bend, in[2], in[3]);
    case Calculation::Channel:
        return ChannelDevelopment(bend, in[2], in[3]);
    case Calculation::Offset:
        return OffsetDevelopment(bend, in[2], in[3], in[4]);
    case Calculation::ThreeBend:
        return ThreeBendDevelopment(bend, in[2], in[3], in[4], in[5]);
    case Calculation::Hat:
        return HatDevelopment(bend, in[2], in[3], in[4]);
    case Calculation::Box1:
        return Box1Development(bend, in[2], in[3]);
    case Calculation::Box2:
        return Box2Development(bend, in[2], in[3], in[4]);
    case Calculation::Ring:
        return RingDevelopment(bend, in[2], in[3]);
    default:
        throw std::logic_error("not a development");
    }
}

// One part with its field texts. Ring expects 0 bends although it takes R and S like the others.
struct DevelopmentCase {
    const char* name;
    Calculation part;
    std::vector<std::string> texts; // R and S first
    int bends;                      // the 90° bends of the part as drawn
};

class DevelopmentOutcomes : public testing::TestWithParam<DevelopmentCase> {};

TEST_P(DevelopmentOutcomes, CarryTheBendStepAndTheBendsCounted)
{
    const DevelopmentCase& c = GetParam();
    RecordedFields fields;
    // The recorder supplies both the readers and the display, so the warnings of this run are kept
    // apart from those of the two runs below.
    const DevelopmentOutcome outcome = Develop(c.part, fields.For(c.part, c.texts), fields.Display());
    EXPECT_EQ(fields.read, FieldNames(c.part)); // every field once, in order
    EXPECT_EQ(outcome.bends, c.bends);

    // The same bend step as on its own, and the same length as the plain calculation.
    RecordedFields alone;
    // Arc's fields are just R and S, so the row's first two texts are enough to run the bend step
    // by itself.
    const std::vector<NumberReader> bendReaders = alone.For(Calculation::Arc, {c.texts[0], c.texts[1]});
    const BendOutcome bend = BendStep(BendFields{bendReaders[0], bendReaders[1], alone.Display()});
    EXPECT_EQ(outcome.bend.r, bend.r);
    EXPECT_EQ(outcome.bend.s, bend.s);
    EXPECT_EQ(outcome.bend.ratio, bend.ratio);
    EXPECT_EQ(outcome.bend.arc, bend.arc);
    // Row and place are compared as well as k, so a different row that happened to give the same k
    // would still be noticed.
    EXPECT_EQ(outcome.bend.neutralLayer.row, bend.neutralLayer.row);
    EXPECT_EQ(outcome.bend.neutralLayer.place, bend.neutralLayer.place);
    EXPECT_EQ(outcome.bend.neutralLayer.k, bend.neutralLayer.k);
    // Same warnings, in the same order and number: a development that dropped or repeated one of
    // the bend step's would fail here.
    EXPECT_EQ(fields.notices, alone.notices);

    RecordedFields plain;
    EXPECT_EQ(outcome.length, harness::CalculateValue(c.part, plain.For(c.part, c.texts), plain.Display()));
}

// The straight parts the explanation lists, one more than the bends of a strip with two free
// ends and of the closed box, and the bends' arcs, add up to the length (which its own
// formula sums in its own order, so up to the last bits).
TEST_P(DevelopmentOutcomes, AddUpTheirStraightPartsAndArcs)
{
    const DevelopmentCase& c = GetParam();
    RecordedFields fields;
    const DevelopmentOutcome outcome = Develop(c.part, fields.For(c.part, c.texts), fields.Display());
    EXPECT_EQ(outcome.straightCount, c.bends == 0 ? 0u : static_cast<std::size_t>(c.bends) + 1);
    EXPECT_EQ(outcome.arcs, c.bends * static_cast<long double>(outcome.bend.arc));
    long double sum = 0;
    for (std::size_t i = 0; i < outcome.straightCount; ++i) {
        EXPECT_FALSE(outcome.straights[i].name.empty());
        EXPECT_FALSE(outcome.straights[i].formula.empty());
        sum += outcome.straights[i].length;
    }
    if (c.bends != 0) {
        EXPECT_NEAR(static_cast<double>(sum + outcome.arcs), static_cast<double>(outcome.length), 1e-12);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Parts, DevelopmentOutcomes, testing::Values(
    DevelopmentCase{"OneBend", Calculation::OneBend, {"2", "2", "50", "30"}, 1},
    DevelopmentCase{"Channel", Calculation::Channel, {"2", "2", "40", "20"}, 2},
    DevelopmentCase{"Offset", Calculation::Offset, {"2,2", "2", "100", "40", "30"}, 2},
    DevelopmentCase{"ThreeBend", Calculation::ThreeBend, {"1", "2", "100", "40", "30", "20"}, 3},
    DevelopmentCase{"Hat", Calculation::Hat, {"7", "4", "100", "40", "30"}, 4},
    DevelopmentCase{"Box1", Calculation::Box1, {"-1", "2", "100", "60"}, 3},
    DevelopmentCase{"Box2", Calculation::Box2, {"2", "2", "100", "60", "20"}, 4},
    DevelopmentCase{"Ring", Calculation::Ring, {"2", "2", "100", "2"}, 0}),
    test::RowName);
// clang-format on

struct WrittenAsCase {
    const char* name;
    const char* text;
    char32_t separator;
    // Expected captions in the order the function returns them; empty when no material matches.
    std::vector<std::string_view> materials;
};

class MaterialsWrittenAsText : public testing::TestWithParam<WrittenAsCase> {};

TEST_P(MaterialsWrittenAsText, AreThoseWhoseSelectionWritesIt)
{
    std::vector<std::string_view> captions;
    for (const MaterialDensity* material : MaterialsWrittenAs(GetParam().text, GetParam().separator))
        captions.push_back(material->caption);
    // Order counts as well as content, so the two materials sharing 1,8 must come back in the
    // order listed.
    EXPECT_EQ(captions, GetParam().materials);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Texts, MaterialsWrittenAsText, testing::Values(
    WrittenAsCase{"Steel", "7,85", Comma, {"Сталь"}},
    WrittenAsCase{"CopperWithoutSeparator", "9", Comma, {"Медь"}},
    WrittenAsCase{"TwoMaterialsShareOnePointEight", "1,8", Comma, {"Фторопласт", "КАСТ"}},
    WrittenAsCase{"SameValueWrittenOtherwise", "7,850", Comma, {}},
    WrittenAsCase{"CopperWithAFraction", "9,0", Comma, {}},
    WrittenAsCase{"LeadingBlank", " 7,85", Comma, {}},
    WrittenAsCase{"NoMaterialsDensity", "7,9", Comma, {}},
    WrittenAsCase{"OtherSeparatorsText", "7.85", Comma, {}},
    WrittenAsCase{"SteelUnderThePoint", "7.85", PointSeparator, {"Сталь"}},
    WrittenAsCase{"DefaultTextUnderThePoint", "7,85", PointSeparator, {}}),
    test::RowName);
// clang-format on

} // namespace
} // namespace gibomer
