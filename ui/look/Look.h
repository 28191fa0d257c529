#pragma once
// The program's look, set once after the QApplication exists: the classic bevelled widget
// style with the program's own colours and the toolkit's texts in Russian before the first
// window, and the program icon. The fonts are the platform's (platform/ShopFonts.h).
#include <QIcon>

class QWidget;

namespace gibomer {

// The program icon: the main window's and the message boxes'.
QIcon ProgramIcon();

// The style, the palette and the toolkit's translations: with the fonts, everything a
// window's first paint needs.
void SetUpLook();

// Gives the window the program icon. It matters to the window manager only, so start-up
// sets it after the main window's first paint. The terms window has none: an icon for the
// whole application would be its icon too.
void SetProgramIcon(QWidget& window);

} // namespace gibomer
