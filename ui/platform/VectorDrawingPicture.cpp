#include "platform/VectorDrawing.h"

#include <QPainter>
#include <QPicture>
#include <QString>

namespace gibomer {

bool PaintVectorDrawing(QPainter& painter, const char* resource, const QRectF& target)
{
    QPicture picture;
    if (!picture.load(QString::fromLatin1(resource)) || picture.boundingRect().isEmpty())
        return false;
    // The picture's bounds are the drawing's own size: scaled onto the target as the SVG's
    // view box would be, every shape drawn afresh at the device's resolution.
    const QRect bounds = picture.boundingRect();
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(target.width() / bounds.width(), target.height() / bounds.height());
    painter.drawPicture(-bounds.topLeft(), picture);
    painter.restore();
    return true;
}

} // namespace gibomer
