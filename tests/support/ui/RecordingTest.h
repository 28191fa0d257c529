#pragma once
// The base of a test class whose cases record the notice and error boxes instead of showing
// them and fail on any modal box they did not expect.
#include "support/ui/ModalWatchdog.h"
#include "support/ui/RecordedBoxes.h"
#include "messages/Messages.h"

#include <QObject>

namespace gibomer::test {

// A test class with more to end a case with gives itself a cleanup slot that calls this one.
class RecordingTest : public QObject {
    Q_OBJECT

protected:
    RecordedBoxes boxes_;
    ModalWatchdog watchdog_;

protected slots:
    void init()
    {
        boxes_.Clear();
        SetMessageBoxes(&boxes_);
    }

    void cleanup() { FinishCase(watchdog_); }
};

} // namespace gibomer::test
