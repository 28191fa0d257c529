#pragma once
// The platform of a test program or test tool, chosen before its QApplication exists: the
// offscreen one unless the environment chose another.
#include <QByteArray>
#include <QtGlobal>

namespace gibomer::test {

inline void ChooseOffscreenPlatform()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

} // namespace gibomer::test
