#pragma once
// Weights of rolled stock in kilograms from millimetres, g/cm³ and a piece count.
// Inputs come in the order the calculation reads them and are read when first needed.
#include "NumberReader.h"

namespace gibomer {

// A weight with the values it was reached by, as the calculation read and computed them.
struct Weighing {
    long double weight;   // kg, all pieces
    long double density;  // g/cm³, as read from the density field
    long double onePiece; // kg, the weight before the count multiplies it
    long double count;    // as read from the count field
};

Weighing WeighSheet(const NumberReader& thickness, const NumberReader& width, const NumberReader& length,
                    const NumberReader& density, const NumberReader& count);
Weighing WeighBar(const NumberReader& length, const NumberReader& diameter, const NumberReader& density,
                  const NumberReader& count);
Weighing WeighHexBar(const NumberReader& acrossFlats, const NumberReader& length, const NumberReader& density,
                     const NumberReader& count);
Weighing WeighPipe(const NumberReader& length, const NumberReader& outerDiameter, const NumberReader& innerDiameter,
                   const NumberReader& density, const NumberReader& count);

// The weights alone.
long double SheetWeight(const NumberReader& thickness, const NumberReader& width, const NumberReader& length,
                        const NumberReader& density, const NumberReader& count);

long double BarWeight(const NumberReader& length, const NumberReader& diameter, const NumberReader& density,
                      const NumberReader& count);

long double HexBarWeight(const NumberReader& acrossFlats, const NumberReader& length, const NumberReader& density,
                         const NumberReader& count);

long double PipeWeight(const NumberReader& length, const NumberReader& outerDiameter, const NumberReader& innerDiameter,
                       const NumberReader& density, const NumberReader& count);

} // namespace gibomer
