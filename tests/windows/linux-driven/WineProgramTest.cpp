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
#include "support/ui/DifferingPixels.h"
#include "support/ui/UiTest.h"
#include "support/ui/UserActions.h"
#include "pages/CuttingPage.h"
#include "pages/DecimalSeparator.h"
#include "pages/DevelopmentPage.h"
#include "pages/MiscPage.h"
#include "pages/ProfilePage.h"
#include "pages/WeightPage.h"
#include "widgets/Controls.h"
#include "widgets/CutListTable.h"
#include "windows/Teh.h"
#include "windows/TermsWindow.h"

#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyleHints>
#include <QTabBar>
#include <QTest>

#include <algorithm>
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

// The widths of the window manager's frame around the window: left, right, top, bottom.
QStringList FrameExtents(const QString& window)
{
    const QString text =
        Run(QStringLiteral("xprop"), {QStringLiteral("-id"), window, QStringLiteral("_NET_FRAME_EXTENTS")});
    const QString values = text.section(u'=', 1).simplified().remove(u' ');
    return values.isEmpty() ? QStringList() : values.split(u',');
}

QImage Photograph(const QRect& area)
{
    QTest::qWait(300); // the last paint reaches the server
    return QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
}

// Colours count as differing by more than this in some channel: less than the page's grey
// and a field's white differ by.
constexpr int DifferingBy = 12;
// Where the captions' widths differ between the faces: more than the raised tab's white and
// the grey around it differ by.
constexpr int CaptionWidthsDifferBy = 48;
// The side of the blocks compared.
constexpr int Block = 16;

double DifferingShare(const QImage& a, const QImage& b)
{
    return test::DifferingShare(a, b, DifferingBy);
}

// Saves the photograph and the Linux drawing side by side, for the eye.
void SaveSideBySide(const QString& name, const QImage& wine, const QImage& linux)
{
    const QString directory = qEnvironmentVariable("GIBOMER_PICTURES");
    if (directory.isEmpty())
        return;
    QDir().mkpath(directory);
    // A third picture where both have one: the pixels without a match, red on the faded drawing.
    QImage marked;
    if (wine.size() == linux.size()) {
        marked = linux.convertToFormat(QImage::Format_RGB32);
        const QImage unmatched = test::UnmatchedPixels(wine, linux, DifferingBy, 1);
        for (int row = 0; row < marked.height(); ++row) {
            const uchar* mask = unmatched.constScanLine(row);
            QRgb* line = reinterpret_cast<QRgb*>(marked.scanLine(row));
            for (int column = 0; column < marked.width(); ++column)
                line[column] = mask[column] != 0 ? qRgb(255, 0, 0) : QColor(line[column]).lighter(160).rgb();
        }
    }
    QImage both(wine.width() + linux.width() + marked.width() + 16, std::max(wine.height(), linux.height()),
                QImage::Format_RGB32);
    both.fill(Qt::white);
    QPainter painter(&both);
    painter.drawImage(0, 0, wine);
    painter.drawImage(wine.width() + 8, 0, linux);
    painter.drawImage(wine.width() + linux.width() + 16, 0, marked);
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

    // Where a control of the main window is on the screen, at the scale it is drawn at.
    QPoint OnScreen(const QWidget& control) const
    {
        return client_.topLeft() + control.mapTo(linux_.get(), control.rect().center()) * Scale();
    }
    QPoint TabOnScreen(int index) const { return TabOnScreen(*linux_->PageControl1->tabBar(), index); }
    QPoint TabOnScreen(const QTabBar& tabs, int index) const
    {
        return client_.topLeft() + tabs.mapTo(linux_.get(), tabs.tabRect(index).center()) * Scale();
    }
    double Scale() const { return double(client_.width()) / TForm1::ClientWidth; }

    void Click(const QPoint& point) const
    {
        Xdotool({QStringLiteral("mousemove"), QString::number(point.x()), QString::number(point.y())});
        Xdotool({QStringLiteral("click"), QStringLiteral("1")});
        QTest::qWait(200);
    }
    void Type(const QString& text) const
    {
        Xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), text});
        QTest::qWait(200);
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
    // The program's window and the Linux drawing of it, compared block by block. Windows draws
    // letters with its own rasteriser: other shades, an edge a pixel further out or in, so
    // along text up to about half the pixels of a block find no pixel of their colour within a
    // pixel in the other picture. A control missing, in another colour (down to a white field
    // on the grey page) or moved by a block's width leaves whole blocks unmatched; the places
    // to the pixel are the Linux tests' to check, from the same code.
    // The tabs are as wide as their captions, which Windows' face sets a few pixels narrower
    // than Linux's: there only colours further apart than the raised tab's white and the grey
    // around it count.
    void CompareWithLinux(const QString& name, const QRect& region = {})
    {
        const QRect area = region.isNull() ? QRect(QPoint(0, 0), client_.size()) : region;
        // The pointer off the tabs, which light up under it (the Linux drawing has it nowhere).
        // It stays on the window's right edge: Wine tells the program nothing when the pointer
        // leaves for the desktop.
        const QPoint away = client_.topLeft() + QPoint(client_.width() - 3, client_.height() / 2);
        Xdotool({QStringLiteral("mousemove"), QString::number(away.x()), QString::number(away.y())});
        const QImage wine = Photograph(area.translated(client_.topLeft()));
        const QImage linux = linux_->grab(area).toImage();
        SaveSideBySide(name, wine, linux);
        // The rows of tabs (the pages' and the development page's parts'), each on its own.
        QList<QRect> tabRows;
        QImage wineRest = wine;
        QImage linuxRest = linux;
        for (const QTabBar* tabs : linux_->findChildren<QTabBar*>()) {
            const QRect row = QRect(tabs->mapTo(linux_.get(), QPoint(0, 0)), tabs->size()).intersected(area);
            if (!tabs->isVisible() || row.isEmpty())
                continue;
            tabRows.append(row.translated(-area.topLeft()));
            for (QImage* image : {&wineRest, &linuxRest}) {
                QPainter painter(image);
                painter.fillRect(tabRows.last(), Qt::black);
            }
        }
        Expect(name, wine, linux, tabRows, CaptionWidthsDifferBy);
        Expect(name, wineRest, linuxRest, {QRect(QPoint(0, 0), area.size())}, DifferingBy);
    }

    // No block of the parts differs from the Linux drawing by more than three quarters.
    static void Expect(const QString& name, const QImage& wine, const QImage& linux, const QList<QRect>& parts,
                       int threshold)
    {
        for (const QRect& part : parts) {
            const test::WorstBlock worst =
                test::WorstUnmatchedBlock(wine.copy(part), linux.copy(part), threshold, 1, Block);
            QVERIFY2(worst.share <= 0.75,
                     qPrintable(QStringLiteral("%1: %2 % of the block at (%3, %4) differ from the Linux drawing")
                                    .arg(name)
                                    .arg(worst.share * 100, 0, 'f', 0)
                                    .arg(worst.block.x() + part.x())
                                    .arg(worst.block.y() + part.y())));
        }
    }

    void Start()
    {
        program_ = std::make_unique<QProcess>();
        program_->setProcessChannelMode(QProcess::ForwardedChannels);
        program_->start(qEnvironmentVariable("GIBOMER_WINE"), {qEnvironmentVariable("GIBOMER_WINDOWS_PROGRAM")});
        QVERIFY2(program_->waitForStarted(), "Wine does not start");
        window_ = AwaitWindow(ApplicationTitle, {}, ProgramStart);
        QVERIFY2(!window_.isEmpty(), "no window titled \"Гибомер\" came");
        // Input goes to the window once the window manager has made it the active one.
        QElapsedTimer timer;
        timer.start();
        while (Xdotool({QStringLiteral("getactivewindow")}) != window_ && timer.elapsed() < Answer)
            QTest::qWait(100);
        QTest::qWait(500); // and Wine has drawn it
        client_ = ClientArea(window_);
        linux_ = std::make_unique<TForm1>(DecimalSeparator(U','));
        linux_->resize(client_.size());
        // Laid out as when shown (the pages below the tabs), without a window on the screen.
        linux_->setAttribute(Qt::WA_DontShowOnScreen);
        linux_->show();
    }

    void ExpectEnd()
    {
        // It may have ended already, while the test waited for something else.
        QVERIFY2(program_->state() == QProcess::NotRunning || program_->waitForFinished(Answer),
                 "the program did not end");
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
        // The frame's outer corner at its place, (276, 133). Wine sets the client area where
        // Windows' own frame would put it and the window manager draws its frame, of other
        // widths, around it: so the corner may lie a few pixels off.
        const QStringList extents = FrameExtents(window_);
        QCOMPARE(extents.size(), 4); // left, right, top, bottom
        const QPoint corner = client_.topLeft() - QPoint(extents[0].toInt(), extents[2].toInt());
        QVERIFY2((corner - QPoint(276, 133)).manhattanLength() <= 4,
                 qPrintable(QStringLiteral("frame's corner at (%1, %2)").arg(corner.x()).arg(corner.y())));
        Key(QStringLiteral("Escape"));
        ExpectEnd();
    }

    // On a screen too small for the window at the desktop's scale (GIBOMER_EXPECTED_SCALE: the
    // scale that fits, 1 where the window fits as it is), it is drawn at the scale that fits,
    // whole on the screen with the window manager's frame, and "Закрыть" ends it.
    void wholeOnTheScreenAtTheScaleThatFits()
    {
        const double expected = qEnvironmentVariable("GIBOMER_EXPECTED_SCALE", QStringLiteral("1")).toDouble();
        QVERIFY2(
            qAbs(client_.width() - TForm1::ClientWidth * expected) <= 1 &&
                qAbs(client_.height() - TForm1::ClientHeight * expected) <= 1,
            qPrintable(
                QStringLiteral("%1×%2 at a scale of %3").arg(client_.width()).arg(client_.height()).arg(expected)));
        const QStringList extents = FrameExtents(window_);
        QCOMPARE(extents.size(), 4); // left, right, top, bottom
        const QRect frame =
            client_.adjusted(-extents[0].toInt(), -extents[2].toInt(), extents[1].toInt(), extents[3].toInt());
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        SaveSideBySide(QStringLiteral("whole-on-the-screen"), Photograph(screen), QImage());
        // Wine puts the client area where it lies inside Windows' own frame, placed on the
        // screen at the fractional scale, and the window manager draws a frame of other widths
        // around it: a frame edge may come out a pixel or two off the screen's edge.
        constexpr int FrameMismatch = 3;
        const QRect reach = screen.adjusted(-FrameMismatch, -FrameMismatch, FrameMismatch, FrameMismatch);
        QVERIFY2(reach.contains(frame), qPrintable(QStringLiteral("the frame %1×%2 at (%3, %4) leaves the screen")
                                                       .arg(frame.width())
                                                       .arg(frame.height())
                                                       .arg(frame.x())
                                                       .arg(frame.y())));
        Click(OnScreen(*linux_->Button2));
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

    // The drawings, on Windows replayed from the pictures recorded at the build, on Linux drawn
    // by Qt Svg: the development page's nine parts and the profile page's seven sections.
    void everyDrawingLooksAsOnLinux()
    {
        linux_->BuildAllPages();
        Click(TabOnScreen(linux_->PageControl1->indexOf(linux_->TabSheet2)));
        linux_->PageControl1->setCurrentWidget(linux_->TabSheet2);
        QTabWidget& parts = *linux_->TabSheet2->PageControl2;
        for (int index = 0; index < parts.count(); ++index) {
            Click(TabOnScreen(*parts.tabBar(), index));
            parts.setCurrentIndex(index);
            CompareWithLinux(QStringLiteral("part-%1").arg(index + 1));
        }
        Click(TabOnScreen(linux_->PageControl1->indexOf(linux_->TabSheet13)));
        linux_->PageControl1->setCurrentWidget(linux_->TabSheet13);
        // The kinds one after the other, by the keyboard on the closed kind list: a click
        // opens it and Esc closes it with the focus there, then Down steps to the next kind
        // over the groups' headings.
        Click(OnScreen(*linux_->TabSheet13->kindList));
        Key(QStringLiteral("Escape"));
        for (std::size_t row = 0; row < KindDescriptions().size(); ++row) {
            if (row > 0)
                Key(QStringLiteral("Down"));
            linux_->TabSheet13->SelectKind(row);
            // The drawing's box alone: the kind list beside it has the focus here, and shows it,
            // while the Linux picture is grabbed without; the whole page is compared above.
            const QString name = KindDrawingName(KindDescriptions()[row]);
            const QWidget* box = linux_->TabSheet13->findChild<QWidget*>(name);
            QVERIFY2(box, qPrintable(name));
            CompareWithLinux(QStringLiteral("section-%1").arg(name),
                             QRect(box->mapTo(linux_.get(), QPoint(0, 0)), box->size()));
        }
        Click(OnScreen(*linux_->Button2));
        ExpectEnd();
    }

    // A cell of a table of the main window, on the screen.
    QPoint CellOnScreen(const QTableWidget& table, int row, int column) const
    {
        const QRect cell = table.visualRect(table.model()->index(row, column));
        return client_.topLeft() + table.viewport()->mapTo(linux_.get(), cell.center()) * Scale();
    }

    // The rows typed into a table as a user types them: the first cell clicked, each cell
    // ended by Enter, Right to the count, Down on the last row for a new one.
    void TypeRows(const QTableWidget& table, const std::vector<std::pair<QString, QString>>& rows, bool click = true)
    {
        if (click) {
            Click(CellOnScreen(table, 0, 0));
            // A click on the current cell opens its editor after the double-click time.
            QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 300);
        }
        for (std::size_t row = 0; row < rows.size(); ++row) {
            if (row > 0)
                Key(QStringLiteral("Down"));
            Type(rows[row].first);
            Key(QStringLiteral("Return"));
            if (!rows[row].second.isEmpty()) {
                Key(QStringLiteral("Right"));
                Type(rows[row].second);
                Key(QStringLiteral("Return"));
            }
        }
    }

    // Tab from one control to another, as many times as the Linux window's focus chain says
    // (at other scales the places of small controls are not the Linux ones scaled, the order is).
    void TabTo(const QWidget& from, const QWidget& to)
    {
        int tabs = 0;
        for (const QWidget* widget = &from; widget != &to && tabs < 100;) {
            widget = widget->nextInFocusChain();
            if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisible() && widget->isEnabled())
                ++tabs;
        }
        QVERIFY(tabs < 100);
        for (int tab = 0; tab < tabs; ++tab)
            Key(QStringLiteral("Tab"));
    }

    // An entry of a list chosen with the keyboard: a click opens the list, Home goes to its
    // first entry, Down steps to the one of this text and Enter takes it.
    void ChooseByKeys(const QComboBox& box, const QString& text)
    {
        Click(OnScreen(box));
        Key(QStringLiteral("Home"));
        const int steps = box.findText(text);
        QVERIFY2(steps >= 0, qPrintable(text));
        if (steps > 0)
            Xdotool({QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("40"), QStringLiteral("--repeat"),
                     QString::number(steps), QStringLiteral("Down")});
        Key(QStringLiteral("Return"));
    }

    // The shop's list of angle parts, typed and planned as a user does it; the page with its
    // plan, drawn bars and all, is the Linux program's page with the same list and plan.
    void cutListPlanLooksAsOnLinux()
    {
        linux_->BuildAllPages();
        auto* page = linux_->findChild<CuttingPage*>();
        QVERIFY(page);
        Click(TabOnScreen(linux_->PageControl1->indexOf(page)));
        linux_->PageControl1->setCurrentWidget(page);
        const QString kind = QStringLiteral("Уголок равнополочный"), size = QStringLiteral("50×50×5");
        ChooseByKeys(*page->kindBox, kind);
        page->kindBox->setCurrentIndex(page->kindBox->findText(kind));
        ChooseByKeys(*page->sizeBox, size);
        page->sizeBox->setCurrentIndex(page->sizeBox->findText(size));
        const std::vector<std::pair<QString, QString>> stock = {{"6000", ""}, {"12000", ""}, {"2500", "2"}};
        const std::vector<std::pair<QString, QString>> parts = {{"1230", "14"}, {"870", "9"}, {"415", "22"}};
        TypeRows(*page->stockTable, stock);
        TabTo(*page->stockTable, *page->stockPriceField);
        Type(QStringLiteral("95000"));
        TabTo(*page->stockPriceField, *page->partsTable);
        TypeRows(*page->partsTable, parts, false);
        std::vector<std::pair<std::string, std::string>> stockRows, partRows;
        for (const auto& [length, count] : stock)
            stockRows.emplace_back(length.toStdString(), count.toStdString());
        for (const auto& [length, count] : parts)
            partRows.emplace_back(length.toStdString(), count.toStdString());
        page->stockTable->SetRows(stockRows);
        page->partsTable->SetRows(partRows);
        page->stockPriceField->setText(QStringLiteral("95000"));
        Click(OnScreen(*page->planButton));
        page->planButton->click();
        QTRY_VERIFY_WITH_TIMEOUT(!page->Searching(), Answer);
        QVERIFY(page->optimalityLabel->text().contains(QStringLiteral("оптимально")));
        QTest::qWait(2000); // the program under Wine has ended its search too
        SaveSideBySide(QStringLiteral("cutting-page"), Photograph(client_), linux_->grab().toImage());
        // The whole plan as "Копировать" gives it for a work order, through the clipboard
        // that Wine shares with the X server: word for word the Linux program's.
        QGuiApplication::clipboard()->clear();
        Click(OnScreen(*page->planCopyButton));
        QString copied;
        QTRY_VERIFY_WITH_TIMEOUT(!(copied = QGuiApplication::clipboard()->text()).isEmpty(), Answer);
        copied.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        page->planCopyButton->click();
        const QString linuxPlan = QGuiApplication::clipboard()->text();
        QVERIFY(linuxPlan.contains(QStringLiteral("6000")));
        QCOMPARE(copied.trimmed(), linuxPlan.trimmed());
        // The drawings are compared where the Linux one is drawn at the same scale.
        if (qFuzzyCompare(Scale(), 1.0)) {
            // The plan: its summary and its bars, drawn to scale. (The lists beside it differ in
            // which cell is current, and the buttons in which has the focus.)
            const QWidget& scroll = *page->findChild<QWidget*>(QStringLiteral("planScroll"));
            const QRect plan(page->summaryLabel->mapTo(linux_.get(), QPoint(0, 0)),
                             scroll.mapTo(linux_.get(), QPoint(scroll.width(), scroll.height())));
            CompareWithLinux(QStringLiteral("cutting-plan"), plan);
            // Its claim read from the photograph: something is written there, and it resembles the
            // Linux drawing of "оптимально" more than that of a plan not proven. (Wine's bold face
            // is heavier than Linux's, so the words are told apart, not matched.)
            QLabel& claim = *page->optimalityLabel;
            const QRect caption(claim.mapTo(linux_.get(), QPoint(0, 0)), claim.size());
            const QImage photo = Photograph(caption.translated(client_.topLeft()));
            const QString proven = claim.text();
            const auto differenceFrom = [&](const QString& text) {
                claim.setText(text);
                return DifferingShare(photo, linux_->grab(caption).toImage());
            };
            const double fromProven = differenceFrom(proven);
            const double fromNotProven =
                differenceFrom(QStringLiteral("не хуже оптимума на 1 шт. (нижняя граница 6 шт.)"));
            const double fromNothing = differenceFrom(QString());
            claim.setText(proven);
            QVERIFY2(fromNothing > 0.005, qPrintable(QString::number(fromNothing)));
            QVERIFY2(fromProven < fromNotProven,
                     qPrintable(QStringLiteral("%1 against %2").arg(fromProven).arg(fromNotProven)));
        }
        Click(OnScreen(*linux_->Button2));
        ExpectEnd();
    }

    void sheetExampleComputes()
    {
        WeightPage& page = *linux_->TabSheet1;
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

        // The caption read from the photograph: it resembles the Linux drawing of the answer more
        // than the drawing of nothing computed, of the answer with a point, one off in the last
        // digit or with the comma moved.
        const QRect around(caption.topLeft(), QSize(60, caption.height()));
        const QImage photo = Photograph(around.translated(client_.topLeft()));
        QString readAs;
        double closest = 2;
        for (const char* text : {"31,4", "0", "31.4", "31,3", "31,5", "314", "3,14"}) {
            page.Label6->setText(QString::fromLatin1(text));
            const double share = DifferingShare(photo, linux_->grab(around).toImage());
            if (share < closest) {
                closest = share;
                readAs = QString::fromLatin1(text);
            }
        }
        QCOMPARE(readAs, QStringLiteral("31,4"));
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
        // Beside the Linux program's own terms window, drawn as it shows it.
        const std::unique_ptr<TForm2> form2 = MakeTermsWindow(*linux_);
        form2->setAttribute(Qt::WA_DontShowOnScreen);
        form2->show();
        const QImage linux = form2->grab().toImage();
        form2->hide();
        const QImage wine = Photograph(ClientArea(terms));
        SaveSideBySide(QStringLiteral("terms"), wine, linux);
        Expect(QStringLiteral("terms"), wine, linux, {QRect(QPoint(0, 0), wine.size())}, DifferingBy);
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
