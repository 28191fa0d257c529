#pragma once
// A bent part built in the plane, to check the chain's development from the outside: the part
// is given as it comes off the brake (each flange's flat part, each bend's angle turned
// through, side, inner radius and K), its faces are traced with the C library's trigonometry,
// and the dimensions a drawing would give are measured from that picture: to the meeting
// points of the outer faces, of the inner faces, or the flat parts themselves. The arcs come
// from the model's own neutral-layer table. Shares no code with the core's chain.
#include <cstddef>
#include <vector>

namespace gibomer::model {

struct ModelBend {
    long double turned; // degrees, 0 < turned ≤ 180
    bool left;          // turns the next flange to the left of the way the chain runs
    double r;           // inner radius
    bool typedK;
    double k; // the typed K, when typedK
};

struct ModelPart {
    double s;
    std::vector<long double> flat; // each flange's flat part, one more than bends
    std::vector<ModelBend> bends;
};

enum class Dimensioning { OuterFaces, InnerFaces, FlatParts };

// Each flange's length as a drawing dimensions it: along the flange, between its free end or
// the meeting point of its faces' lines with the neighbour's.
std::vector<long double> MeasureFlanges(const ModelPart& part, Dimensioning dimensioning);

// Each bend's arc: the bend step's right-angle arc × φ / 90 from the model's table by R/S
// (the lower row's K in a gap), or (K × S + R) × π/2 × φ / 90 for a typed K.
std::vector<long double> ModelArcs(const ModelPart& part);

// The flat parts and the arcs added up, and each bend line's distance from the first edge.
long double ModelDevelopedLength(const ModelPart& part);
std::vector<long double> ModelMarks(const ModelPart& part);

} // namespace gibomer::model
