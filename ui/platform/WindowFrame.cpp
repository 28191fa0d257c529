#include "platform/WindowFrame.h"

#include "platform/TitleBar.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QScreen>
#include <QTimer>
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

// A frame never lies inside its window. Wine gives a window whose frame the X window manager
// draws margins of Windows' own frame, which are negative on the sides and at the bottom at
// some scales (-2 at 125 %): taken as they are, the window's bottom rows would be placed below
// the screen's edge.
QMargins Outside(const QMargins& margins)
{
    return {std::max(0, margins.left()), std::max(0, margins.top()), std::max(0, margins.right()),
            std::max(0, margins.bottom())};
}

// The window manager's frame around the window. Before the window is first shown it is not
// known yet; the frame of a window already on the screen is the best guess then, as the
// same window manager draws both.
QMargins FrameMargins(const QWidget& window)
{
    if (const QWindow* handle = window.windowHandle(); handle && handle->isVisible())
        return Outside(handle->frameMargins());
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other != &window && other->isVisible() && other->windowHandle())
            return Outside(other->windowHandle()->frameMargins());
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
            const QSize frame = window_.size().grownBy(Outside(handle->frameMargins()));
            const QPoint place = PlaceInside(QRect(place_, frame), AvailableArea(*screen));
            if (place != window_.pos())
                window_.move(place);
        }
        return false;
    }

private:
    QWidget& window_;
    QPoint place_;
};

constexpr Qt::WindowStates SizeChanging = Qt::WindowMaximized | Qt::WindowFullScreen;

bool OnWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// Undoes a maximised or full-screen state once the window has drawn itself in it.
// On Wayland a client must take the size such a state is configured with (the compositor ends
// a client that answers a maximised state with another size), and a compositor's key or menu
// may ask for it whatever the window's size hints say. The size configured may be larger than
// the window or, on a small output, smaller. There the platform window's smallest and largest
// sizes are left open, so the state is taken with its size before it is undone; the normal
// state then brings the one size back.
class NormalStateKeeper : public QObject {
public:
    NormalStateKeeper(QWidget& window, bool openSizes) : QObject(&window), openSizes_(openSizes) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto& window = *static_cast<QWidget*>(watched);
        switch (event->type()) {
        case QEvent::WindowStateChange:
            if (window.windowState() & SizeChanging) {
                // Undone after the next paint: a state answered before its picture was handed
                // over may be taken by the compositor as not yet in force and so not undone.
                undoAfterPaint_ = true;
                window.update();
            }
            break;
        case QEvent::ShowToParent:
            if (openSizes_)
                OpenSizes(window);
            break;
        case QEvent::Paint:
            if (undoAfterPaint_) {
                undoAfterPaint_ = false;
                QTimer::singleShot(0, &window,
                                   [&window] { window.setWindowState(window.windowState() & ~SizeChanging); });
            }
            break;
        case QEvent::Resize:
            // Back to the one size after whatever a compositor made of the open sizes in the
            // normal state (a resizing drag, a size of its own choosing).
            if (openSizes_ && !(window.windowState() & SizeChanging) && window.size() != window.maximumSize())
                QTimer::singleShot(0, &window, [&window] {
                    if (!(window.windowState() & SizeChanging))
                        window.resize(window.maximumSize());
                });
            break;
        default:
            break;
        }
        return false;
    }

private:
    // The window's own smallest and largest sizes stay its one size; only the platform
    // window's are opened. A widget hands its limits to the platform window again whenever
    // they change, and a message box fixes its size as it is shown: this is done once the
    // window is shown.
    static void OpenSizes(QWidget& window)
    {
        QWindow* handle = window.windowHandle();
        if (!handle)
            return;
        if (const QSize largest(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX); handle->maximumSize() != largest)
            handle->setMaximumSize(largest);
        if (const QSize smallest(0, 0); handle->minimumSize() != smallest)
            handle->setMinimumSize(smallest);
    }

    const bool openSizes_;
    bool undoAfterPaint_ = false;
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

void KeepAsFixedDialog(QWidget& window)
{
    const bool wayland = OnWayland();
    window.installEventFilter(new NormalStateKeeper(window, wayland));
    if (wayland)
        AddOwnTitleBar(window);
}

void AddOwnTitleBar(QWidget& window)
{
    // The title, the system menu and the close box are the bar's now; asked of the window
    // system as well, they would put its frame back.
    window.setWindowFlags(window.windowType() | Qt::FramelessWindowHint);
    if (window.layout()) {
        // A window laid out by a layout (a message box) makes room at its top and sizes itself.
        QMargins margins = window.contentsMargins();
        margins.setTop(margins.top() + TitleBar::Height);
        window.setContentsMargins(margins);
    } else {
        // A window of placed controls: each moves down by the bar and the window grows by it.
        for (QWidget* control : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!control->isWindow())
                control->move(control->pos() + QPoint(0, TitleBar::Height));
        }
        window.setFixedSize(window.width(), window.height() + TitleBar::Height);
    }
    new TitleBar(window);
}

} // namespace gibomer
