// The profile page "Сортамент": its controls in their initial state and places, the kinds with
// their lists, drawings and typed sides, the weight and the length by weight with their results,
// errors and explanations, the keyboard, and its density panel (the weight page's, with names of
// its own).
#include "ExpectedBoxTexts.h"
#include "UiTest.h"
#include "pages/ProfilePage.h"
#include "pages/WeightPage.h"
#include "widgets/DrawingBox.h"

#include <QApplication>
#include <QComboBox>
#include <QRadioButton>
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
        ClickButton(page.Kinds[std::size_t(kind)]);
        const int index = page.ComboBox1->findText(size);
        QVERIFY2(index >= 0, qPrintable(size));
        page.ComboBox1->setCurrentIndex(index);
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
        QCOMPARE(form->PageControl1->indexOf(&page), 3); // between "Гибка" and "Всякое"
        QVERIFY(page.Kinds[0]->isChecked());
        QCOMPARE(page.ComboBox1->currentText(), QStringLiteral("свой размер"));
        QVERIFY(page.Edit39->isVisible());
        QVERIFY(!page.Edit40->isVisible());
        QVERIFY(!page.Edit41->isVisible());
        QVERIFY(!page.Label70->isVisible());
        QCOMPARE(page.Label65->text(), QStringLiteral("ГОСТ 2591-2006"));
        for (QLineEdit* edit : page.findChildren<QLineEdit*>()) {
            const QString expected = edit->objectName() == QStringLiteral("Edit45")   ? QStringLiteral("7,85")
                                     : edit->objectName() == QStringLiteral("Edit43") ? QStringLiteral("1")
                                                                                      : QString();
            QCOMPARE(edit->text(), expected);
        }
        for (ResultCaption* result : page.findChildren<ResultCaption*>())
            QCOMPARE(result->text(), QStringLiteral("0"));
        const QList<QRadioButton*> materials = page.Panel14->findChildren<QRadioButton*>();
        QCOMPARE(materials.size(), 15);
        for (QRadioButton* option : materials)
            QCOMPARE(option->isChecked(), option->objectName() == QStringLiteral("RadioButton24"));
    }

    // Every control's place, size and initial caption, written out on purpose.
    void layout_data()
    {
        LayoutColumns();
        LayoutRow("Panel10", "TabSheet13", {0, 0, 228, 205});
        LayoutRow("Panel11", "TabSheet13", {229, 0, 182, 205});
        LayoutRow("Panel12", "TabSheet13", {0, 206, 205, 185});
        LayoutRow("Panel13", "TabSheet13", {206, 206, 205, 185});
        LayoutRow("Panel14", "TabSheet13", {444, 4, 137, 393});
        const char* kinds[][2] = {
            {"RadioButton17", "&Квадрат"},
            {"RadioButton18", "Труба к&вадратная"},
            {"RadioButton19", "Труба &прямоугольная"},
            {"RadioButton20", "&Уголок равнополочный"},
            {"RadioButton21", "Уголок &неравнополочный"},
            {"RadioButton22", "&Швеллер"},
            {"RadioButton23", "&Двутавр"},
        };
        int top = 28;
        for (const auto& [name, caption] : kinds) {
            LayoutRow(name, "Panel10", {6, top, 218, 20}, caption);
            top += 22;
        }
        LayoutRow("ComboBox1", "Panel12", {76, 4, 125, 28});
        LayoutRow("Edit39", "Panel12", {20, 36, 44, 28});
        LayoutRow("Edit40", "Panel12", {84, 36, 44, 28});
        LayoutRow("Edit41", "Panel12", {148, 36, 53, 28});
        LayoutRow("Edit42", "Panel12", {141, 66, 60, 28});
        LayoutRow("Edit43", "Panel12", {141, 95, 60, 28}, "1");
        LayoutRow("Button17", "Panel12", {4, 156, 197, 25}, "&Расчет");
        LayoutRow("Edit44", "Panel13", {141, 66, 60, 28});
        LayoutRow("Button18", "Panel13", {4, 156, 197, 25}, "Д&лина");
        // The density panel stands where the weight page's does.
        LayoutRow("Edit45", "Panel14", {4, 296, 85, 47}, "7,85");
        LayoutRow("RadioButton24", "Panel14", {4, 20, 125, 17}, "Сталь");
        LayoutRow("RadioButton38", "Panel14", {4, 244, 125, 17}, "Резина");
    }

    void layout() { CheckLayout(); }

    // Each kind: its standards, the first size of its list, whether its sides may be typed in,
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
        QTest::newRow("I-beam") << 6 << QStringLiteral("ГОСТ 8239-89, ГОСТ Р 57837-2017") << QStringLiteral("10")
                                << false;
    }

    void kinds()
    {
        QFETCH(int, kind);
        QFETCH(QString, standard);
        QFETCH(QString, firstSize);
        QFETCH(bool, typed);
        auto form = ShowProfiles();
        ProfilePage& page = *form->TabSheet13;
        ClickButton(page.Kinds[std::size_t(kind)]);
        QCOMPARE(page.KindRow(), std::size_t(kind));
        QCOMPARE(page.Label65->text(), standard);
        QCOMPARE(page.ComboBox1->itemText(0), typed ? QStringLiteral("свой размер") : firstSize);
        QCOMPARE(page.ComboBox1->itemText(typed ? 1 : 0), firstSize);
        QCOMPARE(page.ComboBox1->currentIndex(), 0);
        // A typed size shows its fields; a standard size its dimensions in their place.
        QCOMPARE(page.Edit39->isVisible(), typed);
        QCOMPARE(page.Label70->isVisible(), !typed);
        for (std::size_t image = 0; image < page.Images.size(); ++image)
            QCOMPARE(page.Images[image]->isVisible(), image == std::size_t(kind));
        QApplication::processEvents();
        QVERIFY(page.Images[std::size_t(kind)]->Rendered());
    }

    void typedSidesFollowTheKind()
    {
        auto form = ShowProfiles();
        ProfilePage& page = *form->TabSheet13;
        const auto shown = [&page] {
            return QList<bool>{page.Edit39->isVisible(), page.Edit40->isVisible(), page.Edit41->isVisible()};
        };
        QCOMPARE(shown(), (QList<bool>{true, false, false})); // a
        ClickButton(page.Kinds[1]);
        QCOMPARE(shown(), (QList<bool>{true, false, true})); // a, s
        ClickButton(page.Kinds[2]);
        QCOMPARE(shown(), (QList<bool>{true, true, true})); // a, b, s
        page.ComboBox1->setCurrentIndex(page.ComboBox1->findText(QStringLiteral("60×40×3")));
        QCOMPARE(shown(), (QList<bool>{false, false, false}));
        QCOMPARE(page.Label70->text(), QStringLiteral("a\u00a0=\u00a060, b\u00a0=\u00a040, s\u00a0=\u00a03 мм"));
    }

    // Weights against the sections' areas worked out apart from the program (the density typed
    // as 1 and a metre: the result is the area in mm² ÷ 1000), and in steel.
    void weights_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("size");
        QTest::addColumn<Fields>("fields");
        QTest::addColumn<QString>("expected");
        const Fields metreOfOne{{"Edit42", "1000"}, {"Edit43", "1"}, {"Edit45", "1"}};
        const Fields sixMetresOfSteel{{"Edit42", "6000"}, {"Edit43", "1"}};
        // clang-format off
        QTest::newRow("square bar 8") << 0 << QStringLiteral("8") << metreOfOne << QStringLiteral("0,064");
        QTest::newRow("square tube 10×10×1,5") << 1 << QStringLiteral("10×10×1,5") << metreOfOne << QStringLiteral("0,0471371669411541");
        QTest::newRow("rectangular tube 40×25×3") << 2 << QStringLiteral("40×25×3") << metreOfOne << QStringLiteral("0,338548667764616");
        QTest::newRow("equal angle 50×50×5") << 3 << QStringLiteral("50×50×5") << metreOfOne << QStringLiteral("0,480101085656043");
        QTest::newRow("unequal angle 63×40×5") << 4 << QStringLiteral("63×40×5") << metreOfOne << QStringLiteral("0,49824500256227");
        QTest::newRow("channel 12У") << 5 << QStringLiteral("12У") << metreOfOne << QStringLiteral("1,32767069782879");
        QTest::newRow("channel 10П") << 5 << QStringLiteral("10П") << metreOfOne << QStringLiteral("1,09496372121577");
        QTest::newRow("I-beam 20") << 6 << QStringLiteral("20") << metreOfOne << QStringLiteral("2,68028950164148");
        QTest::newRow("I-beam 20Б1") << 6 << QStringLiteral("20Б1") << metreOfOne << QStringLiteral("2,71586728891564");
        QTest::newRow("six metres of steel angle 50×50×5") << 3 << QStringLiteral("50×50×5") << sixMetresOfSteel << QStringLiteral("22,6127611343996");
        QTest::newRow("six metres of steel channel 12У") << 5 << QStringLiteral("12У") << sixMetresOfSteel << QStringLiteral("62,5332898677359");
        QTest::newRow("typed square bar 10, two pieces of 6 m") << 0 << QStringLiteral("свой размер") << Fields{{"Edit39", "10"}, {"Edit42", "6000"}, {"Edit43", "2"}} << QStringLiteral("9,42");
        QTest::newRow("typed rectangular tube 60×40×2,5") << 2 << QStringLiteral("свой размер") << Fields{{"Edit39", "60"}, {"Edit40", "40"}, {"Edit41", "2,5"}, {"Edit42", "6000"}} << QStringLiteral("21,867112674801");
        // clang-format on
    }

    void weights()
    {
        QFETCH(int, kind);
        QFETCH(QString, size);
        QFETCH(Fields, fields);
        QFETCH(QString, expected);
        auto form = ShowProfiles();
        ProfilePage& page = *form->TabSheet13;
        Choose(page, kind, size);
        Fill(*form, fields);
        QStringList before = Texts(page);
        ClickButton(page.Button17);
        QVERIFY2(boxes_.errors.isEmpty(), qPrintable(boxes_.errors.join(u"; ")));
        QCOMPARE(page.Label74->text(), expected);
        // Nothing else changed.
        before.replace(before.indexOf(QStringLiteral("Label74=0")), QStringLiteral("Label74=") + expected);
        QCOMPARE(Texts(page), before);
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
            << 2 << QStringLiteral("свой размер") << Fields{{"Edit40", ""}, {"Edit42", ""}} << ConversionErrorText("");
        QTest::newRow("typed tube, the wall with a point")
            << 2 << QStringLiteral("свой размер") << Fields{{"Edit41", "2.5"}} << ConversionErrorText("2.5");
        QTest::newRow("angle, length with an inner blank")
            << 3 << QStringLiteral("50×50×5") << Fields{{"Edit42", "6 000"}, {"Edit45", "x"}}
            << ConversionErrorText("6 000");
        QTest::newRow("channel, density before the count")
            << 5 << QStringLiteral("10П") << Fields{{"Edit45", "7.85"}, {"Edit43", ""}} << ConversionErrorText("7.85");
        QTest::newRow("I-beam, empty count")
            << 6 << QStringLiteral("20Б1") << Fields{{"Edit43", ""}} << ConversionErrorText("");
        QTest::newRow("typed bar, overflow before the unreadable length")
            << 0 << QStringLiteral("свой размер") << Fields{{"Edit39", "1E3000"}, {"Edit42", "abc"}}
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
        Fill(*form, {{"Edit39", "60"}, {"Edit40", "40"}, {"Edit41", "3"}, {"Edit42", "1000"}});
        ClickButton(page.Button17);
        QVERIFY2(boxes_.errors.isEmpty(), qPrintable(boxes_.errors.join(u"; ")));
        const QString kept = page.Label74->text();
        QVERIFY(kept != QStringLiteral("0"));
        Fill(*form, bad);
        const QStringList before = Texts(page);
        ClickButton(page.Button17);
        QCOMPARE(boxes_.errors, QStringList{error});
        QCOMPARE(Texts(page), before);
    }

    void lengthByWeight()
    {
        auto form = ShowProfiles();
        ProfilePage& page = *form->TabSheet13;
        // A square bar of 10: 0,785 kg a metre; 7,85 kg are 10 m.
        Fill(*form, {{"Edit39", "10"}, {"Edit44", "7,85"}});
        ClickButton(page.Button18);
        QVERIFY2(boxes_.errors.isEmpty(), qPrintable(boxes_.errors.join(u"; ")));
        QCOMPARE(page.Label79->text(), QStringLiteral("10"));
        QCOMPARE(page.Label74->text(), QStringLiteral("0"));
        // No density, no metres: the division by zero is shown, the result kept.
        Fill(*form, {{"Edit45", "0"}});
        ClickButton(page.Button18);
        QCOMPARE(boxes_.errors, QStringList{ErrorBoxText(DivisionByZeroMessage)});
        QCOMPARE(page.Label79->text(), QStringLiteral("10"));
    }

    // The explanation on demand: the size and its source, the area, the density and whose it
    // is, the mass of one metre beside the standard's, and one piece.
    void explanation()
    {
        auto form = ShowProfiles();
        ProfilePage& page = *form->TabSheet13;
        Choose(page, 3, QStringLiteral("50×50×5"));
        Fill(*form, {{"Edit42", "6000"}, {"Edit43", "2"}});
        ClickButton(page.Button17);
        QCOMPARE(page.Label74->toolTip(), QStringLiteral("Уголок равнополочный 50×50×5, ГОСТ 8509-93, таблица 1\n"
                                                         "Площадь сечения: 4,80101085656043 см²\n"
                                                         "Плотность: 7,85 г/см³ (Сталь)\n"
                                                         "Масса 1 м: 3,76879352239993 кг (по таблице стандарта для "
                                                         "стали: 3,77 кг)\n"
                                                         "Вес одной штуки: 22,6127611343996 кг, количество: 2"));
    }

    // The density panel is the weight page's, with its own names and its own field: a material
    // chosen on one page leaves the other's density as it was.
    void densityPanelOfItsOwn()
    {
        auto form = ShowProfiles();
        ProfilePage& page = *form->TabSheet13;
        auto* copper = page.Panel14->findChild<QRadioButton*>(QStringLiteral("RadioButton29"));
        QVERIFY(copper);
        QCOMPARE(copper->text(), QStringLiteral("Медь"));
        ClickButton(copper);
        QCOMPARE(page.Panel14->Field()->text(), QStringLiteral("9"));
        QCOMPARE(form->TabSheet1->Edit11->text(), QStringLiteral("7,85"));
        QVERIFY(form->TabSheet1->RadioButton1->isChecked());
        // A square bar of 10 in copper: 0,9 kg a metre.
        Fill(*form, {{"Edit39", "10"}, {"Edit42", "1000"}});
        ClickButton(page.Button17);
        QCOMPARE(page.Label74->text(), QStringLiteral("0,9"));
        QVERIFY(page.Label74->toolTip().contains(QStringLiteral("Плотность: 9 г/см³ (Медь)")));
        // The arrow keys walk it as on the weight page: down from copper to the next in its order.
        copper->setFocus(Qt::TabFocusReason);
        QTest::keyClick(copper, Qt::Key_Down);
        QCOMPARE(page.Panel14->Field()->text(), QStringLiteral("8,4"));
    }

    // Tab walks the checked kind, the size, the sides shown, the length, the count, the weight's
    // button, the weight and its button, then the density panel as on the weight page.
    void tabOrder()
    {
        auto form = ShowProfiles();
        ProfilePage& page = *form->TabSheet13;
        ClickButton(page.Kinds[2]); // the rectangular tube: all three sides
        page.Kinds[2]->setFocus(Qt::TabFocusReason);
        QCOMPARE(TabWalk(11), (QStringList{"ComboBox1", "Edit39", "Edit40", "Edit41", "Edit42", "Edit43", "Button17",
                                           "Edit44", "Button18", "Edit45", "RadioButton24"}));
        page.Kinds[2]->setFocus(Qt::TabFocusReason);
        QCOMPARE(TabWalk(1, TabDirection::Backward), QStringList{QStringLiteral("PageControl1")});
        // A standard size takes no typed sides: Tab goes from the size to the length.
        ClickButton(page.Kinds[3]);
        page.ComboBox1->setFocus(Qt::TabFocusReason);
        QCOMPARE(TabWalk(1), QStringList{QStringLiteral("Edit42")});
    }

    // The arrow keys on the checked kind check the next one, which runs its handler.
    void arrowKeysWalkTheKinds()
    {
        auto form = ShowProfiles();
        ProfilePage& page = *form->TabSheet13;
        page.Kinds[0]->setFocus(Qt::TabFocusReason);
        QTest::keyClick(page.Kinds[0], Qt::Key_Down);
        QVERIFY(page.Kinds[1]->isChecked());
        QCOMPARE(QApplication::focusWidget(), page.Kinds[1]);
        QCOMPARE(page.Label65->text(), QStringLiteral("ГОСТ 8639-82"));
        for (QRadioButton* kind : page.Kinds)
            QCOMPARE(bool(kind->focusPolicy() & Qt::TabFocus), kind == page.Kinds[1]);
    }

    // Alt with a mnemonic: "&Швеллер" checks the channel, "Ра&змер" takes the focus to the size
    // list, "&Расчет" weighs; Esc anywhere closes the window.
    void mnemonicsAndEsc()
    {
        auto form = ShowProfiles();
        ProfilePage& page = *form->TabSheet13;
        // Alt with a letter, typed as the window system hands it over, shortcuts first.
        const auto alt = [window = form->windowHandle()](char16_t letter) {
            QTest::sendKeyEvent(QTest::Click, window, Qt::Key(letter), QString(QChar(letter)), Qt::AltModifier);
        };
        page.Edit42->setFocus(Qt::TabFocusReason);
        alt(u'Ш');
        QTRY_VERIFY(page.Kinds[5]->isChecked()); // a mnemonic clicks as the mouse would, a moment later
        QCOMPARE(page.ComboBox1->currentText(), QStringLiteral("5У"));
        alt(u'З');
        QCOMPARE(QApplication::focusWidget(), page.ComboBox1);
        Fill(*form, {{"Edit42", "1000"}});
        alt(u'Р');
        QTRY_VERIFY(page.Label74->text() != QStringLiteral("0"));
        QVERIFY2(boxes_.errors.isEmpty(), qPrintable(boxes_.errors.join(u"; ")));
        QCOMPARE(page.Label74->text().left(4), QStringLiteral("4,83"));  // 5У weighs 4,84 kg a metre
        QVERIFY(form->TabSheet1->Label6->text() == QStringLiteral("0")); // the weight page's "&Расчет" is hidden
        page.Edit42->setFocus(Qt::TabFocusReason);
        QTest::keyClick(page.Edit42, Qt::Key_Escape);
        QVERIFY(!form->isVisible());
    }
};

GIBOMER_UI_TEST_MAIN(ProfilePageTest)
#include "ProfilePageTest.moc"
