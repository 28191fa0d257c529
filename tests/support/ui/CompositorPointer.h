#pragma once
// The pointer of the X server that weston's window is on (run-in-weston-x11.sh), moved and
// pressed as a user's hand does, and the windows it finds on weston's output. A Wayland client
// is never told where its window is on the output; the pointer finds it: it goes over the
// output point by point until the window sees it, and the window's top-left pixel is then the
// pointer's place less where in the window the window saw it.
#include "support/ui/CompositorInput.h"

#include <QEvent>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>

#include <optional>

class QWidget;
class QWindow;

namespace gibomer::test {

// What a window hears of the pointer, in the window's own pixels, as its platform window gets
// it (before any widget of the window does): where the pointer entered and went, its presses,
// releases and double clicks, its leaving.
class PointerWatch : public QObject {
public:
    explicit PointerWatch(QWidget& window);
    ~PointerWatch() override;

    // Forgets what was heard so far.
    void Clear();
    int Count(QEvent::Type type) const { return int(heard_.count(type)); }
    // Whether the window saw the pointer since the last Clear, and where it saw it last.
    bool Seen() const { return seen_; }
    QPoint Last() const { return last_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWindow& handle_;
    QList<QEvent::Type> heard_;
    bool seen_ = false;
    QPoint last_;
};

class CompositorPointer {
public:
    CompositorPointer() = default;
    CompositorPointer(const CompositorPointer&) = delete;
    CompositorPointer& operator=(const CompositorPointer&) = delete;
    ~CompositorPointer();

    // Finds weston's window on the X server and starts the xdotool that moves the pointer
    // there; empty when both worked, what did not otherwise.
    QString Start();
    // weston's one output: its window on the X server, in the server's pixels.
    QRect Output() const { return output_; }

    // Runs an xdotool command of the pointer (mousemove X Y, mousedown 1, click 1 …) and waits
    // for the X server to have done it; empty then, what went wrong otherwise.
    QString Do(const QStringList& command);
    QString MoveTo(QPoint onServer);
    // Moves the pointer to the point on the X server and waits up to the time for the window
    // to see it at the point in the window's pixels.
    bool SeenAt(PointerWatch& watch, QPoint onServer, QPoint inWindow, int time = InputTravel);
    // The window's top-left pixel on the X server; empty with the fault where it is not found.
    std::optional<QPoint> FindWindow(QWidget& window, QString& fault);
    // Finds the window and puts the pointer on the point of it, seen there by the window: the
    // window's top-left pixel on the X server, or empty with the fault.
    std::optional<QPoint> PutOn(QWidget& window, QPoint inWindow, PointerWatch& watch, QString& fault);

private:
    bool WindowAt(PointerWatch& watch, QPoint place, QSize size, int time);

    // One xdotool for the whole program, reading its commands as they come: a move takes a
    // line written to it, not a program started, as a search over the whole output needs.
    QProcess xdotool_;
    QRect output_;
};

} // namespace gibomer::test
