#pragma once
// A watchdog that keeps any test from hanging on a modal box, and the end of a test case
// that reports the boxes nobody expected.
#include <QList>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>

class QWidget;

namespace gibomer::test {

// Polls for a modal widget every few milliseconds. A box the test announced with Expect
// goes to the test's handler, which inspects it and closes it; any other modal widget is
// closed at once and remembered as a failure that the test's cleanup reports.
class ModalWatchdog : public QObject {
public:
    using Handler = std::function<void(QWidget* box)>;

    ModalWatchdog();
    void Expect(Handler handler);
    // How many expected boxes have not appeared yet.
    int Pending() const { return int(handlers_.size()); }
    // Descriptions of the boxes nobody expected; empties the list.
    QStringList TakeUnexpected();

private:
    void Poll();

    QTimer timer_;
    QList<Handler> handlers_;
    QStringList unexpected_;
    bool busy_ = false;
};

// The end of a test function: the real boxes back in place, and a failure for every modal
// box that the test did not expect.
void FinishCase(ModalWatchdog& watchdog);

} // namespace gibomer::test
