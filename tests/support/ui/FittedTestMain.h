#pragma once
// The main function of a UI test program that runs the windows on a real screen, its
// application made as the program makes its own: at a scale where the main window fits the
// screen (app/Application.h). Then the program's own start-up and the test class's cases.
#include "support/ui/OffscreenPlatform.h"
#include "app/Application.h"
#include "app/StartUp.h"

#include <QTest>

#define GIBOMER_UI_TEST_MAIN_AT_A_SCALE_THAT_FITS(TestClass)                                                           \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        gibomer::test::ChooseOffscreenPlatform();                                                                      \
        const auto application = gibomer::MakeApplication(argc, argv);                                                 \
        gibomer::StartUp();                                                                                            \
        TestClass test;                                                                                                \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
