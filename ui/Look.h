#pragma once
// The program's look, set once after the QApplication exists and before the first window:
// the classic bevelled widget style, the fonts (see Fonts.h) and the program icon.
namespace gibomer {

void SetUpLook();

} // namespace gibomer
