#include "ProgramLoop.h"

#include <QApplication>
#include <QTimer>

namespace gibomer::test {

int ProgramLoopStatusAfter(const std::function<void()>& action)
{
    QTimer::singleShot(0, qApp, action);
    QTimer stuck; // fails the case, not the whole run, where the action does not end the loop
    stuck.setSingleShot(true);
    QObject::connect(&stuck, &QTimer::timeout, qApp, [] { QCoreApplication::exit(2); });
    stuck.start(10000);
    return QApplication::exec();
}

} // namespace gibomer::test
