// Accessibility, as a screen reader sees it through QAccessible: the names of one control of
// each kind on each page, a non-empty name of its own for every field, button, radio button
// and result caption, the table of names matching the windows' controls, and a result
// caption announcing each result written into it (and nothing else announcing one).
//
// Qt passes accessibility events on only while a platform accessibility bridge is active,
// which the offscreen platform never has: the announcement tests (resultAnnounced,
// failedCalculationNotAnnounced) run under run-with-atspi.sh, the others anywhere.
#include "support/ui/CaseChoice.h"
#include "support/ui/UiTest.h"
#include "accessibility/AccessibleNames.h"
#include "pages/DevelopmentPage.h"
#include "pages/WeightPage.h"
#include "widgets/ResultCaption.h"
#include "windows/Unit2.h"

#include <QAccessible>
#include <QMenu>
#include <QToolButton>
#include <QSet>
#include <QTabBar>
#include <QTest>

using namespace gibomer;
using namespace gibomer::test;

namespace {

// What reached the screen reader: each event with its object and the object's name then.
struct Heard {
    QPointer<QObject> object;
    QAccessible::Event type;
    QString name;
};

QList<Heard> heard;

void Record(QAccessibleEvent* event)
{
    QAccessibleInterface* accessible = event->accessibleInterface();
    heard.append({event->object(), event->type(), accessible ? accessible->text(QAccessible::Name) : QString()});
}

QAccessibleInterface* Accessible(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// The announcements of result captions heard since the list was last cleared.
QList<Heard> ResultAnnouncements()
{
    QList<Heard> announcements;
    for (const Heard& event : heard) {
        if (event.type == QAccessible::NameChanged && qobject_cast<ResultCaption*>(event.object.data()))
            announcements.append(event);
    }
    return announcements;
}

} // namespace

class AccessibilityTest : public RecordingTest {
    Q_OBJECT

    // The main window and the terms window, as the program has them.
    struct Windows {
        std::unique_ptr<TForm1> form1;
        std::unique_ptr<TForm2> form2;

        QList<QWidget*> All() const { return {form1.get(), form2.get()}; }

        QWidget* Find(const QString& name) const
        {
            for (QWidget* window : All()) {
                if (window->objectName() == name)
                    return window;
                if (auto* widget = window->findChild<QWidget*>(name))
                    return widget;
            }
            return nullptr;
        }
    };

    // Shown, but not waited for to become active: with no window manager on the X server of
    // the announcement tests that never happens, and nothing here needs it.
    static Windows Open()
    {
        Windows windows;
        windows.form1 = std::make_unique<TForm1>(DecimalSeparator(U','));
        windows.form1->show();
        if (!QTest::qWaitForWindowExposed(windows.form1.get()))
            qWarning("the main window was not shown");
        windows.form2 = std::make_unique<TForm2>(); // on its own, so that each window holds only its own controls
        return windows;
    }

    // The announcement tests need Qt's accessibility switched on, as a screen reader on the
    // desktop switches it on: they run under run-with-atspi.sh (an X server, a D-Bus session
    // and the accessibility bus). The bridge comes up asynchronously.
    static bool AccessibilityLive()
    {
        return QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000);
    }

private slots:
    void initTestCase() { QAccessible::installUpdateHandler(Record); }

    void cleanupTestCase() { QAccessible::installUpdateHandler(nullptr); }

    // The announcement cases need the accessibility bus; the rest run offscreen.
    void init()
    {
        RecordingTest::init();
        RunBusCasesOnlyUnderTheBus(
            {QStringLiteral("resultAnnounced"), QStringLiteral("failedCalculationNotAnnounced")});
    }

    // One control of each kind on each page, with its role, name and description.
    void names_data()
    {
        QTest::addColumn<QString>("object");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        const auto row = [](const char* label, const char* object, QAccessible::Role role, const char* name,
                            const char* description = "") {
            QTest::newRow(label) << QString::fromLatin1(object) << int(role) << QString::fromUtf8(name)
                                 << QString::fromUtf8(description);
        };
        row("main window, a frame", "Form1", QAccessible::Window, "Гибомер");
        row("main window, the panel round the pages", "Panel9", QAccessible::Client, "Рамка страниц");
        row("main window, page", "TabSheet1", QAccessible::Client, "Расчет веса");
        row("main window, button", "Button2", QAccessible::Button, "Закрыть");
        row("weight, panel", "Panel3", QAccessible::Client, "Шестигранник");
        row("development, bend panel", "Panel6", QAccessible::Client, "Гиб",
            "радиус и толщина для всех деталей, длина дуги одного гиба");
        row("development, sub-page", "TabSheet8", QAccessible::Client, "Короб 1");
        row("development, drawing", "Image1", QAccessible::Graphic, "Чертеж: 1 Гиб");
        row("development, drawing of a part without fields", "Image8", QAccessible::Graphic, "Чертеж: Петля");
        row("weight, field", "Edit1", QAccessible::EditableText, "Лист, толщина, мм");
        row("weight, count field", "Edit15", QAccessible::EditableText, "Труба, количество, шт.");
        row("weight, density field", "Edit11", QAccessible::EditableText, "Плотность, г/см³",
            "общая для листа, прутка, трубы и шестигранника; выбор материала заносит сюда его плотность");
        row("weight, button with a mnemonic", "Button1", QAccessible::Button, "Лист, расчет");
        row("weight, button", "Button5", QAccessible::Button, "Труба, расчет");
        row("weight, radio button", "RadioButton8", QAccessible::RadioButton, "ЛС 59-1",
            "материал; выбор заносит его плотность в поле «Плотность»");
        row("weight, result caption", "Label6", QAccessible::StaticText, "Лист, результат, кг: 0");
        row("development, bend field", "Edit16", QAccessible::EditableText, "Гиб, радиус R, мм",
            "внутренний радиус гиба, для всех деталей");
        row("development, bend button", "Button6", QAccessible::Button, "Расчет дуги");
        row("development, arc caption", "Label40", QAccessible::StaticText, "Дуга, мм: 0",
            "длина развертки одного гиба на 90°");
        row("development, part field", "Edit18", QAccessible::EditableText, "1 Гиб, L, мм",
            "от свободного края горизонтальной полки до наружной грани вертикальной");
        row("development, field without a caption", "Edit38", QAccessible::EditableText, "S — толщина кольца",
            "поле под полем D, без подписи; прибавляется к D");
        row("development, part button", "Button9", QAccessible::Button, "2 Гиба Z-образная, расчет");
        row("development, result caption", "Label34", QAccessible::StaticText, "Развертка 1 Гиб, результат, мм: 0");
        row("miscellany, button", "Button16", QAccessible::Button, "Лицензионное соглашение");
        row("terms window, text", "Memo1", QAccessible::EditableText, "Лицензионное соглашение, текст");
    }

    void names()
    {
        QFETCH(QString, object);
        QFETCH(int, role);
        QFETCH(QString, name);
        QFETCH(QString, description);
        const Windows windows = Open();
        QWidget* widget = windows.Find(object);
        QVERIFY2(widget, qPrintable(object));
        QAccessibleInterface* accessible = Accessible(widget);
        QVERIFY(accessible);
        QCOMPARE(int(accessible->role()), role);
        QCOMPARE(accessible->text(QAccessible::Name), name);
        QCOMPARE(accessible->text(QAccessible::Description), description);
    }

    // The tabs of the part control as the screen reader reads them: the two "2 Гиба" by
    // their parts, the others by their captions.
    void partTabs_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::newRow("1 Гиб") << 0 << QStringLiteral("1 Гиб");
        QTest::newRow("U channel") << 1 << QStringLiteral("2 Гиба П-образная");
        QTest::newRow("Z offset") << 2 << QStringLiteral("2 Гиба Z-образная");
        QTest::newRow("Кольцо") << 8 << QStringLiteral("Кольцо");
    }

    void partTabs()
    {
        QFETCH(int, index);
        QFETCH(QString, name);
        const Windows windows = Open();
        QTabBar* tabs = windows.form1->TabSheet2->PageControl2->tabBar();
        QCOMPARE(tabs->count(), 9);
        QAccessibleInterface* row = Accessible(tabs);
        QVERIFY(row);
        QAccessibleInterface* tab = row->child(index);
        QVERIFY(tab);
        QCOMPARE(int(tab->role()), int(QAccessible::PageTab));
        QCOMPARE(tab->text(QAccessible::Name), name);
    }

    // Every control of a kind has a name of its own, given it by the table, that no other
    // control of the kind has; there are as many of them as the windows hold.
    void everyControlNamed_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("count");
        // The page "Гибка" at start: ten fields (its one bend's four), four buttons, fifteen
        // materials, three results, three lists (the two settings and the bend's side); the cut
        // list: three fields, three buttons, two lists.
        QTest::newRow("edit fields") << QStringLiteral("QLineEdit") << 46 + 10 + 3;
        QTest::newRow("push buttons") << QStringLiteral("QPushButton") << 18 + 4 + 3;
        QTest::newRow("radio buttons") << QStringLiteral("QRadioButton") << 30 + 15;
        QTest::newRow("result captions") << QStringLiteral("gibomer::ResultCaption") << 18 + 3;
        QTest::newRow("lists") << QStringLiteral("QComboBox") << 2 + 3 + 2;
    }

    void everyControlNamed()
    {
        QFETCH(QString, kind);
        QFETCH(int, count);
        const Windows windows = Open();
        QList<QWidget*> controls;
        for (QWidget* window : windows.All()) {
            for (QWidget* widget : window->findChildren<QWidget*>()) {
                if (widget->inherits(kind.toLatin1().constData()))
                    controls.append(widget);
            }
        }
        QCOMPARE(controls.size(), count);
        QHash<QString, QString> owners; // name -> object name
        for (QWidget* control : controls) {
            const QString object = control->objectName();
            // Named by the table, not by the toolkit's fallback (a button's bare caption).
            const auto* caption = qobject_cast<ResultCaption*>(control);
            const QString given = caption ? caption->AccessiblePurpose() : control->accessibleName();
            QVERIFY2(!given.isEmpty(), qPrintable(object + QStringLiteral(" has no name in the table")));
            const QString name = Accessible(control)->text(QAccessible::Name);
            QVERIFY2(!name.trimmed().isEmpty(), qPrintable(object));
            QVERIFY2(!owners.contains(name),
                     qPrintable(QStringLiteral("%1 and %2 are both \"%3\"").arg(owners.value(name), object, name)));
            owners.insert(name, object);
        }
    }

    // Every page, sub-page and panel has a Russian name of its own.
    void pagesAndPanelsNamed()
    {
        const Windows windows = Open();
        QList<QWidget*> areas;
        for (QTabWidget* tabs : windows.form1->findChildren<QTabWidget*>()) {
            for (int index = 0; index < tabs->count(); ++index)
                areas.append(tabs->widget(index));
        }
        for (QWidget* widget : windows.form1->findChildren<QWidget*>()) {
            if (dynamic_cast<BevelPanel*>(widget)) // (a panel has no meta-object of its own)
                areas.append(widget);
        }
        QCOMPARE(areas.size(), 5 + 9 + 13 + 3 + 1); // "Гибка" with its part, results and density panels; "Раскрой"
        for (QWidget* area : areas) {
            const QString name = Accessible(area)->text(QAccessible::Name);
            QVERIFY2(
                std::any_of(name.begin(), name.end(), [](QChar c) { return c.script() == QChar::Script_Cyrillic; }),
                qPrintable(area->objectName() + QStringLiteral(": ") + name));
        }
    }

    // Switching pages with the focus on the page going: the focus goes straight to the new
    // page's first control, and no other control (such as "Закрыть") gets it on the way.
    void pageSwitchFocusesTheNewPageOnly_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("tabs");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("to");
        QTest::newRow("weight to development") << "Edit1"
                                               << "PageControl1" << 1 << "Edit16";
        QTest::newRow("development to weight") << "Edit18"
                                               << "PageControl1" << 0 << "Edit1";
        QTest::newRow("one sub-page to another") << "Edit18"
                                                 << "PageControl2" << 3 << "Edit25";
    }

    void pageSwitchFocusesTheNewPageOnly()
    {
        QFETCH(QString, from);
        QFETCH(QString, tabs);
        QFETCH(int, page);
        QFETCH(QString, to);
        auto form = ShowForm();
        auto* start = Control<QWidget>(*form, from);
        auto* control = Control<QTabWidget>(*form, tabs);
        form->PageControl1->setCurrentWidget(
            form->TabSheet1->isAncestorOf(start) ? static_cast<QWidget*>(form->TabSheet1) : form->TabSheet2);
        start->setFocus(Qt::TabFocusReason);
        QCOMPARE(FocusName(), from);

        struct FocusSpy : QObject {
            QStringList focused;
            bool eventFilter(QObject* watched, QEvent* event) override
            {
                if (event->type() == QEvent::FocusIn && watched->isWidgetType())
                    focused.append(watched->objectName());
                return false;
            }
        } spy;
        qApp->installEventFilter(&spy);
        ClickTab(control, page);
        qApp->removeEventFilter(&spy);
        QCOMPARE(spy.focused, QStringList{to});
        QCOMPARE(FocusName(), to);
    }

    // Qt's own texts are Russian: an edit field's right-click menu and the names of the tab
    // rows' scroll buttons.
    void toolkitSpeaksRussian()
    {
        const Windows windows = Open();
        const auto russian = [](const QString& text) {
            return !text.isEmpty() &&
                   std::none_of(text.begin(), text.end(), [](QChar c) { return c.script() == QChar::Script_Latin; });
        };
        std::unique_ptr<QMenu> menu(windows.form1->TabSheet1->Edit1->createStandardContextMenu());
        QStringList items;
        for (QAction* action : menu->actions()) {
            if (!action->isSeparator())
                items.append(action->text().split(u'\t').constFirst());
        }
        QCOMPARE(items.size(), 7);
        for (const QString& item : items)
            QVERIFY2(russian(item), qPrintable(items.join(u", ")));
        QVERIFY(items.contains(QStringLiteral("&Копировать")));
        for (QTabBar* bar : windows.form1->findChildren<QTabBar*>()) {
            const QList<QToolButton*> scroll = bar->findChildren<QToolButton*>();
            QCOMPARE(scroll.size(), 2);
            for (QToolButton* button : scroll)
                QVERIFY2(russian(button->accessibleName()), qPrintable(button->accessibleName()));
        }
    }

    // Each entry of the table names exactly one control of the two windows.
    void tableMatchesTheWindows()
    {
        const Windows windows = Open();
        QSet<QString> objects;
        for (const AccessibleName& entry : AccessibleNames()) {
            const QString object = QString::fromLatin1(entry.object.data(), qsizetype(entry.object.size()));
            QVERIFY2(!objects.contains(object), qPrintable(object + QStringLiteral(" is in the table twice")));
            objects.insert(object);
            qsizetype found = 0;
            for (QWidget* window : windows.All())
                found += window->findChildren<QWidget*>(object).size();
            QVERIFY2(found == 1, qPrintable(QStringLiteral("%1 names %2 controls").arg(object).arg(found)));
            QVERIFY2(!entry.name.empty(), qPrintable(object));
        }
    }

    // A result written into its caption is announced once, with the caption's new name, and
    // no other result caption says anything.
    void resultAnnounced_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("part");
        QTest::addColumn<Fields>("fields");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("name");
        const QString none;
        QTest::newRow("sheet") << 0 << none << Fields{{"Edit1", "2"}, {"Edit2", "1000"}, {"Edit3", "2000"}} << "Button1"
                               << "Label6" << QStringLiteral("Лист, результат, кг: 31,4");
        QTest::newRow("arc") << 1 << none << Fields{{"Edit16", "2"}, {"Edit17", "2"}} << "Button6"
                             << "Label40" << QStringLiteral("Дуга, мм: 4,46194");
        QTest::newRow("1 Гиб") << 1 << QStringLiteral("TabSheet3")
                               << Fields{{"Edit16", "2"}, {"Edit17", "2"}, {"Edit18", "50"}, {"Edit19", "30"}}
                               << "Button7"
                               << "Label34" << QStringLiteral("Развертка 1 Гиб, результат, мм: 76,46194");
        QTest::newRow("Кольцо") << 1 << QStringLiteral("TabSheet11")
                                << Fields{{"Edit16", "2"}, {"Edit17", "2"}, {"Edit37", "100"}, {"Edit38", "2"}}
                                << "Button14"
                                << "Label62" << QStringLiteral("Развертка Кольцо, результат, мм: 320,28");
    }

    void resultAnnounced()
    {
        QFETCH(int, page);
        QFETCH(QString, part);
        QFETCH(Fields, fields);
        QFETCH(QString, button);
        QFETCH(QString, caption);
        QFETCH(QString, name);
        QVERIFY2(AccessibilityLive(), "accessibility is off: run under tests/ui/run-with-atspi.sh");
        const Windows windows = Open();
        TForm1& form = *windows.form1;
        form.PageControl1->setCurrentIndex(page);
        if (!part.isEmpty())
            form.TabSheet2->PageControl2->setCurrentWidget(Control<QWidget>(form, part));
        Fill(form, fields);
        if (QTest::currentTestFailed())
            return;
        auto* press = Control<QAbstractButton>(form, button);
        auto* result = Control<ResultCaption>(form, caption);
        QVERIFY(press && result);

        // Written for the first time, and the same result once more: each is an answer.
        for (int time = 1; time <= 2; ++time) {
            heard.clear();
            ClickButton(press);
            QVERIFY2(boxes_.errors.isEmpty(), qPrintable(boxes_.errors.join(u", ")));
            const QList<Heard> announcements = ResultAnnouncements();
            QCOMPARE(announcements.size(), 1);
            QCOMPARE(announcements[0].object.data(), result);
            QCOMPARE(announcements[0].name, name);
            QCOMPARE(Accessible(result)->text(QAccessible::Name), name);
        }
    }

    // A calculation that ends in an error leaves its caption as it was, and silent.
    void failedCalculationNotAnnounced_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");
        QTest::newRow("sheet, empty fields") << 0 << "Button1"
                                             << "Label6";
        QTest::newRow("arc, empty R and S") << 1 << "Button6"
                                            << "Label40";
        QTest::newRow("1 Гиб, empty R and S") << 1 << "Button7"
                                              << "Label34";
    }

    void failedCalculationNotAnnounced()
    {
        QFETCH(int, page);
        QFETCH(QString, button);
        QFETCH(QString, caption);
        QVERIFY2(AccessibilityLive(), "accessibility is off: run under tests/ui/run-with-atspi.sh");
        const Windows windows = Open();
        TForm1& form = *windows.form1;
        form.PageControl1->setCurrentIndex(page);
        auto* press = Control<QAbstractButton>(form, button);
        auto* result = Control<ResultCaption>(form, caption);
        QVERIFY(press && result);
        const QString before = Accessible(result)->text(QAccessible::Name);
        heard.clear();
        ClickButton(press);
        QCOMPARE(boxes_.errors.size(), 1);
        QVERIFY(ResultAnnouncements().isEmpty());
        QCOMPARE(Accessible(result)->text(QAccessible::Name), before);
    }
};

GIBOMER_UI_TEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
