#pragma once
// A bent part as a chain: flanges with their lengths and, between each two, a bend with its
// angle, its side, its own inner radius if not the part's and a K of the shop's own if not the
// table's. From it: the straight part of each flange, the arc of each bend, the developed
// length and where each bend line lies on the blank.
//
// The arc of a bend of φ degrees (the angle turned through) is the bend step's 90° arc for its
// R and S, times φ, divided by 90, so that a right angle's arc is exactly the bend step's. A
// typed K gives (K × S + R) × π/2 × φ ÷ 90, π being the extended number nearest to it.
//
// What the lengths mean:
// - outer dimensions: along each flange, between the points where its outer face meets the
//   outer faces of its neighbours, extended (as a drawing dimensions a part); each bend takes
//   (R + S) × tan(φ/2) from both flanges;
// - inner dimensions: the same with the inner faces; each bend takes R × tan(φ/2);
// - straight lengths: the flat parts between the bends, the arcs coming on top.
// What the angles mean: the angle between the flanges (a right angle 90°, a straight strip
// 180°) or the angle the flange is turned through (180° less it).
//
// The limits: with outer or inner dimensions a bend is turned through 1° to 179°: a smaller
// bend is no bend a brake makes, and at 180° the faces no longer meet, so no dimension to
// their meeting point exists. A hem (turned through 180°) is typed with straight lengths.
#include "BendAllowance.h"
#include "CalcErrors.h"
#include "NumberReader.h"
#include "StockWeights.h"

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace gibomer {

inline constexpr std::size_t MostChainBends = 20;

enum class LengthMeaning { Outer, Inner, Straight };
enum class AngleMeaning { BetweenFlanges, TurnedThrough };
// The side a bend turns the next flange to, seen along the chain from its first flange.
enum class BendSide { Left, Right };

// An error of the chain: the row it concerns and what is wrong with it, in Russian.
class ChainError : public CalcError {
public:
    explicit ChainError(std::string message) : CalcError(std::move(message)) {}
};

struct ChainBendFields {
    NumberReader angle;
    BendSide side = BendSide::Left;
    std::optional<NumberReader> radius; // its own R; none: the part's
    std::optional<NumberReader> k;      // the shop's own K; none: the table's by R/S
};

// Read in this order: S, R, then flange 1, bend 1 (angle, own R, own K), flange 2, … Every
// value is held as a double, as the bend step and the development's dimensions are.
struct ChainFields {
    NumberReader thickness;
    NumberReader radius;
    std::vector<NumberReader> flanges; // one more than the bends
    std::vector<ChainBendFields> bends;
    LengthMeaning lengths = LengthMeaning::Outer;
    AngleMeaning angles = AngleMeaning::BetweenFlanges;
    MessageDisplay show; // the bend step's warnings, each shown once in a calculation
};

struct ChainBend {
    double angle = 0;       // as typed
    long double turned = 0; // φ, the angle turned through
    BendSide side = BendSide::Left;
    double r = 0;
    bool ownRadius = false;
    bool typedK = false;
    double k = 0;
    // From the bend step, for a bend whose K comes from the table.
    double ratio = 0;
    NeutralLayerPick row{};
    double rightAngleArc = 0;
    long double arc = 0;
    long double tangent = 0; // tan(φ/2); 0 with straight lengths, which need none
    long double setback = 0; // what the bend takes from each of its flanges
    long double mark = 0;    // the bend line (the middle of the arc) from the blank's first edge
};

struct ChainFlange {
    double length = 0;        // as typed
    long double taken = 0;    // what its bends take from it
    long double straight = 0; // its flat part: the length less what the bends take
};

struct ChainOutcome {
    double s = 0;
    double r = 0;
    LengthMeaning lengths = LengthMeaning::Outer;
    AngleMeaning angles = AngleMeaning::BetweenFlanges;
    std::vector<ChainFlange> flanges;
    std::vector<ChainBend> bends;
    long double developed = 0;        // the flat parts and the arcs, added from the first edge
    std::size_t firstShortFlange = 0; // 1-based; 0 when every flange is long enough
};

// The lowest and highest angle the settings take, in the meaning typed.
struct AngleLimits {
    long double lowest;
    long double highest;
};
AngleLimits ChainAngleLimits(LengthMeaning lengths, AngleMeaning angles);

// The chain worked out, a flange too short for its bends included (a drawing shows it).
// Errors: a field that cannot be read, an angle beyond the limits, more than twenty bends.
ChainOutcome LayOutChain(const ChainFields& fields, char32_t separator);

// The same, and a flange too short for its bends is an error: "Полка 3 короче, чем требуют
// гибы: 4,2 мм", the length its bends take.
ChainOutcome DevelopChain(const ChainFields& fields, char32_t separator);

// The blank: the developed length across a width, and its weight weighed as a sheet
// S × width × developed length is weighed. Reads the width, then the density and the count.
struct ChainBlank {
    long double area; // mm²
    long double width;
    Weighing weighing;
};
ChainBlank WeighChainBlank(const ChainOutcome& chain, const NumberReader& width, const NumberReader& density,
                           const NumberReader& count);

} // namespace gibomer
