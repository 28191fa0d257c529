#include "windows/WindowFrame.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace gibomer {

namespace {

// The start of a span of the given length inside [areaStart, areaStart + areaLength): the
// wanted start where the span fits there, the nearest start that fits otherwise, and the
// area's start where the span is longer than the area.
int StartInside(int wanted, int length, int areaStart, int areaLength)
{
    return std::max(areaStart, std::min(wanted, areaStart + areaLength - length));
}

// The window manager's frame around the window. Before the window is first shown it is not
// known yet; the frame of a window already on the screen is the best guess then, as the
// same window manager draws both.
QMargins FrameMargins(const QWidget& window)
{
    if (const QWindow* handle = window.windowHandle(); handle && handle->isVisible())
        return handle->frameMargins();
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other != &window && other->isVisible() && other->windowHandle())
            return other->windowHandle()->frameMargins();
    }
    return {};
}

// The screen's available area in the window's coordinates. Under a fractional scale these
// are rounded from the screen's pixels, and a window's pixels from them: the area then loses
// the last row and column, which may lie partly beyond the screen's edge, so that a window
// placed inside it is inside in the screen's pixels too.
QRect AvailableArea(const QScreen& screen)
{
    QRect area = screen.availableGeometry();
    const qreal ratio = screen.devicePixelRatio();
    if (ratio != std::floor(ratio))
        area.adjust(0, 0, -1, -1);
    return area;
}

// Keeps a window's first place once its frame is known. Before a window is first shown the
// window manager's frame around it may not be known yet (no other window shows one); once
// the window is on the screen, its place is checked again with the real frame, once.
class FirstPlaceKeeper : public QObject {
public:
    FirstPlaceKeeper(QWidget& window, QPoint place) : QObject(&window), window_(window), place_(place)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::Paint && event->type() != QEvent::Move)
            return false;
        const QWindow* handle = window_.windowHandle();
        if (!handle || !handle->isExposed() || handle->frameMargins().isNull())
            return false;
        window_.removeEventFilter(this);
        deleteLater();
        if (const QScreen* screen = window_.screen()) {
            const QPoint place = PlaceInside(QRect(place_, window_.frameGeometry().size()), AvailableArea(*screen));
            if (place != window_.pos())
                window_.move(place);
        }
        return false;
    }

private:
    QWidget& window_;
    QPoint place_;
};

class NormalStateKeeper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WindowStateChange) {
            auto* window = static_cast<QWidget*>(watched);
            constexpr Qt::WindowStates sizeChanging = Qt::WindowMaximized | Qt::WindowFullScreen;
            if (window->windowState() & sizeChanging)
                window->setWindowState(window->windowState() & ~sizeChanging);
        }
        return false;
    }
};

} // namespace

QPoint PlaceInside(const QRect& frame, const QRect& area)
{
    return {StartInside(frame.left(), frame.width(), area.left(), area.width()),
            StartInside(frame.top(), frame.height(), area.top(), area.height())};
}

void PlaceOnScreen(QWidget& window, QPoint place)
{
    const QScreen* screen = QGuiApplication::screenAt(place);
    if (!screen)
        screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    const QMargins margins = FrameMargins(window);
    const QSize frameSize = window.size().grownBy(margins);
    window.move(screen ? PlaceInside(QRect(place, frameSize), AvailableArea(*screen)) : place);
    if (!window.isVisible() && margins.isNull())
        new FirstPlaceKeeper(window, place);
}

void KeepNormalState(QWidget& window)
{
    window.installEventFilter(new NormalStateKeeper(&window));
}

} // namespace gibomer
