#pragma once
// Counts a window's state changes (maximised, full screen, minimised and back), the short
// ones included: a state undone at once still flashes on the screen.
#include <QEvent>
#include <QObject>
#include <QWidget>

namespace gibomer::test {

class StateChangeCounter : public QObject {
public:
    explicit StateChangeCounter(QWidget& window) : window_(window) { window.installEventFilter(this); }
    ~StateChangeCounter() override { window_.removeEventFilter(this); }
    int Count() const { return count_; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        count_ += event->type() == QEvent::WindowStateChange ? 1 : 0;
        return false;
    }

private:
    QWidget& window_;
    int count_ = 0;
};

} // namespace gibomer::test
