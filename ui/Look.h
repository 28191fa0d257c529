#pragma once
// The program's look, set once after the QApplication exists: the classic bevelled widget
// style and the fonts (see Fonts.h) before the first window, and the program icon.
#include <QIcon>

namespace gibomer {

// The program icon: the window icon of both windows.
QIcon ProgramIcon();

// The style and the fonts: everything a window's first paint needs.
void SetUpLook();

// Gives every window the program icon. It matters to the window manager only, so start-up
// sets it after the main window's first paint.
void SetProgramIcon();

} // namespace gibomer
