#pragma once
// The program's look, set once after the QApplication exists and before the first window:
// the classic bevelled widget style, the fonts (see Fonts.h) and the program icon.
#include <QIcon>

namespace gibomer {

// The program icon: the window icon of both windows.
QIcon ProgramIcon();

void SetUpLook();

} // namespace gibomer
