#include "PathRecorder.h"

#include <QPainterPath>

#include <climits>

namespace gibomer {

namespace {

// Passes every state and primitive on to a painter on the picture. An engine of its own kind
// (not one of the toolkit's extended engines) is handed text as its glyphs' outlines, filled
// as paths through drawPath: the picture names no font.
class ForwardingEngine : public QPaintEngine {
public:
    explicit ForwardingEngine(QPainter& out) : QPaintEngine(AllFeatures), out_(out) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }

    void updateState(const QPaintEngineState& changed) override
    {
        const DirtyFlags dirty = changed.state();
        if (dirty & DirtyPen)
            out_.setPen(changed.pen());
        if (dirty & DirtyBrush)
            out_.setBrush(changed.brush());
        if (dirty & DirtyBrushOrigin)
            out_.setBrushOrigin(changed.brushOrigin());
        if (dirty & DirtyBackground)
            out_.setBackground(changed.backgroundBrush());
        if (dirty & DirtyBackgroundMode)
            out_.setBackgroundMode(changed.backgroundMode());
        if (dirty & DirtyTransform)
            out_.setTransform(changed.transform());
        if (dirty & DirtyHints)
            out_.setRenderHints(changed.renderHints(), true);
        if (dirty & DirtyCompositionMode)
            out_.setCompositionMode(changed.compositionMode());
        if (dirty & DirtyOpacity)
            out_.setOpacity(changed.opacity());
        if (dirty & DirtyClipEnabled)
            out_.setClipping(changed.isClipEnabled());
        if (dirty & DirtyClipRegion)
            out_.setClipRegion(changed.clipRegion(), changed.clipOperation());
        if (dirty & DirtyClipPath)
            out_.setClipPath(changed.clipPath(), changed.clipOperation());
    }

    void drawPath(const QPainterPath& path) override { out_.drawPath(path); }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        if (mode == PolylineMode)
            out_.drawPolyline(points, count);
        else
            out_.drawPolygon(points, count, mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
    }
    void drawPolygon(const QPoint* points, int count, PolygonDrawMode mode) override
    {
        QPolygonF polygon;
        for (int i = 0; i < count; ++i)
            polygon << QPointF(points[i]);
        drawPolygon(polygon.constData(), count, mode);
    }
    void drawPixmap(const QRectF& target, const QPixmap& pixmap, const QRectF& source) override
    {
        out_.drawPixmap(target, pixmap, source);
    }
    void drawImage(const QRectF& target, const QImage& image, const QRectF& source,
                   Qt::ImageConversionFlags flags) override
    {
        out_.drawImage(target, image, source, flags);
    }

private:
    QPainter& out_;
};

} // namespace

PathRecorder::PathRecorder(QSize size) : size_(size)
{
    out_.begin(&picture_);
    engine_ = std::make_unique<ForwardingEngine>(out_);
}

PathRecorder::~PathRecorder() = default;

QPaintEngine* PathRecorder::paintEngine() const
{
    return engine_.get();
}

QPicture PathRecorder::Finish()
{
    out_.end();
    picture_.setBoundingRect(QRect(QPoint(0, 0), size_));
    return picture_;
}

int PathRecorder::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return size_.width();
    case PdmHeight:
        return size_.height();
    case PdmWidthMM:
        return qRound(size_.width() * 25.4 / 96);
    case PdmHeightMM:
        return qRound(size_.height() * 25.4 / 96);
    case PdmNumColors:
        return INT_MAX;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return 96;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return int(devicePixelRatioFScale());
    }
    return 0;
}

} // namespace gibomer
