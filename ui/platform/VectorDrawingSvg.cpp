#include "platform/VectorDrawing.h"

#include <QString>
#include <QSvgRenderer>

namespace gibomer {

bool PaintVectorDrawing(QPainter& painter, const char* resource, const QRectF& target)
{
    QSvgRenderer renderer(QString::fromLatin1(resource));
    if (!renderer.isValid())
        return false;
    renderer.render(&painter, target);
    return true;
}

} // namespace gibomer
