// The weight page: its controls in their initial state and places, the four weight buttons
// with their results and errors, the material rule, the density panel's keyboard, and the
// result captions (shrinking to fit, selectable).
#include "support/ui/CaptionTable.h"
#include "support/ui/ExpectedBoxTexts.h"
#include "support/ui/UiTest.h"
#include "look/Fonts.h"
#include "pages/WeightPage.h"

#include <QApplication>
#include <QClipboard>
#include <QRadioButton>
#include <QTest>

using namespace gibomer;
using namespace gibomer::test;

class WeightPageTest : public RecordingTest {
    Q_OBJECT

    static QStringList Texts(TForm1& form)
    {
        QStringList texts;
        for (QLineEdit* edit : form.TabSheet1->findChildren<QLineEdit*>())
            texts.append(edit->objectName() + u'=' + edit->text());
        for (ResultCaption* caption : form.TabSheet1->findChildren<ResultCaption*>())
            texts.append(caption->objectName() + u'=' + caption->text());
        return texts;
    }

private slots:
    void initialTexts()
    {
        auto form = ShowForm();
        const QStringList counts{QStringLiteral("Edit8"), QStringLiteral("Edit9"), QStringLiteral("Edit10"),
                                 QStringLiteral("Edit15")};
        for (QLineEdit* edit : form->TabSheet1->findChildren<QLineEdit*>()) {
            const QString expected = edit->objectName() == QStringLiteral("Edit11") ? QStringLiteral("7,85")
                                     : counts.contains(edit->objectName())          ? QStringLiteral("1")
                                                                                    : QString();
            QCOMPARE(edit->text(), expected);
        }
        QCOMPARE(form->TabSheet1->findChildren<QLineEdit*>().size(), 15);
        const QList<ResultCaption*> results = form->TabSheet1->findChildren<ResultCaption*>();
        QCOMPARE(results.size(), 4);
        for (ResultCaption* result : results)
            QCOMPARE(result->text(), QStringLiteral("0"));
        // Steel is checked and nothing else; no handler has run (the field holds steel's density
        // as the window wrote it).
        const QList<QRadioButton*> options = form->TabSheet1->findChildren<QRadioButton*>();
        QCOMPARE(options.size(), 15);
        for (QRadioButton* option : options)
            QCOMPARE(option->isChecked(), option->objectName() == QStringLiteral("RadioButton1"));
    }

    // Every control's place, size and initial caption.
    void layout_data()
    {
        LayoutColumns();
        LayoutRow("Panel1", "TabSheet1", {0, 0, 205, 205});
        LayoutRow("Panel2", "TabSheet1", {0, 206, 205, 185});
        LayoutRow("Panel4", "TabSheet1", {206, 0, 205, 205});
        LayoutRow("Panel3", "TabSheet1", {206, 206, 205, 185});
        LayoutRow("Panel5", "TabSheet1", {444, 4, 137, 393});
        LayoutRow("Edit1", "Panel1", {141, 27, 57, 28});
        LayoutRow("Edit2", "Panel1", {141, 56, 57, 28});
        LayoutRow("Edit3", "Panel1", {141, 85, 57, 28});
        LayoutRow("Edit8", "Panel1", {141, 114, 57, 28}, "1");
        LayoutRow("Button1", "Panel1", {4, 176, 197, 25}, "&Расчет");
        LayoutRow("Edit4", "Panel2", {145, 36, 56, 28});
        LayoutRow("Edit5", "Panel2", {145, 64, 56, 28});
        LayoutRow("Edit9", "Panel2", {144, 93, 57, 28}, "1");
        LayoutRow("Button3", "Panel2", {4, 156, 197, 25}, "Расчет");
        LayoutRow("Edit6", "Panel3", {136, 32, 65, 28});
        LayoutRow("Edit7", "Panel3", {136, 61, 65, 28});
        LayoutRow("Edit10", "Panel3", {136, 90, 65, 28}, "1");
        LayoutRow("Button4", "Panel3", {4, 156, 197, 25}, "Расчет");
        LayoutRow("Edit12", "Panel4", {141, 28, 57, 28});
        LayoutRow("Edit13", "Panel4", {141, 57, 57, 28});
        LayoutRow("Edit14", "Panel4", {141, 86, 57, 28});
        LayoutRow("Edit15", "Panel4", {141, 115, 57, 28}, "1");
        LayoutRow("Button5", "Panel4", {5, 176, 197, 25}, "Расчет");
        LayoutRow("Edit11", "Panel5", {4, 296, 85, 47}, "7,85");
        // The captions written out on purpose (not read from MaterialDensities): an
        // independent transcription of the panel, to catch a slip in the table or the builder.
        // clang-format off
        const char* materials[][2] = {
            {"RadioButton1", "Сталь"},       {"RadioButton2", "АМг6"},  {"RadioButton3", "АМц"},
            {"RadioButton4", "Д16"},         {"RadioButton5", "БрКМц"}, {"RadioButton6", "Медь"},
            {"RadioButton7", "Л63"},         {"RadioButton8", "ЛС 59-1"}, {"RadioButton9", "Титан"},
            {"RadioButton10", "Капралон"},   {"RadioButton11", "Фторопласт"}, {"RadioButton12", "СТЭФ"},
            {"RadioButton13", "КАСТ"},       {"RadioButton14", "СТЭТ"}, {"RadioButton16", "Резина"},
        };
        // clang-format on
        int top = 20;
        for (const auto& [name, caption] : materials) {
            LayoutRow(name, "Panel5", {4, top, 125, 17}, caption);
            top += 16;
        }
    }

    void layout() { CheckLayout(); }

    // The captions: text (blanks included), top-left corner, and their type.
    void captions_data()
    {
        CaptionColumns();
        const auto row = CaptionRow;
        row("Label1", "Лист", {86, 2}, "title");
        row("Label2", "Толщина", {6, 34}, "field");
        row("Label3", "Ширина", {6, 64}, "field");
        row("Label4", "Длина", {6, 98}, "field");
        row("Label19", "Кол-во", {6, 124}, "field");
        row("Label5", "Результат", {6, 152}, "field");
        row("Label6", "0", {88, 152}, "result");
        row("Label35", "кг", {188, 156}, "unit");
        row("Label8", "Пруток", {36, 8}, "title");
        row("Label9", "Диаметр ", {4, 36}, "field");
        row("Label10", "Длина", {5, 69}, "field");
        row("Label20", "Кол-во", {7, 101}, "field");
        row("Label15", "Результат", {6, 134}, "field");
        row("Label11", "0", {88, 136}, "result");
        row("Label37", "кг.", {184, 136}, "unit");
        row("Label12", "Шестигранник", {44, 4}, "title");
        row("Label13", "Р-р под ключ", {4, 36}, "field");
        row("Label14", "Длина", {4, 68}, "field");
        row("Label21", "Кол-во", {4, 96}, "field");
        row("Label16", "Результат", {4, 136}, "field");
        row("Label17", "0", {88, 136}, "result");
        row("Label38", "кг.", {188, 139}, "unit");
        row("Label7", "Труба", {44, 2}, "title");
        row("Label22", "Нар. Диаметр", {4, 32}, "field");
        row("Label23", "Вн. Диаметр", {4, 60}, "field");
        row("Label24", "Длина", {4, 88}, "field");
        row("Label25", "Кол-во", {4, 116}, "field");
        row("Label26", "Результат", {4, 152}, "field");
        row("Label27", "0", {88, 152}, "result");
        row("Label36", "кг.", {184, 157}, "unit");
        row("Label18", "Плотность", {16, 272}, "density");
    }

    void captions()
    {
        const QColor windowText = QApplication::palette().color(QPalette::WindowText);
        // clang-format off
        CheckCaption({
            {QStringLiteral("title"), {ComicFamily, 16, false, false, false, QColor(208, 0, 0)}},
            {QStringLiteral("field"), {SansSerifFamily, 16, false, false, false, windowText}},
            {QStringLiteral("result"), {SansSerifFamily, 16, true, false, true, QColor(208, 0, 0)}},
            {QStringLiteral("unit"), {SansSerifFamily, 11, false, false, false, windowText}},
            {QStringLiteral("density"), {SansSerifFamily, 21, true, true, true, QColor(128, 0, 0)}},
        });
        // clang-format on
    }

    void fieldsAndButtonsType()
    {
        auto form = ShowForm();
        WeightPage& page = *form->TabSheet1;
        for (QLineEdit* edit : page.findChildren<QLineEdit*>()) {
            if (edit == page.Edit11)
                continue;
            QCOMPARE(edit->font().family(), FaceOf(SansSerifFamily));
            QCOMPARE(edit->font().pixelSize(), 16);
            QCOMPARE(edit->height(), 28);
        }
        for (QRadioButton* option : page.findChildren<QRadioButton*>()) {
            QCOMPARE(option->font().family(), FaceOf(SansSerifFamily));
            QCOMPARE(option->font().pixelSize(), 16);
        }
        for (PushButton* button : {page.Button1, page.Button3, page.Button4, page.Button5}) {
            QCOMPARE(button->font(), form->font());
            QVERIFY(!button->autoDefault());
        }
        // The density field: Tahoma 32 px bold, red on cream, flat frame, no select on focus.
        const QFont density = page.Edit11->font();
        QCOMPARE(density.family(), TahomaFamily);
        QCOMPARE(density.pixelSize(), 32);
        QVERIFY(density.bold());
        QCOMPARE(page.Edit11->palette().color(QPalette::Text), QColor(208, 0, 0));
        QCOMPARE(page.Edit11->palette().color(QPalette::Base), QColor(255, 251, 240));
        QVERIFY(!page.Edit11->hasFrame());
        QVERIFY(!page.Edit11->AutoSelect());
        // The mnemonic of "&Расчет": Alt+Р presses the sheet's button.
        QCOMPARE(page.Button1->shortcut(), QKeySequence(Qt::ALT | Qt::Key(U'Р')));
    }

    // Each weight button: its fields in, its result caption out.
    void weightButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("result");
        QTest::addColumn<Fields>("fields");
        QTest::addColumn<QString>("expected");
        QTest::newRow("sheet") << QStringLiteral("Button1") << QStringLiteral("Label6")
                               << Fields{{"Edit1", "0,8"}, {"Edit2", "1500"}, {"Edit3", "1000"}}
                               << QStringLiteral("9,42");
        QTest::newRow("sheet, count 2,5")
            << QStringLiteral("Button1") << QStringLiteral("Label6")
            << Fields{{"Edit1", "1"}, {"Edit2", "1000"}, {"Edit3", "1000"}, {"Edit8", "2,5"}}
            << QStringLiteral("19,625");
        QTest::newRow("round bar") << QStringLiteral("Button3") << QStringLiteral("Label11")
                                   << Fields{{"Edit5", "1000"}, {"Edit4", "20"}} << QStringLiteral("2,4649");
        QTest::newRow("hexagon bar") << QStringLiteral("Button4") << QStringLiteral("Label17")
                                     << Fields{{"Edit6", "10"}, {"Edit7", "1000"}} << QStringLiteral("0,67981");
        QTest::newRow("pipe") << QStringLiteral("Button5") << QStringLiteral("Label27")
                              << Fields{{"Edit14", "1000"}, {"Edit12", "20"}, {"Edit13", "10"}}
                              << QStringLiteral("1,848675");
        QTest::newRow("pipe, diameters swapped")
            << QStringLiteral("Button5") << QStringLiteral("Label27")
            << Fields{{"Edit14", "1000"}, {"Edit12", "10"}, {"Edit13", "20"}} << QStringLiteral("-1,848675");
        QTest::newRow("typed density") << QStringLiteral("Button1") << QStringLiteral("Label6")
                                       << Fields{{"Edit1", "10"}, {"Edit2", "100"}, {"Edit3", "100"}, {"Edit11", "1"}}
                                       << QStringLiteral("0,1");
    }

    void weightButtons()
    {
        QFETCH(QString, button);
        QFETCH(QString, result);
        QFETCH(Fields, fields);
        QFETCH(QString, expected);
        auto form = ShowForm();
        Fill(*form, fields);
        QStringList before = Texts(*form);
        ClickButton(form->findChild<QAbstractButton*>(button));
        QVERIFY2(boxes_.errors.isEmpty(), qPrintable(boxes_.errors.join(u"; ")));
        QCOMPARE(form->findChild<ResultCaption*>(result)->text(), expected);
        // Nothing else changed.
        before.replace(before.indexOf(result + QStringLiteral("=0")), result + u'=' + expected);
        QCOMPARE(Texts(*form), before);
    }

    // Each weight button's error path: the first unreadable field in its reading order, or
    // an overflow before it, ends the click; the caption keeps its earlier result.
    void weightErrors_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("result");
        QTest::addColumn<Fields>("good");
        QTest::addColumn<Fields>("bad");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("kept");
        const Fields sheet = Fields{{"Edit1", "1"}, {"Edit2", "1000"}, {"Edit3", "1000"}};
        const Fields bar = Fields{{"Edit5", "1000"}, {"Edit4", "20"}};
        const Fields hexagon = Fields{{"Edit6", "10"}, {"Edit7", "1000"}};
        const Fields pipe = Fields{{"Edit14", "1000"}, {"Edit12", "20"}, {"Edit13", "10"}};
        QTest::newRow("sheet, empty thickness")
            << QStringLiteral("Button1") << QStringLiteral("Label6") << sheet << Fields{{"Edit1", ""}}
            << ConversionErrorText("") << QStringLiteral("7,85");
        QTest::newRow("sheet, overflow before the empty length")
            << QStringLiteral("Button1") << QStringLiteral("Label6") << sheet
            << Fields{{"Edit1", "1E3000"}, {"Edit2", "1E3000"}, {"Edit3", ""}} << ErrorBoxText(OverflowMessage)
            << QStringLiteral("7,85");
        QTest::newRow("sheet, empty count")
            << QStringLiteral("Button1") << QStringLiteral("Label6") << sheet << Fields{{"Edit8", ""}}
            << ConversionErrorText("") << QStringLiteral("7,85");
        QTest::newRow("round bar, length read before diameter")
            << QStringLiteral("Button3") << QStringLiteral("Label11") << bar << Fields{{"Edit5", "abc"}, {"Edit4", ""}}
            << ConversionErrorText("abc") << QStringLiteral("2,4649");
        QTest::newRow("hexagon bar, density with a point")
            << QStringLiteral("Button4") << QStringLiteral("Label17") << hexagon << Fields{{"Edit11", "7.85"}}
            << ConversionErrorText("7.85") << QStringLiteral("0,67981");
        QTest::newRow("pipe, blank and letter in the count")
            << QStringLiteral("Button5") << QStringLiteral("Label27") << pipe << Fields{{"Edit15", " 5x"}}
            << ConversionErrorText(" 5x") << QStringLiteral("1,848675");
        QTest::newRow("pipe, length read first") << QStringLiteral("Button5") << QStringLiteral("Label27") << pipe
                                                 << Fields{{"Edit14", "1 000"}, {"Edit12", "x"}}
                                                 << ConversionErrorText("1 000") << QStringLiteral("1,848675");
    }

    void weightErrors()
    {
        QFETCH(QString, button);
        QFETCH(QString, result);
        QFETCH(Fields, good);
        QFETCH(Fields, bad);
        QFETCH(QString, error);
        QFETCH(QString, kept);
        auto form = ShowForm();
        auto* press = form->findChild<QAbstractButton*>(button);
        Fill(*form, good);
        ClickButton(press);
        QCOMPARE(form->findChild<ResultCaption*>(result)->text(), kept);
        Fill(*form, bad);
        const QStringList before = Texts(*form);
        ClickButton(press);
        QCOMPARE(boxes_.errors, QStringList{error});
        QCOMPARE(Texts(*form), before);
        // The arithmetic unit is clean again: the next good click works.
        Fill(*form, {{"Edit8", "1"}, {"Edit9", "1"}, {"Edit10", "1"}, {"Edit15", "1"}, {"Edit11", "7,85"}});
        Fill(*form, good);
        ClickButton(press);
        QCOMPARE(boxes_.errors.size(), 1);
        QCOMPARE(form->findChild<ResultCaption*>(result)->text(), kept);
    }

    // Checking a material writes its density into the field, in the separator in force.
    void materials_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("comma");
        QTest::addColumn<QString>("point");
        // clang-format off
        const char* rows[][3] = {
            {"RadioButton2", "2,67", "2.67"}, {"RadioButton3", "2,73", "2.73"},  {"RadioButton4", "2,8", "2.8"},
            {"RadioButton5", "8,4", "8.4"},   {"RadioButton6", "9", "9"},        {"RadioButton7", "8,3", "8.3"},
            {"RadioButton8", "8,5", "8.5"},   {"RadioButton9", "4,6", "4.6"},    {"RadioButton10", "1,15", "1.15"},
            {"RadioButton11", "1,8", "1.8"},  {"RadioButton12", "1,75", "1.75"}, {"RadioButton13", "1,8", "1.8"},
            {"RadioButton14", "1,9", "1.9"},  {"RadioButton16", "2", "2"},
        };
        // clang-format on
        for (const auto& [option, comma, point] : rows)
            QTest::newRow(option) << QString::fromLatin1(option) << QString::fromLatin1(comma)
                                  << QString::fromLatin1(point);
    }

    void materials()
    {
        QFETCH(QString, option);
        QFETCH(QString, comma);
        QFETCH(QString, point);
        for (const auto& [separator, expected] : {std::pair{U',', comma}, std::pair{U'.', point}}) {
            auto form = ShowForm(separator);
            WeightPage& page = *form->TabSheet1;
            page.Edit11->setText(QStringLiteral("typed"));
            ClickButton(form->findChild<QRadioButton*>(option));
            QVERIFY(form->findChild<QRadioButton*>(option)->isChecked());
            QVERIFY(!page.RadioButton1->isChecked());
            QCOMPARE(page.Edit11->text(), expected);
            // Back to steel: its density, in the same separator.
            ClickButton(page.RadioButton1);
            QCOMPARE(page.Edit11->text(), separator == U',' ? QStringLiteral("7,85") : QStringLiteral("7.85"));
        }
    }

    void checkedMaterialClickedAgainKeepsTypedDensity()
    {
        auto form = ShowForm();
        WeightPage& page = *form->TabSheet1;
        page.Edit11->setText(QStringLiteral("7,9"));
        ClickButton(page.RadioButton1);
        QCOMPARE(page.Edit11->text(), QStringLiteral("7,9"));
        ClickButton(page.RadioButton9);
        QCOMPARE(page.Edit11->text(), QStringLiteral("4,6"));
        page.Edit11->setText(QStringLiteral("5"));
        ClickButton(page.RadioButton9);
        QCOMPARE(page.Edit11->text(), QStringLiteral("5"));
        QVERIFY(boxes_.errors.isEmpty());
    }

    // A fresh window reads its own density under either separator: steel's density written
    // with that separator, so the sheet example computes with no box; clicking the checked
    // steel again keeps the text, and a density typed with the other separator is read as
    // typed (and so refused).
    void freshWindowDensityUnderEachSeparator_data()
    {
        QTest::addColumn<uint>("separator");
        QTest::addColumn<QString>("density");
        QTest::addColumn<QString>("weight");
        QTest::addColumn<QString>("otherSeparatorDensity");
        QTest::newRow("comma") << uint(U',') << QStringLiteral("7,85") << QStringLiteral("31,4")
                               << QStringLiteral("7.85");
        QTest::newRow("point") << uint(U'.') << QStringLiteral("7.85") << QStringLiteral("31.4")
                               << QStringLiteral("7,85");
    }

    void freshWindowDensityUnderEachSeparator()
    {
        QFETCH(uint, separator);
        QFETCH(QString, density);
        QFETCH(QString, weight);
        QFETCH(QString, otherSeparatorDensity);
        auto form = ShowForm(char32_t(separator));
        WeightPage& page = *form->TabSheet1;
        QCOMPARE(page.Edit11->text(), density);
        Fill(*form, {{"Edit1", "2"}, {"Edit2", "1000"}, {"Edit3", "2000"}});
        ClickButton(page.Button1);
        QVERIFY2(boxes_.shown.isEmpty(), qPrintable(boxes_.errors.join(u"; ")));
        QCOMPARE(page.Label6->text(), weight);

        ClickButton(page.RadioButton1);
        QCOMPARE(page.Edit11->text(), density);

        page.Edit11->setText(otherSeparatorDensity);
        ClickButton(page.Button1);
        QCOMPARE(boxes_.errors, QStringList{ConversionErrorText(otherSeparatorDensity)});
        QCOMPARE(page.Label6->text(), weight);
    }

    // Arrow keys on a radio button walk the density panel in its tab order, wrapping, the
    // density field included; a radio button reached this way is checked and fills the field.
    void arrowKeysOnMaterials()
    {
        auto form = ShowForm();
        WeightPage& page = *form->TabSheet1;
        page.RadioButton1->setFocus(Qt::TabFocusReason);
        page.Edit11->setText(QStringLiteral("typed"));

        QTest::keyClick(page.RadioButton1, Qt::Key_Down); // the last in the order wraps to the first
        QCOMPARE(QApplication::focusWidget(), page.RadioButton11);
        QVERIFY(page.RadioButton11->isChecked());
        QCOMPARE(page.Edit11->text(), QStringLiteral("1,8"));

        QTest::keyClick(page.RadioButton11, Qt::Key_Right); // on to the density field
        QCOMPARE(QApplication::focusWidget(), page.Edit11);
        QVERIFY(page.RadioButton11->isChecked());
        QVERIFY(!page.Edit11->hasSelectedText());

        page.RadioButton11->setFocus(Qt::TabFocusReason);
        QTest::keyClick(page.RadioButton11, Qt::Key_Left); // back over the start: steel
        QCOMPARE(QApplication::focusWidget(), page.RadioButton1);
        QVERIFY(page.RadioButton1->isChecked());
        QCOMPARE(page.Edit11->text(), QStringLiteral("7,85"));

        QTest::keyClick(page.RadioButton1, Qt::Key_Up); // RadioButton10 stands before steel
        QCOMPARE(QApplication::focusWidget(), page.RadioButton10);
        QVERIFY(page.RadioButton10->isChecked());
        QCOMPARE(page.Edit11->text(), QStringLiteral("1,15"));
    }

    void onlyTheCheckedMaterialIsATabStop()
    {
        auto form = ShowForm();
        WeightPage& page = *form->TabSheet1;
        for (QRadioButton* option : page.findChildren<QRadioButton*>())
            QCOMPARE(bool(option->focusPolicy() & Qt::TabFocus), option == page.RadioButton1);
        ClickButton(page.RadioButton14);
        for (QRadioButton* option : page.findChildren<QRadioButton*>())
            QCOMPARE(bool(option->focusPolicy() & Qt::TabFocus), option == page.RadioButton14);
    }

    // Entered by the keyboard, every edit field selects its text except the density field.
    void selectionOnKeyboardFocus()
    {
        auto form = ShowForm();
        WeightPage& page = *form->TabSheet1;
        page.Button4->setFocus(Qt::TabFocusReason);
        QTest::keyClick(page.Button4, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), page.Edit11);
        QVERIFY(!page.Edit11->hasSelectedText());

        page.Edit3->setFocus(Qt::TabFocusReason);
        QTest::keyClick(page.Edit3, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), page.Edit8);
        QCOMPARE(page.Edit8->selectedText(), QStringLiteral("1"));
    }

    // A material option takes a click anywhere in its 125 × 17 box, beyond its caption too.
    void materialClickedAnywhereInItsBox_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QString>("density");
        QTest::newRow("copper, right end") << QStringLiteral("RadioButton6") << QPoint(124, 8) << QStringLiteral("9");
        QTest::newRow("titanium, past the caption")
            << QStringLiteral("RadioButton9") << QPoint(100, 16) << QStringLiteral("4,6");
        QTest::newRow("rubber, top left corner")
            << QStringLiteral("RadioButton16") << QPoint(0, 0) << QStringLiteral("2");
    }

    void materialClickedAnywhereInItsBox()
    {
        QFETCH(QString, option);
        QFETCH(QPoint, point);
        QFETCH(QString, density);
        auto form = ShowForm();
        auto* button = Control<QRadioButton>(*form, option);
        QCOMPARE(button->size(), QSize(125, 17));
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, point);
        QVERIFY(button->isChecked());
        QCOMPARE(form->TabSheet1->Edit11->text(), density);
    }

    void resultCanBeSelectedAndCopied()
    {
        auto form = ShowForm();
        WeightPage& page = *form->TabSheet1;
        Fill(*form, {{"Edit5", "1000"}, {"Edit4", "20"}});
        ClickButton(page.Button3);
        // Dragged across with the mouse where the text is drawn, then Ctrl+C.
        const int middle = page.Label11->height() / 2;
        QWidget* text = page.Label11->childAt(QPoint(0, middle));
        QVERIFY(text);
        QTest::mousePress(text, Qt::LeftButton, Qt::NoModifier, QPoint(0, middle));
        QTest::mouseMove(text, QPoint(text->width() - 1, middle));
        QTest::mouseRelease(text, Qt::LeftButton, Qt::NoModifier, QPoint(text->width() - 1, middle));
        QApplication::clipboard()->clear();
        QTest::keyClick(text, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("2,4649"));
        QVERIFY(form->isVisible());
    }
};

GIBOMER_UI_TEST_MAIN(WeightPageTest)
#include "WeightPageTest.moc"
