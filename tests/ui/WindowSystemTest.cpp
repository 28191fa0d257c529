// What the window manager receives, read back from a real X server (xprop on Xvfb, started
// by CTest): each window's title exactly as given, nothing appended, and the icons: the
// program icon on the main window and the boxes, none on the terms window.
#include "support/ui/ExpectedBoxTexts.h"
#include "support/ui/UiTest.h"
#include "look/Look.h"
#include "messages/Messages.h"
#include "windows/Unit2.h"

#include <QProcess>
#include <QTest>

using namespace gibomer;
using namespace gibomer::test;

namespace {

// One property of the window as the X server holds it: xprop's line for it.
QString XProperty(QWidget& window, const char* property)
{
    QTest::qWait(50); // the requests that set it reach the server
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"),
                {QStringLiteral("-id"), QString::number(window.winId()), QString::fromLatin1(property)});
    if (!xprop.waitForFinished(10000))
        return QStringLiteral("(xprop did not finish)");
    return QString::fromUtf8(xprop.readAllStandardOutput()).trimmed();
}

QString XTitle(QWidget& window)
{
    return XProperty(window, "_NET_WM_NAME");
}

QString Titled(const QString& title)
{
    return QStringLiteral("_NET_WM_NAME(UTF8_STRING) = \"%1\"").arg(title);
}

bool HasXIcon(QWidget& window)
{
    return XProperty(window, "_NET_WM_ICON").startsWith(QStringLiteral("_NET_WM_ICON(CARDINAL) ="));
}

} // namespace

class WindowSystemTest : public QObject {
    Q_OBJECT

    ModalWatchdog watchdog_;

    // The windows as the program makes them: the main window with its icon after the first
    // paint, the terms window as its child.
    struct Windows {
        std::unique_ptr<TForm1> form1;
        std::unique_ptr<TForm2> form2;
    };

    static Windows Open()
    {
        Windows windows{std::make_unique<TForm1>(DecimalSeparator(U',')), nullptr};
        windows.form1->show();
        windows.form2 = std::make_unique<TForm2>(windows.form1.get());
        SetProgramIcon(*windows.form1);
        windows.form2->show();
        if (!QTest::qWaitForWindowExposed(windows.form2.get()))
            qWarning("the terms window was not shown");
        return windows;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"), "run on an X server (QT_QPA_PLATFORM=xcb)");
    }

    void titles()
    {
        const Windows windows = Open();
        QCOMPARE(XTitle(*windows.form1), Titled(QStringLiteral("Гибомер")));
        QCOMPARE(XTitle(*windows.form2), Titled(QStringLiteral("Лицензионное соглашение")));
    }

    void icons()
    {
        const Windows windows = Open();
        QVERIFY(HasXIcon(*windows.form1));
        QVERIFY2(!HasXIcon(*windows.form2), qPrintable(XProperty(*windows.form2, "_NET_WM_ICON").left(80)));
    }

    // The real notice and error boxes, caught while open.
    void boxes_data()
    {
        QTest::addColumn<bool>("error");
        QTest::newRow("notice") << false;
        QTest::newRow("error") << true;
    }

    void boxes()
    {
        QFETCH(bool, error);
        const Windows windows = Open();
        QString title;
        bool icon = false;
        watchdog_.Expect([&title, &icon](QWidget* box) {
            title = XTitle(*box);
            icon = HasXIcon(*box);
            box->close();
        });
        SetMessageBoxes(nullptr);
        if (error)
            ShowError(FromUtf8(DivisionByZeroMessage));
        else
            ShowNotice(IdleButtonNoticeText);
        QCOMPARE(watchdog_.Pending(), 0);
        QCOMPARE(title, Titled(QStringLiteral("Гибомер")));
        QVERIFY(icon);
        QVERIFY(watchdog_.TakeUnexpected().isEmpty());
    }
};

GIBOMER_UI_TEST_MAIN(WindowSystemTest)
#include "WindowSystemTest.moc"
