// The program itself on screens too small for its windows at the desktop's scale, read back
// from a real X server (Xvfb, started by CTest with the screen's size, openbox on it as a
// desktop's window manager, a panel of the given height reserving the bottom of the screen).
// The program runs at the scale the case gives it (the toolkit's QT_SCALE_FACTOR, as a
// desktop's 150 % would have it) and draws its windows at the scale the case expects; the
// main window, the notice box and the terms window lie whole, frames included, in the
// screen's available area, and the real pointer reaches their controls: the "Всякое" tab,
// "ОЙ", "Лицензионное соглашение" and, last, "Закрыть", which ends the program with status 0.
//   GIBOMER_PROGRAM         the program
//   GIBOMER_PROGRAM_SCALE   the desktop's scale it runs at
//   GIBOMER_EXPECTED_SCALE  the scale its windows are drawn at
//   GIBOMER_PANEL           the height of the panel at the screen's bottom, in the screen's
//                           pixels (under a window manager only), or none
//   GIBOMER_SCREEN_SHOTS    a folder for pictures of the screen at each step, to look at
//                           (named by the screen, the desktop's scale and the step)
#include "support/ui/UiTest.h"
#include "pages/MiscPage.h"
#include "windows/TermsWindow.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTabBar>
#include <QTest>

#include <cmath>
#include <memory>

using namespace gibomer;
using namespace gibomer::test;

namespace {

// What a tool printed; empty where it failed.
QString Run(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(20000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The numbers of a property of a window (xprop), in their order.
QList<int> XProperty(const QStringList& window, const char* property)
{
    QList<int> numbers;
    const QString text = Run(QStringLiteral("xprop"), window + QStringList{QString::fromLatin1(property)});
    const qsizetype values = text.indexOf(u'=');
    if (values < 0)
        return numbers;
    for (const QString& number : text.mid(values + 1).split(u',', Qt::SkipEmptyParts))
        numbers.append(number.trimmed().toInt());
    return numbers;
}

// A window's rectangle on the X server (xwininfo), in its pixels, without the frame.
QRect XRectangle(const QStringList& window)
{
    const QString text = Run(QStringLiteral("xwininfo"), window);
    const auto field = [&text](const char* name) {
        const QRegularExpression line(QStringLiteral("%1:\\s*(-?\\d+)").arg(QLatin1String(name)));
        return line.match(text).captured(1).toInt();
    };
    return {field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"), field("Height")};
}

// The window's whole frame: the window with the frame its window manager tells of.
QRect XFrame(const QString& id)
{
    const QRect window = XRectangle({QStringLiteral("-id"), id});
    const QList<int> extents = XProperty({QStringLiteral("-id"), id}, "_NET_FRAME_EXTENTS"); // left, right, top, bottom
    if (extents.size() != 4)
        return window;
    return window.marginsAdded(QMargins(extents[0], extents[2], extents[1], extents[3]));
}

// The area a window manager leaves to windows (its work area), or the whole screen.
QRect AvailableArea()
{
    const QList<int> area = XProperty({QStringLiteral("-root")}, "_NET_WORKAREA");
    if (area.size() >= 4)
        return {area[0], area[1], area[2], area[3]};
    return XRectangle({QStringLiteral("-root")});
}

QString Described(const QRect& rect)
{
    return QStringLiteral("%1x%2 at (%3, %4)").arg(rect.width()).arg(rect.height()).arg(rect.x()).arg(rect.y());
}

double EnvironmentNumber(const char* name, double otherwise)
{
    bool ok = false;
    const double value = qEnvironmentVariable(name).toDouble(&ok);
    return ok ? value : otherwise;
}

} // namespace

class ScreenFitTest : public QObject {
    Q_OBJECT

    QProcess program_;
    QString mainWindow_;
    double scale_ = 1;
    std::unique_ptr<QWidget> panel_;
    // The program's main window as made here, not shown: where its controls are, in its pixels.
    std::unique_ptr<TForm1> layout_;
    int shots_ = 0;

    // The program's windows on the screen (xdotool), newest last.
    QStringList ProgramWindows()
    {
        return Run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                               QStringLiteral("--pid"), QString::number(program_.processId())})
            .split(u'\n', Qt::SkipEmptyParts);
    }

    // The program's window other than those given, once it is on the screen and keeps still.
    QString NewWindow(const QStringList& known)
    {
        QString id;
        const bool shown = QTest::qWaitFor(
            [&] {
                for (const QString& window : ProgramWindows()) {
                    if (!known.contains(window))
                        id = window;
                }
                return !id.isEmpty();
            },
            20000);
        if (shown)
            Settle(id);
        return id;
    }

    // Waits until the window's frame stays where it is: a window manager frames and places a
    // window after it is mapped, and the program checks its place once more then.
    static void Settle(const QString& id)
    {
        QRect before = XFrame(id);
        for (int i = 0; i < 20; ++i) {
            QTest::qWait(250);
            const QRect now = XFrame(id);
            if (now == before && !now.isEmpty())
                return;
            before = now;
        }
    }

    // Fails the test unless the window's frame lies whole in the available area.
    static QString OutsideTheArea(const QString& id, const char* name)
    {
        const QRect frame = XFrame(id);
        const QRect area = AvailableArea();
        if (area.contains(frame) && !frame.isEmpty())
            return {};
        return QStringLiteral("%1: %2 outside the available area, %3")
            .arg(QLatin1String(name), Described(frame), Described(area));
    }

    // Fails the test unless the window is drawn at the expected scale: its pixels are its
    // size times the scale.
    QString NotAtTheScale(const QString& id, QSize size, const char* name) const
    {
        const QSize drawn = XRectangle({QStringLiteral("-id"), id}).size();
        const QSizeF expected = QSizeF(size) * scale_;
        if (std::abs(drawn.width() - expected.width()) <= 1 && std::abs(drawn.height() - expected.height()) <= 1)
            return {};
        return QStringLiteral("%1: %2x%3 on the screen, %4x%5 at the scale %6")
            .arg(QLatin1String(name))
            .arg(drawn.width())
            .arg(drawn.height())
            .arg(expected.width())
            .arg(expected.height())
            .arg(scale_);
    }

    // Clicks with the real pointer in the middle of the control of the main window.
    QString Click(const QWidget* control, QRect rect = {}) const
    {
        if (rect.isNull())
            rect = control->rect();
        const QPointF middle =
            QPointF(control->mapTo(layout_.get(), rect.topLeft())) + QPointF(rect.width(), rect.height()) / 2;
        const QPoint window = XRectangle({QStringLiteral("-id"), mainWindow_}).topLeft();
        const QPoint at = window + (middle * scale_).toPoint();
        const QString done =
            Run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("--sync"),
                                            QString::number(at.x()), QString::number(at.y()), QStringLiteral("click"),
                                            QStringLiteral("1"), QStringLiteral("getmouselocation")});
        return done.isEmpty() ? QStringLiteral("xdotool could not click at (%1, %2)").arg(at.x()).arg(at.y())
                              : QString();
    }

    static QString PressEscape()
    {
        return Run(QStringLiteral("xdotool"),
                   {QStringLiteral("key"), QStringLiteral("Escape"), QStringLiteral("getmouselocation")})
                       .isEmpty()
                   ? QStringLiteral("xdotool could not press Esc")
                   : QString();
    }

    // A picture of the whole screen, where pictures are asked for.
    void Picture(const char* what)
    {
        const QString folder = qEnvironmentVariable("GIBOMER_SCREEN_SHOTS");
        if (folder.isEmpty())
            return;
        QDir().mkpath(folder);
        const QRect screen = XRectangle({QStringLiteral("-root")});
        const QString name = QStringLiteral("%1/%2x%3-at-%4-%5-%6.png")
                                 .arg(folder)
                                 .arg(screen.width())
                                 .arg(screen.height())
                                 .arg(qEnvironmentVariable("GIBOMER_PROGRAM_SCALE"))
                                 .arg(++shots_)
                                 .arg(QLatin1String(what));
        QVERIFY(QGuiApplication::primaryScreen()->grabWindow(0).save(name));
    }

    // Puts a panel at the bottom of the screen, reserving its height as a desktop's panel does
    // (_NET_WM_STRUT_PARTIAL), and waits for the window manager to leave it out of its area.
    void ReservePanel(int height)
    {
        const QRect screen = XRectangle({QStringLiteral("-root")});
        panel_ = std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint);
        panel_->setGeometry(0, screen.height() - height, screen.width(), height);
        panel_->show();
        QVERIFY(QTest::qWaitForWindowExposed(panel_.get()));
        const QString strut =
            QStringLiteral("0, 0, 0, %1, 0, 0, 0, 0, 0, 0, 0, %2").arg(height).arg(screen.width() - 1);
        QProcess xprop;
        xprop.start(QStringLiteral("xprop"),
                    {QStringLiteral("-id"), QString::number(panel_->winId()), QStringLiteral("-f"),
                     QStringLiteral("_NET_WM_STRUT_PARTIAL"), QStringLiteral("32c"), QStringLiteral("-set"),
                     QStringLiteral("_NET_WM_STRUT_PARTIAL"), strut});
        QVERIFY(xprop.waitForFinished(10000) && xprop.exitCode() == 0);
        QTRY_COMPARE_WITH_TIMEOUT(AvailableArea().height(), screen.height() - height, 10000);
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"), "run on an X server (QT_QPA_PLATFORM=xcb)");
        QVERIFY2(!qEnvironmentVariableIsEmpty("GIBOMER_PROGRAM"), "GIBOMER_PROGRAM names the program");
        scale_ = EnvironmentNumber("GIBOMER_EXPECTED_SCALE", 1);
        if (const int panel = qEnvironmentVariableIntValue("GIBOMER_PANEL"); panel > 0)
            ReservePanel(panel);

        layout_ = std::make_unique<TForm1>(DecimalSeparator(U','));
        layout_->setAttribute(Qt::WA_DontShowOnScreen);
        layout_->show();

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), qEnvironmentVariable("GIBOMER_PROGRAM_SCALE", "1"));
        program_.setProcessEnvironment(environment);
        program_.setProcessChannelMode(QProcess::ForwardedChannels);
        program_.start(qEnvironmentVariable("GIBOMER_PROGRAM"), QStringList());
        QVERIFY2(program_.waitForStarted(10000), "the program did not start");
        mainWindow_ = NewWindow({});
        QVERIFY2(!mainWindow_.isEmpty(), "the main window did not show");
    }

    void cleanupTestCase()
    {
        if (program_.state() != QProcess::NotRunning) {
            program_.kill();
            program_.waitForFinished(5000);
        }
    }

    void mainWindowWholeAtTheScale()
    {
        Picture("main-window");
        QString fault = OutsideTheArea(mainWindow_, "the main window");
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        fault = NotAtTheScale(mainWindow_, QSize(TForm1::ClientWidth, TForm1::ClientHeight), "the main window");
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // "Всякое" by its tab, then "ОЙ": the notice box, whole on the screen; Esc closes it.
    void noticeBoxWhole()
    {
        MiscPage& page = *layout_->TabSheet12;
        QTabBar* tabs = layout_->PageControl1->tabBar();
        QString fault = Click(tabs, tabs->tabRect(layout_->PageControl1->indexOf(&page)));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        fault = Click(page.Button15);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        const QString box = NewWindow({mainWindow_});
        QVERIFY2(!box.isEmpty(), "the notice box did not show");
        Picture("notice-box");
        fault = OutsideTheArea(box, "the notice box");
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        fault = PressEscape();
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QTRY_VERIFY_WITH_TIMEOUT(!ProgramWindows().contains(box), 10000);
    }

    // "Лицензионное соглашение": the terms window, whole and at the scale; Esc closes it.
    void termsWindowWholeAtTheScale()
    {
        QString fault = Click(layout_->TabSheet12->Button16);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        const QString terms = NewWindow({mainWindow_});
        QVERIFY2(!terms.isEmpty(), "the terms window did not show");
        Picture("terms-window");
        fault = OutsideTheArea(terms, "the terms window");
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        fault = NotAtTheScale(terms, MakeTermsWindow(*layout_)->size(), "the terms window");
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        fault = PressEscape();
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QTRY_VERIFY_WITH_TIMEOUT(!ProgramWindows().contains(terms), 10000);
    }

    // "Закрыть" under the real pointer ends the program.
    void closeButtonEndsTheProgram()
    {
        const QString fault = Click(layout_->Button2);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QVERIFY2(program_.waitForFinished(10000), "the program still runs after the click on \"Закрыть\"");
        QCOMPARE(program_.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program_.exitCode(), 0);
    }
};

GIBOMER_UI_TEST_MAIN(ScreenFitTest)
#include "ScreenFitTest.moc"
