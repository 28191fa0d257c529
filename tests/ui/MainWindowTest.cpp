// The main window: its frame and place, the page control, the close button, the keyboard
// (focus at start, Esc, Enter and Space, the tab order) and the decimal separator.
#include "support/ui/UiTest.h"
#include "look/Fonts.h"
#include "pages/WeightPage.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>

using namespace gibomer;
using namespace gibomer::test;

class MainWindowTest : public RecordingTest {
    Q_OBJECT

private slots:
    void frameAndPlace()
    {
        auto form = ShowForm();
        QCOMPARE(form->objectName(), QStringLiteral("Form1"));
        QCOMPARE(form->windowTitle(), QStringLiteral("Гибомер"));
        QCOMPARE(form->size(), QSize(602, 527));
        QCOMPARE(form->minimumSize(), QSize(602, 527));
        QCOMPARE(form->maximumSize(), QSize(602, 527));
        QCOMPARE(form->pos(), QPoint(276, 133));
        const Qt::WindowFlags flags = form->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(!(flags & Qt::WindowContextHelpButtonHint));
        QCOMPARE(form->font().family(), FaceOf(SansSerifFamily));
        QCOMPARE(form->font().pixelSize(), 11);
        QCOMPARE(form->palette().color(form->backgroundRole()), QApplication::palette().color(QPalette::Button));
    }

    void controlsOfTheWindow()
    {
        auto form = ShowForm();
        QCOMPARE(form->Panel9->geometry(), QRect(0, 0, 601, 485));
        QCOMPARE(form->Panel9->focusPolicy(), Qt::NoFocus);
        QCOMPARE(form->Button2->geometry(), QRect(0, 486, 601, 40));
        QCOMPARE(form->Button2->text(), QStringLiteral("Закрыть"));
        const QFont font = form->Button2->font();
        QCOMPARE(font.family(), FaceOf(SansSerifFamily));
        QCOMPARE(font.pixelSize(), 32);
        QVERIFY(font.bold());
        QVERIFY(font.underline());
        QCOMPARE(form->Button2->palette().color(QPalette::ButtonText), QColor(208, 0, 0));
        QVERIFY(!form->Button2->isDefault());
        QVERIFY(!form->Button2->autoDefault());
        QCOMPARE(form->PageControl1->geometry(), QRect(3, 3, 590, 478));
        // The page control lies on top of its frame panel.
        QVERIFY(form->childAt(10, 10) != form->Panel9);
    }

    void pagesAndTabs()
    {
        auto form = ShowForm();
        QTabWidget* pages = form->PageControl1;
        QCOMPARE(pages->count(), 6);
        const QStringList names{QStringLiteral("TabSheet1"),   QStringLiteral("TabSheet2"),
                                QStringLiteral("bendingPage"), QStringLiteral("TabSheet13"),
                                QStringLiteral("cuttingPage"), QStringLiteral("TabSheet12")};
        const QStringList captions{QStringLiteral("Расчет веса"), QStringLiteral("Расчет развертки"),
                                   QStringLiteral("Гибка"),       QStringLiteral("Сортамент"),
                                   QStringLiteral("Раскрой"),     QStringLiteral("Всякое")};
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(pages->widget(i)->objectName(), names[i]);
            QCOMPARE(pages->tabText(i), captions[i]);
        }
        QCOMPARE(pages->currentWidget(), form->TabSheet1);
        // The page area under the tab row, which the pages are laid out for.
        QCOMPARE(form->TabSheet1->size(), QSize(582, 447));
        QVERIFY(pages->tabBar()->testAttribute(Qt::WA_Hover));
    }

    void switchingPagesKeepsTexts()
    {
        auto form = ShowForm();
        WeightPage& page = *form->TabSheet1;
        page.Edit1->setText(QStringLiteral("1"));
        page.Edit2->setText(QStringLiteral("1000"));
        page.Edit3->setText(QStringLiteral("1000"));
        ClickButton(page.Button1);
        QCOMPARE(page.Label6->text(), QStringLiteral("7,85"));
        for (int index : {1, 2, 0}) {
            ClickTab(form->PageControl1, index);
            if (QTest::currentTestFailed())
                return;
        }
        QCOMPARE(page.Edit1->text(), QStringLiteral("1"));
        QCOMPARE(page.Label6->text(), QStringLiteral("7,85"));
        QCOMPARE(page.Edit11->text(), QStringLiteral("7,85"));
    }

    void focusAtStartIsOnClose()
    {
        auto form = ShowForm();
        QCOMPARE(FocusName(), QStringLiteral("Button2"));
    }

    void escapeCloses_data()
    {
        QTest::addColumn<QString>("focus");
        for (const char* name : {"Button2", "Edit1", "Edit4", "Edit6", "Edit11", "Edit15", "Button1", "RadioButton1"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void escapeCloses()
    {
        QFETCH(QString, focus);
        auto form = ShowForm();
        QWidget* control = form->findChild<QWidget*>(focus);
        QVERIFY(control);
        control->setFocus(Qt::TabFocusReason);
        QCOMPARE(FocusName(), focus);
        QTest::keyClick(control, Qt::Key_Escape);
        QVERIFY(!form->isVisible());
    }

    void escapeWithModifiersDoesNotClose_data()
    {
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("Shift") << Qt::KeyboardModifiers(Qt::ShiftModifier);
        QTest::newRow("Ctrl") << Qt::KeyboardModifiers(Qt::ControlModifier);
        QTest::newRow("Alt") << Qt::KeyboardModifiers(Qt::AltModifier);
    }

    void escapeWithModifiersDoesNotClose()
    {
        QFETCH(Qt::KeyboardModifiers, modifiers);
        auto form = ShowForm();
        QTest::keyClick(form->TabSheet1->Edit1, Qt::Key_Escape, modifiers);
        QVERIFY(form->isVisible());
    }

    void enterAndSpacePressTheFocusedButton_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::newRow("Enter") << Qt::Key_Return;
        QTest::newRow("keypad Enter") << Qt::Key_Enter;
        QTest::newRow("Space") << Qt::Key_Space;
    }

    void enterAndSpacePressTheFocusedButton()
    {
        QFETCH(Qt::Key, key);
        {
            // Right after start "Закрыть" has the focus: the key ends the program.
            auto form = ShowForm();
            QTest::keyClick(QApplication::focusWidget(), key);
            QVERIFY(!form->isVisible());
        }
        auto form = ShowForm();
        WeightPage& page = *form->TabSheet1;
        page.Edit5->setText(QStringLiteral("1000"));
        page.Edit4->setText(QStringLiteral("20"));
        page.Button3->setFocus(Qt::TabFocusReason);
        QTest::keyClick(page.Button3, key);
        QCOMPARE(page.Label11->text(), QStringLiteral("2,4649"));
        QVERIFY(form->isVisible());
    }

    void enterElsewherePressesNothing_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::newRow("edit field") << QStringLiteral("Edit1");
        QTest::newRow("density field") << QStringLiteral("Edit11");
        QTest::newRow("radio button") << QStringLiteral("RadioButton1");
    }

    void enterElsewherePressesNothing()
    {
        QFETCH(QString, focus);
        auto form = ShowForm();
        WeightPage& page = *form->TabSheet1;
        for (LineEdit* edit : {page.Edit1, page.Edit2, page.Edit3})
            edit->setText(QStringLiteral("1000"));
        QWidget* control = form->findChild<QWidget*>(focus);
        control->setFocus(Qt::TabFocusReason);
        QTest::keyClick(control, Qt::Key_Return);
        QVERIFY(form->isVisible());
        for (ResultCaption* result : {page.Label6, page.Label11, page.Label17, page.Label27})
            QCOMPARE(result->text(), QStringLiteral("0"));
        QVERIFY(boxes_.errors.isEmpty());
    }

    void tabOrder_data()
    {
        QTest::addColumn<QString>("checked");
        QTest::addColumn<QStringList>("order");
        const QStringList stock{QStringLiteral("Button2"), QStringLiteral("PageControl1"), QStringLiteral("Edit1"),
                                QStringLiteral("Edit2"),   QStringLiteral("Edit3"),        QStringLiteral("Edit8"),
                                QStringLiteral("Button1"), QStringLiteral("Edit4"),        QStringLiteral("Edit5"),
                                QStringLiteral("Edit9"),   QStringLiteral("Button3"),      QStringLiteral("Edit12"),
                                QStringLiteral("Edit13"),  QStringLiteral("Edit14"),       QStringLiteral("Edit15"),
                                QStringLiteral("Button5"), QStringLiteral("Edit6"),        QStringLiteral("Edit7"),
                                QStringLiteral("Edit10"),  QStringLiteral("Button4")};
        QTest::newRow("steel checked") << QStringLiteral("RadioButton1")
                                       << stock + QStringList{QStringLiteral("Edit11"), QStringLiteral("RadioButton1")};
        QTest::newRow("fluoroplastic checked")
            << QStringLiteral("RadioButton11")
            << stock + QStringList{QStringLiteral("RadioButton11"), QStringLiteral("Edit11")};
        QTest::newRow("copper checked") << QStringLiteral("RadioButton6")
                                        << stock +
                                               QStringList{QStringLiteral("Edit11"), QStringLiteral("RadioButton6")};
    }

    void tabOrder()
    {
        QFETCH(QString, checked);
        QFETCH(QStringList, order);
        auto form = ShowForm();
        form->findChild<QRadioButton*>(checked)->setChecked(true);
        form->Button2->setFocus(Qt::TabFocusReason);
        const QStringList forward = QStringList{FocusName()} + TabWalk(order.size());
        QCOMPARE(forward, order + QStringList{QStringLiteral("Button2")});

        // Shift+Tab walks the same order backwards, from "Закрыть" round to itself.
        QCOMPARE(TabWalk(order.size(), TabDirection::Backward), QStringList(order.rbegin(), order.rend()));
    }

    // With another page shown, Tab never lands on a control of the weight page.
    void tabSkipsPagesNotShown_data()
    {
        QTest::addColumn<int>("page");
        QTest::newRow("development page") << 1;
        QTest::newRow("miscellany page") << 2;
    }

    void tabSkipsPagesNotShown()
    {
        QFETCH(int, page);
        auto form = ShowForm();
        form->PageControl1->setCurrentIndex(page);
        form->Button2->setFocus(Qt::TabFocusReason);
        QTest::keyClick(form->Button2, Qt::Key_Tab);
        QCOMPARE(FocusName(), QStringLiteral("PageControl1"));
        for (int step = 0; step < 200 && QApplication::focusWidget() != form->Button2; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QVERIFY2(!form->TabSheet1->isAncestorOf(QApplication::focusWidget()), qPrintable(FocusName()));
        }
        QCOMPARE(FocusName(), QStringLiteral("Button2"));
    }

    void separatorFollowsTheRegionalSettings()
    {
        auto form = ShowForm(U'#');
        QCOMPARE(form->Separator().Get(), U'#');
        QEvent change(QEvent::LocaleChange);
        QApplication::sendEvent(form.get(), &change);
        QCOMPARE(form->Separator().Get(), DecimalSeparator::FromSystem().Get());
    }

    void separatorInForceAtTheClick()
    {
        auto form = ShowForm(U',');
        WeightPage& page = *form->TabSheet1;
        page.Edit6->setText(QStringLiteral("10"));
        page.Edit7->setText(QStringLiteral("1000"));
        page.Edit11->setText(QStringLiteral("7.85"));
        form->Separator().Set(U'.');
        ClickButton(page.Button4);
        QCOMPARE(page.Label17->text(), QStringLiteral("0.67981"));
        QVERIFY(boxes_.errors.isEmpty());
    }
};

GIBOMER_UI_TEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
