#pragma once
// How a result was reached, in words, for the result caption's tooltip and its accessible
// description: for a bend, R/S, the row of the neutral-layer table it fell in and the K
// taken; for a development, also how many bends its length counts and the arc of each, and
// the straight parts (named as on the drawing) and arcs it adds up to its length; for a weight, the density used (and whose it is) and the weight of one piece; for a profile,
// also its size, its section's area and the mass of one metre. Built only from
// what the calculation returned, with every number written as results are written.
#include "BendAllowance.h"
#include "FlatPatterns.h"
#include "ProfileSections.h"
#include "StockWeights.h"

#include <QString>

class QWidget;

namespace gibomer {

QString ArcExplanation(const BendOutcome& bend, char32_t separator);
QString DevelopmentExplanation(const DevelopmentOutcome& development, char32_t separator);
// densityText: the density field's text as the calculation read it.
QString WeightExplanation(const Weighing& weighing, const QString& densityText, char32_t separator);
// A profile's weight: the size (what it is and where it comes from), the section's area, the
// density, the mass of one metre (beside the standard's, where the size has one) and of one
// piece. tabulatedMass: the standard's mass of one metre in steel as its table writes it, or
// empty for sides typed in.
QString ProfileWeightExplanation(const ProfileWeighing& weighing, const QString& size, const QString& tabulatedMass,
                                 const QString& densityText, char32_t separator);
// The length a weight of profile makes: the size, the area, the density, the mass of one metre.
QString ProfileLengthExplanation(const ProfileLength& length, const QString& size, const QString& densityText,
                                 char32_t separator);

} // namespace gibomer
