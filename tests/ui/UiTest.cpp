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

void PrepareApplication()
{
    StartUpAsTheProgram();
    SetProgramIcon();
}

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

std::unique_ptr<TForm1> ShowForm(char32_t separator)
{
    auto form = std::make_unique<TForm1>(DecimalSeparator(separator));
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
