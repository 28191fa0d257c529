#include "support/ui/CompositorInput.h"

#include <QProcess>
#include <QProcessEnvironment>

namespace gibomer::test {

void StartXdotool(QProcess& xdotool, const QStringList& arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), qEnvironmentVariable("GIBOMER_INPUT_DISPLAY"));
    xdotool.setProcessEnvironment(environment);
    xdotool.start(QStringLiteral("xdotool"), arguments);
}

QString Xdotool(const QStringList& arguments, QString* output)
{
    QProcess xdotool;
    StartXdotool(xdotool, arguments);
    if (xdotool.waitForFinished(InputTravel) && xdotool.exitStatus() == QProcess::NormalExit &&
        xdotool.exitCode() == 0) {
        if (output)
            *output = QString::fromLocal8Bit(xdotool.readAllStandardOutput());
        return {};
    }
    return QStringLiteral("xdotool %1 failed: %2")
        .arg(arguments.join(u' '), QString::fromLocal8Bit(xdotool.readAllStandardError()).trimmed());
}

QString Press(const QString& keys)
{
    return Xdotool({QStringLiteral("key"), keys});
}

} // namespace gibomer::test
