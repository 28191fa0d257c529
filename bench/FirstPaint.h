#pragma once
// What the start-up benchmark's two windows share: when the window has painted for the
// first time, the program writes "painted" to standard output and ends. The line is
// written from a queued call, which runs after the paint has gone to the screen. What the
// window queued for after its first paint (the main window's hidden pages) is dropped: it
// runs behind the first picture, and leaving the event loop would not stop it.
#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <cstdio>

namespace gibomer::bench {

class FirstPaint : public QObject {
public:
    explicit FirstPaint(QObject* window) : QObject(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            QMetaObject::invokeMethod(
                this,
                [] {
                    std::fputs("painted\n", stdout);
                    std::fflush(stdout);
                    QCoreApplication::exit(0);
                    QCoreApplication::removePostedEvents(nullptr);
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool painted_ = false;
};

} // namespace gibomer::bench
