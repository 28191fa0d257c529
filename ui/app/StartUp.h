#pragma once
// The start-up every program of this tree shares, once the QApplication exists and before
// its first window: the program itself, its tests, the probe, the render tools and the
// start-up benchmark all begin here, so that each of them works as the program does.

namespace gibomer {

// The calculation mode of the floating-point unit, the application's version and its
// desktop entry, and the look (style, colours, fonts, the toolkit's Russian texts).
void StartUp();

} // namespace gibomer
