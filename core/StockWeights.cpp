#include "StockWeights.h"

#include "Extended.h"

// Every formula runs strictly left to right, one rounded operation per statement, and
// reads each field at the point where its value first enters: a step that overflows
// ends the calculation before any field to its right is read.
namespace gibomer {

namespace {
const Extended Tenth = 0.1L;       // mm → cm, and the first half of g → kg
const Extended Pi = 3.14L;         // the shop's π
const Extended HexFactor = 3.464L; // 2·√3 to three decimals: the hexagon's area is 3.464/4 · S²

// × N, the count read last, on the weight of one piece in kg.
Weighing TimesCount(Extended onePiece, long double density, const NumberReader& count)
{
    const long double n = count();
    const Extended all = onePiece * n;
    return {all.value(), density, onePiece.value(), n};
}

// × ρ × 0.1 ÷ 100 × N on a volume in cm³: grams, then kilograms, then every piece.
Weighing WeighVolume(Extended w, const NumberReader& density, const NumberReader& count)
{
    const long double rho = density();
    w = w * rho;
    w = w * Tenth;
    w = w / 100;
    return TimesCount(w, rho, count);
}
} // namespace

// T × 0.1 × W × 0.1 × L × 0.1 × ρ × 0.1 ÷ 100 × N
Weighing WeighSheet(const NumberReader& thickness, const NumberReader& width, const NumberReader& length,
                    const NumberReader& density, const NumberReader& count)
{
    Extended w = thickness();
    w = w * Tenth;
    w = w * width();
    w = w * Tenth;
    w = w * length();
    w = w * Tenth;
    return WeighVolume(w, density, count);
}

// L × 0.1 × 3.14 × D × 0.1 ÷ 2 × D × 0.1 ÷ 2 × ρ × 0.1 ÷ 100 × N
Weighing WeighBar(const NumberReader& length, const NumberReader& diameter, const NumberReader& density,
                  const NumberReader& count)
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
    return WeighVolume(w, density, count);
}

// S × 3.464 × 0.1 ÷ 2 × S × 0.1 ÷ 2 × L × 0.1 × ρ × 0.1 ÷ 100 × N
Weighing WeighHexBar(const NumberReader& acrossFlats, const NumberReader& length, const NumberReader& density,
                     const NumberReader& count)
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
    return WeighVolume(w, density, count);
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
Weighing WeighPipe(const NumberReader& length, const NumberReader& outerDiameter, const NumberReader& innerDiameter,
                   const NumberReader& density, const NumberReader& count)
{
    Extended w = length();
    w = w * Tenth;
    const Extended outer = PipeCircleArea(outerDiameter());
    const Extended inner = PipeCircleArea(innerDiameter());
    const Extended ring = outer - inner;
    w = w * ring;
    const long double rho = density();
    w = w * rho;
    w = w / 1000;
    return TimesCount(w, rho, count);
}

long double SheetWeight(const NumberReader& thickness, const NumberReader& width, const NumberReader& length,
                        const NumberReader& density, const NumberReader& count)
{
    return WeighSheet(thickness, width, length, density, count).weight;
}

long double BarWeight(const NumberReader& length, const NumberReader& diameter, const NumberReader& density,
                      const NumberReader& count)
{
    return WeighBar(length, diameter, density, count).weight;
}

long double HexBarWeight(const NumberReader& acrossFlats, const NumberReader& length, const NumberReader& density,
                         const NumberReader& count)
{
    return WeighHexBar(acrossFlats, length, density, count).weight;
}

long double PipeWeight(const NumberReader& length, const NumberReader& outerDiameter, const NumberReader& innerDiameter,
                       const NumberReader& density, const NumberReader& count)
{
    return WeighPipe(length, outerDiameter, innerDiameter, density, count).weight;
}

} // namespace gibomer
