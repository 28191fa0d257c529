#pragma once
// The main function of a UI test program: the offscreen platform, the program's own
// start-up, then the test class's cases.
#include "support/ui/OffscreenPlatform.h"
#include "app/StartUp.h"

#include <QApplication>
#include <QTest>

#define GIBOMER_UI_TEST_MAIN(TestClass)                                                                                \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        gibomer::test::ChooseOffscreenPlatform();                                                                      \
        QApplication application(argc, argv);                                                                          \
        gibomer::StartUp();                                                                                            \
        TestClass test;                                                                                                \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
