// The compositor's own keys, pressed as a user presses them: weston's desktop shell maximises
// the window with the keyboard focus on Super+Shift+M and makes it full screen on
// Super+Shift+F, whatever the window's size hints say. Run by run-in-weston-x11.sh, which puts
// weston on an X server (Xvfb) and fails the run on anything written to stderr: the keys go
// in through that X server with xdotool, weston hands them on as its own input would. Each
// window keeps its normal state and its one size, and takes the keys typed after: a digit
// reaches the main window's field and "Закрыть" then ends the program's loop with status 0;
// Esc closes the terms window and the boxes. CTest runs it on outputs of several sizes and
// scales (run-in-weston-x11.sh's GIBOMER_WESTON_OUTPUT, the toolkit's QT_SCALE_FACTOR), small
// ones among them: its windows are made as the program makes them, at a scale where the main
// window fits the output, and fit it.
#include "pages/WeightPage.h"
#include "support/ui/FittedTestMain.h"
#include "support/ui/ProgramWindows.h"
#include "support/ui/UiTest.h"
#include "windows/Unit2.h"

#include <QDebug>
#include <QLineEdit>
#include <QTest>
#include <QWindow>

using namespace gibomer;
using namespace gibomer::test;

namespace {

constexpr Qt::WindowStates WholeScreen = Qt::WindowMaximized | Qt::WindowFullScreen;

// The keys of weston's desktop shell that make the focused window take the whole screen, by
// their names for a test row and for xdotool, and the state each asks for.
struct CompositorKey {
    const char* name;
    const char* keys;
    Qt::WindowState state;
};
constexpr CompositorKey CompositorKeys[] = {
    {"maximise key Super+Shift+M", "super+shift+m", Qt::WindowMaximized},
    {"full-screen key Super+Shift+F", "super+shift+f", Qt::WindowFullScreen},
};

// Every state a window takes from now on, the short ones included: the normal state comes
// back straight after a maximised picture, so looking at the window afterwards cannot tell
// whether the compositor's key reached it at all. On the whole screen the window draws itself
// at once, as a key typed then or a blinking caret would have it do: that picture is the one
// the compositor checks against the state it holds.
class StatesSeen : public QObject {
public:
    explicit StatesSeen(QWidget& window) : window_(window) { window.installEventFilter(this); }
    ~StatesSeen() override { window_.removeEventFilter(this); }
    Qt::WindowStates States() const { return states_; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::WindowStateChange) {
            states_ |= window_.windowState();
            if (window_.windowState() & WholeScreen)
                window_.update();
        }
        return false;
    }

private:
    QWidget& window_;
    Qt::WindowStates states_;
};

QString StatesText(Qt::WindowStates states)
{
    QString text;
    QDebug(&text).nospace().noquote() << states;
    return text;
}

bool InNormalState(const QWidget& window)
{
    return !(window.windowState() & WholeScreen) && !(window.windowHandle()->windowStates() & WholeScreen);
}

// Presses the compositor's key on the window, which must have the keyboard focus, waits for
// the window to take the state the key asks for, then for its normal state and its one size
// to come back. Empty when all of that happened, what did not otherwise.
QString KeyLeavesWindowAsItWas(QWidget& window, const QString& key, Qt::WindowState state)
{
    const QString name = window.windowTitle();
    // Watched, not asked for: Qt's Wayland platform says it cannot make a window active, and
    // QTest's own wait for an active window gives up on such a platform.
    if (!QTest::qWaitFor([&] { return window.isActiveWindow(); }, InputTravel))
        return QStringLiteral("%1: not active, so weston's keys do not reach it").arg(name);
    const QSize size = window.size();
    const StatesSeen seen(window);
    if (QString fault = Press(key); !fault.isEmpty())
        return fault;
    if (!QTest::qWaitFor([&] { return bool(seen.States() & state); }, InputTravel))
        return QStringLiteral("%1: %2 did not reach it").arg(name, key);
    if (!QTest::qWaitFor([&] { return InNormalState(window) && window.size() == size; }, InputTravel))
        return QStringLiteral("%1: %2, %3 × %4 after %5")
            .arg(name, StatesText(window.windowState()))
            .arg(window.width())
            .arg(window.height())
            .arg(key);
    return {};
}

// Presses Esc on a dialog that has the keyboard focus; empty when that closed it.
QString EscCloses(QWidget& dialog)
{
    if (QString fault = Press(QStringLiteral("Escape")); !fault.isEmpty())
        return fault;
    if (!QTest::qWaitFor([&] { return !dialog.isVisible(); }, InputTravel))
        return QStringLiteral("%1: Esc did not close it").arg(dialog.windowTitle());
    return {};
}

} // namespace

class CompositorKeysTest : public QObject {
    Q_OBJECT

    ProgramWindows windows_;

    static void Keys()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<Qt::WindowState>("state");
        for (const CompositorKey& key : CompositorKeys)
            QTest::newRow(key.name) << QString::fromLatin1(key.keys) << key.state;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(QGuiApplication::platformName() == QLatin1String("wayland"), "run in run-in-weston-x11.sh");
        QVERIFY2(!qEnvironmentVariableIsEmpty("GIBOMER_INPUT_DISPLAY"), "run in run-in-weston-x11.sh");
        // The X server's keyboard to weston's window, the only one there.
        const QString fault =
            Xdotool({QStringLiteral("search"), QStringLiteral("--class"), QStringLiteral("^Weston Compositor$"),
                     QStringLiteral("windowfocus"), QStringLiteral("--sync")});
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    void init() { windows_.Open(); }

    void cleanup() { windows_.Close(); }

    // All of each window, its own title bar included, is on the output; on an output too small
    // for the main window even at one pixel of the screen for each of its own, that is where
    // it is drawn.
    void windowsFitTheOutput()
    {
        const QSize output = windows_.form1->screen()->availableGeometry().size();
        if (const QSize main = windows_.form1->frameGeometry().size();
            main.width() > output.width() || main.height() > output.height()) {
            QCOMPARE(windows_.form1->devicePixelRatio(), 1.0);
            return;
        }
        for (const QWidget* window :
             {static_cast<QWidget*>(windows_.form1.get()), static_cast<QWidget*>(windows_.form2.get())}) {
            const QSize size = window->frameGeometry().size();
            QVERIFY2(size.width() <= output.width() && size.height() <= output.height(),
                     qPrintable(QStringLiteral("%1: %2 × %3 on an output of %4 × %5 at the scale %6")
                                    .arg(window->windowTitle())
                                    .arg(size.width())
                                    .arg(size.height())
                                    .arg(output.width())
                                    .arg(output.height())
                                    .arg(windows_.form1->devicePixelRatio())));
        }
    }

    void mainWindowStaysAsItWasTakesADigitAndClosesAfterTheKey_data() { Keys(); }
    void mainWindowStaysAsItWasTakesADigitAndClosesAfterTheKey()
    {
        QFETCH(QString, key);
        QFETCH(Qt::WindowState, state);
        QString fault = KeyLeavesWindowAsItWas(*windows_.form1, key, state);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));

        QLineEdit& field = *windows_.form1->TabSheet1->Edit1;
        field.setFocus(Qt::OtherFocusReason);
        fault = Press(QStringLiteral("5"));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QTRY_COMPARE_WITH_TIMEOUT(field.text(), QStringLiteral("5"), InputTravel);

        // The program's own loop, as start-up runs it, until "Закрыть" ends it.
        QCOMPARE(ProgramLoopStatusAfter([this] { ClickButton(windows_.form1->Button2); }), 0);
        QVERIFY(!windows_.form1->isVisible());
    }

    void termsWindowStaysAsItWasAndClosesOnEscAfterTheKey_data() { Keys(); }
    void termsWindowStaysAsItWasAndClosesOnEscAfterTheKey()
    {
        QFETCH(QString, key);
        QFETCH(Qt::WindowState, state);
        QString fault = QStringLiteral("the terms window did not open");
        windows_.watchdog.Expect([&](QWidget* window) {
            if (window != windows_.form2.get()) {
                fault = QStringLiteral("another window opened");
                return;
            }
            fault = KeyLeavesWindowAsItWas(*window, key, state);
            if (fault.isEmpty())
                fault = EscCloses(*window);
        });
        windows_.OpenTermsWindow();
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QVERIFY(windows_.form1->isVisible());
    }

    void boxStaysAsItWasAndClosesOnEscAfterTheKey_data()
    {
        QTest::addColumn<bool>("error");
        QTest::addColumn<QString>("key");
        QTest::addColumn<Qt::WindowState>("state");
        for (const bool error : {false, true}) {
            for (const CompositorKey& key : CompositorKeys)
                QTest::addRow("%s, %s", error ? "error box" : "notice box", key.name)
                    << error << QString::fromLatin1(key.keys) << key.state;
        }
    }
    void boxStaysAsItWasAndClosesOnEscAfterTheKey()
    {
        QFETCH(bool, error);
        QFETCH(QString, key);
        QFETCH(Qt::WindowState, state);
        QString fault = QStringLiteral("no box opened");
        windows_.watchdog.Expect([&](QWidget* box) {
            fault = KeyLeavesWindowAsItWas(*box, key, state);
            if (fault.isEmpty())
                fault = EscCloses(*box);
        });
        ProgramWindows::ShowRealBox(error);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
};

GIBOMER_UI_TEST_MAIN_AT_A_SCALE_THAT_FITS(CompositorKeysTest)
#include "CompositorKeysTest.moc"
