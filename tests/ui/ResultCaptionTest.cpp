// Results read whole: every result caption of both pages, drawn and measured. A result
// stands in its place at full size where it fits; otherwise a weight result or the arc
// shrinks there down to 12 px and, still too long, takes its row from the panel's left edge;
// a sub-page's result moves under its button and keeps 16 px at least. The longest text a
// number can give fits at the floor in every place; no part of a covered caption shows; the
// caption's menu copies the whole result; the caption is never a Tab stop.
#include "support/ui/CaseChoice.h"
#include "support/ui/UiTest.h"
#include "look/Fonts.h"
#include "pages/DevelopmentPage.h"
#include "pages/WeightPage.h"
#include "widgets/ResultCaption.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QTest>

#include <type_traits>

using namespace gibomer;
using namespace gibomer::test;

// A result is written through the caption only: there is no QLabel to write it into.
static_assert(!std::is_convertible_v<ResultCaption*, QLabel*>);

namespace {

// The longest text a number is shown as.
const QString Longest = QStringLiteral("-1,23456789012345E-4932");

// Every result caption with the sub-page it stands on (none on the weight page and for the
// arc, which stands over every sub-page), or the profile page.
struct Caption {
    const char* name;
    const char* subPage;
};

// clang-format off
const QList<Caption> Captions{
    {"Label6", nullptr},       {"Label11", nullptr},      {"Label17", nullptr},       {"Label27", nullptr},
    {"Label40", "TabSheet3"},  {"Label34", "TabSheet3"},  {"Label43", "TabSheet4"},   {"Label48", "TabSheet5"},
    {"Label30", "TabSheet6"},  {"Label44", "TabSheet7"},  {"Label56", "TabSheet8"},   {"Label39", "TabSheet9"},
    {"Label62", "TabSheet11"}, {"weightResult", "TabSheet13"}, {"metresResult", "TabSheet13"},
    {"costResult", "TabSheet13"}, {"metresPerTonneResult", "TabSheet13"}, {"piecesPerTonneResult", "TabSheet13"},
    {"developedResult", "bendingPage"}, {"blankResult", "bendingPage"}, {"blankWeightResult", "bendingPage"},
};
// clang-format on

bool IsRed(QRgb pixel)
{
    return qRed(pixel) > 160 && qGreen(pixel) < 120 && qBlue(pixel) < 120;
}

// The red ink of the caption's text as drawn on its parent: its bounding box in the parent's
// coordinates (red drawn by other controls, such as a red button's caption, left out).
QRect RedInk(const ResultCaption& caption)
{
    QWidget* parent = caption.parentWidget();
    const qreal ratio = parent->devicePixelRatioF();
    const QImage image = parent->grab().toImage();
    QList<QRect> others;
    for (QWidget* sibling : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (sibling != &caption && sibling->isVisible())
            others.append(sibling->geometry());
    }
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QPoint point(int(x / ratio), int(y / ratio));
            if (!IsRed(image.pixel(x, y)))
                continue;
            if (std::any_of(others.begin(), others.end(), [&point](const QRect& r) { return r.contains(point); }))
                continue;
            ink |= QRect(point, QSize(1, 1));
        }
    }
    return ink;
}

} // namespace

class ResultCaptionTest : public RecordingTest {
    Q_OBJECT

    // The main window with the caption's page (and sub-page) open, as a user opens them.
    static ResultCaption* Open(TForm1& form, const Caption& caption)
    {
        const QString page = QString::fromLatin1(caption.subPage);
        if (const int index = form.PageControl1->indexOf(form.findChild<QWidget*>(page)); caption.subPage && index >= 0)
            ClickTab(form.PageControl1, index);
        else if (caption.subPage)
            OpenSubPage(form, page);
        QApplication::processEvents();
        return Control<ResultCaption>(form, QString::fromLatin1(caption.name));
    }

    static int Width(const ResultCaption& caption, int pixelSize)
    {
        return QFontMetrics(Resized(caption.FullFont(), pixelSize)).horizontalAdvance(caption.text());
    }

private slots:
    // On a scaled screen: whole and readable there too.
    void init()
    {
        RecordingTest::init();
        RunOnlyScaledCasesOnAScaledScreen(
            {QStringLiteral("longestTextFitsEveryPlace"), QStringLiteral("noStrayUnitBesideTheNumber")});
    }

    // The longest text, drawn in each place: inside the parent's contents, on nothing else
    // that is shown, the whole text (its ink as wide as its letters), at the floor at least.
    void longestTextFitsEveryPlace_data()
    {
        QTest::addColumn<int>("index");
        for (qsizetype i = 0; i < Captions.size(); ++i)
            QTest::newRow(Captions[i].name) << int(i);
    }

    void longestTextFitsEveryPlace()
    {
        QFETCH(int, index);
        auto form = ShowForm();
        ResultCaption* caption = Open(*form, Captions[index]);
        QVERIFY(caption);
        caption->setText(Longest);
        QApplication::processEvents();
        QCOMPARE(caption->text(), Longest);

        const ResultPlaces& places = caption->Places();
        const int floor = caption->pos() == places.place ? places.placeFloor : places.overflowFloor;
        QVERIFY2(caption->TextFont().pixelSize() >= floor, qPrintable(caption->TextFont().toString()));

        QWidget* parent = caption->parentWidget();
        const QRect ink = RedInk(*caption);
        QVERIFY(!ink.isEmpty());
        QVERIFY2(
            parent->contentsRect().contains(ink),
            qPrintable(QStringLiteral("ink %1,%2 %3×%4").arg(ink.x()).arg(ink.y()).arg(ink.width()).arg(ink.height())));
        QVERIFY(caption->geometry().contains(ink));
        for (QWidget* sibling : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (sibling != caption && sibling->isVisible())
                QVERIFY2(!sibling->geometry().intersects(caption->geometry()), qPrintable(sibling->objectName()));
        }
        // Whole: the ink spans the letters' own extent; readable: as high as at the floor.
        const QFontMetrics drawn(caption->TextFont());
        const QRect letters = drawn.tightBoundingRect(Longest);
        QVERIFY2(qAbs(ink.width() - letters.width()) <= 3,
                 qPrintable(QStringLiteral("ink %1 px wide, letters %2 px").arg(ink.width()).arg(letters.width())));
        if (WindowFontDrawnByAnotherFace())
            QSKIP("the height at the floor follows from the window font's metrics; here another face draws it");
        const QRect atFloor = QFontMetrics(Resized(caption->FullFont(), floor)).tightBoundingRect(Longest);
        QVERIFY2(
            ink.height() >= atFloor.height() - 1,
            qPrintable(QStringLiteral("ink %1 px high, %2 px at the floor").arg(ink.height()).arg(atFloor.height())));
    }

    // Where a result stands and how large, by the rules above; afterwards a short result is
    // back in its place at full size with every caption it covered shown again.
    void resultPlaces_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("overflow");
        QTest::addColumn<int>("size"); // 0: whatever the rules give between the floor and full size
        QTest::addColumn<QStringList>("covered");
        const auto row = [](const char* tag, const char* caption, const char* text, bool overflow, int size,
                            const QStringList& covered = {}) {
            const auto at = std::find_if(Captions.begin(), Captions.end(),
                                         [caption](const Caption& c) { return qstrcmp(c.name, caption) == 0; });
            QTest::newRow(tag) << int(at - Captions.begin()) << QString::fromLatin1(text) << overflow << size
                               << covered;
        };
        row("sheet, short", "Label6", "36", false, 16);
        row("sheet, shrunk in place over the unit", "Label6", "1234567,8912", false, 0, {"Label35"});
        row("sheet, over its row", "Label6", "8,72222214371349E21", true, 0, {"Label5", "Label35"});
        row("pipe, longest, over its row", "Label27", "-1,23456789012345E-4932", true, 0, {"Label26", "Label36"});
        row("arc, short", "Label40", "4,46194", false, 19);
        row("arc, shrunk in place", "Label40", "193827158749382", false, 0);
        row("arc, over its row", "Label40", "-1,23456789012345E-4932", true, 0, {"Label33"});
        row("1 Гиб, typical development, under the button", "Label34", "2296,46194", true, 24);
        row("1 Гиб, short", "Label34", "76", false, 24);
        row("Кольцо, long, under the button", "Label62", "-3,14E300", true, 24);
        row("Короб 2, longest, under the button", "Label39", "-1,23456789012345E-4932", true, 0);
    }

    void resultPlaces()
    {
        if (WindowFontDrawnByAnotherFace())
            QSKIP("its pixels follow from the window font's metrics; here another face draws it");
        QFETCH(int, index);
        QFETCH(QString, text);
        QFETCH(bool, overflow);
        QFETCH(int, size);
        QFETCH(QStringList, covered);
        auto form = ShowForm();
        ResultCaption* caption = Open(*form, Captions[index]);
        const ResultPlaces& places = caption->Places();
        const int full = caption->FullFont().pixelSize();
        caption->setText(text);
        QApplication::processEvents();

        const int drawn = caption->TextFont().pixelSize();
        QCOMPARE(caption->pos(), overflow ? places.overflow : places.place);
        const int floor = overflow ? places.overflowFloor : places.placeFloor;
        const int room = caption->RoomFrom(caption->x());
        QVERIFY(drawn >= floor && drawn <= full);
        QVERIFY(Width(*caption, drawn) <= room);
        // The largest size that fits there.
        QVERIFY(drawn == full || Width(*caption, drawn + 1) > room);
        if (overflow) // not even the place's floor fitted the place
            QVERIFY(Width(*caption, places.placeFloor) > caption->RoomFrom(places.place.x()));
        if (size)
            QCOMPARE(drawn, size);
        for (QLabel* label : caption->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            QCOMPARE(label->isVisible(), !covered.contains(label->objectName()));

        caption->setText(QStringLiteral("7"));
        QCOMPARE(caption->pos(), places.place);
        QCOMPARE(caption->TextFont().pixelSize(), full);
        for (QLabel* label : caption->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            QVERIFY2(label->isVisible(), qPrintable(label->objectName()));
    }

    // A weight result long enough to cover its unit: the row right of the number shows
    // nothing but the panel (no "." or "кг" left standing next to it). (A result moved to
    // the row's start that ends before the unit leaves the unit whole, where it belongs.)
    void noStrayUnitBesideTheNumber_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("text");
        QTest::newRow("round bar, кг.") << QStringLiteral("Label11") << QStringLiteral("1234567,8912");
        QTest::newRow("hexagon bar, кг.") << QStringLiteral("Label17") << QStringLiteral("8,72222214371349E21");
        QTest::newRow("sheet, кг") << QStringLiteral("Label6") << QStringLiteral("1234567,8912");
    }

    void noStrayUnitBesideTheNumber()
    {
        if (WindowFontDrawnByAnotherFace())
            QSKIP("its pixels follow from the window font's metrics; here another face draws it");
        QFETCH(QString, caption);
        QFETCH(QString, text);
        auto form = ShowForm();
        auto* result = Control<ResultCaption>(*form, caption);
        result->setText(text);
        QApplication::processEvents();
        QWidget* panel = result->parentWidget();
        QVERIFY(std::any_of(panel->children().begin(), panel->children().end(), [result](QObject* child) {
            auto* unit = qobject_cast<QLabel*>(child);
            return unit && unit->geometry().intersects(result->geometry());
        }));
        const QImage image = panel->grab().toImage();
        const qreal ratio = panel->devicePixelRatioF();
        const QRect ink = RedInk(*result);
        const QRgb background = image.pixel(int((panel->contentsRect().right() - 1) * ratio), int(result->y() * ratio));
        int stray = 0;
        for (int y = int(result->y() * ratio); y < int((result->geometry().bottom() + 1) * ratio); ++y) {
            for (int x = int((ink.right() + 2) * ratio); x < int(panel->contentsRect().right() * ratio); ++x)
                stray += image.pixel(x, y) != background;
        }
        QCOMPARE(stray, 0);
    }

    // Right-click on a result: one item, "Копировать", which copies the whole result, also of
    // a result shown rounded.
    void copyMenu_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("shown");
        QTest::newRow("sheet") << 0 << Longest;
        QTest::newRow("arc") << 4 << Longest;
        QTest::newRow("Кольцо") << 12 << Longest;
        QTest::newRow("profile weight to the gram") << 13 << QStringLiteral("-1,235E-4931");
    }

    void copyMenu()
    {
        QFETCH(int, index);
        QFETCH(QString, shown);
        auto form = ShowForm();
        ResultCaption* caption = Open(*form, Captions[index]);
        caption->setText(shown, Longest);
        QApplication::processEvents();
        QApplication::clipboard()->setText(QStringLiteral("before"));
        QStringList items;
        QTimer::singleShot(50, [&items] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction* action : menu->actions())
                items.append(action->text());
            menu->actions().constFirst()->trigger();
            menu->close();
        });
        const QPoint middle(caption->width() / 2, caption->height() / 2);
        QWidget* text = caption->childAt(middle);
        QVERIFY(text);
        // What the window makes of a right-click (Qt Test's clicks skip that step).
        const QPoint at = text->mapFrom(caption, middle);
        QContextMenuEvent click(QContextMenuEvent::Mouse, at, text->mapToGlobal(at));
        QApplication::sendEvent(text, &click);
        QTRY_COMPARE(items, QStringList{QStringLiteral("Копировать")});
        QCOMPARE(QApplication::clipboard()->text(), Longest);
    }

    // Neither a caption nor what draws its text takes a Tab stop.
    void notInTheTabOrder()
    {
        auto form = ShowForm();
        form->BuildAllPages();
        const QList<ResultCaption*> captions = form->findChildren<ResultCaption*>();
        QCOMPARE(captions.size(), Captions.size());
        for (ResultCaption* caption : captions) {
            QList<QWidget*> parts = caption->findChildren<QWidget*>();
            parts.append(caption);
            for (QWidget* part : parts)
                QVERIFY2(!(part->focusPolicy() & Qt::TabFocus), qPrintable(caption->objectName()));
        }
    }
};

GIBOMER_UI_TEST_MAIN(ResultCaptionTest)
#include "ResultCaptionTest.moc"
