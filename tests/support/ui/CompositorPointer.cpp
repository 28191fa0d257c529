#include "support/ui/CompositorPointer.h"

#include <QElapsedTimer>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace gibomer::test {

namespace {

// How long the search waits at each point it puts the pointer on for the window to see it:
// briefly, as the pointer is mostly beside the window; where an answer came too late for the
// search to tell which point it answered, the search goes once more, waiting longer.
constexpr int SearchWaits[] = {10, 100, 1000};

// How long a place the search guessed is given to be confirmed: a wrong guess is not seen
// at all, and costs that whole time.
int ConfirmTime(int searchWait)
{
    return std::min(InputTravel, 20 * searchWait + 200);
}

// The place of the window xdotool's search finds, from its shell form (WINDOW=, X=, Y=,
// WIDTH=, HEIGHT=, SCREEN=, a line each); empty where the form lacks any of them.
QRect PlaceInShellForm(const QString& shellForm)
{
    QRect place;
    int found = 0;
    for (const QString& line : shellForm.split(u'\n', Qt::SkipEmptyParts)) {
        const QString name = line.section(u'=', 0, 0);
        bool number = false;
        const int value = line.section(u'=', 1).toInt(&number);
        if (!number)
            continue;
        if (name == QLatin1String("X"))
            place.moveLeft(value);
        else if (name == QLatin1String("Y"))
            place.moveTop(value);
        else if (name == QLatin1String("WIDTH"))
            place.setWidth(value);
        else if (name == QLatin1String("HEIGHT"))
            place.setHeight(value);
        else
            continue;
        ++found;
    }
    return found == 4 ? place : QRect();
}

} // namespace

PointerWatch::PointerWatch(QWidget& window) : handle_(*window.windowHandle())
{
    handle_.installEventFilter(this);
}

PointerWatch::~PointerWatch()
{
    handle_.removeEventFilter(this);
}

void PointerWatch::Clear()
{
    heard_.clear();
    seen_ = false;
}

bool PointerWatch::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Enter:
        last_ = static_cast<QEnterEvent*>(event)->position().toPoint();
        seen_ = true;
        break;
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        last_ = static_cast<QMouseEvent*>(event)->position().toPoint();
        seen_ = true;
        break;
    case QEvent::Leave:
        break;
    default:
        return false;
    }
    heard_.append(event->type());
    return false;
}

CompositorPointer::~CompositorPointer()
{
    if (xdotool_.state() != QProcess::NotRunning) {
        xdotool_.closeWriteChannel();
        if (!xdotool_.waitForFinished(InputTravel))
            xdotool_.kill();
    }
}

QString CompositorPointer::Start()
{
    QString shellForm;
    if (QString fault =
            Xdotool({QStringLiteral("search"), QStringLiteral("--class"), QStringLiteral("^Weston Compositor$"),
                     QStringLiteral("getwindowgeometry"), QStringLiteral("--shell")},
                    &shellForm);
        !fault.isEmpty())
        return fault;
    output_ = PlaceInShellForm(shellForm);
    if (output_.isEmpty())
        return QStringLiteral("weston's window not found on the X server: %1").arg(shellForm.trimmed());
    // "-": the commands from standard input, each run as its line comes.
    StartXdotool(xdotool_, {QStringLiteral("-")});
    if (!xdotool_.waitForStarted(InputTravel))
        return QStringLiteral("xdotool did not start: %1").arg(xdotool_.errorString());
    return {};
}

QString CompositorPointer::Do(const QStringList& command)
{
    // Answered once the X server has done the command: the pointer's place, read back after it.
    xdotool_.write((command.join(u' ') + QStringLiteral("\ngetmouselocation\n")).toLocal8Bit());
    QElapsedTimer time;
    time.start();
    while (!xdotool_.canReadLine()) {
        if (xdotool_.state() == QProcess::NotRunning || !xdotool_.waitForReadyRead(InputTravel) ||
            time.hasExpired(InputTravel))
            return QStringLiteral("xdotool did not do %1: %2")
                .arg(command.join(u' '), QString::fromLocal8Bit(xdotool_.readAllStandardError()).trimmed());
    }
    xdotool_.readLine();
    return {};
}

QString CompositorPointer::MoveTo(QPoint onServer)
{
    return Do({QStringLiteral("mousemove"), QString::number(onServer.x()), QString::number(onServer.y())});
}

bool CompositorPointer::SeenAt(PointerWatch& watch, QPoint onServer, QPoint inWindow, int time)
{
    watch.Clear();
    return MoveTo(onServer).isEmpty() &&
           QTest::qWaitFor([&] { return watch.Seen() && watch.Last() == inWindow; }, time);
}

// Whether the window's top-left pixel is at the place: the pointer, put in the middle of what
// of the window would be on the output there, is seen where it should be.
bool CompositorPointer::WindowAt(PointerWatch& watch, QPoint place, QSize size, int time)
{
    const QRect shown = QRect(place, size) & output_;
    return !shown.isEmpty() && SeenAt(watch, shown.center(), shown.center() - place, time);
}

std::optional<QPoint> CompositorPointer::FindWindow(QWidget& window, QString& fault)
{
    PointerWatch watch(window);
    // Closer than half the window's width and height: a window half on the output is met.
    const int stepX = std::max(4, window.width() / 2);
    const int stepY = std::max(4, window.height() / 2);
    for (const int wait : SearchWaits) {
        QPoint previous = output_.topLeft();
        for (int y = output_.top() + stepY / 2; y <= output_.bottom(); y += stepY) {
            for (int x = output_.left() + stepX / 2; x <= output_.right(); x += stepX) {
                const QPoint point(x, y);
                watch.Clear();
                if (fault = MoveTo(point); !fault.isEmpty())
                    return {};
                if (QTest::qWaitFor([&] { return watch.Seen(); }, wait)) {
                    // Seen there, or late, at the point before.
                    const QPoint inWindow = watch.Last();
                    for (const QPoint pointer : {point, previous}) {
                        if (WindowAt(watch, pointer - inWindow, window.size(), ConfirmTime(wait)))
                            return pointer - inWindow;
                    }
                }
                previous = point;
            }
        }
    }
    fault = QStringLiteral("%1: not found on the output").arg(window.windowTitle());
    return {};
}

std::optional<QPoint> CompositorPointer::PutOn(QWidget& window, QPoint inWindow, PointerWatch& watch, QString& fault)
{
    const std::optional<QPoint> place = FindWindow(window, fault);
    if (place && !SeenAt(watch, *place + inWindow, inWindow)) {
        fault = QStringLiteral("%1: the pointer not seen at (%2, %3) on it")
                    .arg(window.windowTitle())
                    .arg(inWindow.x())
                    .arg(inWindow.y());
        return {};
    }
    return place;
}

} // namespace gibomer::test
