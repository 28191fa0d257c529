// The page "Гибка": its place among the pages and its building when first shown, the worked
// cases through its fields and button, the three ways of dimensioning one part, the marks, the
// errors naming their rows, the weight as the weight page weighs the same sheet, "Копировать",
// the keyboard (adding and removing rows, the tab order, Esc) and the drawing read from its
// pixels.
#include "support/ui/UiTest.h"
#include "pages/BendingPage.h"
#include "pages/ChainDrawing.h"
#include "pages/DevelopmentPage.h"
#include "pages/FlangeRows.h"
#include "pages/WeightPage.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QImage>
#include <QScrollBar>
#include <QTest>

#include <cmath>

using namespace gibomer;
using namespace gibomer::test;

class BendingPageTest : public RecordingTest {
    Q_OBJECT

    static std::unique_ptr<TForm1> ShowBending()
    {
        auto form = ShowForm();
        ClickTab(form->PageControl1, form->PageControl1->indexOf(form->bendingPage));
        return form;
    }

    // Types a part: S, R, the flanges' lengths and the bends' angles (adding bends as needed).
    static void Type(BendingPage& page, const QString& s, const QString& r, const QStringList& flanges,
                     const QStringList& angles)
    {
        while (page.flangeRows->BendCount() < std::size_t(angles.size()))
            QVERIFY(page.flangeRows->AddBend());
        while (page.flangeRows->BendCount() > std::size_t(angles.size()))
            QVERIFY(page.flangeRows->RemoveBend());
        page.thicknessField->setText(s);
        page.radiusField->setText(r);
        for (qsizetype i = 0; i < flanges.size(); ++i)
            page.flangeRows->Flanges()[std::size_t(i)].lengthField->setText(flanges[i]);
        for (qsizetype i = 0; i < angles.size(); ++i)
            page.flangeRows->Bends()[std::size_t(i)].angleField->setText(angles[i]);
    }

    // The drawing as it is on screen.
    static QImage Drawing(const BendingPage& page)
    {
        return page.partDrawing->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    static int Count(const QImage& image, const QColor& colour)
    {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += image.pixelColor(x, y) == colour;
        return count;
    }

    // The chain as typed, row by row: each flange's length ("_" when empty) and each bend's
    // angle in brackets, as "10 [91] 20".
    static QString Chain(const BendingPage& page)
    {
        QStringList rows;
        for (std::size_t i = 0; i < page.flangeRows->Flanges().size(); ++i) {
            const QString length = page.flangeRows->Flanges()[i].lengthField->text();
            rows << (length.isEmpty() ? QStringLiteral("_") : length);
            if (i < page.flangeRows->BendCount())
                rows << u'[' + page.flangeRows->Bends()[i].angleField->text() + u']';
        }
        return rows.join(u' ');
    }

    // The rows' captions and their fields' names follow their places in the chain.
    static void CheckNumbering(const BendingPage& page)
    {
        for (std::size_t i = 0; i < page.flangeRows->Flanges().size(); ++i) {
            const FlangeRow& row = page.flangeRows->Flanges()[i];
            const QString number = QString::number(i + 1);
            QCOMPARE(row.caption->text(), QStringLiteral("Полка ") + number);
            QCOMPARE(row.lengthField->objectName(), QStringLiteral("flangeLengthField") + number);
            QCOMPARE(row.lengthField->accessibleName(),
                     QStringLiteral("Полка ") + number + QStringLiteral(", длина, мм"));
        }
        for (std::size_t i = 0; i < page.flangeRows->BendCount(); ++i) {
            const BendRow& row = page.flangeRows->Bends()[i];
            const QString number = QString::number(i + 1);
            QCOMPARE(row.caption->text(), QStringLiteral("Гиб ") + number);
            QCOMPARE(row.sideChoice->objectName(), QStringLiteral("bendSideChoice") + number);
            QCOMPARE(row.factorField->accessibleName(),
                     QStringLiteral("Гиб ") + number + QStringLiteral(", свой K; пусто: K из таблицы"));
        }
    }

private slots:
    void placedAfterTheDevelopmentPageAndBuiltWhenFirstShown()
    {
        auto form = std::make_unique<TForm1>(DecimalSeparator(U','), TForm1::PageBuilding::HiddenAfterFirstPaint);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QCOMPARE(form->PageControl1->indexOf(form->bendingPage), 2);
        QCOMPARE(form->PageControl1->tabText(2), QStringLiteral("Гибка"));
        QTRY_VERIFY(form->TabSheet2->IsBuilt()); // the others are built after the first paint
        QVERIFY(!form->bendingPage->IsBuilt());
        QVERIFY(form->bendingPage->thicknessField == nullptr);
        QElapsedTimer timer;
        timer.start();
        ClickTab(form->PageControl1, 2);
        form->repaint(); // built and drawn
        const qint64 firstShow = timer.elapsed();
        QVERIFY(form->bendingPage->IsBuilt());
        qInfo("the page built and first shown in %lld ms", firstShow);
        // The tab row still fits in one row: every page keeps its area.
        QCOMPARE(form->bendingPage->size(), QSize(582, 447));
        QCOMPARE(form->TabSheet2->size(), QSize(582, 447));
    }

    void oneBendIsTheOneBendSubPagesExample()
    {
        auto form = ShowBending();
        BendingPage& page = *form->bendingPage;
        Type(page, "2", "2", {"50", "30"}, {"90"});
        page.widthField->setText("1000");
        ClickButton(page.calculateButton);
        QVERIFY2(boxes_.errors.isEmpty(), qPrintable(boxes_.errors.join(u"; ")));
        QCOMPARE(page.developedResult->text(), QStringLiteral("76,46194"));
        QCOMPARE(page.blankResult->text(), QStringLiteral("76461,94"));
        QCOMPARE(page.marksResult->text(), QStringLiteral("48,23097 мм"));
        // The explanation on demand: each bend's R/S, row, K and arc, each flange's straight part.
        const QString explanation = page.developedResult->toolTip();
        QVERIFY2(explanation.contains(QStringLiteral("R/S = 1, строка 9 таблицы, K = 0,421, дуга 90° 4,46194 мм")),
                 qPrintable(explanation));
        QVERIFY(explanation.contains(QStringLiteral("Полка 1: 50 мм, гибы берут 4 мм, прямой участок 46 мм.")));
    }

    // A bend's own R and own K are used and said; a ratio at or below 0,5 shows the bend
    // step's warning once for all its bends.
    void ownRadiusAndOwnKAreSaid()
    {
        auto form = ShowBending();
        BendingPage& page = *form->bendingPage;
        page.lengthMeaningChoice->setCurrentIndex(2);
        Type(page, "2", "1", {"20", "30", "10"}, {"90", "90"});
        page.flangeRows->Bends()[0].factorField->setText("0,5");
        page.flangeRows->Bends()[1].radiusField->setText("0,5");
        page.widthField->setText("100");
        ClickButton(page.calculateButton);
        QVERIFY2(boxes_.errors.isEmpty(), qPrintable(boxes_.errors.join(u"; ")));
        QCOMPARE(boxes_.notices, QStringList{QString::fromUtf8(RatioWarning.data(), qsizetype(RatioWarning.size()))});
        const QString explanation = page.Report();
        // (0,5 × 2 + 1) × π/2 = π.
        QVERIFY2(explanation.contains(QStringLiteral("K = 0,5 (свой), дуга (K × S + R) × π/2 × 90 / 90 = "
                                                     "3,14159265358979 мм")),
                 qPrintable(explanation));
        QVERIFY(explanation.contains(QStringLiteral("R = 0,5 мм (свой), R/S = 0,25, строка 2 таблицы, K = 0,34")));
    }

    // The same L part dimensioned three ways gives the same blank.
    void theThreeSettingsOnOnePartGiveOneBlank_data()
    {
        QTest::addColumn<int>("lengths");
        QTest::addColumn<QStringList>("flanges");
        QTest::addColumn<int>("angles");
        QTest::addColumn<QString>("angle");
        QTest::newRow("outer, between") << 0 << QStringList{"50", "30"} << 0 << "90";
        QTest::newRow("inner, between") << 1 << QStringList{"48", "28"} << 0 << "90";
        QTest::newRow("straight, turned") << 2 << QStringList{"46", "26"} << 1 << "90";
    }
    void theThreeSettingsOnOnePartGiveOneBlank()
    {
        QFETCH(int, lengths);
        QFETCH(QStringList, flanges);
        QFETCH(int, angles);
        QFETCH(QString, angle);
        auto form = ShowBending();
        BendingPage& page = *form->bendingPage;
        page.lengthMeaningChoice->setCurrentIndex(lengths);
        page.angleMeaningChoice->setCurrentIndex(angles);
        Type(page, "2", "2", flanges, {angle});
        page.widthField->setText("1000");
        ClickButton(page.calculateButton);
        QVERIFY2(boxes_.errors.isEmpty(), qPrintable(boxes_.errors.join(u"; ")));
        QCOMPARE(page.developedResult->text(), QStringLiteral("76,46194"));
        QCOMPARE(page.marksResult->text(), QStringLiteral("48,23097 мм"));
    }

    // Worked by hand: flat parts 20, 30, 10; 135° between the flanges (half a right angle's
    // arc, 2,23097), then 90° (4,46194): the lines at 20 + 1,115485 and 52,23097 + 2,23097.
    void marksOnAPartWorkedByHand()
    {
        auto form = ShowBending();
        BendingPage& page = *form->bendingPage;
        page.lengthMeaningChoice->setCurrentIndex(2);
        Type(page, "2", "2", {"20", "30", "10"}, {"135", "90"});
        page.widthField->setText("100");
        ClickButton(page.calculateButton);
        QVERIFY2(boxes_.errors.isEmpty(), qPrintable(boxes_.errors.join(u"; ")));
        QCOMPARE(page.marksResult->text(), QStringLiteral("21,115485; 54,46194 мм"));
        QCOMPARE(page.developedResult->text(), QStringLiteral("66,69291"));
    }

    void errorsNameTheirRow_data()
    {
        QTest::addColumn<QStringList>("flanges");
        QTest::addColumn<QStringList>("angles");
        QTest::addColumn<QString>("error");
        // R 1, S 1,1: a right angle takes 2,1 from each of its flanges.
        QTest::newRow("short flange") << QStringList{"10", "10", "4", "10"} << QStringList{"90", "90", "90"}
                                      << "Полка 3 короче, чем требуют гибы: 4,2 мм.";
        QTest::newRow("angle") << QStringList{"10", "10"} << QStringList{"180"}
                               << "Гиб 1: угол 180° вне пределов 1°–179° при наружных размерах.";
        QTest::newRow("unreadable") << QStringList{"10", "1.5"} << QStringList{"90"}
                                    << "Полка 2: '1.5' is not a valid floating point value.";
    }
    void errorsNameTheirRow()
    {
        QFETCH(QStringList, flanges);
        QFETCH(QStringList, angles);
        QFETCH(QString, error);
        auto form = ShowBending();
        BendingPage& page = *form->bendingPage;
        Type(page, "1,1", "1", flanges, angles);
        page.widthField->setText("100");
        ClickButton(page.calculateButton);
        QCOMPARE(boxes_.errors, QStringList{error});
        QCOMPARE(page.developedResult->text(), QStringLiteral("0")); // the results keep their texts
    }

    // Weighed as the weight page weighs the sheet S × width × the developed length.
    void theBlankWeighsAsTheWeightPagesSheet()
    {
        auto form = ShowBending();
        BendingPage& page = *form->bendingPage;
        Type(page, "2", "2", {"50", "30"}, {"90"});
        page.widthField->setText("1000");
        page.blankCountField->setText("3");
        ClickButton(page.densityPanel->Options()[1]); // the second material
        ClickButton(page.calculateButton);
        QVERIFY2(boxes_.errors.isEmpty(), qPrintable(boxes_.errors.join(u"; ")));
        WeightPage& weights = *form->TabSheet1;
        ClickTab(form->PageControl1, 0);
        ClickButton(weights.RadioButton2);
        Fill(*form, {{"Edit1", "2"}, {"Edit2", "1000"}, {"Edit3", "76,46194"}, {"Edit8", "3"}});
        ClickButton(weights.Button1);
        QCOMPARE(page.blankWeightResult->text(), weights.Label6->text());
        QVERIFY(page.blankWeightResult->text() != QStringLiteral("0"));
    }

    void copyGivesItAllAsText()
    {
        auto form = ShowBending();
        BendingPage& page = *form->bendingPage;
        Type(page, "2", "2", {"50", "30"}, {"90"});
        page.widthField->setText("1000");
        ClickButton(page.calculateButton);
        ClickButton(page.copyButton);
        const QString copied = QApplication::clipboard()->text();
        QCOMPARE(copied, page.Report());
        for (const char* line :
             {"Гибка: наружные размеры, угол между полками; S = 2 мм, R = 2 мм.", "Развертка: 76,46194 мм.",
              "Заготовка: 76,46194 × 1000 = 76461,94 мм².", "Разметка линий гиба от первого края: 48,23097 мм."})
            QVERIFY2(copied.contains(QString::fromUtf8(line)), line);
    }

    // Rows come and go by the keyboard, and Tab walks them in order.
    void keyboard()
    {
        auto form = ShowBending();
        BendingPage& page = *form->bendingPage;
        const auto alt = [window = form->windowHandle()](char16_t letter) {
            QTest::sendKeyEvent(QTest::Click, window, Qt::Key(letter), QString(QChar(letter)), Qt::AltModifier);
        };
        page.thicknessField->setFocus(Qt::TabFocusReason);
        QCOMPARE(TabWalk(8),
                 (QStringList{"radiusField", "lengthMeaningChoice", "angleMeaningChoice", "flangeLengthField1",
                              "bendAngleField1", "bendSideChoice1", "bendRadiusField1", "bendFactorField1"}));
        QCOMPARE(TabWalk(3), (QStringList{"flangeLengthField2", "addBendButton", "removeBendButton"}));
        alt(u'Д');
        QTRY_COMPARE(page.flangeRows->BendCount(), std::size_t(2));
        QCOMPARE(FocusName(), QStringLiteral("bendAngleField2")); // the new bend's angle, to type it
        QCOMPARE(TabWalk(5), (QStringList{"bendSideChoice2", "bendRadiusField2", "bendFactorField2",
                                          "flangeLengthField3", "addBendButton"}));
        alt(u'Г');
        QTRY_COMPARE(page.flangeRows->BendCount(), std::size_t(1));
        alt(u'Г'); // one bend stays
        QTest::qWait(20);
        QCOMPARE(page.flangeRows->BendCount(), std::size_t(1));
        for (int i = 0; i < 25; ++i)
            page.flangeRows->AddBend();
        QCOMPARE(page.flangeRows->BendCount(), std::size_t(20)); // twenty at most
        page.flangeRows->Flanges().back().lengthField->setFocus(Qt::TabFocusReason);
        QCOMPARE(TabWalk(1), QStringList{QStringLiteral("addBendButton")});
        QTest::keyClick(page.flangeRows->Flanges().front().lengthField, Qt::Key_Escape);
        QVERIFY(!form->isVisible());
    }

    // The rows fill their place as the page is first shown, and again when the scroll bar
    // comes: every field is whole and inside the rows' view.
    void rowsFillTheirPlace()
    {
        auto form = ShowBending();
        BendingPage& page = *form->bendingPage;
        const auto check = [&page] {
            const QWidget* view = page.flangeRows->viewport();
            const QRect inside = view->rect();
            QCOMPARE(page.flangeRows->widget()->width(), inside.width());
            for (const BendRow& row : page.flangeRows->Bends())
                for (const QWidget* field : std::initializer_list<const QWidget*>{row.angleField, row.sideChoice,
                                                                                  row.radiusField, row.factorField}) {
                    QVERIFY2(field->width() >= 20, qPrintable(field->objectName()));
                    QVERIFY2(field->geometry().right() < inside.width(), qPrintable(field->objectName()));
                }
        };
        check();
        while (page.flangeRows->AddBend()) {
        }
        QTRY_VERIFY(page.flangeRows->verticalScrollBar()->isVisible());
        check();
    }

    // A bend and the flange after it are inserted after the row the cursor is in and removed
    // where it is, anywhere in the chain, by the buttons' keys or a click; the cursor lands on
    // the new bend's angle or on the flange that runs on. Each step: where the cursor is, the
    // key (Д adds, Г removes; a capital clicks the button with the mouse instead), the chain
    // after it and where the cursor lands.
    void rowsComeAndGoWhereTheCursorIs()
    {
        auto form = ShowBending();
        BendingPage& page = *form->bendingPage;
        Type(page, "1", "1", {"10", "20", "30", "40"}, {"91", "92", "93"});
        struct Step {
            const char* focus;
            char16_t key;
            const char* chain;
            const char* landing;
        };
        const Step steps[] = {
            // After a flange: a bend and a flange come under it.
            {"flangeLengthField2", u'Д', "10 [91] 20 [90] _ [92] 30 [93] 40", "bendAngleField2"},
            // After a bend: after the flange that follows it.
            {"bendSideChoice3", u'Д', "10 [91] 20 [90] _ [92] 30 [90] _ [93] 40", "bendAngleField4"},
            // A bend goes with the flange after it; the flange before it runs on.
            {"bendRadiusField1", u'Г', "10 [90] _ [92] 30 [90] _ [93] 40", "flangeLengthField1"},
            // On a flange: its bend before it goes with it.
            {"flangeLengthField3", u'Г', "10 [90] _ [90] _ [93] 40", "flangeLengthField2"},
            // On the first flange: the first bend.
            {"flangeLengthField1", u'Г', "10 [90] _ [93] 40", "flangeLengthField1"},
            // A click acts on the row the cursor was in before the button took it.
            {"bendFactorField2", u'Д', "10 [90] _ [93] 40 [90] _", "bendAngleField3"},
            {"bendAngleField1", u'г', "10 [93] 40 [90] _", "flangeLengthField1"},
            {"flangeLengthField1", u'д', "10 [90] _ [93] 40 [90] _", "bendAngleField1"},
            // With the cursor in no row: at the end.
            {"widthField", u'Д', "10 [90] _ [93] 40 [90] _ [90] _", "bendAngleField4"},
            {"blankCountField", u'Г', "10 [90] _ [93] 40 [90] _", "flangeLengthField4"},
        };
        for (const Step& step : steps) {
            QWidget* focus = page.findChild<QWidget*>(QString::fromLatin1(step.focus));
            QVERIFY2(focus, step.focus);
            focus->setFocus(Qt::TabFocusReason);
            const QChar letter(step.key);
            if (letter.isUpper()) {
                QTest::sendKeyEvent(QTest::Click, form->windowHandle(), Qt::Key(step.key), QString(letter),
                                    Qt::AltModifier);
            } else {
                PushButton* button = letter == u'д' ? page.addBendButton : page.removeBendButton;
                QTest::mouseClick(button, Qt::LeftButton);
            }
            QTRY_COMPARE(Chain(page), QString::fromUtf8(step.chain));
            QCOMPARE(FocusName(), QString::fromLatin1(step.landing));
            CheckNumbering(page);
        }
        // Tab walks the rows in their new order, and the drawing shows the part as it now is.
        page.flangeRows->Flanges()[1].lengthField->setFocus(Qt::TabFocusReason);
        QCOMPARE(TabWalk(2), (QStringList{"bendAngleField2", "bendSideChoice2"}));
        QCOMPARE(page.partDrawing->Picture().angleTexts, (QStringList{"90", "93", "90"}));
    }

    // A right angle is drawn at 90° to within a pixel: the first flange runs along a pixel row,
    // the second up a pixel column.
    void aRightAngleIsDrawnSquare()
    {
        auto form = ShowBending();
        BendingPage& page = *form->bendingPage;
        Type(page, "2", "2", {"100", "100"}, {"90"});
        const QImage image = Drawing(page);
        if (qEnvironmentVariableIsSet("GIBOMER_KEEP_DRAWING"))
            image.save(qEnvironmentVariable("GIBOMER_KEEP_DRAWING"));
        const QColor sheet = ChainDrawing::SheetColour();
        // The sheet's lowest face across the first flange's run, the rightmost up the second.
        const auto lowest = [&](int x) {
            for (int y = image.height() - 1; y >= 0; --y)
                if (image.pixelColor(x, y) == sheet)
                    return y;
            return -1;
        };
        const auto rightmost = [&](int y) {
            for (int x = image.width() - 1; x >= 0; --x)
                if (image.pixelColor(x, y) == sheet)
                    return x;
            return -1;
        };
        const QRect bounds = [&] {
            QRect box;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (image.pixelColor(x, y) == sheet)
                        box |= QRect(x, y, 1, 1);
            return box;
        }();
        QVERIFY(bounds.width() > 100 && bounds.height() > 100);
        // Along all of each flange's flat part: from its free end to short of the bend.
        const int y1 = lowest(bounds.left() + 3), y2 = lowest(bounds.right() - bounds.width() / 6);
        const int x1 = rightmost(bounds.top() + 3), x2 = rightmost(bounds.bottom() - bounds.height() / 6);
        QVERIFY(y1 >= 0 && x1 >= 0);
        QVERIFY2(std::abs(y1 - y2) <= 1, qPrintable(QStringLiteral("%1 %2").arg(y1).arg(y2)));
        QVERIFY2(std::abs(x1 - x2) <= 1, qPrintable(QStringLiteral("%1 %2").arg(x1).arg(x2)));
        // The two flanges are equal: drawn to scale, the part is as wide as it is high.
        QVERIFY2(std::abs(bounds.width() - bounds.height()) <= 1,
                 qPrintable(QStringLiteral("%1 × %2").arg(bounds.width()).arg(bounds.height())));
        QCOMPARE(Count(image, ChainDrawing::ShortColour()), 0);
    }

    // A flange too short for its bends is red, and follows the typing.
    void aShortFlangeIsRed()
    {
        auto form = ShowBending();
        BendingPage& page = *form->bendingPage;
        Type(page, "1,1", "1", {"10", "10", "10", "10"}, {"90", "90", "90"});
        QCOMPARE(Count(Drawing(page), ChainDrawing::ShortColour()), 0);
        page.flangeRows->Flanges()[2].lengthField->setText("4");
        QVERIFY(page.partDrawing->Picture().drawable);
        QCOMPARE(page.partDrawing->Picture().chain.firstShortFlange, std::size_t(3));
        QVERIFY(Count(Drawing(page), ChainDrawing::ShortColour()) > 20);
        QVERIFY(boxes_.errors.isEmpty()); // the drawing shows it; only the button says it
    }
};

GIBOMER_UI_TEST_MAIN(BendingPageTest)
#include "BendingPageTest.moc"
