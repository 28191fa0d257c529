#include "support/core/BendChainModel.h"

#include "support/core/NeutralLayerModel.h"

#include <cmath>

namespace gibomer::model {

namespace {

constexpr long double Pi = 3.141592653589793238462643383279502884L;

struct Point {
    long double x, y;
};

Point operator+(Point a, Point b)
{
    return {a.x + b.x, a.y + b.y};
}
Point operator-(Point a, Point b)
{
    return {a.x - b.x, a.y - b.y};
}
Point operator*(long double f, Point a)
{
    return {f * a.x, f * a.y};
}
long double Dot(Point a, Point b)
{
    return a.x * b.x + a.y * b.y;
}
long double Cross(Point a, Point b)
{
    return a.x * b.y - a.y * b.x;
}

Point Direction(long double radians)
{
    return {std::cos(radians), std::sin(radians)};
}
// The left of a direction.
Point LeftOf(Point d)
{
    return {-d.y, d.x};
}

// Where the line through p along d meets the line through q along e.
Point Meet(Point p, Point d, Point q, Point e)
{
    const long double t = Cross(q - p, e) / Cross(d, e);
    return p + t * d;
}

// One flange as traced: where its flat part starts and ends on its left face, and its way.
struct TracedFlange {
    Point start, end, way;
};

// The left face traced along the chain from the first free end at the origin, running along x.
std::vector<TracedFlange> Trace(const ModelPart& part)
{
    std::vector<TracedFlange> flanges;
    long double heading = 0;
    Point at{0, 0};
    for (std::size_t i = 0; i < part.flat.size(); ++i) {
        const Point way = Direction(heading);
        const Point end = at + part.flat[i] * way;
        flanges.push_back({at, end, way});
        if (i == part.bends.size())
            break;
        const ModelBend& bend = part.bends[i];
        // The left face is the inner face of a left bend, the outer face of a right one.
        const long double radius = bend.left ? bend.r : bend.r + part.s;
        const long double turn = bend.turned * Pi / 180;
        const long double next = bend.left ? heading + turn : heading - turn;
        const Point towardsCentre = bend.left ? LeftOf(way) : -1 * LeftOf(way);
        const Point centre = end + radius * towardsCentre;
        const Point nextTowardsCentre = bend.left ? LeftOf(Direction(next)) : -1 * LeftOf(Direction(next));
        at = centre - radius * nextTowardsCentre;
        heading = next;
    }
    return flanges;
}

} // namespace

std::vector<long double> MeasureFlanges(const ModelPart& part, Dimensioning dimensioning)
{
    if (dimensioning == Dimensioning::FlatParts)
        return part.flat;
    const std::vector<TracedFlange> traced = Trace(part);
    // The point each dimension of flange i runs between, along its way.
    const auto face = [&](std::size_t i, bool leftFace) {
        return leftFace ? traced[i].start : traced[i].start - part.s * LeftOf(traced[i].way);
    };
    std::vector<long double> lengths;
    for (std::size_t i = 0; i < traced.size(); ++i) {
        long double from = Dot(traced[i].start, traced[i].way);
        long double to = Dot(traced[i].end, traced[i].way);
        const auto sharp = [&](std::size_t bend) {
            // The inner face of a bend is on its turning side.
            const bool inner = dimensioning == Dimensioning::InnerFaces;
            const bool leftFace = part.bends[bend].left == inner;
            return Meet(face(bend, leftFace), traced[bend].way, face(bend + 1, leftFace), traced[bend + 1].way);
        };
        if (i > 0)
            from = Dot(sharp(i - 1), traced[i].way);
        if (i < part.bends.size())
            to = Dot(sharp(i), traced[i].way);
        lengths.push_back(to - from);
    }
    return lengths;
}

std::vector<long double> ModelArcs(const ModelPart& part)
{
    std::vector<long double> arcs;
    for (const ModelBend& bend : part.bends) {
        long double rightAngle = 0;
        if (bend.typedK) {
            rightAngle = (bend.k * part.s + bend.r) * (Pi / 2);
        } else {
            const double ratio = static_cast<double>(static_cast<long double>(bend.r) / part.s);
            const double k = CandidateFactors(ratio).front();
            rightAngle = static_cast<double>((part.s * static_cast<long double>(k) + bend.r) * 1.57L);
        }
        arcs.push_back(rightAngle * bend.turned / 90);
    }
    return arcs;
}

long double ModelDevelopedLength(const ModelPart& part)
{
    long double length = 0;
    for (const long double flat : part.flat)
        length += flat;
    for (const long double arc : ModelArcs(part))
        length += arc;
    return length;
}

std::vector<long double> ModelMarks(const ModelPart& part)
{
    const std::vector<long double> arcs = ModelArcs(part);
    std::vector<long double> marks;
    long double before = 0;
    for (std::size_t i = 0; i < arcs.size(); ++i) {
        marks.push_back(before + part.flat[i] + arcs[i] / 2);
        before += part.flat[i] + arcs[i];
    }
    return marks;
}

} // namespace gibomer::model
