#pragma once
// A TrueType font with every glyph's strokes made heavier in the outlines themselves.
#include <QByteArray>
#include <QByteArrayView>

namespace gibomer {

// The font with each glyph's strokes thickened by the given share of the em: as much on
// either side across, upwards only from the baseline, at unchanged advance widths. Glyphs
// drawn from their outlines lose their hinting instructions, and the font its embedded bitmaps
// (they would draw the strokes at their old weight). Empty when the font cannot be read.
QByteArray WithThickenedOutlines(QByteArrayView font, double shareOfEm);

// How much the font engine thickens the strokes when it emboldens a face, as a share of the
// em: outlines thickened by it look as the engine draws them at one pixel per pixel.
inline constexpr double EngineStrokeGain = 1.0 / 24;

} // namespace gibomer
