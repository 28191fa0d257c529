#include "support/ui/UserActions.h"

#include "look/Look.h"
#include "pages/DevelopmentPage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace gibomer::test {

std::unique_ptr<TForm1> ShowForm(char32_t separator)
{
    auto form = std::make_unique<TForm1>(DecimalSeparator(separator));
    SetProgramIcon(*form);
    form->show();
    QApplication::setActiveWindow(form.get());
    if (!QTest::qWaitForWindowActive(form.get()))
        qWarning("the main window did not become active");
    return form;
}

void ClickButton(QAbstractButton* button)
{
    QPoint point = button->rect().center();
    if (auto* radio = qobject_cast<QRadioButton*>(button)) {
        QStyleOptionButton option;
        option.initFrom(radio);
        point = radio->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, radio).center();
    }
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, point);
}

void Fill(TForm1& form, const Fields& fields)
{
    for (const auto& [name, text] : fields) {
        auto* edit = Control<QLineEdit>(form, name);
        QVERIFY2(edit, qPrintable(name));
        edit->setText(text);
    }
}

void PressTab(QTabWidget* tabs, int index)
{
    QTabBar* bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
}

void ClickTab(QTabWidget* tabs, int index)
{
    PressTab(tabs, index);
    QCOMPARE(tabs->currentIndex(), index);
}

void RunSubPage(TForm1& form, const SubPage& part, const QStringList& texts)
{
    for (std::size_t i = 0; i < part.FieldCount(); ++i)
        form.findChild<QLineEdit*>(QString::fromLatin1(part.fields[i]))->setText(texts.value(qsizetype(i)));
    if (part.button)
        form.findChild<QAbstractButton*>(QString::fromLatin1(part.button))->click();
}

void OpenSubPage(TForm1& form, const QString& name)
{
    ClickTab(form.PageControl1, form.PageControl1->indexOf(form.TabSheet2));
    QTabWidget* parts = form.TabSheet2->PageControl2;
    auto* sub = parts->findChild<QWidget*>(name);
    QVERIFY2(sub, qPrintable(name));
    ClickTab(parts, parts->indexOf(sub));
    QApplication::processEvents();
}

QTabWidget* PageOwner(const QWidget* widget)
{
    const auto* stack = qobject_cast<const QStackedWidget*>(widget->parentWidget());
    return stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
}

void ShowPagesAround(QWidget* widget, void (*clickTab)(QTabWidget*, int))
{
    QList<QWidget*> pages;
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (PageOwner(w))
            pages.prepend(w);
    }
    for (QWidget* page : pages) {
        QTabWidget* tabs = PageOwner(page);
        if (tabs->currentWidget() != page) {
            clickTab(tabs, tabs->indexOf(page));
            QApplication::processEvents();
        }
    }
}

QString FocusName()
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return QStringLiteral("(none)");
    if (qobject_cast<QTabBar*>(focus))
        return focus->parentWidget()->objectName();
    return focus->objectName();
}

QStringList TabWalk(qsizetype presses, TabDirection direction)
{
    QStringList names;
    for (qsizetype i = 0; i < presses; ++i) {
        if (direction == TabDirection::Forward)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        else
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        names.append(FocusName());
    }
    return names;
}

} // namespace gibomer::test
