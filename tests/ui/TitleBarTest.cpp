// A window's own title bar, as every window draws it where the desktop leaves the frame to
// it: the window's controls move down below the bar and the window keeps one size; the bar
// shows the title on the navy of the active window or the grey of an inactive one, with a
// close box as its only button; the close box closes the window, and a double click on the
// bar changes nothing. Only a Wayland desktop gets it.
#include "UiTest.h"
#include "platform/TitleBar.h"
#include "windows/Unit2.h"
#include "platform/WindowFrame.h"

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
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

} // namespace

class TitleBarTest : public QObject {
    Q_OBJECT

private slots:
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
