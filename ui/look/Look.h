#pragma once
// The program's look, set once after the QApplication exists: the classic bevelled widget
// style with the program's own colours, the fonts (see Fonts.h) and the toolkit's texts in
// Russian before the first window, and the program icon.
#include <QIcon>

class QWidget;

namespace gibomer {

// The program icon: the main window's and the message boxes'.
QIcon ProgramIcon();

// The style, the palette, the fonts and the toolkit's translations: everything a window's
// first paint needs.
void SetUpLook();

// Gives the window the program icon. It matters to the window manager only, so start-up
// sets it after the main window's first paint. The terms window has none: an icon for the
// whole application would be its icon too.
void SetProgramIcon(QWidget& window);

} // namespace gibomer
