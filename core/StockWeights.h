#pragma once
// Weights of rolled stock in kilograms from millimetres, g/cm³ and a piece count.
// Inputs come in the order the calculation reads them and are read when first needed.
#include "NumberReader.h"

namespace gibomer {

long double SheetWeight(const NumberReader& thickness, const NumberReader& width,
                        const NumberReader& length, const NumberReader& density,
                        const NumberReader& count);

long double BarWeight(const NumberReader& length, const NumberReader& diameter,
                      const NumberReader& density, const NumberReader& count);

long double HexBarWeight(const NumberReader& acrossFlats, const NumberReader& length,
                         const NumberReader& density, const NumberReader& count);

long double PipeWeight(const NumberReader& length, const NumberReader& outerDiameter,
                       const NumberReader& innerDiameter, const NumberReader& density,
                       const NumberReader& count);

} // namespace gibomer
