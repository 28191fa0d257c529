#pragma once
// Paints one of the program's vector drawings (assets/Drawings.h) into a rectangle, at
// whatever scale the painter's device has: crisp at every pixel ratio. Where the program is
// built with Qt Svg the SVG itself is rendered; elsewhere (Windows) the picture recorded from
// it at build time, with its texts as outlines, is replayed. Returns false when the resource
// cannot be read.
#include <QRectF>

class QPainter;

namespace gibomer {

bool PaintVectorDrawing(QPainter& painter, const char* resource, const QRectF& target);

} // namespace gibomer
