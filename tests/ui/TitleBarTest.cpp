// A window's own title bar, as every window draws it where the desktop leaves the frame to
// it: the window's controls move down below the bar and the window keeps one size; the bar
// shows the title on the navy of the active window or the grey of an inactive one, with a
// close box as its only button; the close box closes the window, and a double click on the
// bar changes nothing. Only a Wayland desktop gets it.
#include "support/ui/CaseChoice.h"
#include "support/ui/UiTest.h"
#include "platform/TitleBar.h"
#include "windows/Unit2.h"
#include "platform/WindowFrame.h"

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QTest>

using namespace gibomer;
using namespace gibomer::test;

namespace {

// The pixels of the given colour within the rectangle of the picture.
int CountColour(const QImage& image, const QRect& area, QColor colour)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixelColor(x, y) == colour ? 1 : 0;
    }
    return count;
}

QImage Picture(QWidget& widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The title's ink: white pixels on the caption left of the close box.
int TitleInk(TitleBar& bar)
{
    const QImage picture = Picture(bar);
    return CountColour(picture, QRect(0, 0, bar.CloseBox()->x(), TitleBar::Height), Qt::white);
}

// The bounding box of the pixels of the given colour, in the picture's own pixels.
QRect ColourBounds(const QImage& image, QColor colour)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == colour)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// The bounding box of the light ink (the white title and its smoothed edges) on the caption's
// navy within the area, in the picture's own pixels.
QRect LightInk(const QImage& image, const QRect& area)
{
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.red() > 64 && pixel.blue() > 128 + 32)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// The title as the classic caption sets it, drawn here on its own: white in the bar's font,
// 4 px into the caption, which lies a pixel inside the bar's edge, and centred in the
// caption's height; on navy, at the bar's pixel ratio.
QImage ExpectedTitle(const TitleBar& bar, const QString& title)
{
    const qreal ratio = bar.devicePixelRatioF();
    QImage image((QSizeF(bar.size()) * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(QColor(0, 0, 128));
    QPainter painter(&image);
    painter.setFont(bar.font());
    painter.setPen(Qt::white);
    const int edge = 1;
    const int inset = 4;
    painter.drawText(QRect(edge + inset, edge, bar.CloseBox()->x() - edge - inset, TitleBar::Height - 2 * edge),
                     Qt::AlignLeft | Qt::AlignVCenter, title);
    return image;
}

QString RectText(const QRect& rect)
{
    return QStringLiteral("%1,%2 %3×%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

} // namespace

class TitleBarTest : public QObject {
    Q_OBJECT

private slots:
    // On a scaled screen: the bar's edge and the title's place, where they are rounded.
    void init()
    {
        RunOnlyScaledCasesOnAScaledScreen({QStringLiteral("captionGroundFillsTheBarInsideItsEdge"),
                                           QStringLiteral("titleStandsInsideTheCaptionAtItsInset")});
    }

    void placedControlsMoveDownAndTheWindowGrows()
    {
        TForm1 form(DecimalSeparator(U','));
        const QSize size = form.size();
        const QRect button = form.Button2->geometry();
        const QRect tabs = form.PageControl1->geometry();
        AddOwnTitleBar(form);
        QCOMPARE(form.size(), size + QSize(0, TitleBar::Height));
        QCOMPARE(form.minimumSize(), form.maximumSize());
        QCOMPARE(form.Button2->geometry(), button.translated(0, TitleBar::Height));
        QCOMPARE(form.PageControl1->geometry(), tabs.translated(0, TitleBar::Height));
        const auto* bar = form.findChild<TitleBar*>();
        QVERIFY(bar);
        QCOMPARE(bar->geometry(), QRect(0, 0, form.width(), TitleBar::Height));
        // No frame of the window system's around it: its title and close box are the bar's.
        QCOMPARE(form.windowFlags(), Qt::Window | Qt::FramelessWindowHint);
    }

    void laidOutBoxMakesRoomAtItsTop()
    {
        const auto shownBox = [](bool withBar) {
            auto box = std::make_unique<QMessageBox>(QMessageBox::NoIcon, ApplicationTitle,
                                                     QStringLiteral("Floating point division by zero"));
            if (withBar)
                AddOwnTitleBar(*box);
            box->show();
            return box;
        };
        const auto plain = shownBox(false);
        const auto barred = shownBox(true);
        QCOMPARE(barred->size(), plain->size() + QSize(0, TitleBar::Height));
        const auto* plainText = plain->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        const auto* barredText = barred->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(plainText && barredText);
        QCOMPARE(barredText->geometry(), plainText->geometry().translated(0, TitleBar::Height));
        QCOMPARE(barred->findChild<TitleBar*>()->geometry(), QRect(0, 0, barred->width(), TitleBar::Height));
    }

    void barShowsTheTitleAndOnlyTheCloseBox()
    {
        TForm2 terms;
        AddOwnTitleBar(terms);
        terms.show();
        QVERIFY(QTest::qWaitForWindowExposed(&terms));
        auto& bar = *terms.findChild<TitleBar*>();
        QCOMPARE(bar.findChildren<QAbstractButton*>(), QList<QAbstractButton*>{bar.CloseBox()});
        QCOMPARE(bar.CloseBox()->geometry().right(), bar.width() - 4);

        terms.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&terms));
        QImage picture = Picture(bar);
        QCOMPARE(picture.pixelColor(2, 2), QColor(0, 0, 128));
        const int inkOfTitle = TitleInk(bar);
        QVERIFY2(inkOfTitle > 100, qPrintable(QString::number(inkOfTitle)));
        // The cross: the close box's text colour inside its face.
        QVERIFY(CountColour(Picture(*bar.CloseBox()), bar.CloseBox()->rect().adjusted(3, 3, -3, -3), Qt::black) > 20);

        // A shorter title draws less ink: the bar draws the window's title as it changes.
        terms.setWindowTitle(QStringLiteral("Гибомер"));
        QVERIFY(TitleInk(bar) < inkOfTitle);

        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        picture = Picture(bar);
        QCOMPARE(picture.pixelColor(2, 2), QColor(96, 96, 96));
    }

    // The caption's ground fills the bar but for a pixel of the window's face all round, at
    // every pixel ratio the tests run at (1, 1.25 and 2): in the picture's pixels the face is
    // the bar's edge rounded to whole pixels, and the navy or grey covers all inside it that
    // the title and the close box leave.
    void captionGroundFillsTheBarInsideItsEdge_data()
    {
        QTest::addColumn<bool>("active");
        QTest::newRow("active window") << true;
        QTest::newRow("inactive window") << false;
    }

    void captionGroundFillsTheBarInsideItsEdge()
    {
        QFETCH(bool, active);
        TForm2 terms;
        AddOwnTitleBar(terms);
        terms.show();
        QVERIFY(QTest::qWaitForWindowExposed(&terms));
        QWidget other;
        if (active) {
            terms.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&terms));
        } else {
            other.show();
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other));
        }
        auto& bar = *terms.findChild<TitleBar*>();
        const QImage picture = Picture(bar);
        const qreal ratio = bar.devicePixelRatioF();
        const auto device = [ratio](int logical) { return qRound(logical * ratio); };
        const QRect caption(QPoint(device(1), device(1)),
                            QPoint(device(bar.width() - 1) - 1, device(TitleBar::Height - 1) - 1));
        const QColor ground = active ? QColor(0, 0, 128) : QColor(96, 96, 96);
        const QRect bounds = ColourBounds(picture, ground);
        QVERIFY2(bounds == caption, qPrintable(RectText(bounds) + QStringLiteral(" instead of ") + RectText(caption)));
        // Every column and row of the caption's rim has the ground: the title and the close
        // box stand inside it.
        for (int x = caption.left(); x <= caption.right(); ++x) {
            QCOMPARE(picture.pixelColor(x, caption.top()), ground);
            QCOMPARE(picture.pixelColor(x, caption.bottom()), ground);
        }
        for (int y = caption.top(); y <= caption.bottom(); ++y) {
            QCOMPARE(picture.pixelColor(caption.left(), y), ground);
            QCOMPARE(picture.pixelColor(caption.right(), y), ground);
        }
        const QColor face = bar.palette().color(QPalette::Window);
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if (!caption.contains(x, y))
                    QCOMPARE(picture.pixelColor(x, y), face);
            }
        }
    }

    // The title stands where the classic caption sets it, 4 px into the caption and centred
    // in its height: its ink, in the picture's pixels, is where the same text drawn there on
    // its own puts it. At a ratio of 1.25 or 2 a shift of half a pixel shows too.
    void titleStandsInsideTheCaptionAtItsInset()
    {
        TForm2 terms;
        AddOwnTitleBar(terms);
        terms.show();
        terms.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&terms));
        auto& bar = *terms.findChild<TitleBar*>();
        // Inside the caption's rim, left of the close box.
        const qreal ratio = bar.devicePixelRatioF();
        const QRect area(QPoint(qRound(1 * ratio) + 1, qRound(1 * ratio) + 1),
                         QPoint(qRound(bar.CloseBox()->x() * ratio) - 1, qRound((TitleBar::Height - 1) * ratio) - 2));
        const QRect drawn = LightInk(Picture(bar), area);
        const QRect expected = LightInk(ExpectedTitle(bar, terms.windowTitle()), area);
        QVERIFY(!expected.isEmpty());
        QVERIFY2(drawn == expected, qPrintable(RectText(drawn) + QStringLiteral(" instead of ") + RectText(expected)));
    }

    void closeBoxClosesTheWindow()
    {
        TForm2 terms;
        AddOwnTitleBar(terms);
        terms.show();
        QVERIFY(QTest::qWaitForWindowExposed(&terms));
        ClickButton(terms.findChild<TitleBar*>()->CloseBox());
        QVERIFY(!terms.isVisible());
    }

    void doubleClickOnTheBarChangesNothing()
    {
        TForm2 terms;
        AddOwnTitleBar(terms);
        terms.show();
        QVERIFY(QTest::qWaitForWindowExposed(&terms));
        const QRect geometry = terms.geometry();
        // Not even asked for: a maximise that the window undoes would still flash on the screen.
        StateChangeCounter stateChanges(terms);
        QTest::mouseDClick(terms.findChild<TitleBar*>(), Qt::LeftButton, {}, QPoint(40, 10));
        QTest::qWait(50);
        QCOMPARE(stateChanges.Count(), 0);
        QCOMPARE(terms.windowState(), Qt::WindowNoState);
        QCOMPARE(terms.geometry(), geometry);
        QVERIFY(terms.isVisible());
    }

    void otherDesktopsKeepTheirFrame()
    {
        // The terms window as the program makes it, here on a platform other than Wayland.
        TForm2 terms;
        QVERIFY(!terms.findChild<TitleBar*>());
        QVERIFY(!(terms.windowFlags() & Qt::FramelessWindowHint));
        QVERIFY(terms.windowFlags() & Qt::WindowCloseButtonHint);
    }
};

GIBOMER_UI_TEST_MAIN(TitleBarTest)
#include "TitleBarTest.moc"
