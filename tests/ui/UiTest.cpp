#include "UiTest.h"

#include "Extended.h"
#include "Look.h"

#include <QApplication>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

namespace gibomer::test {

void PrepareEnvironment()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

void PrepareApplication()
{
    EstablishArithmeticMode();
    QApplication::setApplicationDisplayName(ApplicationTitle);
    SetUpLook();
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

} // namespace gibomer::test
