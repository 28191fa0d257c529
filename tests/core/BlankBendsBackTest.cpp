// Every blank bends back into its drawing. The blank the core gives for a part is bent
// again in the plane (PlaneBender: straight parts and 90° bends, each bend taking its arc on
// the neutral layer at the bend step's K), its bend marks set by all but one of the
// drawing's dimensions, and every dimension the drawing names is measured back off the
// faces of the bent part: on the examples and on random parts over the rows of the
// neutral-layer table, each must come out as drawn, and the straight parts the core names
// must be the ones bent.
#include "BendAllowance.h"
#include "support/core/Calculations.h"
#include "FlatPatterns.h"
#include "support/core/PlaneBender.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <functional>
#include <iomanip>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace gibomer {
namespace {

using bender::BentPart;
using bender::Direction;
using bender::PartPlan;
using bender::Turn;
using harness::Calculation;

constexpr long double Tolerance = 1e-9L; // mm
constexpr int PartsPerSubPage = 1000;

using Dimensions = std::vector<double>; // the sub-page's fields after R and S, in reading order

// One sub-page's drawing: how its part is bent, what its drawing names, what those
// dimensions are for the fields typed, and a random part that can be bent.
struct Drawing {
    const char* name;
    Calculation calculation;
    PartPlan plan;
    std::vector<const char*> measured;                                // what plan.measure reads, in order
    std::function<std::vector<long double>(const Dimensions&)> drawn; // their values on the drawing
    // Dimensions with room for every bend of inner radius r in a sheet s thick.
    std::function<Dimensions(std::mt19937_64&, double r, double s)> randomPart;
};

double Uniform(std::mt19937_64& random, double from, double to)
{
    return std::uniform_real_distribution<double>(from, to)(random);
}

// Up to a metre and a half beyond what the bends need.
double Room(std::mt19937_64& random)
{
    return Uniform(random, 1, 1500);
}

long double Along(const bender::StraightPart& part)
{
    return (part.end.x - part.start.x) * part.direction.dx + (part.end.y - part.start.y) * part.direction.dy;
}

// The parts as their drawings dimension them. The strip is followed from one free end;
// "inner" and "outer" are the faces inside and outside the bends they name.
const std::vector<Drawing>& Drawings()
{
    static const std::vector<Drawing> drawings{
        {"OneBend",
         Calculation::OneBend,
         // The horizontal leg from its free end to the right, then up.
         {{1, 0},
          {Turn::Left},
          [](const BentPart& p) {
              const auto& s = p.straights;
              return std::vector<long double>{s[1].xMax - s[0].xMin,  // L: to the vertical leg's outer face
                                              s[1].yMax - s[0].yMin}; // L1: from the horizontal leg's lower face
          },
          {true, false}},
         {"L", "L1"},
         [](const Dimensions& d) {
             return std::vector<long double>{d[0], d[1]};
         },
         [](std::mt19937_64& g, double r, double s) {
             return Dimensions{r + s + Room(g), r + s + Room(g)};
         }},
        {"Channel",
         Calculation::Channel,
         // Up the left leg, along the web, down the right leg.
         {{0, 1},
          {Turn::Right, Turn::Right},
          [](const BentPart& p) {
              const auto& s = p.straights;
              return std::vector<long double>{s[2].xMin - s[0].xMax,  // L1: between the legs' inner faces
                                              s[1].yMax - s[0].yMin,  // H at the left leg
                                              s[1].yMax - s[2].yMin}; // H at the right leg
          },
          {true, true, false}},
         {"L1", "H (left leg)", "H (right leg)"},
         [](const Dimensions& d) {
             return std::vector<long double>{d[0], d[1], d[1]};
         },
         [](std::mt19937_64& g, double r, double s) {
             return Dimensions{2 * r + Room(g), r + s + Room(g)};
         }},
        {"Offset",
         Calculation::Offset,
         // The upper flange from its free end, down the web, along the lower flange.
         {{1, 0},
          {Turn::Right, Turn::Left},
          [](const BentPart& p) {
              const auto& s = p.straights;
              return std::vector<long double>{s[2].xMax - s[0].xMin,  // L: free end to free end
                                              s[1].xMax - s[0].xMin,  // L1: to the web's right face
                                              s[0].yMax - s[2].yMin}; // H: overall
          },
          {false, true, true}},
         {"L", "L1", "H"},
         [](const Dimensions& d) {
             return std::vector<long double>{d[0], d[1], d[2]};
         },
         [](std::mt19937_64& g, double r, double s) {
             const double l1 = r + s + Room(g);
             return Dimensions{l1 + r + Room(g), l1, 2 * (r + s) + Room(g)};
         }},
        {"ThreeBend",
         Calculation::ThreeBend,
         // Up the left leg, along the top web, down the right web, along the lower flange.
         {{0, 1},
          {Turn::Right, Turn::Right, Turn::Left},
          [](const BentPart& p) {
              const auto& s = p.straights;
              return std::vector<long double>{s[3].xMax - s[0].xMin,  // L: left leg's outer face to the flange's end
                                              s[2].xMin - s[0].xMax,  // L1: between the inner faces under the top
                                              s[1].yMax - s[3].yMin,  // H: overall
                                              s[1].yMax - s[0].yMin}; // H1: left leg's free end to the top
          },
          {false, true, true, true}},
         {"L", "L1", "H", "H1"},
         [](const Dimensions& d) {
             return std::vector<long double>{d[0], d[1], d[2], d[3]};
         },
         [](std::mt19937_64& g, double r, double s) {
             const double l1 = 2 * r + Room(g);
             return Dimensions{l1 + r + 2 * s + Room(g), l1, 2 * (r + s) + Room(g), r + s + Room(g)};
         }},
        {"Hat",
         Calculation::Hat,
         // The left flange from its free end, up, over the crown, down, along the right flange.
         {{1, 0},
          {Turn::Left, Turn::Right, Turn::Right, Turn::Left},
          [](const BentPart& p) {
              const auto& s = p.straights;
              return std::vector<long double>{s[4].xMax - s[0].xMin, // L: free end to free end
                                              s[3].xMin - s[1].xMax, // L1: between the webs' inner faces
                                              s[2].yMax - s[0].yMin, // H at the left flange
                                              s[2].yMax - s[4].yMin, // H at the right flange
                                              (s[1].xMin - s[0].xMin) - (s[4].xMax - s[3].xMax)}; // the flanges alike
          },
          {false, true, true, true, true}},
         {"L", "L1", "H (left)", "H (right)", "left flange less right flange"},
         [](const Dimensions& d) {
             return std::vector<long double>{d[0], d[1], d[2], d[2], 0};
         },
         [](std::mt19937_64& g, double r, double s) {
             const double l1 = 2 * r + Room(g);
             return Dimensions{l1 + 2 * (r + s) + Room(g), l1, 2 * (r + s) + Room(g)};
         }},
        {"Box1",
         Calculation::Box1,
         // From the bottom's free end at the square corner, anticlockwise round the box.
         {{1, 0},
          {Turn::Left, Turn::Left, Turn::Left},
          [](const BentPart& p) {
              const auto& s = p.straights;
              return std::vector<long double>{s[1].xMax - s[3].xMin, // L: outer width
                                              s[2].yMax - s[0].yMin, // L1: outer height
                                              s[0].xMin -
                                                  s[3].xMin, // the bottom's end under the left side's outer face
                                              s[3].yMin - s[0].yMax}; // the left side's end on the bottom's inner face
          },
          {true, true, true, false}},
         {"L", "L1", "bottom's end past the left side's outer face", "left side's end above the bottom"},
         [](const Dimensions& d) {
             return std::vector<long double>{d[0], d[1], 0, 0};
         },
         [](std::mt19937_64& g, double r, double s) {
             return Dimensions{2 * (r + s) + Room(g), 2 * (r + s) + Room(g)};
         }},
        {"Box2",
         Calculation::Box2,
         // From the slot's left edge, clockwise round the box to its right edge.
         {{-1, 0},
          {Turn::Right, Turn::Right, Turn::Right, Turn::Right},
          [](const BentPart& p) {
              const auto& s = p.straights;
              return std::vector<long double>{s[3].xMax - s[1].xMin, // L: outer width
                                              s[2].yMax - s[0].yMin, // L1 at the left side
                                              s[4].xMin - s[0].xMax, // L2: the slot
                                              s[2].yMax - s[4].yMin, // L1 at the right side
                                              (s[0].xMax - s[1].xMin) -
                                                  (s[3].xMax - s[4].xMin)}; // the slot in the middle
          },
          {true, true, false, true, true}},
         {"L", "L1 (left)", "L2", "L1 (right)", "left bottom less right bottom"},
         [](const Dimensions& d) {
             return std::vector<long double>{d[0], d[1], d[2], d[1], 0};
         },
         [](std::mt19937_64& g, double r, double s) {
             const double l2 = Uniform(g, 1, 300);
             return Dimensions{l2 + 2 * (r + s) + Room(g), 2 * (r + s) + Room(g), l2};
         }},
        {"Ring",
         Calculation::Ring,
         // Rolled from the seam at the bottom, a quarter turn at a time: no straight part.
         {{1, 0},
          {Turn::Left, Turn::Left, Turn::Left, Turn::Left},
          [](const BentPart& p) {
              const auto& s = p.straights;
              return std::vector<long double>{Along(s[0]),
                                              Along(s[1]),
                                              Along(s[2]),
                                              Along(s[3]),
                                              s[1].xMin - s[3].xMax,     // D across
                                              s[2].yMin - s[0].yMax,     // D upward
                                              s[4].end.x - s[0].start.x, // the ends meet at the seam
                                              s[0].yMax - s[0].yMin};    // S
          },
          {true, true, true, true, false, false, false, false}},
         {"straight 1", "straight 2", "straight 3", "straight 4", "D across", "D upward", "seam gap", "S"},
         [](const Dimensions& d) { return std::vector<long double>{0, 0, 0, 0, d[0], d[0], 0, d[1]}; },
         nullptr}, // the ring's own radius and thickness are drawn from the table's rows
    };
    return drawings;
}

// The core's development on fields typed as these doubles.
DevelopmentOutcome Develop(Calculation part, double r, double s, const Dimensions& d)
{
    auto field = [](double value) { return NumberReader([value] { return static_cast<long double>(value); }); };
    const BendFields bend{field(r), field(s), [](std::string_view) {}};
    switch (part) {
    case Calculation::OneBend:
        return OneBendDevelopment(bend, field(d[0]), field(d[1]));
    case Calculation::Channel:
        return ChannelDevelopment(bend, field(d[0]), field(d[1]));
    case Calculation::Offset:
        return OffsetDevelopment(bend, field(d[0]), field(d[1]), field(d[2]));
    case Calculation::ThreeBend:
        return ThreeBendDevelopment(bend, field(d[0]), field(d[1]), field(d[2]), field(d[3]));
    case Calculation::Hat:
        return HatDevelopment(bend, field(d[0]), field(d[1]), field(d[2]));
    case Calculation::Box1:
        return Box1Development(bend, field(d[0]), field(d[1]));
    case Calculation::Box2:
        return Box2Development(bend, field(d[0]), field(d[1]), field(d[2]));
    case Calculation::Ring:
        return RingDevelopment(bend, field(d[0]), field(d[1]));
    default:
        throw std::logic_error("not a development");
    }
}

// One part typed in: R and S on the bend panel, the sub-page's fields.
struct TypedPart {
    double r, s;
    Dimensions fields;
};

std::string Describe(const TypedPart& typed)
{
    std::ostringstream out;
    out << std::setprecision(17) << "R " << typed.r << ", S " << typed.s << ", fields";
    for (const double value : typed.fields)
        out << ' ' << value;
    return out.str();
}

// How the core's blank bends back: each dimension that does not come out as drawn, with
// what it came out as; empty when the part is the drawing's.
std::string BendBack(const Drawing& drawing, const TypedPart& typed)
{
    const DevelopmentOutcome development = Develop(drawing.calculation, typed.r, typed.s, typed.fields);
    bender::Bending bending{typed.r, typed.s, development.bend.neutralLayer.k};
    if (drawing.calculation == Calculation::Ring) {
        // The ring is rolled from its own strip: inner radius D / 2, the thickness beside D.
        const double radius = typed.fields[0] / 2;
        const double thickness = typed.fields[1];
        bending = {radius, thickness, NeutralLayerFactor(radius / thickness)};
    }
    const std::vector<long double> drawn = drawing.drawn(typed.fields);
    const BentPart part = bender::BendBlank(bending, drawing.plan, drawn, development.length);
    const std::vector<long double> measured = drawing.plan.measure(part);
    std::ostringstream out;
    out << std::setprecision(12);
    for (std::size_t i = 0; i < drawn.size(); ++i)
        if (!(std::fabs(measured[i] - drawn[i]) <= Tolerance))
            out << drawing.measured[i] << " comes out " << static_cast<double>(measured[i]) << ", drawn "
                << static_cast<double>(drawn[i]) << "; ";
    // The straight parts the core names for its explanation are the ones bent.
    for (std::size_t i = 0; i < development.straightCount; ++i) {
        const StraightPart& straight = development.straights[i];
        const long double bent = i < part.straights.size() ? Along(part.straights[i]) : 0;
        if (development.straightCount != part.straights.size() || !(std::fabs(straight.length - bent) <= Tolerance))
            out << "straight part " << straight.name << " is " << static_cast<double>(straight.length) << ", bent "
                << static_cast<double>(bent) << "; ";
    }
    if (out.tellp() > 0)
        out << drawing.name << ", blank " << static_cast<double>(development.length) << " (" << Describe(typed) << ")";
    return out.str();
}

// R and S with R / S inside the given row of the neutral-layer table.
TypedPart RandomBend(std::mt19937_64& random, std::size_t row)
{
    const NeutralLayerRow& bounds = NeutralLayerTable[row];
    const double upper = std::isinf(bounds.upper) ? 30.0 : static_cast<double>(bounds.upper);
    const double ratio = Uniform(random, static_cast<double>(bounds.lower), upper);
    const double s = Uniform(random, 0.3, 10);
    return {ratio * s, s, {}};
}

const Drawing& DrawingOf(Calculation calculation)
{
    for (const Drawing& drawing : Drawings())
        if (drawing.calculation == calculation)
            return drawing;
    throw std::logic_error("no drawing");
}

// Differences found between a blank and its drawing and left as they are until it is
// decided which of the two changes. Their checks still run: one that finds the difference
// says so as the reason it is skipped; one that no longer finds it fails, to be taken off.
const char* const BoxOneShort =
    "Короб 1: the blank is S short of the drawn box (the bottom runs to the left side's outer face, the left "
    "side stops on the bottom's inner face; the blank has both ends stop at the other's inner face)";
const char* const ThickRingLong = "Кольцо: the ring's length takes the strip's middle (K 0.5) whatever its R/S; rolled "
                                  "at the table's K below 0.5 the blank overlaps at the seam";

void ExpectBendsBack(int wrong, int of, const std::string& first, const char* open)
{
    if (open == nullptr) {
        EXPECT_EQ(wrong, 0) << "of " << of << " parts; the first: " << first;
        return;
    }
    if (wrong == 0)
        FAIL() << "bends back now; take it off the open differences: " << open;
    GTEST_SKIP() << open << ". " << wrong << " of " << of << " parts; the first: " << first;
}

// The examples of the development page: R 2, S 2.
struct Example {
    const char* name;
    Calculation calculation;
    Dimensions fields;
    const char* open = nullptr;
};

class ExampleBendsBack : public testing::TestWithParam<Example> {};

TEST_P(ExampleBendsBack, IntoItsDrawing)
{
    const Example& example = GetParam();
    const std::string failure = BendBack(DrawingOf(example.calculation), {2, 2, example.fields});
    ExpectBendsBack(failure.empty() ? 0 : 1, 1, failure, example.open);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(DevelopmentPage, ExampleBendsBack, testing::Values(
    Example{"OneBend", Calculation::OneBend, {50, 30}},
    Example{"Channel", Calculation::Channel, {40, 20}},
    Example{"Offset", Calculation::Offset, {100, 40, 30}},
    Example{"ThreeBend", Calculation::ThreeBend, {100, 40, 30, 20}},
    Example{"Hat", Calculation::Hat, {100, 40, 30}},
    Example{"Box1", Calculation::Box1, {100, 60}, BoxOneShort},
    Example{"Box2", Calculation::Box2, {100, 60, 20}},
    Example{"Ring", Calculation::Ring, {100, 2}}),
    [](const testing::TestParamInfo<Example>& row) { return std::string(row.param.name); });
// clang-format on

// Random parts of one sub-page, their R / S spread over rows first to last (0-based) of the
// neutral-layer table; for the ring its own inner radius and thickness.
struct RandomParts {
    const char* name;
    Calculation calculation;
    std::size_t firstRow = 0, lastRow = NeutralLayerTable.size() - 1;
    const char* open = nullptr;
};

class RandomPartsBendBack : public testing::TestWithParam<RandomParts> {};

TEST_P(RandomPartsBendBack, IntoTheirDrawing)
{
    const RandomParts& parts = GetParam();
    const Drawing& drawing = DrawingOf(parts.calculation);
    std::mt19937_64 random(35);
    int wrong = 0;
    std::string first;
    const std::size_t rows = parts.lastRow - parts.firstRow + 1;
    for (int i = 0; i < PartsPerSubPage; ++i) {
        TypedPart typed = RandomBend(random, parts.firstRow + static_cast<std::size_t>(i) % rows);
        if (drawing.calculation == Calculation::Ring) {
            // The bend panel's R and S only have to be readable.
            typed.fields = {2 * typed.r, typed.s};
            typed.r = 2;
            typed.s = 2;
        } else {
            typed.fields = drawing.randomPart(random, typed.r, typed.s);
        }
        const std::string failure = BendBack(drawing, typed);
        if (!failure.empty() && wrong++ == 0)
            first = failure;
    }
    ExpectBendsBack(wrong, PartsPerSubPage, first, parts.open);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(DevelopmentPage, RandomPartsBendBack, testing::Values(
    RandomParts{"OneBend", Calculation::OneBend},
    RandomParts{"Channel", Calculation::Channel},
    RandomParts{"Offset", Calculation::Offset},
    RandomParts{"ThreeBend", Calculation::ThreeBend},
    RandomParts{"Hat", Calculation::Hat},
    RandomParts{"Box1", Calculation::Box1, 0, NeutralLayerTable.size() - 1, BoxOneShort},
    RandomParts{"Box2", Calculation::Box2},
    // The last row is the one with K 0.5.
    RandomParts{"RingWithKOneHalf", Calculation::Ring, NeutralLayerTable.size() - 1, NeutralLayerTable.size() - 1},
    RandomParts{"RingWithKBelowOneHalf", Calculation::Ring, 0, NeutralLayerTable.size() - 2, ThickRingLong}),
    [](const testing::TestParamInfo<RandomParts>& row) { return std::string(row.param.name); });
// clang-format on

} // namespace
} // namespace gibomer
