// The development page: its controls in their initial state, places and type, the part tabs,
// the drawings (size, proportions, every letter in sight, drawn only once their sub-page is
// opened), the bend panel and the eight developments with their warnings and errors, and
// the keyboard.
#include "support/ui/CaptionTable.h"
#include "support/ui/CaseChoice.h"
#include "support/ui/DifferingPixels.h"
#include "Drawings.h"
#include "support/ui/ExpectedBoxTexts.h"
#include "support/ui/UiTest.h"
#include "look/Fonts.h"
#include "pages/DevelopmentPage.h"
#include "pages/SubPages.h"
#include "widgets/DrawingBox.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#ifdef GIBOMER_HAS_QT_SVG
#include <QSvgRenderer>
#endif
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <QXmlStreamReader>

using namespace gibomer;
using namespace gibomer::test;

namespace {

const QString RatioWarning = RatioNoticeText;
const QString NegativeArcWarning = NegativeArcNoticeText;

// The sub-page as drawn, with the fields and captions over the drawing hidden, shows the
// drawing's picture exactly in `drawn`, pixel for pixel.
bool DrawnAt(QWidget* sub, const DrawingBox* box, const QRect& drawn, QString& why)
{
    QList<QWidget*> hidden;
    for (QWidget* sibling : sub->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (sibling != box && sibling->isVisible()) {
            sibling->hide();
            hidden.append(sibling);
        }
    }
    const QImage page = sub->grab().toImage();
    for (QWidget* sibling : hidden)
        sibling->show();
    const QImage picture = box->Picture().toImage();
    const qreal ratio = page.devicePixelRatio();
    const QRect visible = drawn.intersected(sub->rect());
    const QPoint from = (visible.topLeft() - drawn.topLeft()) * ratio;
    const QPoint at = visible.topLeft() * ratio;
    const QSize size = visible.size() * ratio;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            if (page.pixel(at.x() + x, at.y() + y) != picture.pixel(from.x() + x, from.y() + y)) {
                why = QStringLiteral("the page differs from the picture at %1, %2").arg(at.x() + x).arg(at.y() + y);
                return false;
            }
        }
    }
    return true;
}

// The boxes, remembering besides what one caption showed while each notice was open.
class WatchingBoxes : public RecordedBoxes {
public:
    void Notice(const QString& text) override
    {
        RecordedBoxes::Notice(text);
        if (watched)
            seenDuringNotice.append(watched->text());
    }
    QPointer<ResultCaption> watched;
    QStringList seenDuringNotice;
};

// One development: its sub-page, button, fields and result caption.
struct Development {
    const char* page;
    const char* button;
    const char* result;
    QStringList fields;
};

// The sub-pages that calculate, from the page's table.
const QList<Development> Developments = [] {
    QList<Development> developments;
    for (const SubPage& part : SubPages) {
        if (!part.button)
            continue;
        QStringList fields;
        for (std::size_t i = 0; i < part.FieldCount(); ++i)
            fields.append(QString::fromLatin1(part.fields[i]));
        developments.append({part.page, part.button, part.result, fields});
    }
    return developments;
}();

const QStringList ResultNames{QStringLiteral("Label40"), QStringLiteral("Label34"), QStringLiteral("Label43"),
                              QStringLiteral("Label48"), QStringLiteral("Label30"), QStringLiteral("Label44"),
                              QStringLiteral("Label56"), QStringLiteral("Label39"), QStringLiteral("Label62")};

#ifdef GIBOMER_HAS_QT_SVG
// The ids of the letters and notes of a drawing, as its file names them.
QStringList TextIds(const QString& resource)
{
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList ids;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"text")
            ids.append(xml.attributes().value(QStringLiteral("id")).toString());
    }
    return ids;
}
#endif

} // namespace

class DevelopmentPageTest : public RecordingTest {
    Q_OBJECT

    static DevelopmentPage& Page(TForm1& form) { return *form.TabSheet2; }

    static QString Text(TForm1& form, const QString& label)
    {
        auto* caption = form.findChild<ResultCaption*>(label);
        return caption ? caption->text() : QStringLiteral("(no %1)").arg(label);
    }

    // Fills the part's fields with the given texts in reading order and clicks its button.
    static void RunDevelopment(TForm1& form, const Development& part, const QStringList& texts)
    {
        for (qsizetype i = 0; i < part.fields.size(); ++i)
            form.findChild<QLineEdit*>(part.fields[i])->setText(texts.value(i));
        OpenSubPage(form, QString::fromLatin1(part.page));
        ClickButton(Control<QAbstractButton>(form, QString::fromLatin1(part.button)));
    }

private slots:
    // On a scaled screen: the drawings, drawn sharp at that density.
    void init()
    {
        RecordingTest::init();
        RunOnlyScaledCasesOnAScaledScreen({QStringLiteral("drawings")});
    }

    // ---- the page and its controls ----------------------------------------------------

    void initialState()
    {
        auto form = ShowForm();
        DevelopmentPage& page = Page(*form);
        const QList<QLineEdit*> fields = page.findChildren<QLineEdit*>();
        QCOMPARE(fields.size(), 23);
        for (QLineEdit* field : fields)
            QVERIFY2(field->text().isEmpty(), qPrintable(field->objectName()));
        const QList<ResultCaption*> results = page.findChildren<ResultCaption*>();
        QCOMPARE(results.size(), ResultNames.size());
        for (ResultCaption* result : results) {
            QVERIFY2(ResultNames.contains(result->objectName()), qPrintable(result->objectName()));
            QCOMPARE(result->text(), QStringLiteral("0"));
        }
        QCOMPARE(page.PageControl2->currentWidget(), page.TabSheet3);
        OpenSubPage(*form, QStringLiteral("TabSheet3"));
        QCOMPARE(page.PageControl2->tabText(page.PageControl2->currentIndex()), QStringLiteral("1 Гиб"));
    }

    void partTabs()
    {
        auto form = ShowForm();
        QTabWidget* parts = Page(*form).PageControl2;
        const QStringList captions{QStringLiteral("1 Гиб"),   QStringLiteral("2 Гиба"), QStringLiteral("2 Гиба"),
                                   QStringLiteral("3 Гиба"),  QStringLiteral("4 Гиба"), QStringLiteral("Короб 1"),
                                   QStringLiteral("Короб 2"), QStringLiteral("Петля"),  QStringLiteral("Кольцо")};
        QCOMPARE(parts->count(), captions.size());
        for (int i = 0; i < parts->count(); ++i) {
            QCOMPARE(parts->widget(i)->objectName(), QStringLiteral("TabSheet%1").arg(i + 3));
            QCOMPARE(parts->tabText(i), captions[i]);
        }
        OpenSubPage(*form, QStringLiteral("TabSheet3"));

        // The part control takes the whole page area, and all nine tabs are in sight in it
        // with no scroll arrows.
        QCOMPARE(Page(*form).size(), QSize(582, 447));
        QCOMPARE(parts->geometry(), Page(*form).rect());
        QTabBar* bar = parts->tabBar();
        QVERIFY(parts->rect().contains(bar->geometry()));
        for (int i = 0; i < bar->count(); ++i)
            QVERIFY2(bar->rect().contains(bar->tabRect(i)), qPrintable(parts->tabText(i)));
        for (QToolButton* arrow : bar->findChildren<QToolButton*>())
            QVERIFY(!arrow->isVisible());
        QVERIFY(bar->testAttribute(Qt::WA_Hover));

        // Raised buttons, the one shown pressed in: the outer top-left edge of a raised
        // button is drawn in the light colour, that of a pressed one in the shadow colour.
        const QImage image = bar->grab().toImage();
        const QPalette palette = bar->palette();
        const auto edge = [&image](const QRect& tab) {
            return QColor(image.pixel(tab.left(), tab.center().y())).name();
        };
        QCOMPARE(edge(bar->tabRect(0)), palette.color(QPalette::Shadow).name());
        for (int i = 1; i < bar->count(); ++i)
            QCOMPARE(edge(bar->tabRect(i)), palette.color(QPalette::Light).name());

        // Hot-tracking: the caption of the tab under the pointer takes the highlight colour.
        const QRect third = bar->tabRect(2);
        const auto highlighted = [bar, &third, &palette] {
            QApplication::processEvents();
            const QImage tab = bar->grab(third).toImage();
            int count = 0;
            for (int y = 0; y < tab.height(); ++y)
                for (int x = 0; x < tab.width(); ++x)
                    count += !test::ColoursDiffer(tab.pixel(x, y), palette.color(QPalette::Highlight).rgb(), 24);
            return count;
        };
        QTest::mouseMove(bar, bar->tabRect(0).center());
        QCOMPARE(highlighted(), 0);
        QTest::mouseMove(bar, third.center());
        QVERIFY(highlighted() > 10);
        QTest::mouseMove(bar, bar->tabRect(0).center());
        QCOMPARE(highlighted(), 0);
    }

    // Every control's parent, place and size, and the initial texts.
    void layout_data()
    {
        LayoutColumns();
        LayoutRow("Panel6", "TabSheet2", {0, 296, 189, 149});
        LayoutRow("Edit16", "Panel6", {64, 40, 45, 21});
        LayoutRow("Edit17", "Panel6", {64, 72, 45, 21});
        LayoutRow("Button6", "Panel6", {6, 120, 177, 25}, "Расчет дуги");
        LayoutRow("Edit18", "TabSheet3", {224, 280, 121, 24});
        LayoutRow("Edit19", "TabSheet3", {224, 304, 121, 24});
        LayoutRow("Button7", "TabSheet3", {348, 280, 141, 57}, "Развертка");
        LayoutRow("Edit20", "TabSheet4", {224, 284, 121, 21});
        LayoutRow("Edit21", "TabSheet4", {224, 308, 121, 21});
        LayoutRow("Button8", "TabSheet4", {348, 284, 141, 57}, "Развертка");
        LayoutRow("Edit22", "TabSheet5", {224, 280, 121, 21});
        LayoutRow("Edit23", "TabSheet5", {224, 304, 121, 21});
        LayoutRow("Edit24", "TabSheet5", {224, 328, 121, 21});
        LayoutRow("Button9", "TabSheet5", {348, 280, 141, 57}, "Расчет");
        LayoutRow("Edit25", "TabSheet6", {224, 280, 121, 21});
        LayoutRow("Edit26", "TabSheet6", {224, 304, 121, 21});
        LayoutRow("Edit27", "TabSheet6", {224, 328, 121, 21});
        LayoutRow("Edit28", "TabSheet6", {224, 352, 121, 21});
        LayoutRow("Button10", "TabSheet6", {348, 280, 141, 57}, "Расчет");
        LayoutRow("Edit29", "TabSheet7", {224, 280, 121, 21});
        LayoutRow("Edit30", "TabSheet7", {224, 304, 121, 21});
        LayoutRow("Edit31", "TabSheet7", {224, 328, 121, 21});
        LayoutRow("Button11", "TabSheet7", {348, 280, 141, 57}, "Расчет");
        LayoutRow("Edit32", "TabSheet8", {224, 280, 121, 21});
        LayoutRow("Edit33", "TabSheet8", {224, 304, 121, 21});
        LayoutRow("Button12", "TabSheet8", {348, 280, 141, 57}, "Расчет");
        LayoutRow("Edit34", "TabSheet9", {224, 280, 121, 21});
        LayoutRow("Edit35", "TabSheet9", {224, 304, 121, 21});
        LayoutRow("Edit36", "TabSheet9", {224, 328, 121, 21});
        LayoutRow("Button13", "TabSheet9", {348, 280, 141, 57}, "Расчет");
        LayoutRow("Edit37", "TabSheet11", {224, 280, 121, 21});
        LayoutRow("Button14", "TabSheet11", {348, 280, 141, 57}, "Расчет");
        LayoutRow("Edit38", "TabSheet11", {224, 304, 121, 21});
    }

    void layout() { CheckLayout(); }

    void bendPanelFrame()
    {
        auto form = ShowForm();
        DevelopmentPage& page = Page(*form);
        QCOMPARE(page.Panel6->Outer(), BevelPanel::Bevel::Lowered);
        QCOMPARE(page.Panel6->Inner(), BevelPanel::Bevel::Raised);
        // The panel lies over the part control, whichever sub-page is shown.
        for (const QString& part : {QStringLiteral("TabSheet3"), QStringLiteral("TabSheet10")}) {
            OpenSubPage(*form, part);
            QWidget* atPanel = page.childAt(page.Panel6->geometry().center());
            QVERIFY(atPanel == page.Panel6 || page.Panel6->isAncestorOf(atPanel));
            QVERIFY(page.Panel6->isVisible());
        }
    }

    // The captions: text, top-left corner, type and colour.
    void captions_data()
    {
        CaptionColumns();
        const auto row = CaptionRow;
        row("Label31", "R", {28, 40}, "dimension");
        row("Label32", "S", {28, 68}, "dimension");
        row("Label33", "Дуга", {12, 96}, "dimension");
        row("Label40", "0", {64, 96}, "arc");
        row("Label28", "L", {200, 280}, "dimension");
        row("Label29", "L1", {200, 304}, "dimension");
        row("Label34", "0", {500, 300}, "result");
        row("Label41", "L1", {200, 280}, "dimension");
        row("Label42", "H", {200, 308}, "dimension");
        row("Label43", "0", {500, 300}, "result");
        row("Label45", "L", {200, 280}, "dimension");
        row("Label46", "L1", {200, 304}, "dimension");
        row("Label47", "H", {200, 328}, "dimension");
        row("Label48", "0", {500, 301}, "result");
        row("Label49", "L", {200, 280}, "dimension");
        row("Label50", "L1", {199, 300}, "dimension");
        row("Label51", "H", {199, 324}, "dimension");
        row("Label52", "H1", {198, 348}, "dimension");
        row("Label30", "0", {500, 300}, "result");
        row("Label53", "L", {200, 280}, "dimension");
        row("Label54", "L1", {200, 304}, "dimension");
        row("Label55", "H", {200, 328}, "dimension");
        row("Label44", "0", {500, 300}, "result");
        row("Label57", "L", {200, 280}, "dimension");
        row("Label58", "L1", {200, 304}, "dimension");
        row("Label56", "0", {500, 300}, "result");
        row("Label59", "L", {200, 280}, "dimension");
        row("Label60", "L1", {200, 304}, "dimension");
        row("Label61", "L2", {200, 328}, "dimension");
        row("Label39", "0", {500, 300}, "result");
        row("Label63", "D", {200, 280}, "dimension");
        row("Label62", "0", {500, 300}, "result");
    }

    void captions()
    {
        const QColor red(208, 0, 0);
        // clang-format off
        CheckCaption({
            {QStringLiteral("dimension"), {SansSerifFamily, 19, false, false, false, QApplication::palette().color(QPalette::WindowText)}},
            {QStringLiteral("arc"), {SansSerifFamily, 19, true, false, false, red}},
            {QStringLiteral("result"), {SansSerifFamily, 24, true, false, true, red}},
        });
        // clang-format on
    }

    void fieldsAndButtonsType()
    {
        auto form = ShowForm();
        DevelopmentPage& page = Page(*form);
        for (QLineEdit* edit : page.findChildren<QLineEdit*>()) {
            const bool larger = edit == page.Edit18 || edit == page.Edit19;
            QCOMPARE(edit->font().family(), FaceOf(SansSerifFamily));
            QCOMPARE(edit->font().pixelSize(), larger ? 13 : 11);
        }
        QCOMPARE(page.Button6->font().pixelSize(), 11);
        QVERIFY(!page.Button6->font().bold());
        const QColor buttonText = QApplication::palette().color(QPalette::ButtonText);
        for (const Development& part : Developments) {
            auto* button = Control<QPushButton>(*form, QString::fromLatin1(part.button));
            QCOMPARE(button->font().family(), FaceOf(SansSerifFamily));
            QCOMPARE(button->font().pixelSize(), 19);
            QVERIFY(button->font().bold());
            QVERIFY(button->font().underline());
            QVERIFY(!button->isDefault());
            const QColor expected = button == page.Button7 ? QColor(208, 0, 0) : buttonText;
            QCOMPARE(button->palette().color(QPalette::ButtonText), expected);
        }
    }

    // The ring's second field has no caption beside it: its tooltip names it as the drawing
    // does. The other fields have their captions and no tooltip.
    void onlyTheRingsUncaptionedFieldHasATooltip()
    {
        auto form = ShowForm();
        DevelopmentPage& page = Page(*form);
        for (QLineEdit* field : page.findChildren<QLineEdit*>()) {
            const QString tip = field == page.Edit38 ? QStringLiteral("S — толщина кольца") : QString();
            QVERIFY2(field->toolTip() == tip,
                     qPrintable(field->objectName() + QStringLiteral(": ") + field->toolTip()));
        }
    }

    // "Петля" shows its drawing and nothing else of its own; the bend panel works there.
    void loopHasOnlyItsDrawing()
    {
        auto form = ShowForm();
        DevelopmentPage& page = Page(*form);
        OpenSubPage(*form, QStringLiteral("TabSheet10"));
        const QList<QWidget*> own = page.TabSheet10->findChildren<QWidget*>();
        QCOMPARE(own, QList<QWidget*>{page.Image8});
        QVERIFY(page.Image8->isVisible());
        page.Edit16->setText(QStringLiteral("2"));
        page.Edit17->setText(QStringLiteral("2"));
        ClickButton(page.Button6);
        QCOMPARE(page.Label40->text(), QStringLiteral("4,46194"));
        QVERIFY(boxes_.errors.isEmpty());
    }

    // Every control of every sub-page lies inside it and clear of the bend panel.
    void everythingInSight()
    {
        auto form = ShowForm();
        DevelopmentPage& page = Page(*form);
        for (int i = 0; i < page.PageControl2->count(); ++i) {
            QWidget* sub = page.PageControl2->widget(i);
            OpenSubPage(*form, sub->objectName());
            const QRect panel(sub->mapFrom(&page, page.Panel6->pos()), page.Panel6->size());
            for (QWidget* control : sub->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (qobject_cast<DrawingBox*>(control))
                    continue;
                const QString what = sub->objectName() + u'/' + control->objectName();
                QVERIFY2(sub->rect().contains(control->geometry()), qPrintable(what));
                QVERIFY2(!panel.intersects(control->geometry()), qPrintable(what));
            }
        }
    }

    // ---- the drawings -------------------------------------------------------------------

    // At the size of the table where that fits in the sub-page; where it does not, smaller
    // in the drawing's proportions and inside the sub-page's right and bottom edges. Either
    // way the rectangle it is drawn in is pinned, to the pixel.
    void drawings_data()
    {
        QTest::addColumn<QString>("part");
        QTest::addColumn<int>("drawing");
        QTest::addColumn<QRect>("shown");
        QTest::addColumn<QRect>("drawn");
        // The place is the page's own, written out here; the size the drawing is shown at
        // is the drawings' table's. A drawing that does not fit gives the rectangle it is
        // drawn in, written out too.
        const auto row = [](const char* name, const char* part, int drawing, QPoint at, QRect clipped = {}) {
            const DrawingAsset& asset = drawingAsset(drawing);
            const QRect shown(at, QSize(asset.shownWidth, asset.shownHeight));
            QTest::newRow(name) << QString::fromLatin1(part) << drawing << shown
                                << (clipped.isNull() ? shown : clipped);
        };
        row("Image1", "TabSheet3", 1, {30, -4});
        row("Image2", "TabSheet4", 2, {0, 8});
        row("Image3", "TabSheet5", 3, {0, 13}, QRect(0, 13, 582, 177));
        row("Image4", "TabSheet6", 4, {-24, 19}, QRect(-24, 19, 606, 168));
        row("Image5", "TabSheet7", 5, {-40, 4}, QRect(-40, 4, 622, 206));
        row("Image6", "TabSheet8", 6, {24, -6});
        row("Image7", "TabSheet9", 7, {-28, -8});
        row("Image8", "TabSheet10", 8, {8, 8});
        row("Image9", "TabSheet11", 9, {4, 0});
    }

    void drawings()
    {
        QFETCH(QString, part);
        QFETCH(int, drawing);
        QFETCH(QRect, shown);
        QFETCH(QRect, drawn);
        auto form = ShowForm();
        auto* box = Control<DrawingBox>(*form, QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(box);
        QCOMPARE(box->Drawing(), drawing);
        QCOMPARE(box->parentWidget()->objectName(), part);
        OpenSubPage(*form, part);
        const QWidget* sub = box->parentWidget();
        const QRect actual = box->ShownRect();
        QCOMPARE(actual, drawn);
        if (sub->rect().right() >= shown.right() && sub->rect().bottom() >= shown.bottom()) {
            QCOMPARE(actual, shown);
        } else {
            QVERIFY2(actual.width() < shown.width() && actual.height() < shown.height(),
                     qPrintable(QStringLiteral("%1 x %2").arg(actual.width()).arg(actual.height())));
            const DrawingAsset& asset = drawingAsset(drawing);
            // Proportions kept to within the rounding of one side.
            QVERIFY(qAbs(actual.width() * asset.height - actual.height() * asset.width) <=
                    qMax(asset.width, asset.height));
            QVERIFY(actual.right() <= sub->rect().right());
            QVERIFY(actual.bottom() <= sub->rect().bottom());
            // Shrunk no more than needed: it ends at the edge it would have passed.
            QVERIFY(actual.right() == sub->rect().right() || actual.bottom() == sub->rect().bottom());
        }
        // Drawn now, at the size shown, for the screen's pixel density.
        QTRY_VERIFY(box->Rendered());
        const qreal ratio = box->devicePixelRatioF();
        QCOMPARE(box->Picture().size(), QSize(qCeil(actual.width() * ratio), qCeil(actual.height() * ratio)));
        QCOMPARE(box->Picture().devicePixelRatio(), ratio);
        QString why;
        QVERIFY2(DrawnAt(box->parentWidget(), box, drawn, why), qPrintable(why));
    }

    // The picture box's rules on their own, with the cases the page's drawings do not meet.
    void fitInBox_data()
    {
        QTest::addColumn<QSize>("drawing");
        QTest::addColumn<QRect>("box");
        QTest::addColumn<bool>("centred");
        QTest::addColumn<QRect>("shown");
        QTest::newRow("smaller, centred: never scaled up")
            << QSize(100, 50) << QRect(10, 20, 301, 151) << true << QRect(110, 70, 100, 50);
        QTest::newRow("smaller, top-left")
            << QSize(100, 50) << QRect(-5, 20, 300, 150) << false << QRect(-5, 20, 100, 50);
        QTest::newRow("same size") << QSize(300, 150) << QRect(0, 0, 300, 150) << true << QRect(0, 0, 300, 150);
        QTest::newRow("wider: width meets the box")
            << QSize(1000, 301) << QRect(0, 0, 500, 500) << true << QRect(0, 175, 500, 150);
        QTest::newRow("taller: height meets the box")
            << QSize(301, 1000) << QRect(4, 0, 500, 500) << false << QRect(4, 0, 150, 500);
        QTest::newRow("larger in one direction only")
            << QSize(90, 600) << QRect(0, 0, 100, 300) << true << QRect(27, 0, 45, 300);
    }

    void fitInBox()
    {
        QFETCH(QSize, drawing);
        QFETCH(QRect, box);
        QFETCH(bool, centred);
        QFETCH(QRect, shown);
        QCOMPARE(DrawingBox::FitInBox(drawing, box, centred), shown);
    }

    // Into a sub-page of 582 x 420.
    void keepInside_data()
    {
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QRect>("shrunk");
        QTest::newRow("inside") << QRect(10, 10, 300, 200) << QRect(10, 10, 300, 200);
        QTest::newRow("ends at the edge") << QRect(0, 0, 582, 420) << QRect(0, 0, 582, 420);
        QTest::newRow("past the right edge") << QRect(0, 13, 601, 183) << QRect(0, 13, 582, 177);
        QTest::newRow("past the right edge from the left of the page")
            << QRect(-24, 19, 730, 203) << QRect(-24, 19, 606, 168);
        QTest::newRow("past the bottom edge") << QRect(100, 300, 200, 200) << QRect(100, 300, 120, 120);
        QTest::newRow("past both, bottom nearer") << QRect(500, 400, 100, 40) << QRect(500, 400, 50, 20);
    }

    void keepInside()
    {
        QFETCH(QRect, rect);
        QFETCH(QRect, shrunk);
        QCOMPARE(DrawingBox::KeepInside(rect, QRect(0, 0, 582, 420)), shrunk);
    }

    // Every letter and note of every drawing lies within its sub-page, clear of the bend
    // panel and of the fields, buttons and captions.
    void everyLetterInSight()
    {
#ifndef GIBOMER_HAS_QT_SVG
        QSKIP("the letters' places are read from the SVG by Qt Svg, which this build has not; the recorded "
              "pictures replay them where Qt Svg draws them (recorded_picture_test of the Linux build)");
#else
        auto form = ShowForm();
        DevelopmentPage& page = Page(*form);
        for (DrawingBox* box : page.findChildren<DrawingBox*>()) {
            QWidget* sub = box->parentWidget();
            OpenSubPage(*form, sub->objectName());
            const QString resource = QString::fromLatin1(drawingAsset(box->Drawing()).resource);
            QSvgRenderer renderer(resource);
            QVERIFY(renderer.isValid());
            const QRect shown = box->ShownRect();
            const qreal sx = qreal(shown.width()) / renderer.defaultSize().width();
            const qreal sy = qreal(shown.height()) / renderer.defaultSize().height();
            const QRect panel(sub->mapFrom(&page, page.Panel6->pos()), page.Panel6->size());
            const QStringList ids = TextIds(resource);
            QVERIFY2(ids.size() >= 3, qPrintable(box->objectName()));
            for (const QString& id : ids) {
                const QRectF bounds = renderer.boundsOnElement(id);
                QVERIFY2(!bounds.isEmpty(), qPrintable(id));
                const QRectF onPage(shown.x() + bounds.x() * sx, shown.y() + bounds.y() * sy, bounds.width() * sx,
                                    bounds.height() * sy);
                const QString what = box->objectName() + u' ' + id;
                QVERIFY2(QRectF(sub->rect()).contains(onPage), qPrintable(what));
                QVERIFY2(!QRectF(panel).intersects(onPage), qPrintable(what));
                for (QWidget* control : sub->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                    if (control != box)
                        QVERIFY2(!QRectF(control->geometry()).intersects(onPage),
                                 qPrintable(what + u'/' + control->objectName()));
                }
            }
        }
#endif
    }

    // Nothing is drawn at start-up: a drawing is drawn when its sub-page is first shown.
    void drawnWhenFirstShown()
    {
        auto form = ShowForm();
        DevelopmentPage& page = Page(*form);
        const QList<DrawingBox*> boxes = page.findChildren<DrawingBox*>();
        QCOMPARE(boxes.size(), 9);
        QApplication::processEvents();
        for (DrawingBox* box : boxes)
            QVERIFY2(!box->Rendered(), qPrintable(box->objectName()));
        OpenSubPage(*form, QStringLiteral("TabSheet3"));
        QTRY_VERIFY(page.Image1->Rendered());
        for (DrawingBox* box : boxes) {
            if (box != page.Image1)
                QVERIFY2(!box->Rendered(), qPrintable(box->objectName()));
        }
        OpenSubPage(*form, QStringLiteral("TabSheet9"));
        QTRY_VERIFY(page.Image7->Rendered());
        QVERIFY(!page.Image9->Rendered());
    }

    // The drawing's pixels are the drawing's: the outline's blue and the letters' black on
    // the grey ground, at its place on the sub-page.
    void drawingOnScreen()
    {
        auto form = ShowForm();
        DevelopmentPage& page = Page(*form);
        OpenSubPage(*form, QStringLiteral("TabSheet6"));
        const QImage image = page.TabSheet6->grab().toImage();
        const QRect shown = page.Image4->ShownRect().intersected(page.TabSheet6->rect());
        int blue = 0, black = 0, ground = 0;
        for (int y = shown.top(); y <= shown.bottom(); ++y) {
            for (int x = shown.left(); x <= shown.right(); ++x) {
                const QColor p = image.pixelColor(x, y);
                blue += p.blue() > 200 && p.red() < 80 && p.green() < 80;
                black += p.red() < 50 && p.green() < 50 && p.blue() < 50;
                ground += qAbs(p.red() - 197) <= 3 && qAbs(p.green() - 194) <= 3 && qAbs(p.blue() - 197) <= 3;
            }
        }
        const int area = shown.width() * shown.height();
        QVERIFY(ground > area / 2);
        QVERIFY(blue > 500);
        QVERIFY(black > 500);
        // Beside the drawing lies the page, not the drawing's ground.
        const QColor below = image.pixelColor(shown.center().x(), shown.bottom() + 20);
        QCOMPARE(below, page.TabSheet6->palette().color(QPalette::Window));
    }

    // ---- the buttons ----------------------------------------------------------------------

    // "Расчет дуги" and the eight developments with R = 2 and S = 2: each writes its own
    // caption only.
    void developments_data()
    {
        QTest::addColumn<int>("part");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("expected");
        QTest::newRow("1 Гиб") << 0 << QStringList{"50", "30"} << QStringLiteral("76,46194");
        QTest::newRow("2 Гиба U") << 1 << QStringList{"40", "20"} << QStringLiteral("76,92388");
        QTest::newRow("2 Гиба Z") << 2 << QStringList{"100", "40", "30"} << QStringLiteral("124,92388");
        QTest::newRow("3 Гиба") << 3 << QStringList{"100", "40", "30", "20"} << QStringLiteral("141,38582");
        QTest::newRow("4 Гиба") << 4 << QStringList{"100", "40", "30"} << QStringLiteral("149,84776");
        QTest::newRow("Короб 1") << 5 << QStringList{"100", "60"} << QStringLiteral("305,38582");
        QTest::newRow("Короб 2") << 6 << QStringList{"100", "60", "20"} << QStringLiteral("285,84776");
        QTest::newRow("Кольцо") << 7 << QStringList{"100", "2"} << QStringLiteral("320,28");
    }

    void developments()
    {
        QFETCH(int, part);
        QFETCH(QStringList, texts);
        QFETCH(QString, expected);
        const Development& p = Developments[part];
        auto form = ShowForm();
        Fill(*form, {{"Edit16", "2"}, {"Edit17", "2"}});
        RunDevelopment(*form, p, texts);
        QVERIFY(boxes_.notices.isEmpty());
        QVERIFY(boxes_.errors.isEmpty());
        for (const QString& name : ResultNames)
            QCOMPARE(Text(*form, name), name == QLatin1String(p.result) ? expected : QStringLiteral("0"));
    }

    // With R/S at 0.5 the ratio warning comes first; the result is written after it closes.
    void warningThenResult_data()
    {
        QTest::addColumn<int>("part");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("expected");
        QTest::newRow("1 Гиб") << 0 << QStringList{"50", "30"} << QStringLiteral("76,76006");
        QTest::newRow("Короб 2") << 6 << QStringList{"100", "60", "20"} << QStringLiteral("287,04024");
        QTest::newRow("Кольцо") << 7 << QStringList{"100", "2"} << QStringLiteral("320,28");
    }

    void warningThenResult()
    {
        QFETCH(int, part);
        QFETCH(QStringList, texts);
        QFETCH(QString, expected);
        const Development& p = Developments[part];
        WatchingBoxes boxes;
        SetMessageBoxes(&boxes);
        auto form = ShowForm();
        boxes.watched = Control<ResultCaption>(*form, QString::fromLatin1(p.result));
        Fill(*form, {{"Edit16", "1"}, {"Edit17", "2"}});
        RunDevelopment(*form, p, texts);
        QCOMPARE(boxes.notices, QStringList{RatioWarning});
        QCOMPARE(boxes.seenDuringNotice, QStringList{QStringLiteral("0")});
        QVERIFY(boxes.errors.isEmpty());
        QCOMPARE(Text(*form, QString::fromLatin1(p.result)), expected);
        QCOMPARE(Text(*form, QStringLiteral("Label40")), QStringLiteral("0"));
    }

    // After the warning, an unreadable field of the sub-page ends the click with the error
    // for the first unreadable field in reading order; the result keeps its text.
    void unreadableFieldAfterWarning_data()
    {
        QTest::addColumn<int>("part");
        QTest::addColumn<QStringList>("good");
        QTest::addColumn<QStringList>("bad");
        QTest::addColumn<QString>("error");
        QTest::newRow("1 Гиб, L") << 0 << QStringList{"50", "30"} << QStringList{"x", "30"} << ConversionErrorText("x");
        QTest::newRow("2 Гиба U, H empty")
            << 1 << QStringList{"40", "20"} << QStringList{"40", ""} << ConversionErrorText("");
        QTest::newRow("3 Гиба, L1 before H") << 3 << QStringList{"100", "40", "30", "20"}
                                             << QStringList{"100", "a", "b", "20"} << ConversionErrorText("a");
        QTest::newRow("Кольцо, second field")
            << 7 << QStringList{"100", "2"} << QStringList{"100", "2,0,"} << ConversionErrorText("2,0,");
    }

    void unreadableFieldAfterWarning()
    {
        QFETCH(int, part);
        QFETCH(QStringList, good);
        QFETCH(QStringList, bad);
        QFETCH(QString, error);
        const Development& p = Developments[part];
        auto form = ShowForm();
        Fill(*form, {{"Edit16", "2"}, {"Edit17", "2"}});
        RunDevelopment(*form, p, good);
        const QString before = Text(*form, QString::fromLatin1(p.result));
        QVERIFY(before != u"0");
        Fill(*form, {{"Edit16", "1"}});
        RunDevelopment(*form, p, bad);
        QCOMPARE(boxes_.notices, QStringList{RatioWarning});
        QCOMPARE(boxes_.errors, QStringList{error});
        QCOMPARE(Text(*form, QString::fromLatin1(p.result)), before);
        // The button that was pressed has the focus again.
        QCOMPARE(FocusName(), QString::fromLatin1(p.button));
    }

    // R and S are read before anything else: the ring, which uses neither, fails on them too.
    void ringNeedsRAndS_data()
    {
        QTest::addColumn<Fields>("bend");
        QTest::addColumn<QString>("error");
        QTest::newRow("R empty") << Fields{{"Edit16", ""}, {"Edit17", "2"}} << ConversionErrorText("");
        QTest::newRow("S empty") << Fields{{"Edit16", "2"}, {"Edit17", ""}} << ConversionErrorText("");
        QTest::newRow("both unreadable, R first")
            << Fields{{"Edit16", "r"}, {"Edit17", "s"}} << ConversionErrorText("r");
        QTest::newRow("S zero") << Fields{{"Edit16", "2"}, {"Edit17", "0"}} << ErrorBoxText(DivisionByZeroMessage);
    }

    void ringNeedsRAndS()
    {
        QFETCH(Fields, bend);
        QFETCH(QString, error);
        auto form = ShowForm();
        Fill(*form, bend);
        // The ring's own second field is unreadable too: R and S are reported all the same.
        RunDevelopment(*form, Developments[7], {"100", "x"});
        QCOMPARE(boxes_.errors, QStringList{error});
        QVERIFY(boxes_.notices.isEmpty());
        QCOMPARE(Page(*form).Label62->text(), QStringLiteral("0"));
    }

    // The arc caption changes only through "Расчет дуги", whichever development runs.
    void developmentNeverWritesTheArc_data()
    {
        QTest::addColumn<int>("part");
        for (int i = 0; i < Developments.size(); ++i)
            QTest::newRow(Developments[i].button) << i;
    }

    void developmentNeverWritesTheArc()
    {
        QFETCH(int, part);
        const Development& p = Developments[part];
        auto form = ShowForm();
        DevelopmentPage& page = Page(*form);
        Fill(*form, {{"Edit16", "2"}, {"Edit17", "2"}});
        OpenSubPage(*form, QString::fromLatin1(p.page));
        ClickButton(page.Button6);
        QCOMPARE(page.Label40->text(), QStringLiteral("4,46194"));
        // Another bend whose arc would read otherwise, with its warning on the way.
        Fill(*form, {{"Edit16", "-2"}, {"Edit17", "-2"}});
        RunDevelopment(*form, p, {"100", "60", "20", "10"});
        QCOMPARE(boxes_.notices, QStringList{NegativeArcWarning});
        QVERIFY(boxes_.errors.isEmpty());
        QVERIFY(Text(*form, QString::fromLatin1(p.result)) != u"0");
        QCOMPARE(page.Label40->text(), QStringLiteral("4,46194"));
        // And "Расчет дуги" itself does write it.
        ClickButton(page.Button6);
        QCOMPARE(page.Label40->text(), QStringLiteral("-4,46194"));
    }

    // ---- the keyboard ---------------------------------------------------------------------

    // The bend panel first, then the part tabs, then the sub-page shown in its own order.
    void tabOrder_data()
    {
        QTest::addColumn<QString>("part");
        QTest::addColumn<QStringList>("own");
        QTest::newRow("1 Гиб") << QStringLiteral("TabSheet3") << QStringList{"Edit18", "Edit19", "Button7"};
        QTest::newRow("3 Гиба") << QStringLiteral("TabSheet6")
                                << QStringList{"Edit25", "Edit26", "Edit27", "Edit28", "Button10"};
        QTest::newRow("Петля") << QStringLiteral("TabSheet10") << QStringList{};
        QTest::newRow("Кольцо") << QStringLiteral("TabSheet11") << QStringList{"Edit37", "Button14", "Edit38"};
    }

    void tabOrder()
    {
        QFETCH(QString, part);
        QFETCH(QStringList, own);
        auto form = ShowForm();
        OpenSubPage(*form, part);
        const QStringList order = QStringList{"PageControl1", "Edit16", "Edit17", "Button6", "PageControl2"} + own;
        form->Button2->setFocus(Qt::TabFocusReason);
        QCOMPARE(TabWalk(order.size()), order);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(FocusName(), QStringLiteral("Button2"));

        QCOMPARE(TabWalk(order.size(), TabDirection::Backward), QStringList(order.rbegin(), order.rend()));
    }

    // Enter on a focused development button presses it.
    void enterPressesTheFocusedButton()
    {
        auto form = ShowForm();
        DevelopmentPage& page = Page(*form);
        Fill(*form, {{"Edit16", "2"}, {"Edit17", "2"}, {"Edit32", "100"}, {"Edit33", "60"}});
        OpenSubPage(*form, QStringLiteral("TabSheet8"));
        page.Button12->setFocus(Qt::TabFocusReason);
        QTest::keyClick(page.Button12, Qt::Key_Return);
        QCOMPARE(page.Label56->text(), QStringLiteral("305,38582"));
        page.Button6->setFocus(Qt::TabFocusReason);
        QTest::keyClick(page.Button6, Qt::Key_Return);
        QCOMPARE(page.Label40->text(), QStringLiteral("4,46194"));
    }
};

GIBOMER_UI_TEST_MAIN(DevelopmentPageTest)
#include "DevelopmentPageTest.moc"
