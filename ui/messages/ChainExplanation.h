#pragma once
// The page "Гибка"'s results in words: what the lengths and angles meant, each flange's length
// and straight part, each bend's angle, side, R, R/S, the table's row (or the K typed), K and
// arc, and where its line is marked; the developed length, the blank and its weight. The same
// text explains the result on demand and is what "Копировать" copies. Every number is written
// as results are written.
#include "BendChain.h"

#include <QString>

namespace gibomer {

// densityText: the density field's text as the calculation read it.
QString ChainExplanation(const ChainOutcome& chain, const ChainBlank& blank, const QString& densityText,
                         char32_t separator);

// The bend lines' distances from the first edge, one after another: "48,23097; 96,1 мм".
QString ChainMarks(const ChainOutcome& chain, char32_t separator);

// The two settings in words: "наружные размеры, угол между полками".
QString ChainSettings(LengthMeaning lengths, AngleMeaning angles);

} // namespace gibomer
