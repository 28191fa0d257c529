#pragma once
// The start-up that every UI test program and test tool shares, without Qt Test: the platform
// chosen before the QApplication exists, and after it the program's own start-up.
#include "StartUp.h"

#include <QtGlobal>

namespace gibomer::test {

// Before the QApplication: the offscreen platform unless one was chosen.
inline void ChooseOffscreenPlatform()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

} // namespace gibomer::test
