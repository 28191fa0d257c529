#include "UiTest.h"

#include "Look.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace gibomer::test {

ModalWatchdog::ModalWatchdog()
{
    timer_.setInterval(20);
    connect(&timer_, &QTimer::timeout, this, &ModalWatchdog::Poll);
    timer_.start();
}

void ModalWatchdog::Expect(Handler handler)
{
    handlers_.append(std::move(handler));
}

QStringList ModalWatchdog::TakeUnexpected()
{
    return std::exchange(unexpected_, {});
}

void ModalWatchdog::Poll()
{
    QPointer<QWidget> box = QApplication::activeModalWidget();
    if (!box || busy_ || !box->isVisible())
        return;
    busy_ = true;
    if (!handlers_.isEmpty()) {
        const Handler handler = handlers_.takeFirst();
        handler(box);
    } else {
        unexpected_.append(QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(box->metaObject()->className()),
                                                          box->windowTitle()));
    }
    // Whatever the handler did, the box must not outlive this poll.
    if (box && box->isVisible())
        box->close();
    busy_ = false;
}

void FinishCase(ModalWatchdog& watchdog)
{
    SetMessageBoxes(nullptr);
    const QStringList unexpected = watchdog.TakeUnexpected();
    QCOMPARE(watchdog.Pending(), 0);
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(u", ")));
}

ModalWatchdog::Handler Inspect(SeenBox& seen, Qt::Key closeWith)
{
    return [&seen, closeWith](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (!box)
            return;
        seen.seen = true;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        for (QAbstractButton* button : box->buttons())
            seen.buttons.append(button->text());
        QAbstractButton* ok = box->buttons().value(0);
        seen.okIsDefault = ok && box->defaultButton() == ok;
        seen.okIsEscape = ok && box->escapeButton() == ok;
        QTest::keyClick(box, closeWith);
    };
}

QString ConversionErrorText(const QString& text)
{
    return u'\'' + text + QStringLiteral("' is not a valid floating point value.");
}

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

void ClickTab(QTabWidget* tabs, int index)
{
    QTabBar* bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
    QCOMPARE(tabs->currentIndex(), index);
}

void LayoutColumns()
{
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
}

void LayoutRow(const char* name, const char* parent, QRect geometry, const char* text)
{
    QTest::newRow(name) << QString::fromLatin1(parent) << geometry << QString::fromUtf8(text);
}

void CheckLayout()
{
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    auto form = ShowForm();
    auto* control = Control<QWidget>(*form, QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(control);
    QCOMPARE(control->parentWidget()->objectName(), parent);
    QCOMPARE(control->geometry(), geometry);
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        QCOMPARE(button->text(), text);
    else if (auto* edit = qobject_cast<QLineEdit*>(control))
        QCOMPARE(edit->text(), text);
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
