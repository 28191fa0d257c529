#include "platform/TitleBar.h"

#include "look/Fonts.h"

#include <QAbstractButton>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

namespace gibomer {

namespace {

// The caption's ground: the classic navy while the window is the active one, a dark grey
// otherwise; white text reads on either (16 : 1 and 6 : 1).
const QColor ActiveCaption(0, 0, 128);
const QColor InactiveCaption(96, 96, 96);
const QColor CaptionText(255, 255, 255);

constexpr QSize CloseBoxSize(16, 14);

// The close box: a small raised button with a cross, sunken while it is held down.
class CloseBoxButton : public QAbstractButton {
public:
    explicit CloseBoxButton(QWidget* parent) : QAbstractButton(parent)
    {
        setObjectName(QStringLiteral("CloseBox"));
        setFocusPolicy(Qt::NoFocus);
        setFixedSize(CloseBoxSize);
        setAccessibleName(QStringLiteral("Закрыть"));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QRect box = rect();
        painter.fillRect(box, palette().color(QPalette::Button));
        const QColor topLeft = palette().color(isDown() ? QPalette::Shadow : QPalette::Light);
        const QColor bottomRight = palette().color(isDown() ? QPalette::Light : QPalette::Shadow);
        painter.setPen(topLeft);
        painter.drawLine(box.topLeft(), box.topRight() - QPoint(1, 0));
        painter.drawLine(box.topLeft(), box.bottomLeft() - QPoint(0, 1));
        painter.setPen(bottomRight);
        painter.drawLine(box.bottomLeft(), box.bottomRight());
        painter.drawLine(box.topRight(), box.bottomRight());
        // The cross: two strokes two pixels wide, a pixel lower and to the right while held.
        const QPoint shift = isDown() ? QPoint(1, 1) : QPoint(0, 0);
        const QRect cross = QRect(QPoint(4, 3), QSize(8, 7)).translated(shift);
        painter.setPen(QPen(palette().color(QPalette::ButtonText), 2, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(cross.topLeft(), cross.bottomRight() + QPoint(1, 1));
        painter.drawLine(cross.bottomLeft() + QPoint(0, 1), cross.topRight() + QPoint(1, 0));
    }
};

} // namespace

TitleBar::TitleBar(QWidget& window) : QWidget(&window), window_(window), closeBox_(new CloseBoxButton(this))
{
    setObjectName(QStringLiteral("TitleBar"));
    setFont(UiFont(SansSerifFamily, 11, FontStyle::Bold));
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(closeBox_, &QAbstractButton::clicked, &window_, &QWidget::close);
    window_.installEventFilter(this);
    FollowWindowWidth();
}

void TitleBar::FollowWindowWidth()
{
    setGeometry(0, 0, window_.width(), Height);
    closeBox_->move(width() - CloseBoxSize.width() - 3, (Height - CloseBoxSize.height()) / 2);
}

bool TitleBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &window_) {
        switch (event->type()) {
        case QEvent::Resize:
            FollowWindowWidth();
            break;
        case QEvent::WindowTitleChange:
        case QEvent::ActivationChange:
            update();
            break;
        default:
            break;
        }
    }
    return false;
}

void TitleBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // A pixel of the window's face above and below the caption, as the edge of a classic frame.
    painter.fillRect(rect(), palette().color(QPalette::Window));
    const QRect caption = rect().adjusted(1, 1, -1, -1);
    painter.fillRect(caption, window_.isActiveWindow() ? ActiveCaption : InactiveCaption);
    const QRect textPlace = caption.adjusted(4, 0, -(CloseBoxSize.width() + 6), 0);
    painter.setPen(CaptionText);
    painter.drawText(textPlace, Qt::AlignLeft | Qt::AlignVCenter,
                     fontMetrics().elidedText(window_.windowTitle(), Qt::ElideRight, textPlace.width()));
}

void TitleBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        if (QWindow* handle = window_.windowHandle())
            handle->startSystemMove();
    }
    event->accept();
}

void TitleBar::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The windows have one size: a double click neither maximises nor rolls the window up.
    event->accept();
}

} // namespace gibomer
