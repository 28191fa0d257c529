#pragma once
// A blank bent back into a part, in the plane, by construction and apart from the core's
// formulas: the strip's faces followed as points and directions, straight parts taken at
// their full length, each 90° bend turning the strip about its centre and taking
// (R + K × S) × 1.57 of the blank, the length of its arc on the neutral layer. Where the
// bend marks go is found the way a shop sets its gauge: so that the dimensions chosen to
// set them come out; the blank's length then decides the rest. The part is measured back
// from the faces of its straight parts.
#include <functional>
#include <vector>

namespace gibomer::bender {

struct Point {
    long double x = 0, y = 0;
};

// A direction along an axis: (1, 0) to the right, (0, 1) upward.
struct Direction {
    int dx = 1, dy = 0;
};

// Which way the strip turns at a bend, as seen travelling along it.
enum class Turn { Left, Right };

// Inner radius, thickness and neutral-layer factor of every bend of a part.
struct Bending {
    long double r = 0, s = 0, k = 0;
};

// The blank one 90° bend takes: its arc on the neutral layer, with the shop's quarter turn.
long double BlankOfOneBend(const Bending& bending);

// A straight part of the bent strip: where it starts and ends on its left face (left as seen
// travelling along it), its direction, and the extent of the rectangle of its two faces.
struct StraightPart {
    Point start, end;
    Direction direction;
    long double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
};

struct BentPart {
    std::vector<StraightPart> straights; // in the order of the strip
};

// The strip bent from its start at the origin, heading `first`: straight part 0, then turn
// 0, straight part 1, … (one straight part more than turns). Straight parts of negative
// length run backwards, so that everything measured is affine in the lengths.
BentPart BendStrip(const Bending& bending, Direction first, const std::vector<Turn>& turns,
                   const std::vector<long double>& straights);

// How a part is bent and measured: its turns, the dimensions its drawing names as read off
// the bent part, and which of them the bend marks are set by (as many as there are turns).
struct PartPlan {
    Direction first;
    std::vector<Turn> turns;
    std::function<std::vector<long double>(const BentPart&)> measure;
    std::vector<bool> setsMarks;
};

// Bends a blank of the given length by the plan: the straight parts are the lengths that
// make the marking dimensions their drawn values (targets, one per measured dimension; the
// others are not looked at) and add up, with the bends, to the blank.
BentPart BendBlank(const Bending& bending, const PartPlan& plan, const std::vector<long double>& targets,
                   long double blank);

} // namespace gibomer::bender
