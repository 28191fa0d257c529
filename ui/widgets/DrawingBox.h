#pragma once
// A picture box that shows one of the part drawings. The drawing is vector art: it is drawn
// at exactly the size it is shown at, for the screen's pixel density, the first time the box
// is painted (a sub-page that is never opened never draws its picture).
//
// Where the drawing goes inside its box:
// - fit to box: a drawing larger than the box in either direction is scaled down, keeping
//   its proportions, to the largest size that fits (each side rounded down to whole
//   pixels); one that fits is shown at its own size; it is never scaled up;
// - centred: the drawing is centred in the box (offsets rounded down), otherwise it sits at
//   the box's top-left corner;
// - box follows drawing: the box takes the drawing's own size.
//
// A box may stand partly outside its sub-page at the left or top: that margin of the
// drawing is simply not seen. A drawing that would reach past the sub-page's right or
// bottom edge is scaled down further about its top-left corner, keeping its proportions,
// until it ends at that edge, so that the whole dimensioned part with every letter stays in
// sight. The widget itself covers just the drawing as shown.
#include <QPixmap>
#include <QRect>
#include <QWidget>

namespace gibomer {

struct DrawingAsset;

class DrawingBox : public QWidget {
    Q_OBJECT
public:
    enum class Placement {
        FitCentred,    // fit to box, centred
        FitTopLeft,    // fit to box, at the top-left corner
        FollowDrawing, // the box takes the drawing's size
    };

    // Drawing `drawing` (1..9) in the box at `box`, relative to the parent.
    DrawingBox(QWidget* parent, const char* name, int drawing, const QRect& box, Placement placement);
    // Any drawing of the resource, such as a section drawing of the profile page.
    DrawingBox(QWidget* parent, const char* name, const DrawingAsset& asset, const QRect& box, Placement placement);

    int Drawing() const { return drawing_; }
    // The drawing's own size.
    QSize DrawingSize() const;
    // Where the drawing stands, in the parent's coordinates.
    QRect ShownRect() const { return geometry(); }
    // Whether the drawing has been drawn yet, and the picture drawn (in device pixels).
    bool Rendered() const { return !picture_.isNull(); }
    const QPixmap& Picture() const { return picture_; }

    // The rules above for a drawing of the given size in a box.
    static QRect FitInBox(const QSize& drawing, const QRect& box, bool centred);
    // The rectangle scaled down about its top-left corner, keeping its proportions (the
    // other side rounded down), so that it ends at the right and bottom edges of `area` at
    // the latest.
    static QRect KeepInside(const QRect& rect, const QRect& area);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Place();
    void Render(qreal pixelRatio);

    const DrawingAsset* asset_;
    int drawing_;
    QRect box_;
    Placement placement_;
    QPixmap picture_;
};

} // namespace gibomer
