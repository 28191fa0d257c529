// The scale a window is drawn at on a screen too small for it at the desktop's scale: the
// largest quarter, not below one, at which the main window with room for its frame (a title
// bar and borders, 16 × 40 of its pixels) fits the available area; the desktop's own scale
// where the window fits at it.
#include "platform/ScreenFit.h"
#include "windows/Teh.h"

#include <QTest>

using namespace gibomer;

class ScaleThatFitsTest : public QObject {
    Q_OBJECT

private slots:
    void mainWindow_data()
    {
        QTest::addColumn<QSizeF>("area");
        QTest::addColumn<double>("desktop");
        QTest::addColumn<double>("drawn");
        const auto row = [](const char* name, QSizeF area, double desktop, double drawn) {
            QTest::newRow(name) << area << desktop << drawn;
        };
        // clang-format off
        row("1366 × 768 at 1: fits",                           {1366, 768},  1,    1);
        row("1366 × 768 at 1.25: fits",                        {1366, 768},  1.25, 1.25);
        row("1366 × 768 at 1.5: 1.25",                         {1366, 768},  1.5,  1.25);
        row("1366 × 768 at 2: 1.25",                           {1366, 768},  2,    1.25);
        row("1920 × 1080 less a 40 px panel at 1.5: fits",     {1920, 1040}, 1.5,  1.5);
        row("1920 × 1080 less a 40 px panel at 2: 1.75",       {1920, 1040}, 2,    1.75);
        row("1280 × 720 at 1: fits",                           {1280, 720},  1,    1);
        row("2560 × 1440 at 2: fits",                          {2560, 1440}, 2,    2);
        row("between quarters, 1.33: the quarter below",       {1366, 740},  4.0 / 3, 1.25);
        row("just high enough at 1.5",                         {1920, 850.5}, 1.5, 1.5);
        row("half a pixel too low at 1.5: 1.25",               {1920, 850},  1.5,  1.25);
        row("just wide enough at 2",                           {1236, 2000}, 2,    2);
        row("a pixel too narrow at 2: 1.75",                   {1235, 2000}, 2,    1.75);
        row("too small even at 1, from 1.5: 1",                {800, 500},   1.5,  1);
        row("too small at 1: stays 1",                         {800, 500},   1,    1);
        row("a desktop scale below 1 stays",                   {800, 400},   0.75, 0.75);
        // clang-format on
    }

    void mainWindow()
    {
        QFETCH(QSizeF, area);
        QFETCH(double, desktop);
        QFETCH(double, drawn);
        QCOMPARE(ScaleThatFits(QSize(TForm1::ClientWidth, TForm1::ClientHeight), area, desktop), drawn);
    }
};

QTEST_APPLESS_MAIN(ScaleThatFitsTest)
#include "ScaleThatFitsTest.moc"
