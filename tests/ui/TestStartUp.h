#pragma once
// The start-up that every UI test program and test tool shares, without Qt Test: the platform
// chosen before the QApplication exists, and after it what the program's own start-up sets
// before its first window.
#include "Extended.h"
#include "Look.h"
#include "Messages.h"

#include <QApplication>

namespace gibomer::test {

// Before the QApplication: the offscreen platform unless one was chosen.
inline void ChooseOffscreenPlatform()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// After the QApplication: the arithmetic mode and the look.
inline void StartUpAsTheProgram()
{
    EstablishArithmeticMode();
    SetUpLook();
}

} // namespace gibomer::test
