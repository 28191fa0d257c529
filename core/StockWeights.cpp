#include "StockWeights.h"

#include "Extended.h"

// Every formula runs strictly left to right, one rounded operation per statement, and
// reads each field at the point where its value first enters: a step that overflows
// ends the calculation before any field to its right is read.
namespace gibomer {

namespace {
const Extended Tenth = 0.1L;  // mm → cm, and the first half of g → kg
const Extended Pi = 3.14L;    // the shop's π
const Extended HexFactor = 3.464L; // 2·√3 to three decimals: the hexagon's area is 3.464/4 · S²
} // namespace

// T × 0.1 × W × 0.1 × L × 0.1 × ρ × 0.1 ÷ 100 × N
long double SheetWeight(const NumberReader& thickness, const NumberReader& width,
                        const NumberReader& length, const NumberReader& density,
                        const NumberReader& count)
{
    Extended w = thickness();
    w = w * Tenth;
    w = w * width();
    w = w * Tenth;
    w = w * length();
    w = w * Tenth;
    w = w * density();
    w = w * Tenth;
    w = w / 100;
    w = w * count();
    return w.value();
}

// L × 0.1 × 3.14 × D × 0.1 ÷ 2 × D × 0.1 ÷ 2 × ρ × 0.1 ÷ 100 × N
long double BarWeight(const NumberReader& length, const NumberReader& diameter,
                      const NumberReader& density, const NumberReader& count)
{
    Extended w = length();
    w = w * Tenth;
    w = w * Pi;
    const Extended d = diameter();
    w = w * d;
    w = w * Tenth;
    w = w / 2;
    w = w * d;
    w = w * Tenth;
    w = w / 2;
    w = w * density();
    w = w * Tenth;
    w = w / 100;
    w = w * count();
    return w.value();
}

// S × 3.464 × 0.1 ÷ 2 × S × 0.1 ÷ 2 × L × 0.1 × ρ × 0.1 ÷ 100 × N
long double HexBarWeight(const NumberReader& acrossFlats, const NumberReader& length,
                         const NumberReader& density, const NumberReader& count)
{
    const Extended s = acrossFlats();
    Extended w = s;
    w = w * HexFactor;
    w = w * Tenth;
    w = w / 2;
    w = w * s;
    w = w * Tenth;
    w = w / 2;
    w = w * length();
    w = w * Tenth;
    w = w * density();
    w = w * Tenth;
    w = w / 100;
    w = w * count();
    return w.value();
}

namespace {
// The area of a circle of diameter D mm in cm², as the pipe computes it:
// D × 3.14 × 0.1 ÷ 2 × D × 0.1 ÷ 2.
Extended PipeCircleArea(Extended d)
{
    Extended a = d;
    a = a * Pi;
    a = a * Tenth;
    a = a / 2;
    a = a * d;
    a = a * Tenth;
    a = a / 2;
    return a;
}
} // namespace

// L × 0.1 × (outer circle − inner circle) × ρ ÷ 1000 × N
long double PipeWeight(const NumberReader& length, const NumberReader& outerDiameter,
                       const NumberReader& innerDiameter, const NumberReader& density,
                       const NumberReader& count)
{
    Extended w = length();
    w = w * Tenth;
    const Extended outer = PipeCircleArea(outerDiameter());
    const Extended inner = PipeCircleArea(innerDiameter());
    const Extended ring = outer - inner;
    w = w * ring;
    w = w * density();
    w = w / 1000;
    w = w * count();
    return w.value();
}

} // namespace gibomer
