// The profile page "Сортамент": its controls in their initial state and places, the kinds with
// their lists, drawings and typed sides, the weight and the length by weight with their results,
// errors and explanations, the keyboard, and its density panel (the weight page's, with names of
// its own).
#include "support/ui/ExpectedBoxTexts.h"
#include "support/ui/UiTest.h"
#include "pages/ProfilePage.h"
#include "pages/WeightPage.h"
#include "widgets/DrawingBox.h"

#include <QApplication>
#include <QComboBox>
#include <QRadioButton>
#include <QKeyEvent>
#include <QSet>
#include <QAbstractButton>
#include <QLabel>
#include <QTest>

using namespace gibomer;
using namespace gibomer::test;

class ProfilePageTest : public RecordingTest {
    Q_OBJECT

    // The main window on the profile page, opened as a user opens it.
    static std::unique_ptr<TForm1> ShowProfiles(char32_t separator = U',')
    {
        auto form = ShowForm(separator);
        ClickTab(form->PageControl1, form->PageControl1->indexOf(form->TabSheet13));
        return form;
    }

    // Checks a kind and picks a size of its list by the designation the shop orders it by (or
    // the typed size); fails the test on a designation the list does not hold.
    static void Choose(ProfilePage& page, int kind, const QString& size)
    {
        page.SelectKind(ProfileKind(kind));
        const int index = page.sizeList->findText(size);
        QVERIFY2(index >= 0, qPrintable(size));
        page.sizeList->setCurrentIndex(index);
    }

    static QStringList FieldTexts(const ProfilePage& page)
    {
        QStringList texts;
        for (QLineEdit* edit : page.findChildren<QLineEdit*>())
            texts.append(edit->objectName() + u'=' + edit->text());
        return texts;
    }

    static QStringList Texts(const ProfilePage& page)
    {
        QStringList texts;
        for (QLineEdit* edit : page.findChildren<QLineEdit*>())
            texts.append(edit->objectName() + u'=' + edit->text());
        for (ResultCaption* caption : page.findChildren<ResultCaption*>())
            texts.append(caption->objectName() + u'=' + caption->text());
        return texts;
    }

private slots:
    void initialState()
    {
        auto form = ShowProfiles();
        ProfilePage& page = *form->TabSheet13;
        QCOMPARE(form->PageControl1->tabText(form->PageControl1->indexOf(&page)), QStringLiteral("Сортамент"));
        QCOMPARE(form->PageControl1->indexOf(&page), 3); // after "Гибка"
        QCOMPARE(page.KindRow(), std::size_t(0));
        QCOMPARE(page.kindList->currentText(), QStringLiteral("Круг"));
        QCOMPARE(page.sizeList->currentText(), QStringLiteral("свой размер"));
        QVERIFY(page.sideAField->isVisible());
        QVERIFY(!page.sideBField->isVisible());
        QVERIFY(!page.wallField->isVisible());
        QVERIFY(!page.dimensionsCaption->isVisible());
        QCOMPARE(page.standardCaption->text(), QStringLiteral("ГОСТ 2590-2006"));
        for (QLineEdit* edit : page.findChildren<QLineEdit*>()) {
            const QString expected = edit->objectName() == QStringLiteral("densityField") ? QStringLiteral("7,85")
                                     : edit->objectName() == QStringLiteral("countField") ? QStringLiteral("1")
                                                                                          : QString();
            QCOMPARE(edit->text(), expected);
        }
        // No result before one is worked out: a "0" would stand beside inputs it does not
        // belong to.
        for (ResultCaption* result : page.findChildren<ResultCaption*>())
            QCOMPARE(result->text(), QString());
        const QList<QRadioButton*> materials = page.densityPanel->findChildren<QRadioButton*>();
        QCOMPARE(materials.size(), 15);
        for (QRadioButton* option : materials)
            QCOMPARE(option->isChecked(), option->objectName() == QStringLiteral("materialSteel"));
    }

    // Every control's place, size and initial caption, written out on purpose.
    void layout_data()
    {
        LayoutColumns();
        LayoutRow("kindPanel", "TabSheet13", {0, 0, 228, 205});
        LayoutRow("drawingPanel", "TabSheet13", {229, 0, 182, 205});
        LayoutRow("weighingPanel", "TabSheet13", {0, 206, 205, 240});
        LayoutRow("lengthByWeightPanel", "TabSheet13", {206, 206, 205, 240});
        LayoutRow("densityPanel", "TabSheet13", {444, 4, 137, 393});
        LayoutRow("kindList", "kindPanel", {46, 26, 178, 28});
        LayoutRow("sizeList", "kindPanel", {76, 76, 148, 28});
        LayoutRow("sideAField", "kindPanel", {22, 108, 50, 28});
        LayoutRow("sideBField", "kindPanel", {94, 108, 50, 28});
        LayoutRow("wallField", "kindPanel", {166, 108, 56, 28});
        LayoutRow("lengthField", "weighingPanel", {141, 4, 60, 28});
        LayoutRow("countField", "weighingPanel", {141, 33, 60, 28}, "1");
        LayoutRow("priceField", "weighingPanel", {121, 62, 80, 28});
        LayoutRow("weighButton", "weighingPanel", {4, 208, 197, 25}, "&Расчет");
        LayoutRow("weightField", "lengthByWeightPanel", {141, 28, 60, 28});
        LayoutRow("lengthButton", "lengthByWeightPanel", {4, 60, 197, 25}, "Д&лина");
        // The captions, sized to their texts; a result's caption carries its unit.
        LayoutRow("kindTitle", "kindPanel", {82, 2, 76, 19}, "Профиль");
        LayoutRow("kindCaption", "kindPanel", {6, 30, 42, 20}, "&Вид");
        LayoutRow("sizeCaption", "kindPanel", {6, 80, 67, 20}, "Ра&змер");
        LayoutRow("lengthCaption", "weighingPanel", {6, 10, 79, 20}, "Длина, мм");
        LayoutRow("countCaption", "weighingPanel", {6, 39, 52, 20}, "Кол-во");
        LayoutRow("priceCaption", "weighingPanel", {6, 68, 89, 20}, "Цена, руб./т");
        LayoutRow("weightCaption", "weighingPanel", {6, 96, 51, 20}, "Вес, кг");
        LayoutRow("costCaption", "weighingPanel", {6, 140, 121, 20}, "Стоимость, руб.");
        LayoutRow("lengthByWeightTitle", "lengthByWeightPanel", {48, 4, 122, 19}, "Длина по весу");
        LayoutRow("weightFieldCaption", "lengthByWeightPanel", {4, 34, 51, 20}, "Вес, кг");
        LayoutRow("metresCaption", "lengthByWeightPanel", {4, 90, 99, 20}, "Результат, м");
        LayoutRow("metresPerTonneCaption", "lengthByWeightPanel", {4, 138, 97, 20}, "Метров в 1 т");
        LayoutRow("piecesPerTonneCaption", "lengthByWeightPanel", {4, 182, 76, 20}, "Штук в 1 т");
        // The density panel stands where the weight page's does.
        LayoutRow("densityField", "densityPanel", {4, 296, 85, 47}, "7,85");
        LayoutRow("materialSteel", "densityPanel", {4, 20, 125, 17}, "Сталь");
        LayoutRow("materialRubber", "densityPanel", {4, 244, 125, 17}, "Резина");
    }

    void layout() { CheckLayout(); }

    // Each kind: the standard of its first size, the first size of its list, whether its sides may be typed in,
    // and its drawing, the only one shown.
    void kinds_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("standard");
        QTest::addColumn<QString>("firstSize");
        QTest::addColumn<bool>("typed");
        QTest::newRow("square bar") << 0 << QStringLiteral("ГОСТ 2591-2006") << QStringLiteral("6") << true;
        QTest::newRow("square tube") << 1 << QStringLiteral("ГОСТ 8639-82") << QStringLiteral("10×10×1") << true;
        QTest::newRow("rectangular tube") << 2 << QStringLiteral("ГОСТ 8645-68") << QStringLiteral("15×10×1") << true;
        QTest::newRow("equal angle") << 3 << QStringLiteral("ГОСТ 8509-93") << QStringLiteral("20×20×3") << false;
        QTest::newRow("unequal angle") << 4 << QStringLiteral("ГОСТ 8510-86") << QStringLiteral("25×16×3") << false;
        QTest::newRow("channel") << 5 << QStringLiteral("ГОСТ 8240-97") << QStringLiteral("5У") << false;
        QTest::newRow("I-beam") << 6 << QStringLiteral("ГОСТ 8239-89") << QStringLiteral("10") << false;
    }

    void kinds()
    {
        QFETCH(int, kind);
        QFETCH(QString, standard);
        QFETCH(QString, firstSize);
        QFETCH(bool, typed);
        auto form = ShowProfiles();
        ProfilePage& page = *form->TabSheet13;
        page.SelectKind(ProfileKind(kind));
        QCOMPARE(page.ChosenKind(), ProfileKind(kind));
        QCOMPARE(page.standardCaption->text(), standard);
        QCOMPARE(page.sizeList->currentText(), typed ? QStringLiteral("свой размер") : firstSize);
        // The sizes stand under the headings of their tables; a heading is never chosen.
        int first = 0;
        while (page.sizeList->itemData(first).toInt() < 0)
            ++first;
        QCOMPARE(page.sizeList->itemText(first), firstSize);
        QCOMPARE(page.sizeList->itemData(first - 1).toInt(), -1);
        QVERIFY(!(page.sizeList->model()->flags(page.sizeList->model()->index(first - 1, 0)) & Qt::ItemIsEnabled));
        // A typed size shows its fields; a standard size its dimensions in their place.
        QCOMPARE(page.sideAField->isVisible(), typed);
        QCOMPARE(page.dimensionsCaption->isVisible(), !typed);
        for (std::size_t image = 0; image < page.drawings.size(); ++image)
            QCOMPARE(page.drawings[image]->isVisible(), image == page.KindRow());
        QApplication::processEvents();
        QVERIFY(page.drawings[page.KindRow()]->Rendered());
    }

    // A size's dimensions are numbers, written in the separator in force; its designation is a
    // name, written as its standard writes it, with the comma, whatever the separator.
    void dimensionsFollowTheSeparatorDesignationsDoNot_data()
    {
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QString>("dimensions");
        QTest::newRow("comma") << QChar(u',') << QStringLiteral("a\u00a0=\u00a015, s\u00a0=\u00a01,5 мм");
        QTest::newRow("point") << QChar(u'.') << QStringLiteral("a\u00a0=\u00a015, s\u00a0=\u00a01.5 мм");
    }

    void dimensionsFollowTheSeparatorDesignationsDoNot()
    {
        QFETCH(QChar, separator);
        QFETCH(QString, dimensions);
        auto form = ShowProfiles(separator.unicode());
        ProfilePage& page = *form->TabSheet13;
        Choose(page, 1, QStringLiteral("15×15×1,5"));
        QCOMPARE(page.dimensionsCaption->text(), dimensions);
    }

    void typedSidesFollowTheKind()
    {
        auto form = ShowProfiles();
        ProfilePage& page = *form->TabSheet13;
        const auto shown = [&page] {
            return QList<bool>{page.sideAField->isVisible(), page.sideBField->isVisible(), page.wallField->isVisible()};
        };
        QCOMPARE(shown(), (QList<bool>{true, false, false})); // a
        page.SelectKind(ProfileKind(1));
        QCOMPARE(shown(), (QList<bool>{true, false, true})); // a, s
        page.SelectKind(ProfileKind(2));
        QCOMPARE(shown(), (QList<bool>{true, true, true})); // a, b, s
        page.sizeList->setCurrentIndex(page.sizeList->findText(QStringLiteral("60×40×3")));
        QCOMPARE(shown(), (QList<bool>{false, false, false}));
        QCOMPARE(page.dimensionsCaption->text(),
                 QStringLiteral("a\u00a0=\u00a060, b\u00a0=\u00a040, s\u00a0=\u00a03 мм"));
    }

    // Weights against the sections' areas worked out apart from the program (the density typed
    // as 1 and a metre: the result is the area in mm² ÷ 1000), and in steel.
    void weights_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("size");
        QTest::addColumn<Fields>("fields");
        QTest::addColumn<QString>("expected"); // the whole value
        QTest::addColumn<QString>("shown");    // to the gram
        const Fields metreOfOne{{"lengthField", "1000"}, {"countField", "1"}, {"densityField", "1"}};
        const Fields sixMetresOfSteel{{"lengthField", "6000"}, {"countField", "1"}};
        // clang-format off
        QTest::newRow("square bar 8") << 0 << QStringLiteral("8") << metreOfOne << QStringLiteral("0,064") << QStringLiteral("0,064");
        QTest::newRow("square tube 10×10×1") << 1 << QStringLiteral("10×10×1") << metreOfOne << QStringLiteral("0,0342831853071796") << QStringLiteral("0,034");
        QTest::newRow("rectangular tube 40×25×3") << 2 << QStringLiteral("40×25×3") << metreOfOne << QStringLiteral("0,338548667764616") << QStringLiteral("0,339");
        QTest::newRow("equal angle 50×50×5") << 3 << QStringLiteral("50×50×5") << metreOfOne << QStringLiteral("0,480101085656043") << QStringLiteral("0,480");
        QTest::newRow("unequal angle 63×40×5") << 4 << QStringLiteral("63×40×5") << metreOfOne << QStringLiteral("0,49824500256227") << QStringLiteral("0,498");
        QTest::newRow("channel 12У") << 5 << QStringLiteral("12У") << metreOfOne << QStringLiteral("1,32767069782879") << QStringLiteral("1,328");
        QTest::newRow("channel 10П") << 5 << QStringLiteral("10П") << metreOfOne << QStringLiteral("1,09496372121577") << QStringLiteral("1,095");
        QTest::newRow("I-beam 20") << 6 << QStringLiteral("20") << metreOfOne << QStringLiteral("2,68028950164148") << QStringLiteral("2,680");
        QTest::newRow("I-beam 20Б1") << 6 << QStringLiteral("20Б1") << metreOfOne << QStringLiteral("2,71586728891564") << QStringLiteral("2,716");
        QTest::newRow("six metres of steel angle 50×50×5") << 3 << QStringLiteral("50×50×5") << sixMetresOfSteel << QStringLiteral("22,6127611343996") << QStringLiteral("22,613");
        QTest::newRow("six metres of steel channel 12У") << 5 << QStringLiteral("12У") << sixMetresOfSteel << QStringLiteral("62,5332898677359") << QStringLiteral("62,533");
        QTest::newRow("typed square bar 10, two pieces of 6 m") << 0 << QStringLiteral("свой размер") << Fields{{"sideAField", "10"}, {"lengthField", "6000"}, {"countField", "2"}} << QStringLiteral("9,42") << QStringLiteral("9,420");
        QTest::newRow("typed rectangular tube 60×40×2,5") << 2 << QStringLiteral("свой размер") << Fields{{"sideAField", "60"}, {"sideBField", "40"}, {"wallField", "2,5"}, {"lengthField", "6000"}} << QStringLiteral("21,867112674801") << QStringLiteral("21,867");
        // clang-format on
    }

    void weights()
    {
        QFETCH(int, kind);
        QFETCH(QString, size);
        QFETCH(Fields, fields);
        QFETCH(QString, expected);
        QFETCH(QString, shown);
        auto form = ShowProfiles();
        ProfilePage& page = *form->TabSheet13;
        Choose(page, kind, size);
        Fill(*form, fields);
        const QStringList before = FieldTexts(page);
        ClickButton(page.weighButton);
        QVERIFY2(boxes_.errors.isEmpty(), qPrintable(boxes_.errors.join(u"; ")));
        QCOMPARE(page.weightResult->text(), shown);
        QCOMPARE(page.weightResult->WholeText(), expected);
        QVERIFY(page.weightResult->toolTip().contains(QStringLiteral("Вес всех штук: ") + expected + u' '));
        // No field changed; without a price there is no cost.
        QCOMPARE(FieldTexts(page), before);
        QCOMPARE(page.costResult->text(), QString());
    }

    // The first unreadable field in reading order (the typed sides, the length, the density,
    // the count) ends the click with the weight page's error; the result keeps its text.
    void weightErrors_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("size");
        QTest::addColumn<Fields>("bad");
        QTest::addColumn<QString>("error");
        QTest::newRow("typed tube, empty side before an empty length")
            << 2 << QStringLiteral("свой размер") << Fields{{"sideBField", ""}, {"lengthField", ""}}
            << ConversionErrorText("");
        QTest::newRow("typed tube, the wall with a point")
            << 2 << QStringLiteral("свой размер") << Fields{{"wallField", "2.5"}} << ConversionErrorText("2.5");
        QTest::newRow("angle, length with an inner blank")
            << 3 << QStringLiteral("50×50×5") << Fields{{"lengthField", "6 000"}, {"densityField", "x"}}
            << ConversionErrorText("6 000");
        QTest::newRow("channel, density before the count")
            << 5 << QStringLiteral("10П") << Fields{{"densityField", "7.85"}, {"countField", ""}}
            << ConversionErrorText("7.85");
        QTest::newRow("I-beam, empty count")
            << 6 << QStringLiteral("20Б1") << Fields{{"countField", ""}} << ConversionErrorText("");
        QTest::newRow("typed bar, overflow before the unreadable length")
            << 0 << QStringLiteral("свой размер") << Fields{{"sideAField", "1E3000"}, {"lengthField", "abc"}}
            << ErrorBoxText(OverflowMessage);
    }

    void weightErrors()
    {
        QFETCH(int, kind);
        QFETCH(QString, size);
        QFETCH(Fields, bad);
        QFETCH(QString, error);
        auto form = ShowProfiles();
        ProfilePage& page = *form->TabSheet13;
        Choose(page, kind, size);
        Fill(*form, {{"sideAField", "60"}, {"sideBField", "40"}, {"wallField", "3"}, {"lengthField", "1000"}});
        ClickButton(page.weighButton);
        QVERIFY2(boxes_.errors.isEmpty(), qPrintable(boxes_.errors.join(u"; ")));
        const QString kept = page.weightResult->text();
        QVERIFY(!kept.isEmpty());
        Fill(*form, bad);
        const QStringList before = Texts(page);
        ClickButton(page.weighButton);
        QCOMPARE(boxes_.errors, QStringList{error});
        QCOMPARE(Texts(page), before);
    }

    // A result never stands beside inputs it was not worked out from: each change of what a
    // result was worked out from takes it away, with its explanation.
    void noStaleResult_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("weightCleared");
        QTest::addColumn<bool>("lengthCleared");
        QTest::newRow("another kind") << QStringLiteral("kind") << true << true;
        QTest::newRow("another size") << QStringLiteral("size") << true << true;
        QTest::newRow("another material") << QStringLiteral("material") << true << true;
        QTest::newRow("a density typed") << QStringLiteral("density") << true << true;
        QTest::newRow("a side typed") << QStringLiteral("side") << true << true;
        QTest::newRow("another length") << QStringLiteral("length") << true << false;
        QTest::newRow("another count") << QStringLiteral("count") << true << false;
        QTest::newRow("another weight") << QStringLiteral("weight") << false << true;
    }

    void noStaleResult()
    {
        QFETCH(QString, change);
        QFETCH(bool, weightCleared);
        QFETCH(bool, lengthCleared);
        auto form = ShowProfiles();
        ProfilePage& page = *form->TabSheet13;
        page.SelectKind(ProfileKind(1));
        Fill(*form, {{"sideAField", "40"}, {"wallField", "2"}, {"lengthField", "6000"}, {"weightField", "100"}});
        ClickButton(page.weighButton);
        ClickButton(page.lengthButton);
        QVERIFY2(boxes_.errors.isEmpty(), qPrintable(boxes_.errors.join(u"; ")));
        const QString weight = page.weightResult->text();
        const QString length = page.metresResult->text();
        QVERIFY(!weight.isEmpty() && !length.isEmpty());
        if (change == QStringLiteral("kind"))
            page.SelectKind(ProfileKind(4));
        else if (change == QStringLiteral("size"))
            page.sizeList->setCurrentIndex(3);
        else if (change == QStringLiteral("material"))
            ClickButton(page.densityPanel->Options()[5]);
        else if (change == QStringLiteral("density"))
            QTest::keyClick(page.densityPanel->Field(), Qt::Key_0);
        else if (change == QStringLiteral("side"))
            QTest::keyClick(page.wallField, Qt::Key_5);
        else if (change == QStringLiteral("length"))
            QTest::keyClick(page.lengthField, Qt::Key_0);
        else if (change == QStringLiteral("count"))
            QTest::keyClick(page.countField, Qt::Key_2);
        else
            QTest::keyClick(page.weightField, Qt::Key_0);
        QCOMPARE(page.weightResult->text(), weightCleared ? QString() : weight);
        QCOMPARE(page.metresResult->text(), lengthCleared ? QString() : length);
        QCOMPARE(page.weightResult->toolTip().isEmpty(), weightCleared);
        QCOMPARE(page.metresResult->toolTip().isEmpty(), lengthCleared);
    }

    // The widest text a result can be written as stands whole inside its panel, on a line of
    // its own: it covers neither its caption (which carries the unit) nor the button, and the
    // caption stays in sight. Measured as drawn, at the scale the test runs at.
    void longestResultStandsWhole_data()
    {
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("button");
        QTest::newRow("weight") << QStringLiteral("weightResult") << QStringLiteral("weightCaption")
                                << QStringLiteral("weighButton");
        QTest::newRow("length") << QStringLiteral("metresResult") << QStringLiteral("metresCaption")
                                << QStringLiteral("lengthButton");
    }

    void longestResultStandsWhole()
    {
        QFETCH(QString, result);
        QFETCH(QString, caption);
        QFETCH(QString, button);
        auto form = ShowProfiles();
        auto* shown = Control<ResultCaption>(*form, result);
        auto* label = Control<QLabel>(*form, caption);
        auto* press = Control<QWidget>(*form, button);
        QVERIFY(shown && label && press);
        for (const QString& text :
             {QStringLiteral("-1,23456789012345E-4931"), QStringLiteral("-1.23456789012345E-4931"),
              QStringLiteral("-123456789012345"), QStringLiteral("-0,000123456789012345")}) {
            shown->setText(text);
            QApplication::processEvents();
            const QRect drawn(shown->geometry().topLeft(),
                              QSize(QFontMetrics(shown->TextFont()).horizontalAdvance(text), shown->height()));
            QVERIFY2(shown->parentWidget()->contentsRect().contains(drawn), qPrintable(text));
            QVERIFY2(drawn.width() <= shown->width(), qPrintable(text));
            QVERIFY(label->isVisible());
            QVERIFY2(!drawn.intersects(label->geometry()), qPrintable(text));
            QVERIFY2(!drawn.intersects(press->geometry()), qPrintable(text));
            QVERIFY(label->text().contains(u','));
        }
    }

    // A typed size that no stock can have is refused with the field it names, not weighed;
    // the result stays empty. The weight page's rules, which weigh any number, stay its own.
    void impossibleSizes_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<Fields>("sides");
        QTest::addColumn<QString>("error");
        QTest::newRow("square tube 10×10, wall 20") << 1 << Fields{{"sideAField", "10"}, {"wallField", "20"}}
                                                    << ErrorBoxText("Стенка s должна быть не больше трети стороны a");
        QTest::newRow("square bar, negative side")
            << 0 << Fields{{"sideAField", "-5"}} << ErrorBoxText("Сторона a должна быть больше нуля");
        QTest::newRow("rectangular tube, no second side")
            << 2 << Fields{{"sideAField", "60"}, {"sideBField", "0"}, {"wallField", "2"}}
            << ErrorBoxText("Сторона b должна быть больше нуля");
        QTest::newRow("rectangular tube, negative wall")
            << 2 << Fields{{"sideAField", "60"}, {"sideBField", "40"}, {"wallField", "-2"}}
            << ErrorBoxText("Стенка s должна быть больше нуля");
        QTest::newRow("rectangular tube 60×40, wall 14")
            << 2 << Fields{{"sideAField", "60"}, {"sideBField", "40"}, {"wallField", "14"}}
            << ErrorBoxText("Стенка s должна быть не больше трети меньшей стороны");
    }

    void impossibleSizes()
    {
        QFETCH(int, kind);
        QFETCH(Fields, sides);
        QFETCH(QString, error);
        auto form = ShowProfiles();
        ProfilePage& page = *form->TabSheet13;
        page.SelectKind(ProfileKind(kind));
        Fill(*form, sides);
        Fill(*form, {{"lengthField", "1000"}, {"weightField", "10"}});
        ClickButton(page.weighButton);
        ClickButton(page.lengthButton);
        QCOMPARE(boxes_.errors, (QStringList{error, error}));
        QCOMPARE(page.weightResult->text(), QString());
        QCOMPARE(page.metresResult->text(), QString());
    }

    // A price per tonne typed once: the pieces' cost to the kopeck beside their weight to the
    // gram, what makes a tonne, each shown rounded once and copied whole. An unreadable price
    // is read last and refused as any field is.
    void costAndTonne()
    {
        auto form = ShowProfiles();
        ProfilePage& page = *form->TabSheet13;
        page.SelectKind(ProfileKind::SquareBar);
        // A square bar 10 (0,785 kg a metre), four pieces of 2 m: 6,28 kg, at 85 000 руб./т.
        Fill(*form, {{"sideAField", "10"}, {"lengthField", "2000"}, {"countField", "4"}, {"priceField", "85000"}});
        ClickButton(page.weighButton);
        QVERIFY2(boxes_.errors.isEmpty(), qPrintable(boxes_.errors.join(u"; ")));
        QCOMPARE(page.weightResult->text(), QStringLiteral("6,280"));
        QCOMPARE(page.costResult->text(), QStringLiteral("533,80"));
        QCOMPARE(page.costResult->WholeText(), QStringLiteral("533,8"));
        QCOMPARE(page.metresPerTonneResult->text(), QStringLiteral("1273,885"));
        QCOMPARE(page.metresPerTonneResult->WholeText(), QStringLiteral("1273,88535031847"));
        QCOMPARE(page.piecesPerTonneResult->text(), QStringLiteral("636,942675159236"));
        QVERIFY(page.costResult->toolTip().contains(QStringLiteral("Цена: 85000 руб./т, стоимость: 533,8 руб.")));
        // No price: the weight without a cost.
        Fill(*form, {{"priceField", ""}});
        ClickButton(page.weighButton);
        QCOMPARE(page.weightResult->text(), QStringLiteral("6,280"));
        QCOMPARE(page.costResult->text(), QString());
        // An unreadable price: the conversion error, nothing shown.
        Fill(*form, {{"priceField", "85 000"}});
        ClickButton(page.weighButton);
        QCOMPARE(boxes_.errors, QStringList{ConversionErrorText("85 000")});
        QCOMPARE(page.weightResult->text(), QString());
    }

    // A sheet of a standard thickness takes its width typed beside it, its length in the
    // length field; a tonne makes so many sheets.
    void sheetOfStandardThicknessTakesItsWidth()
    {
        auto form = ShowProfiles();
        ProfilePage& page = *form->TabSheet13;
        Choose(page, int(ProfileKind::Sheet), QStringLiteral("2"));
        QVERIFY(page.sideAField->isVisible());
        QCOMPARE(page.sideACaption->text(), QStringLiteral("b"));
        QVERIFY(!page.wallField->isVisible());
        QCOMPARE(page.piecesPerTonneCaption->text(), QStringLiteral("Листов в 1 т"));
        // 2 × 1250 × 2500 mm of steel: 49,0625 kg a sheet.
        Fill(*form, {{"sideAField", "1250"}, {"lengthField", "2500"}, {"countField", "1"}});
        ClickButton(page.weighButton);
        QVERIFY2(boxes_.errors.isEmpty(), qPrintable(boxes_.errors.join(u"; ")));
        QCOMPARE(page.weightResult->text(), QStringLiteral("49,063"));
        QCOMPARE(page.weightResult->WholeText(), QStringLiteral("49,0625"));
        QVERIFY(page.weightResult->toolTip().startsWith(QStringLiteral("Лист 2, b = 1250, ГОСТ 19903-2015")));
        // No width, no sheet.
        Fill(*form, {{"sideAField", "0"}});
        ClickButton(page.weighButton);
        QCOMPARE(boxes_.errors, QStringList{ErrorBoxText("Ширина b должна быть больше нуля")});
    }

    // A round pipe typed by D and s shows its inner diameter once weighed, until a side changes.
    void typedPipeShowsItsInnerDiameter()
    {
        auto form = ShowProfiles();
        ProfilePage& page = *form->TabSheet13;
        page.SelectKind(ProfileKind::RoundPipe);
        QCOMPARE(page.sizeList->currentText(), QStringLiteral("свой размер"));
        QCOMPARE(page.sideACaption->text(), QStringLiteral("D"));
        QCOMPARE(page.wallCaption->text(), QStringLiteral("s"));
        Fill(*form, {{"sideAField", "57"}, {"wallField", "3,5"}, {"lengthField", "1000"}});
        QVERIFY(!page.dimensionsCaption->isVisible());
        ClickButton(page.weighButton);
        QVERIFY2(boxes_.errors.isEmpty(), qPrintable(boxes_.errors.join(u"; ")));
        QCOMPARE(page.weightResult->text(), QStringLiteral("4,618")); // the standard tabulates 4,62
        QVERIFY(page.dimensionsCaption->isVisible());
        QCOMPARE(page.dimensionsCaption->text(), QStringLiteral("d\u00a0=\u00a050 мм"));
        QVERIFY(page.weightResult->toolTip().contains(QStringLiteral("Внутренний диаметр: 50 мм")));
        QTest::keyClick(page.wallField, Qt::Key_5);
        QVERIFY(!page.dimensionsCaption->isVisible());
        // A wall thicker than half the diameter: no pipe.
        Fill(*form, {{"wallField", "30"}});
        ClickButton(page.weighButton);
        QCOMPARE(boxes_.errors, QStringList{ErrorBoxText("Стенка s должна быть не больше половины диаметра D")});
    }

    void lengthByWeight()
    {
        auto form = ShowProfiles();
        ProfilePage& page = *form->TabSheet13;
        page.SelectKind(ProfileKind::SquareBar);
        // A square bar of 10: 0,785 kg a metre; 7,85 kg are 10 m.
        Fill(*form, {{"sideAField", "10"}, {"weightField", "7,85"}});
        ClickButton(page.lengthButton);
        QVERIFY2(boxes_.errors.isEmpty(), qPrintable(boxes_.errors.join(u"; ")));
        QCOMPARE(page.metresResult->text(), QStringLiteral("10,000"));
        QCOMPARE(page.weightResult->text(), QString());
        // No density, no metres: the division by zero is shown; the density changed, the last
        // result is gone.
        Fill(*form, {{"densityField", "0"}});
        ClickButton(page.lengthButton);
        QCOMPARE(boxes_.errors, QStringList{ErrorBoxText(DivisionByZeroMessage)});
        QCOMPARE(page.metresResult->text(), QString());
    }

    // The explanation on demand: the size and its source, the area, the density and whose it
    // is, the mass of one metre beside the standard's, and one piece.
    void explanation()
    {
        auto form = ShowProfiles();
        ProfilePage& page = *form->TabSheet13;
        Choose(page, 3, QStringLiteral("50×50×5"));
        Fill(*form, {{"lengthField", "6000"}, {"countField", "2"}});
        ClickButton(page.weighButton);
        QCOMPARE(page.weightResult->toolTip(),
                 QStringLiteral("Уголок равнополочный 50×50×5, ГОСТ 8509-93, таблица 1\n"
                                "Площадь сечения: 4,80101085656043 см²\n"
                                "Плотность: 7,85 г/см³ (Сталь)\n"
                                "Масса 1 м: 3,76879352239993 кг (по таблице стандарта для "
                                "стали: 3,77 кг)\n"
                                "Вес одной штуки: 22,6127611343996 кг, количество: 2\n"
                                "Вес всех штук: 45,2255222687992 кг\n"
                                "В 1 т: ") +
                     page.metresPerTonneResult->WholeText() + QStringLiteral(" м, ") +
                     page.piecesPerTonneResult->text() + QStringLiteral(" шт."));
        // A tonne is 265,337 m of it, rounded once to the millimetre.
        QCOMPARE(page.metresPerTonneResult->text(), QStringLiteral("265,337"));
        QVERIFY(page.metresPerTonneResult->WholeText().startsWith(QStringLiteral("265,33")));
        QVERIFY(page.metresPerTonneResult->WholeText() != page.metresPerTonneResult->text());
    }

    // The density panel is the weight page's, with its own names and its own field: a material
    // chosen on one page leaves the other's density as it was.
    void densityPanelOfItsOwn()
    {
        auto form = ShowProfiles();
        ProfilePage& page = *form->TabSheet13;
        auto* copper = page.densityPanel->findChild<QRadioButton*>(QStringLiteral("materialCopper"));
        QVERIFY(copper);
        QCOMPARE(copper->text(), QStringLiteral("Медь"));
        ClickButton(copper);
        QCOMPARE(page.densityPanel->Field()->text(), QStringLiteral("9"));
        QCOMPARE(form->TabSheet1->Edit11->text(), QStringLiteral("7,85"));
        QVERIFY(form->TabSheet1->RadioButton1->isChecked());
        page.SelectKind(ProfileKind::SquareBar);
        // A square bar of 10 in copper: 0,9 kg a metre.
        Fill(*form, {{"sideAField", "10"}, {"lengthField", "1000"}});
        ClickButton(page.weighButton);
        QCOMPARE(page.weightResult->text(), QStringLiteral("0,900"));
        QVERIFY(page.weightResult->toolTip().contains(QStringLiteral("Плотность: 9 г/см³ (Медь)")));
        // The arrow keys walk it as on the weight page: down from copper to the next in its order.
        copper->setFocus(Qt::TabFocusReason);
        QTest::keyClick(copper, Qt::Key_Down);
        QCOMPARE(page.densityPanel->Field()->text(), QStringLiteral("8,4"));
    }

    // Tab walks the kind, the size, the sides shown, the length, the count, the price, the
    // weight's button, the weight and its button, then the density panel as on the weight page.
    void tabOrder()
    {
        auto form = ShowProfiles();
        ProfilePage& page = *form->TabSheet13;
        page.SelectKind(ProfileKind(2)); // the rectangular tube: all three sides
        page.kindList->setFocus(Qt::TabFocusReason);
        QCOMPARE(TabWalk(12), (QStringList{"sizeList", "sideAField", "sideBField", "wallField", "lengthField",
                                           "countField", "priceField", "weighButton", "weightField", "lengthButton",
                                           "densityField", "materialSteel"}));
        page.kindList->setFocus(Qt::TabFocusReason);
        QCOMPARE(TabWalk(1, TabDirection::Backward), QStringList{QStringLiteral("PageControl1")});
        // A standard size takes no typed sides: Tab goes from the size to the length.
        page.SelectKind(ProfileKind(3));
        page.sizeList->setFocus(Qt::TabFocusReason);
        QCOMPARE(TabWalk(1), QStringList{QStringLiteral("lengthField")});
    }

    // The arrow keys on the kind list step to the next kind over the headings of the groups,
    // and the list's handler runs; on the size list they step over the tables' headings.
    void arrowKeysWalkTheListsOverTheirHeadings()
    {
        auto form = ShowProfiles();
        ProfilePage& page = *form->TabSheet13;
        page.SelectKind(ProfileKind::Sheet);
        page.kindList->setFocus(Qt::TabFocusReason);
        QTest::keyClick(page.kindList, Qt::Key_Down); // over the heading "Арматура"
        QCOMPARE(page.ChosenKind(), ProfileKind::Rebar);
        QCOMPARE(page.kindList->currentText(), QStringLiteral("Арматура"));
        QCOMPARE(page.standardCaption->text(), QStringLiteral("ГОСТ 34028-2016")); // its first size's
        QTest::keyClick(page.kindList, Qt::Key_Up);
        QCOMPARE(page.ChosenKind(), ProfileKind::Sheet);
        // A typed size comes from no one standard: the kind's are all named, on one line, the
        // word "ГОСТ" once where the line is short.
        page.SelectKind(ProfileKind::RoundPipe);
        QCOMPARE(page.standardCaption->text(), QStringLiteral("ГОСТ 8732-78, 8734-75, 10704-91"));
        QVERIFY(page.standardCaption->geometry().right() < page.kindPanel->contentsRect().right());
        page.SelectKind(ProfileKind::SquareBar);
        page.sizeList->setFocus(Qt::TabFocusReason);
        QTest::keyClick(page.sizeList, Qt::Key_Down); // from "свой размер" over the table's heading
        QVERIFY(page.sizeList->currentData().toInt() >= 0);
        QCOMPARE(page.sizeList->currentText(), QStringLiteral("6"));
    }

    // Typing a designation in the size list jumps to it, among hundreds of sizes and under
    // the headings of several standards.
    void typingADesignationJumpsToIt_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("typed");
        QTest::newRow("I-beam of ГОСТ Р 57837") << 6 << QStringLiteral("20Б1");
        QTest::newRow("I-beam of ГОСТ 8239") << 6 << QStringLiteral("36");
        QTest::newRow("equal angle") << 3 << QStringLiteral("90×90×9");
        QTest::newRow("channel") << 5 << QStringLiteral("16аП");
    }

    void typingADesignationJumpsToIt()
    {
        QFETCH(int, kind);
        QFETCH(QString, typed);
        auto form = ShowProfiles();
        ProfilePage& page = *form->TabSheet13;
        page.SelectKind(ProfileKind(kind));
        page.sizeList->setFocus(Qt::TabFocusReason);
        for (const QChar letter : typed) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(letter));
            QApplication::sendEvent(page.sizeList, &press);
        }
        QCOMPARE(page.sizeList->currentText(), typed);
    }

    // Alt with a mnemonic: "&Вид" takes the focus to the kind list, "Ра&змер" to the size
    // list, "&Расчет" weighs; Esc anywhere closes the window. No two controls of the page share
    // a mnemonic.
    void mnemonicsAndEsc()
    {
        auto form = ShowProfiles();
        ProfilePage& page = *form->TabSheet13;
        // Alt with a letter, typed as the window system hands it over, shortcuts first.
        const auto alt = [window = form->windowHandle()](char16_t letter) {
            QTest::sendKeyEvent(QTest::Click, window, Qt::Key(letter), QString(QChar(letter)), Qt::AltModifier);
        };
        page.lengthField->setFocus(Qt::TabFocusReason);
        alt(u'В');
        QCOMPARE(QApplication::focusWidget(), page.kindList);
        page.SelectKind(ProfileKind(5));
        QCOMPARE(page.sizeList->currentText(), QStringLiteral("5У"));
        alt(u'З');
        QCOMPARE(QApplication::focusWidget(), page.sizeList);
        Fill(*form, {{"lengthField", "1000"}});
        alt(u'Р');
        QTRY_VERIFY(!page.weightResult->text().isEmpty());
        QVERIFY2(boxes_.errors.isEmpty(), qPrintable(boxes_.errors.join(u"; ")));
        QCOMPARE(page.weightResult->text().left(4), QStringLiteral("4,83")); // 5У weighs 4,84 kg a metre
        QVERIFY(form->TabSheet1->Label6->text() == QStringLiteral("0")); // the weight page's "&Расчет" is hidden
        QStringList mnemonics;
        for (QWidget* control : page.findChildren<QWidget*>()) {
            QString text;
            if (auto* label = qobject_cast<QLabel*>(control); label && label->buddy())
                text = label->text();
            else if (auto* button = qobject_cast<QAbstractButton*>(control))
                text = button->text();
            const qsizetype at = text.indexOf(u'&');
            if (at >= 0 && at + 1 < text.size())
                mnemonics << text.mid(at + 1, 1).toLower();
        }
        QCOMPARE(QSet<QString>(mnemonics.begin(), mnemonics.end()).size(), mnemonics.size());
        page.lengthField->setFocus(Qt::TabFocusReason);
        QTest::keyClick(page.lengthField, Qt::Key_Escape);
        QVERIFY(!form->isVisible());
    }
};

GIBOMER_UI_TEST_MAIN(ProfilePageTest)
#include "ProfilePageTest.moc"
