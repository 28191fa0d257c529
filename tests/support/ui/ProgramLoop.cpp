#include "support/ui/ProgramLoop.h"

#include <QApplication>
#include <QTimer>

namespace gibomer::test {

int ProgramLoopStatusAfter(const std::function<void()>& action)
{
    // A fifth of a second into the loop, as a user's click comes after the window's last
    // picture: a window that Qt 6.4's Wayland plug-in hides while the compositor has yet to
    // answer that picture's frame request can trip an assertion in its frame thread.
    QTimer::singleShot(200, qApp, action);
    QTimer stuck; // fails the case, not the whole run, where the action does not end the loop
    stuck.setSingleShot(true);
    QObject::connect(&stuck, &QTimer::timeout, qApp, [] { QCoreApplication::exit(2); });
    stuck.start(10000);
    return QApplication::exec();
}

} // namespace gibomer::test
