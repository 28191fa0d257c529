// The program as a native Wayland client of a real compositor (weston, started by
// run-in-weston.sh, which also fails the run on anything written to stderr): every window is
// a fixed dialog with a title bar of its own that has the close box only, and one size; a
// request to take the whole screen, maximised or full screen, leaves each window as it was;
// the weight example computes, the cut list plans in its worker and shows the plan, the terms
// window opens and closes by its close box, and
// "Закрыть" or the close box ends the program's loop with status 0.
#include "support/ui/ProgramWindows.h"
#include "support/ui/UiTest.h"
#include "windows/Unit2.h"
#include "pages/CuttingPage.h"
#include "pages/WeightPage.h"
#include "widgets/CutListTable.h"
#include "platform/TitleBar.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>
#include <QWindow>

using namespace gibomer;
using namespace gibomer::test;

namespace {

// The ways a window is asked to take the whole screen, maximised or full screen: through its
// window's states, as a title bar's button does, and by the widget's own call. Either way
// the compositor is asked and answers with the state and the size that goes with it, as it
// does for its own keys.
enum class Request { MaximisedState, ShowMaximized, FullScreenState, ShowFullScreen };

void Ask(QWidget& window, Request request)
{
    QWindow& handle = *window.windowHandle();
    switch (request) {
    case Request::MaximisedState:
        handle.setWindowStates(handle.windowStates() | Qt::WindowMaximized);
        break;
    case Request::ShowMaximized:
        window.showMaximized();
        break;
    case Request::FullScreenState:
        handle.setWindowStates(handle.windowStates() | Qt::WindowFullScreen);
        break;
    case Request::ShowFullScreen:
        window.showFullScreen();
        break;
    }
}

// Asks the window to take the whole screen, lets the compositor answer, then has the window draw itself
// anew, with a digit typed into the field where there is one (the picture the window then
// hands over is what the compositor checks against the state it holds). Returns whether
// the window kept its normal state and its size.
bool RequestLeavesWindowAsItWas(QWidget& window, Request request, QLineEdit* typedInto = nullptr)
{
    const QSize size = window.size();
    Ask(window, request);
    QTest::qWait(300);
    // Typed as the field takes a key: the compositor gives this test no keyboard to type on.
    if (typedInto)
        typedInto->insert(QStringLiteral("5"));
    window.repaint();
    QTest::qWait(300);
    const bool normal = !(window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) &&
                        !(window.windowHandle()->windowStates() & (Qt::WindowMaximized | Qt::WindowFullScreen));
    if (!normal)
        qWarning("%s: state %d", qPrintable(window.windowTitle()), int(window.windowState()));
    if (window.size() != size)
        qWarning("%s: %dx%d", qPrintable(window.windowTitle()), window.width(), window.height());
    return normal && window.size() == size;
}

// The window's frame: its own title bar across its top with the title and the close box as
// its only button, and no frame drawn by anyone else (neither the toolkit, whose title bar
// offers maximise and minimise, nor a compositor, which is asked for none); one size for the
// window, which is also the smallest the compositor is told.
QString FrameFault(QWidget& window)
{
    const QWindow* handle = window.windowHandle();
    const QString title = window.windowTitle();
    if (!(handle->flags() & Qt::FramelessWindowHint) || !handle->frameMargins().isNull())
        return QStringLiteral("%1: framed by another (margins %2, flags %3)")
            .arg(title)
            .arg(handle->frameMargins().top())
            .arg(int(handle->flags()), 0, 16);
    const auto* bar = window.findChild<TitleBar*>();
    if (!bar || bar->geometry() != QRect(0, 0, window.width(), TitleBar::Height) || !bar->isVisible())
        return QStringLiteral("%1: no title bar across the top").arg(title);
    const QList<QAbstractButton*> buttons = bar->findChildren<QAbstractButton*>();
    if (buttons != QList<QAbstractButton*>{bar->CloseBox()} || !bar->CloseBox()->isVisible())
        return QStringLiteral("%1: the title bar's buttons are not the close box alone").arg(title);
    // One size of its own; the platform window's limits are open on Wayland, so that the size a
    // compositor configures with a maximised or full-screen state, larger or smaller than the
    // window, is taken before the state is undone.
    if (window.minimumSize() != window.maximumSize() || window.size() != window.maximumSize())
        return QStringLiteral("%1: resizable").arg(title);
    return {};
}

// Closes the window as a user does on this desktop: by its title bar's close box, where it has one.
void CloseByItsCloseBox(QWidget& window)
{
    if (const auto* bar = window.findChild<TitleBar*>())
        ClickButton(bar->CloseBox());
    else
        window.close();
}

} // namespace

Q_DECLARE_METATYPE(Request)

class WaylandTest : public QObject {
    Q_OBJECT

    ProgramWindows windows_;

    static void Requests()
    {
        QTest::addColumn<Request>("request");
        QTest::newRow("maximised state") << Request::MaximisedState;
        QTest::newRow("showMaximized") << Request::ShowMaximized;
        QTest::newRow("full-screen state") << Request::FullScreenState;
        QTest::newRow("showFullScreen") << Request::ShowFullScreen;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(QGuiApplication::platformName() == QLatin1String("wayland"), "run in a Wayland compositor");
    }

    void init() { windows_.Open(); }

    void cleanup() { windows_.Close(); }

    void weightExampleComputes()
    {
        WeightPage& page = *windows_.form1->TabSheet1;
        page.Edit1->setText(QStringLiteral("2"));
        page.Edit2->setText(QStringLiteral("1000"));
        page.Edit3->setText(QStringLiteral("2000"));
        ClickButton(page.Button1);
        QCOMPARE(page.Label6->text(), QStringLiteral("31,4"));
    }

    // The search runs in a thread of its own and reports to the window through the event
    // loop: here the loop is the compositor's client's.
    void cutListPlansTheShopsList()
    {
        windows_.form1->BuildAllPages();
        auto* page = windows_.form1->findChild<CuttingPage*>();
        QVERIFY(page);
        windows_.form1->PageControl1->setCurrentWidget(page);
        page->stockTable->SetRows({{"6000", ""}, {"12000", ""}, {"2500", "2"}});
        page->partsTable->SetRows({{"1230", "14"}, {"870", "9"}, {"415", "22"}});
        ClickButton(page->planButton);
        QTRY_VERIFY_WITH_TIMEOUT(!page->Searching(), 10000);
        QCOMPARE(page->optimalityLabel->text(), QStringLiteral("оптимально"));
        QVERIFY2(page->summaryLabel->text().startsWith(QStringLiteral("Заготовки: 6000 мм × 5 шт.; 2500 мм × 2 шт.")),
                 qPrintable(page->summaryLabel->text()));
        QVERIFY(page->planButton->isEnabled());
    }

    void mainWindowRefusesTheWholeScreen_data() { Requests(); }
    void mainWindowRefusesTheWholeScreen()
    {
        QFETCH(Request, request);
        const QString fault = FrameFault(*windows_.form1);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QVERIFY(RequestLeavesWindowAsItWas(*windows_.form1, request, windows_.form1->TabSheet1->Edit1));
        QCOMPARE(windows_.form1->TabSheet1->Edit1->text(), QStringLiteral("5"));
    }

    void termsWindowOpensRefusesTheWholeScreenAndCloses_data() { Requests(); }
    void termsWindowOpensRefusesTheWholeScreenAndCloses()
    {
        QFETCH(Request, request);
        QString fault = QStringLiteral("the terms window did not open");
        windows_.watchdog.Expect([&](QWidget* window) {
            fault = window == windows_.form2.get() ? FrameFault(*window) : QStringLiteral("another window opened");
            if (fault.isEmpty() && !RequestLeavesWindowAsItWas(*window, request))
                fault = QStringLiteral("the terms window changed");
            CloseByItsCloseBox(*window);
        });
        windows_.OpenTermsWindow();
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QVERIFY(!windows_.form2->isVisible());
        QVERIFY(windows_.form1->isVisible());
    }

    void boxesRefuseTheWholeScreen_data()
    {
        QTest::addColumn<bool>("error");
        QTest::addColumn<Request>("request");
        for (const bool error : {false, true}) {
            const char* box = error ? "error box" : "notice box";
            QTest::addRow("%s, maximised state", box) << error << Request::MaximisedState;
            QTest::addRow("%s, showMaximized", box) << error << Request::ShowMaximized;
            QTest::addRow("%s, full-screen state", box) << error << Request::FullScreenState;
            QTest::addRow("%s, showFullScreen", box) << error << Request::ShowFullScreen;
        }
    }
    void boxesRefuseTheWholeScreen()
    {
        QFETCH(bool, error);
        QFETCH(Request, request);
        QString fault = QStringLiteral("no box opened");
        windows_.watchdog.Expect([&](QWidget* box) {
            fault = FrameFault(*box);
            if (fault.isEmpty() && !RequestLeavesWindowAsItWas(*box, request))
                fault = QStringLiteral("the box changed");
            CloseByItsCloseBox(*box);
        });
        ProgramWindows::ShowRealBox(error);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // The program's own loop, as start-up runs it, until "Закрыть" or the title bar's close box
    // ends it.
    void closingEndsTheProgram_data()
    {
        QTest::addColumn<bool>("byCloseBox");
        QTest::newRow("Закрыть") << false;
        QTest::newRow("close box") << true;
    }
    void closingEndsTheProgram()
    {
        QFETCH(bool, byCloseBox);
        QCOMPARE(ProgramLoopStatusAfter([this, byCloseBox] {
                     if (byCloseBox)
                         CloseByItsCloseBox(*windows_.form1);
                     else
                         ClickButton(windows_.form1->Button2);
                 }),
                 0);
        QVERIFY(!windows_.form1->isVisible());
    }
};

GIBOMER_UI_TEST_MAIN(WaylandTest)
#include "WaylandTest.moc"
