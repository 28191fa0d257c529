// The size list of the page "Сортамент" under real input: a plain X server (Xvfb, started by
// CTest) with openbox on it as a desktop's window manager, the pointer and the keys given with
// xdotool as a user gives them. The list opened by a click closes on Esc and the program goes
// on, with everything typed kept; Esc once the list is closed presses "Закрыть", as everywhere
// in the window.
#include "support/ui/UiTest.h"
#include "pages/ProfilePage.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QTest>

using namespace gibomer;
using namespace gibomer::test;

namespace {

// Runs xdotool; false where it could not be run or failed.
bool XDoTool(const QStringList& arguments)
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    return tool.waitForFinished(20000) && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

// Clicks with the real pointer in the middle of a control.
bool ClickWithThePointer(const QWidget* control)
{
    const QPoint at = control->mapToGlobal(control->rect().center()) * control->devicePixelRatioF();
    return XDoTool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()),
                    QString::number(at.y()), QStringLiteral("click"), QStringLiteral("1")});
}

bool PressEscape()
{
    return XDoTool({QStringLiteral("key"), QStringLiteral("Escape")});
}

} // namespace

class SizeListKeysTest : public RecordingTest {
    Q_OBJECT

private slots:
    void escapeInAnOpenListClosesTheListOnly()
    {
        if (QGuiApplication::platformName() != QStringLiteral("xcb"))
            QSKIP("needs an X server with real input (xcb)");
        auto form = ShowForm();
        ClickTab(form->PageControl1, form->PageControl1->indexOf(form->TabSheet13));
        ProfilePage& page = *form->TabSheet13;
        page.lengthField->setText(QStringLiteral("6000"));
        QVERIFY(ClickWithThePointer(page.sizeList));
        QTRY_VERIFY(page.sizeList->view()->isVisible());
        QVERIFY(PressEscape());
        QTRY_VERIFY(!page.sizeList->view()->isVisible());
        // A moment for anything the key might still do.
        QTest::qWait(300);
        QVERIFY(form->isVisible());
        QCOMPARE(page.lengthField->text(), QStringLiteral("6000"));
        // Closed, the list is no different from any other control: Esc presses "Закрыть".
        QTRY_VERIFY(form->isActiveWindow());
        QVERIFY(PressEscape());
        QTRY_VERIFY(!form->isVisible());
    }
};

GIBOMER_UI_TEST_MAIN(SizeListKeysTest)
#include "SizeListKeysTest.moc"
