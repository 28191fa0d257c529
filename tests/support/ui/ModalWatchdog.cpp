#include "support/ui/ModalWatchdog.h"

#include "messages/Messages.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QWidget>

#include <utility>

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
        unexpected_.append(
            QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(box->metaObject()->className()), box->windowTitle()));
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

} // namespace gibomer::test
