#include "widgets/DrawingBox.h"

#include "Drawings.h"
#include "platform/VectorDrawing.h"

#include <QEvent>
#include <QPainter>

#include <cmath>

namespace gibomer {

DrawingBox::DrawingBox(QWidget* parent, const char* name, int drawing, const QRect& box, Placement placement)
    : DrawingBox(parent, name, drawingAsset(drawing), box, placement)
{
}

DrawingBox::DrawingBox(QWidget* parent, const char* name, const DrawingAsset& asset, const QRect& box,
                       Placement placement)
    : QWidget(parent),
      asset_(&asset),
      drawing_(asset.number),
      box_(box),
      placement_(placement)
{
    setObjectName(QString::fromLatin1(name));
    // A picture takes no input: clicks go to the sub-page under it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    if (placement_ == Placement::FollowDrawing)
        box_.setSize(DrawingSize());
    if (parent)
        parent->installEventFilter(this);
    Place();
}

QSize DrawingBox::DrawingSize() const
{
    return QSize(asset_->width, asset_->height);
}

QRect DrawingBox::FitInBox(const QSize& drawing, const QRect& box, bool centred)
{
    QSize shown = drawing;
    if (drawing.width() > box.width() || drawing.height() > box.height()) {
        // The side that meets its edge first takes the box's length; the other is scaled
        // with it and rounded down. Integer arithmetic, so that the side that meets its edge
        // is never a pixel short.
        const qint64 w = drawing.width();
        const qint64 h = drawing.height();
        if (w * box.height() >= h * box.width())
            shown = QSize(box.width(), int(h * box.width() / w));
        else
            shown = QSize(int(w * box.height() / h), box.height());
    }
    QPoint at = box.topLeft();
    if (centred) // the drawing never exceeds the box: the offsets are whole and rounded down
        at += QPoint((box.width() - shown.width()) / 2, (box.height() - shown.height()) / 2);
    return QRect(at, shown);
}

QRect DrawingBox::KeepInside(const QRect& rect, const QRect& area)
{
    const qint64 roomW = qint64(area.right()) + 1 - rect.left();
    const qint64 roomH = qint64(area.bottom()) + 1 - rect.top();
    if (rect.isEmpty() || roomW <= 0 || roomH <= 0)
        return rect;
    const qint64 w = rect.width();
    const qint64 h = rect.height();
    if (w <= roomW && h <= roomH)
        return rect;
    // Scale by the smaller of roomW / w and roomH / h.
    if (roomW * h <= roomH * w)
        return QRect(rect.topLeft(), QSize(int(roomW), int(h * roomW / w)));
    return QRect(rect.topLeft(), QSize(int(w * roomH / h), int(roomH)));
}

void DrawingBox::Place()
{
    QRect shown = FitInBox(DrawingSize(), box_, placement_ == Placement::FitCentred);
    if (const QWidget* parent = parentWidget())
        shown = KeepInside(shown, parent->rect());
    if (shown.size() != size())
        picture_ = QPixmap(); // drawn afresh at the new size when next painted
    setGeometry(shown);
}

void DrawingBox::Render(qreal pixelRatio)
{
    const QSize pixels(int(std::ceil(width() * pixelRatio)), int(std::ceil(height() * pixelRatio)));
    QPixmap picture(pixels);
    picture.setDevicePixelRatio(pixelRatio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    PaintVectorDrawing(painter, asset_->resource, QRectF(QPointF(0, 0), QSizeF(size())));
    painter.end();
    picture_ = picture;
}

void DrawingBox::paintEvent(QPaintEvent*)
{
    if (size().isEmpty())
        return;
    const qreal pixelRatio = devicePixelRatioF();
    if (picture_.isNull() || !qFuzzyCompare(picture_.devicePixelRatio(), pixelRatio))
        Render(pixelRatio);
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
}

bool DrawingBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        Place();
    return QWidget::eventFilter(watched, event);
}

} // namespace gibomer
