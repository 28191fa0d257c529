// Where the windows land on screens of many sizes and scales, read back from a real X server
// (xwininfo on Xvfb, started by CTest with the screen's size; QT_SCALE_FACTOR gives the
// scale): every window, main window, terms window and both boxes, lies whole on the screen
// (or, on a screen too small for it, starts at its edge), and where the screen has room, the main window and the terms window are exactly at their
// places. GIBOMER_EXPECTED_PLACES names, in the X server's pixels, where the main window
// and the terms window must be ("x,y x,y"), when the case knows it.
#include "pages/MiscPage.h"
#include "support/ui/UiTest.h"
#include "windows/TermsWindow.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTest>

using namespace gibomer;
using namespace gibomer::test;

namespace {

// The rectangle of a window (xwininfo's arguments) as the X server holds it, in its pixels.
QRect XRectangle(const QStringList& window)
{
    QTest::qWait(100); // the requests that place it reach the server
    QProcess xwininfo;
    xwininfo.start(QStringLiteral("xwininfo"), window);
    if (!xwininfo.waitForFinished(10000))
        return {};
    const QString text = QString::fromUtf8(xwininfo.readAllStandardOutput());
    const auto field = [&text](const char* name) {
        const QRegularExpression line(QStringLiteral("%1:\\s*(-?\\d+)").arg(QLatin1String(name)));
        return line.match(text).captured(1).toInt();
    };
    return {field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"), field("Height")};
}

// The frame a window manager draws around the window, as it tells it (_NET_FRAME_EXTENTS:
// left, right, top, bottom), or none.
QMargins XFrameExtents(const QString& id)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), id, QStringLiteral("_NET_FRAME_EXTENTS")});
    if (!xprop.waitForFinished(10000))
        return {};
    const QRegularExpression extents(QStringLiteral("= (\\d+), (\\d+), (\\d+), (\\d+)"));
    const QRegularExpressionMatch match = extents.match(QString::fromUtf8(xprop.readAllStandardOutput()));
    if (!match.hasMatch())
        return {};
    return {match.captured(1).toInt(), match.captured(3).toInt(), match.captured(2).toInt(), match.captured(4).toInt()};
}

// The window's whole frame on the X server: the window with the window manager's frame.
QRect XRectangle(QWidget& window)
{
    const QString id = QString::number(window.winId());
    return XRectangle({QStringLiteral("-id"), id}).marginsAdded(XFrameExtents(id));
}

QString Described(const QRect& rect)
{
    return QStringLiteral("%1x%2 at (%3, %4)").arg(rect.width()).arg(rect.height()).arg(rect.x()).arg(rect.y());
}

// The places the case expects, in the X server's pixels, or none.
QList<QPoint> ExpectedPlaces()
{
    QList<QPoint> places;
    const QString given = qEnvironmentVariable("GIBOMER_EXPECTED_PLACES");
    for (const QString& place : given.split(u' ', Qt::SkipEmptyParts)) {
        const QStringList xy = place.split(u',');
        places.append(QPoint(xy.value(0).toInt(), xy.value(1).toInt()));
    }
    return places;
}

} // namespace

class PlacementTest : public QObject {
    Q_OBJECT

    ModalWatchdog watchdog_;
    std::unique_ptr<TForm1> form1_;
    std::unique_ptr<TForm2> form2_;
    QRect screen_;

    // Fails the test unless the window lies whole on the screen; across or down a screen too
    // small for it, it must start at the screen's edge, so its top-left corner is in sight.
    void VerifyOnScreen(const QRect& window, const char* name)
    {
        const auto along = [](int start, int length, int screenStart, int screenLength) {
            return length <= screenLength ? start >= screenStart && start + length <= screenStart + screenLength
                                          : start == screenStart;
        };
        QVERIFY2(along(window.x(), window.width(), screen_.x(), screen_.width()) &&
                     along(window.y(), window.height(), screen_.y(), screen_.height()),
                 qPrintable(QStringLiteral("%1: %2 on a screen of %3")
                                .arg(QLatin1String(name), Described(window), Described(screen_))));
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"), "run on an X server (QT_QPA_PLATFORM=xcb)");
        screen_ = XRectangle({QStringLiteral("-root")});
        QVERIFY(!screen_.isEmpty());
        // As start-up makes them: the main window first, the terms window after its first paint.
        form1_ = std::make_unique<TForm1>(DecimalSeparator(U','));
        form1_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form1_.get()));
        form2_ = MakeTermsWindow(*form1_);
    }

    void cleanup() { FinishCase(watchdog_); }

    void mainWindowOnScreen()
    {
        const QRect window = XRectangle(*form1_);
        VerifyOnScreen(window, "the main window");
        if (const QList<QPoint> places = ExpectedPlaces(); !places.isEmpty())
            QCOMPARE(window.topLeft(), places.at(0));
    }

    void termsWindowOnScreen()
    {
        QRect window;
        watchdog_.Expect([&window, this](QWidget* shown) {
            if (shown == form2_.get())
                window = XRectangle(*shown);
            shown->close();
        });
        ClickButton(form1_->TabSheet12->Button16);
        QVERIFY2(!window.isEmpty(), "the terms window did not open");
        VerifyOnScreen(window, "the terms window");
        if (const QList<QPoint> places = ExpectedPlaces(); places.size() > 1)
            QCOMPARE(window.topLeft(), places.at(1));
    }

    void boxesOnScreen_data()
    {
        QTest::addColumn<bool>("error");
        QTest::newRow("notice") << false;
        QTest::newRow("error") << true;
    }

    void boxesOnScreen()
    {
        QFETCH(bool, error);
        QRect box;
        watchdog_.Expect([&box](QWidget* shown) {
            box = XRectangle(*shown);
            shown->close();
        });
        SetMessageBoxes(nullptr);
        form1_->activateWindow();
        // A long text makes the box as wide as a box gets: half the screen.
        const QString text = QStringLiteral("Коэффициент не найден для такого отношения R/S ").repeated(12);
        if (error)
            ShowError(text);
        else
            ShowNotice(text);
        QVERIFY2(!box.isEmpty(), "the box did not open");
        VerifyOnScreen(box, error ? "the error box" : "the notice box");
    }
};

GIBOMER_UI_TEST_MAIN(PlacementTest)
#include "PlacementTest.moc"
