// The look: the Windows font names resolve to installed fonts at the character heights
// asked for, the captions come out at the sizes they were drawn for, the tab under the
// pointer is highlighted; and the regional setting's decimal symbol is read as one character.
#include "support/ui/CaseChoice.h"
#include "support/ui/UiTest.h"
#include "look/Fonts.h"
#include "pages/WeightPage.h"
#include "widgets/ResultCaption.h"

#include <QFontInfo>
#include <QPainter>
#include <QTabBar>
#include <QTest>

using namespace gibomer;
using namespace gibomer::test;

// One line of black text on white at the given pixel ratio, with a 4 px margin all round.
static QImage DrawnLine(const QFont& font, const QString& text, qreal pixelRatio)
{
    const QFontMetrics metrics(font);
    QImage image(QSize(metrics.horizontalAdvance(text) + 8, metrics.height() + 8) * pixelRatio, QImage::Format_RGB32);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(4, 4 + metrics.ascent(), text);
    return image;
}

class LookTest : public QObject {
    Q_OBJECT

private slots:
    // On a scaled screen: the text and bold, and at a whole ratio the window icon too.
    void init()
    {
        QStringList scaled{QStringLiteral("textAtScreenPixelRatio"), QStringLiteral("boldIsHeavier")};
        if (qGuiApp->devicePixelRatio() == 2.0)
            scaled.append(QStringLiteral("windowIcon"));
        RunOnlyScaledCasesOnAScaledScreen(scaled);
    }

    // Each family and size asked for is matched at exactly that character height; the
    // bitmap sizes of "MS Sans Serif" have their cell heights (internal leading included).
    void fontsResolve_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QString>("resolved");
        QTest::addColumn<int>("lineHeight"); // 0: not checked
        QTest::newRow("MS Sans Serif 11") << SansSerifFamily << 11 << false << SansSerifFamily << 13;
        QTest::newRow("MS Sans Serif 13") << SansSerifFamily << 13 << false << SansSerifFamily << 16;
        QTest::newRow("MS Sans Serif 16") << SansSerifFamily << 16 << false << SansSerifFamily << 20;
        QTest::newRow("MS Sans Serif 21 outline") << SansSerifFamily << 21 << false << SansSerifFamily << 0;
        QTest::newRow("MS Sans Serif 16 bold") << SansSerifFamily << 16 << true << SansSerifFamily << 0;
        QTest::newRow("MS Sans Serif 32 bold") << SansSerifFamily << 32 << true << SansSerifFamily << 0;
        QTest::newRow("MS Sans Serif 9 bold") << SansSerifFamily << 9 << true << SansSerifFamily << 0;
        QTest::newRow("Tahoma 32 bold") << TahomaFamily << 32 << true << TahomaFamily << 0;
        QTest::newRow("Comic Sans MS 16") << ComicFamily << 16 << false << ComicFamily << 0;
    }

    void fontsResolve()
    {
        QFETCH(QString, family);
        QFETCH(int, size);
        QFETCH(bool, bold);
        QFETCH(QString, resolved);
        QFETCH(int, lineHeight);
        const QFont font = UiFont(family, size, bold ? FontStyle::Bold : FontStyle::Regular);
        const QFontInfo info(font);
        // Where the platform draws a family with a face of its own, that face (and its metrics).
        const QString face = FaceOf(resolved);
        // (The font database names the foundry too where a family has several.)
        QVERIFY2(info.family() == face || info.family().startsWith(face + QStringLiteral(" [")),
                 qPrintable(info.family()));
        QCOMPARE(info.pixelSize(), size);
        QCOMPARE(info.bold(), bold);
        if (lineHeight && face == resolved)
            QCOMPARE(QFontMetrics(font).height(), lineHeight);
    }

    // Every bold caption is drawn clearly heavier than its regular twin: its text, in its own
    // font and in that font not bold, both at the screen's pixel ratio, compared by their ink
    // (the underline left out: it is the letters' strokes that must be heavier).
    void boldIsHeavier_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        const auto row = [](const char* control, const char* text) {
            QTest::newRow(control) << QString::fromLatin1(control) << QString::fromUtf8(text);
        };
        row("Button2", "Закрыть");    // 32 px
        row("Label18", "Плотность");  // 21 px, italic
        row("Edit11", "7,85");        // Tahoma 32 px
        row("Button7", "Развертка");  // 19 px
        row("Label34", "2296,46194"); // 24 px
        row("Label40", "4,46194");    // 19 px
        row("Label6", "31,4");        // 16 px
    }

    void boldIsHeavier()
    {
        QFETCH(QString, control);
        QFETCH(QString, text);
        auto form = ShowForm();
        form->BuildAllPages();
        auto* widget = Control<QWidget>(*form, control);
        QVERIFY(widget);
        const auto* result = qobject_cast<ResultCaption*>(widget);
        QFont bold = result ? result->FullFont() : widget->font();
        QVERIFY(bold.bold());
        bold.setUnderline(false);
        QFont regular = bold;
        regular.setBold(false);
        const qreal ratio = qApp->devicePixelRatio();
        const auto ink = [&text, ratio](const QFont& font) {
            const QImage image = DrawnLine(font, text, ratio);
            qint64 sum = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x)
                    sum += 255 - qGray(image.pixel(x, y));
            }
            return double(sum);
        };
        const double least = 1.3;
        const double measured = ink(bold) / ink(regular);
        QVERIFY2(measured >= least, qPrintable(QStringLiteral("%1 × the regular's ink").arg(measured)));
    }

    // The captions of the weight page measure what they measured when the page was drawn.
    void captionSizes_data()
    {
        QTest::addColumn<QSize>("size");
        const auto row = [](const char* name, int width, int height) { QTest::newRow(name) << QSize(width, height); };
        row("Label2", 68, 20);
        row("Label3", 58, 20);
        row("Label4", 49, 20);
        row("Label19", 52, 20);
        row("Label5", 80, 20);
        row("Label9", 72, 20);
        row("Label13", 100, 20);
        row("Label22", 106, 20);
        row("Label23", 96, 20);
        row("Label35", 11, 13);
        row("Label37", 14, 13);
        row("Label6", 11, 20);
    }

    void captionSizes()
    {
        QFETCH(QSize, size);
        if (WindowFontDrawnByAnotherFace())
            QSKIP("the captions take the window font's own metrics; here another face draws it");
        auto form = ShowForm();
        auto* caption = Control<QWidget>(*form, QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(caption);
        QCOMPARE(caption->size(), size);
    }

    void panelTitlesAndDensityCaptionFitTheirPanels()
    {
        auto form = ShowForm();
        WeightPage& page = *form->TabSheet1;
        // The density caption last: its width is the window font's.
        for (QLabel* title : {page.Label1, page.Label8, page.Label12, page.Label7, page.Label18}) {
            if (title == page.Label18 && WindowFontDrawnByAnotherFace())
                QSKIP("the density caption is as wide as the window font makes it; here another face draws it");
            QVERIFY2(title->geometry().right() <= title->parentWidget()->contentsRect().right(),
                     qPrintable(QStringLiteral("%1 reaches %2, the panel's inside %3")
                                    .arg(title->objectName())
                                    .arg(title->geometry().right())
                                    .arg(title->parentWidget()->contentsRect().right())));
            QVERIFY(title->height() >= 18);
        }
    }

    void hoveredTabIsHighlighted()
    {
        auto form = ShowForm();
        QTabBar* bar = form->PageControl1->tabBar();
        const QRect second = bar->tabRect(1);
        QTest::mouseMove(bar, QPoint(bar->width() - 1, bar->height() - 1));
        const QImage before = bar->grab(second).toImage();
        QTest::mouseMove(bar, second.center());
        QApplication::processEvents();
        const QImage hovered = bar->grab(second).toImage();
        QVERIFY(hovered != before);
        QTest::mouseMove(bar, QPoint(bar->width() - 1, bar->height() - 1));
        QApplication::processEvents();
        QCOMPARE(bar->grab(second).toImage(), before);
    }

    // Each tab is as wide as its caption in the row's font and the same margins: the captions'
    // widths are remembered, yet a caption changed or a larger font is measured afresh.
    void tabsAreAsWideAsTheirCaptions()
    {
        auto form = ShowForm();
        QTabBar* bar = form->PageControl1->tabBar();
        const auto margins = [bar] {
            QList<int> each;
            for (int i = 0; i < bar->count(); ++i)
                each << bar->tabRect(i).width() - bar->fontMetrics().horizontalAdvance(bar->tabText(i));
            return each;
        };
        const QList<int> first = margins();
        QVERIFY(first.size() >= 2);
        QCOMPARE(first, QList<int>(first.size(), first.front()));
        const QString caption = bar->tabText(1);
        bar->setTabText(1, caption + QStringLiteral(" и ещё"));
        QCOMPARE(margins(), first);
        QFont larger = bar->font();
        larger.setPixelSize(larger.pixelSize() > 0 ? larger.pixelSize() * 2 : 24);
        bar->setFont(larger);
        QCOMPARE(margins(), first);
        bar->setTabText(1, caption);
        QCOMPARE(margins(), first);
    }

    void decimalSymbol_data()
    {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<uint>("separator");
        QTest::newRow("comma") << QStringLiteral(",") << uint(U',');
        QTest::newRow("point") << QStringLiteral(".") << uint(U'.');
        QTest::newRow("Arabic decimal separator") << QString::fromUcs4(U"\u066B") << uint(0x066B);
        QTest::newRow("one character beyond the BMP") << QString::fromUcs4(U"\U0001D7CE") << uint(0x1D7CE);
        QTest::newRow("missing") << QString() << uint(U'.');
        QTest::newRow("two characters") << QStringLiteral(",,") << uint(U'.');
        QTest::newRow("character and combining mark") << QString::fromUcs4(U",\u0301") << uint(U'.');
    }

    void decimalSymbol()
    {
        QFETCH(QString, symbol);
        QFETCH(uint, separator);
        QCOMPARE(uint(DecimalSeparator::FromSymbol(symbol)), separator);
    }

    // Text is drawn at the screen's pixel ratio: its letters are that many times as high in
    // device pixels as on a screen of ratio 1 (a bitmap strike would keep its own height and
    // only spread its letters apart). Run once more on a screen of ratio 2.
    void textAtScreenPixelRatio_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("bold");
        QTest::newRow("MS Sans Serif 11, the window font") << 11 << false;
        QTest::newRow("MS Sans Serif 13") << 13 << false;
        QTest::newRow("MS Sans Serif 16") << 16 << false;
        QTest::newRow("MS Sans Serif 16 bold") << 16 << true;
        QTest::newRow("MS Sans Serif 19") << 19 << false;
    }

    void textAtScreenPixelRatio()
    {
        QFETCH(int, size);
        QFETCH(bool, bold);
        const QFont font = UiFont(SansSerifFamily, size, bold ? FontStyle::Bold : FontStyle::Regular);
        const qreal ratio = qApp->devicePixelRatio();
        const auto inkHeight = [&font](qreal pixelRatio) {
            const QImage image = DrawnLine(font, QStringLiteral("Толщина Длина"), pixelRatio);
            int top = image.height(), bottom = -1;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    if (qGray(image.pixel(x, y)) < 128) {
                        top = qMin(top, y);
                        bottom = y;
                    }
                }
            }
            return bottom - top + 1;
        };
        const int one = inkHeight(1.0);
        const int scaled = inkHeight(ratio);
        QVERIFY(one > size / 2);
        QVERIFY2(qAbs(scaled - one * ratio) <= ratio + 1,
                 qPrintable(QStringLiteral("%1 px at ratio 1, %2 px at ratio %3").arg(one).arg(scaled).arg(ratio)));
    }

    // The window icon comes at every size asked for, device pixels included: from the drawing,
    // except that 32 x 32 at a pixel ratio of 1 is the hand-made picture itself.
    void windowIcon_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("16") << 16 << 1.0;
        QTest::newRow("32, the picture") << 32 << 1.0;
        QTest::newRow("48") << 48 << 1.0;
        QTest::newRow("64") << 64 << 1.0;
        QTest::newRow("256") << 256 << 1.0;
        QTest::newRow("32 at a pixel ratio of 2") << 32 << 2.0;
    }

    void windowIcon()
    {
        QFETCH(int, size);
        QFETCH(qreal, ratio);
        const QIcon icon = ShowForm()->windowIcon();
        const QPixmap pixmap = icon.pixmap(QSize(size, size), ratio);
        const int device = qRound(size * ratio);
        QCOMPARE(pixmap.size(), QSize(device, device));
        const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage picture = QImage(QStringLiteral(":/icon/gibomer-32.png")).convertToFormat(QImage::Format_ARGB32);
        if (device == 32) {
            QCOMPARE(image, picture);
            return;
        }
        // Drawn, not blank: the chip's black body in the middle, the corners transparent.
        const QColor middle = image.pixelColor(device / 2, device / 2);
        QVERIFY2(middle.alpha() == 255 && middle.lightness() < 64, qPrintable(middle.name(QColor::HexArgb)));
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
    }
};

GIBOMER_UI_TEST_MAIN(LookTest)
#include "LookTest.moc"
