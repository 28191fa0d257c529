// The Windows program (gibomer.exe with its DLLs, as the installer puts them) run under Wine on
// an X server, with Wine's own Windows platform, driven as a user drives it: the real pointer
// and keyboard through xdotool. Its windows are found on the X server and photographed there,
// and each photograph is set beside the Linux program's own drawing of the same window in the
// same state, made here by this program.
//
//   WineProgramTest   (on an X server, QT_QPA_PLATFORM=xcb)
//   GIBOMER_WINDOWS_PROGRAM  the staged gibomer.exe
//   GIBOMER_WINE             wine64 (Debian's /usr/lib/wine/wine64), with WINEPREFIX set
//   GIBOMER_PICTURES         where the photographs and the Linux drawings go, side by side
#include "DifferingPixels.h"
#include "UiTest.h"
#include "pages/DecimalSeparator.h"
#include "pages/MiscPage.h"
#include "pages/WeightPage.h"
#include "widgets/Controls.h"
#include "windows/Teh.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTabBar>
#include <QTest>

#include <memory>

using namespace gibomer;

namespace {

// Wine starts a program in some seconds on a busy machine; a window answers input at once.
constexpr int ProgramStart = 60000;
constexpr int Answer = 10000;

QString Run(const QString& program, const QStringList& arguments, int timeout = Answer)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(timeout) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

QString Xdotool(const QStringList& arguments)
{
    return Run(QStringLiteral("xdotool"), arguments);
}

// The X windows whose title is exactly `title`, visible ones only.
QStringList WindowsTitled(const QString& title)
{
    const QString found = Xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                   QStringLiteral("^%1$").arg(QRegularExpression::escape(title))});
    return found.split(u'\n', Qt::SkipEmptyParts);
}

// Waits for a visible window titled `title` that is not among `known`; empty if none came.
QString AwaitWindow(const QString& title, const QStringList& known = {}, int timeout = Answer)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeout) {
        for (const QString& window : WindowsTitled(title)) {
            if (!known.contains(window))
                return window;
        }
        QTest::qWait(100);
    }
    return {};
}

// Waits until the window titled `title` is no longer on the screen.
bool AwaitGone(const QString& title, const QString& window, int timeout = Answer)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeout) {
        if (!WindowsTitled(title).contains(window))
            return true;
        QTest::qWait(100);
    }
    return false;
}

// The window's client area on the screen, as the X server has it.
QRect ClientArea(const QString& window)
{
    const QString text = Run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window});
    const auto field = [&text](const char* name) {
        return QRegularExpression(QStringLiteral("%1:\\s*(-?\\d+)").arg(QLatin1String(name)))
            .match(text)
            .captured(1)
            .toInt();
    };
    return {field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"), field("Height")};
}

QImage Photograph(const QRect& area)
{
    QTest::qWait(300); // the last paint reaches the server
    return QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
}

// Pixels count as differing by more than a fifth of the scale.
double DifferingShare(const QImage& a, const QImage& b)
{
    return test::DifferingShare(a, b, 48);
}

// Saves the photograph and the Linux drawing side by side, for the eye.
void SaveSideBySide(const QString& name, const QImage& wine, const QImage& linux)
{
    const QString directory = qEnvironmentVariable("GIBOMER_PICTURES");
    if (directory.isEmpty())
        return;
    QDir().mkpath(directory);
    QImage both(wine.width() + linux.width() + 8, std::max(wine.height(), linux.height()), QImage::Format_RGB32);
    both.fill(Qt::white);
    QPainter painter(&both);
    painter.drawImage(0, 0, wine);
    painter.drawImage(wine.width() + 8, 0, linux);
    painter.end();
    both.save(QStringLiteral("%1/%2.png").arg(directory, name));
}

// A red that the stop icon has and nothing else of the program's boxes: the icon's disc.
bool HasStopRed(const QImage& image)
{
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    int red = 0;
    for (int row = 0; row < pixels.height(); ++row) {
        const QRgb* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(row));
        for (int column = 0; column < pixels.width(); ++column)
            red += qRed(line[column]) > 180 && qGreen(line[column]) < 80 && qBlue(line[column]) < 80;
    }
    return red > 60;
}

} // namespace

class WineProgramTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QProcess> program_;
    QString window_;                // the main window on the X server
    QRect client_;                  // its client area on the screen
    std::unique_ptr<TForm1> linux_; // the Linux program's main window, in the same state

    // Where a control of the main window is on the screen.
    QPoint OnScreen(const QWidget& control) const
    {
        return client_.topLeft() + control.mapTo(linux_.get(), control.rect().center());
    }
    QPoint TabOnScreen(int index) const
    {
        const QTabBar* tabs = linux_->PageControl1->tabBar();
        return client_.topLeft() + tabs->mapTo(linux_.get(), tabs->tabRect(index).center());
    }

    void Click(const QPoint& point) const
    {
        Xdotool({QStringLiteral("mousemove"), QString::number(point.x()), QString::number(point.y())});
        Xdotool({QStringLiteral("click"), QStringLiteral("1")});
        QTest::qWait(200);
    }
    void Type(const QString& text) const
    {
        Xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), text});
    }
    void Key(const QString& key) const
    {
        Xdotool({QStringLiteral("key"), key});
        QTest::qWait(200);
    }

    // The program's page and the Linux drawing of it, compared: the same controls in the same
    // places, the same texts in the same faces. Wine draws the faces with its own rasteriser
    // (the bitmap "MS Sans Serif" strike is the same; Tahoma's and Comic Neue's smoothing
    // differ in shade along the letters' edges), so a few pixels in a hundred may differ; a
    // control moved, missing or in another face differs over far more.
    void CompareWithLinux(const QString& name, const QRect& region = {})
    {
        const QRect area = region.isNull() ? QRect(QPoint(0, 0), client_.size()) : region;
        const QImage wine = Photograph(area.translated(client_.topLeft()));
        const QImage linux = linux_->grab(area).toImage();
        SaveSideBySide(name, wine, linux);
        const double share = DifferingShare(wine, linux);
        QVERIFY2(share < 0.03, qPrintable(QStringLiteral("%1: %2 % of the pixels differ from the Linux drawing")
                                              .arg(name)
                                              .arg(share * 100, 0, 'f', 2)));
    }

    void Start()
    {
        program_ = std::make_unique<QProcess>();
        program_->setProcessChannelMode(QProcess::ForwardedChannels);
        program_->start(qEnvironmentVariable("GIBOMER_WINE"), {qEnvironmentVariable("GIBOMER_WINDOWS_PROGRAM")});
        QVERIFY2(program_->waitForStarted(), "Wine does not start");
        window_ = AwaitWindow(ApplicationTitle, {}, ProgramStart);
        QVERIFY2(!window_.isEmpty(), "no window titled \"Гибомер\" came");
        client_ = ClientArea(window_);
        linux_ = std::make_unique<TForm1>(DecimalSeparator(U','));
        linux_->resize(client_.size());
    }

    void ExpectEnd()
    {
        QVERIFY2(program_->waitForFinished(Answer), "the program did not end");
        QCOMPARE(program_->exitStatus(), QProcess::NormalExit);
        QCOMPARE(program_->exitCode(), 0);
        program_.reset();
    }

private slots:
    void init() { Start(); }

    void cleanup()
    {
        if (program_) {
            program_->kill();
            program_->waitForFinished();
            program_.reset();
        }
        linux_.reset();
    }

    void startsTitledAtItsPlaceWithItsSize()
    {
        QCOMPARE(client_.size(), QSize(TForm1::ClientWidth, TForm1::ClientHeight));
        // The frame's outer corner at its place: the client area lies inside it by the frame.
        QVERIFY2(client_.x() > 276 && client_.x() < 276 + 16 && client_.y() > 133 && client_.y() < 133 + 48,
                 qPrintable(QStringLiteral("client area at (%1, %2)").arg(client_.x()).arg(client_.y())));
        Key(QStringLiteral("Escape"));
        ExpectEnd();
    }

    void everyPageLooksAsOnLinux()
    {
        for (int index = 0; index < linux_->PageControl1->count(); ++index) {
            Click(TabOnScreen(index));
            linux_->PageControl1->setCurrentIndex(index);
            QTest::qWait(300);
            CompareWithLinux(QStringLiteral("page-%1").arg(linux_->PageControl1->widget(index)->objectName()));
        }
        Click(OnScreen(*linux_->Button2));
        ExpectEnd();
    }

    void sheetExampleComputes()
    {
        WeightPage& page = *linux_->TabSheet1;
        const QImage before = Photograph(QRect(OnScreen(*page.Label6) - QPoint(60, 12), QSize(120, 24)));
        for (const auto& [field, text] : {std::pair{page.Edit1, "2"}, {page.Edit2, "1000"}, {page.Edit3, "2000"}}) {
            Click(OnScreen(*field));
            Key(QStringLiteral("ctrl+a"));
            Type(QString::fromLatin1(text));
            field->setText(QString::fromLatin1(text));
        }
        Click(OnScreen(*page.Button1));
        page.Button1->click();
        QCOMPARE(page.Label6->text(), QStringLiteral("31,4")); // the Linux program's answer
        const QRect caption(page.Label6->mapTo(linux_.get(), QPoint(0, 0)), page.Label6->size());
        CompareWithLinux(QStringLiteral("sheet-result"), caption);
        const QImage after = Photograph(QRect(OnScreen(*page.Label6) - QPoint(60, 12), QSize(120, 24)));
        QVERIFY2(DifferingShare(before, after) > 0.01, "the result caption did not change");
        Click(OnScreen(*linux_->Button2));
        ExpectEnd();
    }

    void unreadableFieldShowsTheSystemErrorBox()
    {
        WeightPage& page = *linux_->TabSheet1;
        Click(OnScreen(*page.Edit1));
        Type(QStringLiteral("abc"));
        Click(OnScreen(*page.Button1));
        const QString box = AwaitWindow(ApplicationTitle, {window_});
        QVERIFY2(!box.isEmpty(), "no error box titled \"Гибомер\" came");
        const QImage photo = Photograph(ClientArea(box));
        SaveSideBySide(QStringLiteral("error-box"), photo, QImage());
        QVERIFY2(HasStopRed(photo), "the error box shows no stop icon");
        Key(QStringLiteral("Return"));
        QVERIFY2(AwaitGone(ApplicationTitle, box), "Enter did not close the error box");
        Click(OnScreen(*linux_->Button2));
        ExpectEnd();
    }

    void termsWindowOpensAndCloses()
    {
        Click(TabOnScreen(linux_->PageControl1->indexOf(linux_->TabSheet12)));
        linux_->PageControl1->setCurrentWidget(linux_->TabSheet12);
        Click(OnScreen(*linux_->TabSheet12->Button16));
        const QString terms = AwaitWindow(QStringLiteral("Лицензионное соглашение"));
        QVERIFY2(!terms.isEmpty(), "the terms window did not open");
        SaveSideBySide(QStringLiteral("terms"), Photograph(ClientArea(terms)), QImage());
        Key(QStringLiteral("Escape"));
        QVERIFY2(AwaitGone(QStringLiteral("Лицензионное соглашение"), terms), "Esc did not close the terms window");
        Click(OnScreen(*linux_->Button2));
        ExpectEnd();
    }

    void escFromAFieldEndsTheProgram()
    {
        Click(OnScreen(*linux_->TabSheet1->Edit2));
        Key(QStringLiteral("Escape"));
        ExpectEnd();
    }

    void closeButtonEndsTheProgram()
    {
        Click(OnScreen(*linux_->Button2));
        ExpectEnd();
    }
};

GIBOMER_UI_TEST_MAIN(WineProgramTest)
#include "WineProgramTest.moc"
