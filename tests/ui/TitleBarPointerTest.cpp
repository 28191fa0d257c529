// The windows' own title bar under a real pointer, as a user handles it on a Wayland desktop:
// weston on its X11 back end (run-in-weston-x11.sh, which fails the run on anything written
// to stderr), the pointer moved and its button pressed on the X server weston's window is
// on, with xdotool. Dragging the bar moves the window by as much as the pointer went, with
// its size and normal state kept; a double click on the bar changes nothing; the close box
// closes the window, and on the main window ends the program's loop with status 0.
// The windows are found on weston's output through the pointer (tests/support/ui/CompositorPointer.h).
#include "support/ui/ProgramWindows.h"
#include "support/ui/UiTest.h"
#include "platform/TitleBar.h"
#include "windows/Unit2.h"

#include <QAbstractButton>
#include <QDebug>
#include <QTest>

#include <cstdlib>
#include <optional>

using namespace gibomer;
using namespace gibomer::test;

namespace {

// On the bar, on its title, left of the close box: where a user takes hold of the window.
constexpr QPoint Grip(40, TitleBar::Height / 2);

// The drag, in steps as a hand makes it.
constexpr QPoint Drag(60, 40);
constexpr int DragSteps = 6;
// How far from the drag the window may end up: the compositor moves it by whole pixels.
constexpr int DragSlack = 3;

// The pointer's left button: "mousedown", "mouseup", "click".
QString Button(CompositorPointer& pointer, const char* action)
{
    return pointer.Do({QString::fromLatin1(action), QStringLiteral("1")});
}

QString Describe(const QPoint& point)
{
    return QStringLiteral("(%1, %2)").arg(point.x()).arg(point.y());
}

// Empty where the window kept its size and its normal state with no state change on the way;
// what it did otherwise.
QString ChangeFault(const QWidget& window, QSize size, const StateChangeCounter& stateChanges, const QString& after)
{
    if (window.size() == size && stateChanges.Count() == 0 && window.windowState() == Qt::WindowNoState)
        return {};
    QString states;
    QDebug(&states).nospace().noquote() << window.windowState();
    return QStringLiteral("%1: %2 × %3, %4, its state changed %5 times on %6")
        .arg(window.windowTitle())
        .arg(window.width())
        .arg(window.height())
        .arg(states)
        .arg(stateChanges.Count())
        .arg(after);
}

// What a case asks of a window: empty when it did all, what it did not otherwise.
using WindowCase = QString (*)(QWidget& window, CompositorPointer& pointer);

QString DragOnTheBarMovesTheWindow(QWidget& window, CompositorPointer& pointer)
{
    const QString name = window.windowTitle();
    PointerWatch watch(window);
    QString fault;
    const std::optional<QPoint> before = pointer.PutOn(window, Grip, watch, fault);
    if (!before)
        return fault;
    const QSize size = window.size();
    const StateChangeCounter stateChanges(window);
    watch.Clear();
    if (fault = Button(pointer, "mousedown"); !fault.isEmpty())
        return fault;
    // weston takes the pointer for the move the window asked for: the window sees it leave,
    // and the pointer's motion after that is weston's alone.
    const bool taken = QTest::qWaitFor([&] { return watch.Count(QEvent::Leave) > 0; }, InputTravel);
    for (int step = 1; step <= DragSteps; ++step) {
        if (fault = pointer.MoveTo(*before + Grip + Drag * step / DragSteps); !fault.isEmpty())
            return fault;
    }
    if (fault = Button(pointer, "mouseup"); !fault.isEmpty())
        return fault;
    // The move over, weston gives the pointer back to the window under it.
    if (taken && !QTest::qWaitFor([&] { return watch.Count(QEvent::Enter) > 0; }, InputTravel))
        return QStringLiteral("%1: the pointer not given back after the drag").arg(name);
    const std::optional<QPoint> after = pointer.FindWindow(window, fault);
    if (!after)
        return fault;
    const QPoint moved = *after - *before;
    if (std::abs(moved.x() - Drag.x()) > DragSlack || std::abs(moved.y() - Drag.y()) > DragSlack)
        return QStringLiteral("%1: moved by %2 on a drag by %3%4")
            .arg(name, Describe(moved), Describe(Drag),
                 taken ? QString() : QStringLiteral(" (weston was not asked to move it)"));
    return ChangeFault(window, size, stateChanges, QStringLiteral("a drag on its bar"));
}

// How long a double click is given to change the window's state, once the pointer has been
// seen on the window after it (which the compositor answers after the window's requests):
// the change it must not make cannot be waited for.
constexpr int StateChangeTime = 500;

QString DoubleClickOnTheBarChangesNothing(QWidget& window, CompositorPointer& pointer)
{
    const QString name = window.windowTitle();
    PointerWatch watch(window);
    QString fault;
    const std::optional<QPoint> place = pointer.PutOn(window, Grip, watch, fault);
    if (!place)
        return fault;
    const QSize size = window.size();
    const StateChangeCounter stateChanges(window);
    watch.Clear();
    // Two clicks a tenth of a second apart, well within a double click's time.
    if (fault = pointer.Do({QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"),
                            QStringLiteral("--delay"), QStringLiteral("100"), QStringLiteral("1")});
        !fault.isEmpty())
        return fault;
    if (!QTest::qWaitFor([&] { return watch.Count(QEvent::MouseButtonDblClick) > 0; }, InputTravel))
        return QStringLiteral("%1: no double click reached it").arg(name);
    // Seen once more a little further along its bar, the window is where it was.
    const QPoint further = Grip + QPoint(5, 0);
    if (!pointer.SeenAt(watch, *place + further, further))
        return QStringLiteral("%1: not where it was after a double click on its bar").arg(name);
    (void)QTest::qWaitFor([&] { return stateChanges.Count() > 0; }, StateChangeTime);
    return ChangeFault(window, size, stateChanges, QStringLiteral("a double click on its bar"));
}

// Puts the pointer on the window's close box, seen there by the window.
QString PointerOnCloseBox(QWidget& window, CompositorPointer& pointer)
{
    const QAbstractButton& closeBox = *window.findChild<TitleBar*>()->CloseBox();
    PointerWatch watch(window);
    QString fault;
    pointer.PutOn(window, closeBox.mapTo(&window, closeBox.rect().center()), watch, fault);
    return fault;
}

QString CloseBoxClosesTheWindow(QWidget& window, CompositorPointer& pointer)
{
    if (QString fault = PointerOnCloseBox(window, pointer); !fault.isEmpty())
        return fault;
    if (QString fault = Button(pointer, "click"); !fault.isEmpty())
        return fault;
    if (!QTest::qWaitFor([&] { return !window.isVisible(); }, InputTravel))
        return QStringLiteral("%1: a click on its close box did not close it").arg(window.windowTitle());
    return {};
}

// The windows a case is run on, by their names for a test row.
enum class ProgramWindow { Main, Terms, NoticeBox, ErrorBox };

const char* Name(ProgramWindow window)
{
    switch (window) {
    case ProgramWindow::Main:
        return "main window";
    case ProgramWindow::Terms:
        return "terms window";
    case ProgramWindow::NoticeBox:
        return "notice box";
    case ProgramWindow::ErrorBox:
        return "error box";
    }
    return "";
}

void AddRows(std::initializer_list<ProgramWindow> windows)
{
    QTest::addColumn<ProgramWindow>("window");
    for (const ProgramWindow window : windows)
        QTest::newRow(Name(window)) << window;
}

} // namespace

Q_DECLARE_METATYPE(ProgramWindow)

class TitleBarPointerTest : public QObject {
    Q_OBJECT

    CompositorPointer pointer_;
    ProgramWindows windows_;

    // Opens the window as a user does and runs the case on it; empty when the case passed.
    QString RunOn(ProgramWindow which, WindowCase windowCase)
    {
        if (which == ProgramWindow::Main)
            return windowCase(*windows_.form1, pointer_);
        QString fault = QStringLiteral("the window did not open");
        windows_.watchdog.Expect([&](QWidget* window) {
            fault = which != ProgramWindow::Terms || window == windows_.form2.get()
                        ? windowCase(*window, pointer_)
                        : QStringLiteral("another window opened");
        });
        switch (which) {
        case ProgramWindow::Terms:
            windows_.OpenTermsWindow();
            break;
        case ProgramWindow::NoticeBox:
            ProgramWindows::ShowRealBox(false);
            break;
        case ProgramWindow::ErrorBox:
            ProgramWindows::ShowRealBox(true);
            break;
        case ProgramWindow::Main:
            break;
        }
        return fault;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(QGuiApplication::platformName() == QLatin1String("wayland"), "run in run-in-weston-x11.sh");
        QVERIFY2(!qEnvironmentVariableIsEmpty("GIBOMER_INPUT_DISPLAY"), "run in run-in-weston-x11.sh");
        const QString fault = pointer_.Start();
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        // weston's one output fills its window on the X server, pixel for pixel.
        QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), pointer_.Output().size());
    }

    void init() { windows_.Open(); }

    void cleanup() { windows_.Close(); }

    void dragOnTheBarMovesTheWindow_data()
    {
        AddRows({ProgramWindow::Main, ProgramWindow::Terms, ProgramWindow::NoticeBox});
    }
    void dragOnTheBarMovesTheWindow()
    {
        QFETCH(ProgramWindow, window);
        const QString fault = RunOn(window, DragOnTheBarMovesTheWindow);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    void doubleClickOnTheBarChangesNothing_data()
    {
        AddRows({ProgramWindow::Main, ProgramWindow::Terms, ProgramWindow::ErrorBox});
    }
    void doubleClickOnTheBarChangesNothing()
    {
        QFETCH(ProgramWindow, window);
        const QString fault = RunOn(window, DoubleClickOnTheBarChangesNothing);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    void closeBoxClosesTheWindow_data()
    {
        AddRows({ProgramWindow::Terms, ProgramWindow::NoticeBox, ProgramWindow::ErrorBox});
    }
    void closeBoxClosesTheWindow()
    {
        QFETCH(ProgramWindow, window);
        const QString fault = RunOn(window, CloseBoxClosesTheWindow);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QVERIFY(windows_.form1->isVisible());
    }

    void closeBoxOfTheMainWindowEndsTheProgram()
    {
        QString fault = PointerOnCloseBox(*windows_.form1, pointer_);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        // The program's own loop, as start-up runs it, until the click ends it.
        QCOMPARE(ProgramLoopStatusAfter([this, &fault] { fault = Button(pointer_, "click"); }), 0);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QVERIFY(!windows_.form1->isVisible());
    }
};

GIBOMER_UI_TEST_MAIN(TitleBarPointerTest)
#include "TitleBarPointerTest.moc"
