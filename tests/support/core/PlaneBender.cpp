#include "support/core/PlaneBender.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <stdexcept>
#include <utility>

namespace gibomer::bender {

namespace {

// The shop's quarter turn, as the extended value nearest to 1.57.
const long double QuarterTurn = std::strtold("1.57", nullptr);

Point Along(Point p, Direction d, long double distance)
{
    return {p.x + d.dx * distance, p.y + d.dy * distance};
}

// The direction a quarter turn to the left.
Direction LeftOf(Direction d)
{
    return {-d.dy, d.dx};
}

Direction Reversed(Direction d)
{
    return {-d.dx, -d.dy};
}

// The rectangle of a straight part from `start` (on its left face) for `length` along `d`.
StraightPart Straight(Point start, Direction d, long double length, long double thickness)
{
    StraightPart part;
    part.start = start;
    part.end = Along(start, d, length);
    part.direction = d;
    const Point rightStart = Along(start, Reversed(LeftOf(d)), thickness);
    // Along its axis the part runs from start to end, whatever the sign of its length;
    // across it, from one face to the other.
    auto span = [](long double from, long double to, long double otherFrom, int along) {
        if (along > 0)
            return std::pair{from, to};
        if (along < 0)
            return std::pair{to, from};
        return std::pair{std::min(from, otherFrom), std::max(from, otherFrom)};
    };
    std::tie(part.xMin, part.xMax) = span(start.x, part.end.x, rightStart.x, d.dx);
    std::tie(part.yMin, part.yMax) = span(start.y, part.end.y, rightStart.y, d.dy);
    return part;
}

// Solves a x = b by elimination with the largest pivot.
std::vector<long double> Solve(std::vector<std::vector<long double>> a, std::vector<long double> b)
{
    const std::size_t n = b.size();
    for (std::size_t column = 0; column < n; ++column) {
        std::size_t pivot = column;
        for (std::size_t row = column + 1; row < n; ++row)
            if (std::fabs(a[row][column]) > std::fabs(a[pivot][column]))
                pivot = row;
        if (a[pivot][column] == 0)
            throw std::logic_error("the marking dimensions do not fix the bend marks");
        std::swap(a[pivot], a[column]);
        std::swap(b[pivot], b[column]);
        for (std::size_t row = column + 1; row < n; ++row) {
            const long double factor = a[row][column] / a[column][column];
            for (std::size_t c = column; c < n; ++c)
                a[row][c] -= factor * a[column][c];
            b[row] -= factor * b[column];
        }
    }
    std::vector<long double> x(n);
    for (std::size_t row = n; row-- > 0;) {
        long double sum = b[row];
        for (std::size_t c = row + 1; c < n; ++c)
            sum -= a[row][c] * x[c];
        x[row] = sum / a[row][row];
    }
    return x;
}

} // namespace

long double BlankOfOneBend(const Bending& bending)
{
    return (bending.r + bending.k * bending.s) * QuarterTurn;
}

BentPart BendStrip(const Bending& bending, Direction first, const std::vector<Turn>& turns,
                   const std::vector<long double>& straights)
{
    if (straights.size() != turns.size() + 1)
        throw std::logic_error("a bent strip has one straight part more than bends");
    BentPart part;
    Point at; // on the left face
    Direction d = first;
    for (std::size_t i = 0; i < straights.size(); ++i) {
        part.straights.push_back(Straight(at, d, straights[i], bending.s));
        at = part.straights.back().end;
        if (i == turns.size())
            break;
        const Direction left = LeftOf(d);
        if (turns[i] == Turn::Left) {
            // The left face is the inner one: the centre lies R to the left of it, and the
            // face comes out of the quarter circle R further on, heading left.
            at = Along(Along(at, left, bending.r), d, bending.r);
            d = left;
        } else {
            // The right face is the inner one: the centre lies R + S to the right of the left
            // face, which comes out R + S further on, heading right.
            const long double outer = bending.r + bending.s;
            at = Along(Along(at, Reversed(left), outer), d, outer);
            d = Reversed(left);
        }
    }
    return part;
}

BentPart BendBlank(const Bending& bending, const PartPlan& plan, const std::vector<long double>& targets,
                   long double blank)
{
    const std::size_t count = plan.turns.size() + 1;
    // Everything measured is affine in the straight parts' lengths: read it off the part bent
    // with no straight part and with each alone one millimetre long.
    const std::vector<long double> zero(count, 0);
    const std::vector<long double> base = plan.measure(BendStrip(bending, plan.first, plan.turns, zero));
    if (base.size() != plan.setsMarks.size() || targets.size() != base.size())
        throw std::logic_error("a plan measures each dimension once, and each has a target");
    std::vector<std::vector<long double>> columns;
    for (std::size_t j = 0; j < count; ++j) {
        std::vector<long double> unit = zero;
        unit[j] = 1;
        std::vector<long double> measured = plan.measure(BendStrip(bending, plan.first, plan.turns, unit));
        for (std::size_t i = 0; i < measured.size(); ++i)
            measured[i] -= base[i];
        columns.push_back(std::move(measured));
    }
    std::vector<std::vector<long double>> a;
    std::vector<long double> b;
    for (std::size_t i = 0; i < base.size(); ++i) {
        if (!plan.setsMarks[i])
            continue;
        std::vector<long double> row;
        for (std::size_t j = 0; j < count; ++j)
            row.push_back(columns[j][i]);
        a.push_back(std::move(row));
        b.push_back(targets[i] - base[i]);
    }
    if (a.size() != plan.turns.size())
        throw std::logic_error("the bend marks are set by as many dimensions as there are bends");
    // The blank: its straight parts and its bends.
    a.emplace_back(count, 1.0L);
    b.push_back(blank - static_cast<long double>(plan.turns.size()) * BlankOfOneBend(bending));
    return BendStrip(bending, plan.first, plan.turns, Solve(std::move(a), std::move(b)));
}

} // namespace gibomer::bender
