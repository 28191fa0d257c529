#include "pages/ChainDrawing.h"

#include "look/Fonts.h"
#include "look/Red.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace gibomer {

namespace {

const QColor Background(197, 194, 197); // the development page's drawings' grey
const QColor Sheet(0, 0, 200);
constexpr int Margin = 22;
constexpr int SettingsHeight = 28;

QPointF Way(double heading)
{
    return {std::cos(heading), std::sin(heading)};
}
// sqrt(x² + y²): hypot would tie the program to a newer C library, for no precision a drawing needs.
double Length(double x, double y)
{
    return std::sqrt(x * x + y * y);
}

QPointF LeftOf(QPointF way)
{
    return {-way.y(), way.x()};
}

// The part's faces in millimetres, the first flange starting at the origin and running along
// x, y upwards: each flange's flat part on both faces, each bend's arcs between them.
struct TracedPart {
    struct Flange {
        QPointF leftStart, leftEnd, rightStart, rightEnd;
        QPointF way;
        bool tooShort;
    };
    struct Bend {
        QPointF centre;
        double leftRadius, rightRadius;
        double fromHeading, toHeading; // of the flange before and after, radians
        bool left;
    };
    std::vector<Flange> flanges;
    std::vector<Bend> bends;
};

TracedPart Trace(const ChainOutcome& chain)
{
    TracedPart part;
    double heading = 0;
    QPointF at(0, 0);
    const double s = chain.s;
    for (std::size_t i = 0; i < chain.flanges.size(); ++i) {
        const QPointF way = Way(heading);
        const double flat = std::max(0.0, double(chain.flanges[i].straight));
        const QPointF end = at + flat * way;
        const QPointF toRight = -s * LeftOf(way);
        part.flanges.push_back({at, end, at + toRight, end + toRight, way, chain.flanges[i].straight < 0});
        if (i == chain.bends.size())
            break;
        const ChainBend& bend = chain.bends[i];
        const bool left = bend.side == BendSide::Left;
        const double r = bend.r;
        // The left face is the inner face of a bend to the left, the outer face of one to the right.
        const double leftRadius = left ? r : r + s;
        const double turn = double(bend.turned) * std::numbers::pi / 180;
        const double next = left ? heading + turn : heading - turn;
        const QPointF towardsCentre = left ? LeftOf(way) : -LeftOf(way);
        const QPointF centre = end + leftRadius * towardsCentre;
        part.bends.push_back({centre, leftRadius, left ? r + s : r, heading, next, left});
        const QPointF nextTowardsCentre = left ? LeftOf(Way(next)) : -LeftOf(Way(next));
        at = centre - leftRadius * nextTowardsCentre;
        heading = next;
    }
    return part;
}

// A face's arc around a bend's centre, from the heading before to the heading after.
void ArcTo(QPainterPath& path, QPointF centre, double radius, double fromHeading, double toHeading, bool left)
{
    // The point on the arc lies opposite the centre's direction from the face.
    const auto point = [&](double heading) {
        const QPointF towardsCentre = left ? LeftOf(Way(heading)) : -LeftOf(Way(heading));
        return centre - radius * towardsCentre;
    };
    constexpr int Steps = 24;
    for (int step = 1; step <= Steps; ++step)
        path.lineTo(point(fromHeading + (toHeading - fromHeading) * step / Steps));
}

} // namespace

ChainDrawing::ChainDrawing(QWidget* parent, const QRect& place) : QWidget(parent)
{
    setObjectName(QStringLiteral("partDrawing"));
    setGeometry(place);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QColor ChainDrawing::SheetColour()
{
    return Sheet;
}

QColor ChainDrawing::ShortColour()
{
    return Red;
}

void ChainDrawing::Show(ChainPicture picture)
{
    picture_ = std::move(picture);
    update();
}

void ChainDrawing::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Background);
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    QFont font = WindowFont();
    painter.setFont(font);
    const QRect settingsBox(4, height() - SettingsHeight - 2, width() - 8, SettingsHeight);
    painter.drawText(settingsBox, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, picture_.settings);
    if (!picture_.drawable) {
        painter.drawText(rect().adjusted(8, 8, -8, -SettingsHeight - 8), Qt::AlignCenter | Qt::TextWordWrap,
                         picture_.note);
        return;
    }
    const TracedPart part = Trace(picture_.chain);

    // The outline of each flange and each bend on both faces, in millimetres.
    QPainterPath left, right;
    std::vector<QPainterPath> shortFlanges;
    left.moveTo(part.flanges.front().leftStart);
    right.moveTo(part.flanges.front().rightStart);
    for (std::size_t i = 0; i < part.flanges.size(); ++i) {
        const auto& flange = part.flanges[i];
        left.lineTo(flange.leftEnd);
        right.lineTo(flange.rightEnd);
        if (flange.tooShort) {
            QPainterPath mark;
            mark.moveTo(flange.leftStart);
            mark.lineTo(flange.leftEnd);
            mark.lineTo(flange.rightEnd);
            mark.lineTo(flange.rightStart);
            mark.closeSubpath();
            shortFlanges.push_back(mark);
        }
        if (i < part.bends.size()) {
            const auto& bend = part.bends[i];
            ArcTo(left, bend.centre, bend.leftRadius, bend.fromHeading, bend.toHeading, bend.left);
            ArcTo(right, bend.centre, bend.rightRadius, bend.fromHeading, bend.toHeading, bend.left);
        }
    }

    // To scale: the part fits the box above the settings, y upwards, centred.
    QRectF bounds = left.boundingRect().united(right.boundingRect());
    const QRectF box(Margin, Margin, width() - 2 * Margin, height() - 2 * Margin - SettingsHeight);
    const double extent = std::max({bounds.width(), bounds.height(), 1e-9});
    const double scale = std::min(box.width() / std::max(bounds.width(), extent * 1e-3),
                                  box.height() / std::max(bounds.height(), extent * 1e-3));
    QTransform toBox;
    toBox.translate(box.center().x(), box.center().y());
    toBox.scale(scale, -scale);
    toBox.translate(-bounds.center().x(), -bounds.center().y());

    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Sheet, 1));
    painter.drawPath(toBox.map(left));
    painter.drawPath(toBox.map(right));
    // The free ends.
    painter.drawLine(toBox.map(part.flanges.front().leftStart), toBox.map(part.flanges.front().rightStart));
    painter.drawLine(toBox.map(part.flanges.back().leftEnd), toBox.map(part.flanges.back().rightEnd));
    // A flange too short has no flat part to draw: it is filled red, and ringed so that it is
    // seen at any size.
    for (const QPainterPath& mark : shortFlanges) {
        painter.setPen(QPen(ShortColour(), 3));
        painter.setBrush(ShortColour());
        const QPainterPath onScreen = toBox.map(mark);
        painter.drawPath(onScreen);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(ShortColour(), 2));
        painter.drawEllipse(onScreen.boundingRect().center(), 9.0, 9.0);
    }
    painter.setBrush(Qt::NoBrush);

    // The lengths beside each flange, outside its left face; the angles inside each bend.
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QFontMetrics metrics(font);
    // A label goes where it is asked to stand or, where an earlier label stands there, a
    // little further in its own direction, until it is free; a part too crowded for it goes
    // without it (the rows hold every number).
    std::vector<QRect> taken;
    const auto label = [&](QPointF at, QPointF away, const QString& text, const QColor& colour) {
        const QRect textBox = metrics.boundingRect(text).adjusted(-1, 0, 1, 0);
        QRect placed(QPoint(0, 0), textBox.size());
        bool free = false;
        for (int attempt = 0; attempt < 6 && !free; ++attempt) {
            placed.moveCenter((at + attempt * 7 * away).toPoint());
            placed.moveLeft(std::clamp(placed.left(), 1, width() - placed.width() - 1));
            placed.moveTop(std::clamp(placed.top(), 1, height() - SettingsHeight - placed.height() - 2));
            free = std::none_of(taken.begin(), taken.end(),
                                [&placed](const QRect& other) { return other.intersects(placed); });
        }
        if (!free)
            return;
        taken.push_back(placed);
        painter.setPen(colour);
        painter.drawText(placed, Qt::AlignCenter, text);
    };
    for (std::size_t i = 0; i < part.flanges.size() && i < std::size_t(picture_.flangeTexts.size()); ++i) {
        const auto& flange = part.flanges[i];
        const QPointF middle = toBox.map((flange.leftStart + flange.leftEnd) / 2);
        const QPointF onScreenLeft = toBox.map((flange.leftStart + flange.leftEnd) / 2 + LeftOf(flange.way)) - middle;
        const double norm = Length(onScreenLeft.x(), onScreenLeft.y());
        const QPointF away = norm > 0 ? onScreenLeft / norm : QPointF(0, -1);
        label(middle + 11 * away, away, picture_.flangeTexts[qsizetype(i)],
              flange.tooShort ? ShortColour() : Qt::black);
    }
    for (std::size_t i = 0; i < part.bends.size() && i < std::size_t(picture_.angleTexts.size()); ++i) {
        const auto& bend = part.bends[i];
        const ChainBend& typed = picture_.chain.bends[i];
        QString text = picture_.angleTexts[qsizetype(i)] + QStringLiteral("°");
        if (typed.ownRadius && i < std::size_t(picture_.ownRadiusTexts.size()))
            text += QStringLiteral(" R") + picture_.ownRadiusTexts[qsizetype(i)];
        // Inside the bend, towards its centre from the inner face.
        const QPointF centre = toBox.map(bend.centre);
        const double middleHeading = (bend.fromHeading + bend.toHeading) / 2;
        const QPointF outwards =
            toBox.map(bend.centre + (bend.left ? -LeftOf(Way(middleHeading)) : LeftOf(Way(middleHeading)))) - centre;
        const double norm = Length(outwards.x(), outwards.y());
        const QPointF inwards = norm > 0 ? -outwards / norm : QPointF(0, 0);
        label(centre + 14 * inwards, inwards, text, Qt::darkGreen);
    }
    // The thickness and the part's R at the top of the drawing, where no flange is named.
    label(QPointF(width() / 2.0, 9), QPointF(0, 1),
          QStringLiteral("S ") + picture_.thicknessText + QStringLiteral(", R ") + picture_.radiusText, Qt::black);
}

} // namespace gibomer
