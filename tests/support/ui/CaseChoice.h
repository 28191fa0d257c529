#pragma once
// Which cases of a test program a run carries out, decided by the program itself so that
// CMake names no test function and a new case runs without being named anywhere. Call one
// of these from the test class's init slot: the cases it skips run in the program's other
// run (ctest names both).
#include "look/Fonts.h"

#include <QGuiApplication>
#include <QStringList>
#include <QTest>

namespace gibomer::test {

inline QString CurrentCase()
{
    return QString::fromLatin1(QTest::currentTestFunction());
}

// The cases that need Qt's accessibility switched on run under run-with-atspi.sh, which
// sets GIBOMER_ATSPI_SESSION; every other case runs in the plain offscreen run.
inline void RunBusCasesOnlyUnderTheBus(const QStringList& busCases)
{
    const bool underTheBus = qEnvironmentVariableIsSet("GIBOMER_ATSPI_SESSION");
    if (underTheBus && !busCases.contains(CurrentCase()))
        QSKIP("run in the plain offscreen run");
    if (!underTheBus && busCases.contains(CurrentCase()))
        QSKIP("needs the accessibility bus: run under tests/ui/run-with-atspi.sh");
}

// Every case runs on a screen of pixel ratio 1; the ones listed run once more on a screen of
// another ratio (the runs that set QT_SCALE_FACTOR), the others are skipped there.
inline void RunOnlyScaledCasesOnAScaledScreen(const QStringList& scaledCases)
{
    if (qGuiApp->devicePixelRatio() != 1.0 && !scaledCases.contains(CurrentCase()))
        QSKIP("run on a screen of pixel ratio 1");
}

// Whether the platform draws the window font ("MS Sans Serif") with another face of its own
// (Windows does, platform/ShopFonts.h): there the cases that measure that font's own widths
// and heights in pixels are skipped, with the reason.
inline bool WindowFontDrawnByAnotherFace()
{
    return FaceOf(SansSerifFamily) != SansSerifFamily;
}

} // namespace gibomer::test
