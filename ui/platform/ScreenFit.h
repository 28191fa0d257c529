#pragma once
// The scale the program draws at. A desktop's scale (150 % on a 1366 × 768 laptop, 200 % on a
// 1080p one with a panel) can make a window of fixed pixels taller than its screen, and no
// window of fixed size can be made smaller by the user. Such a window is drawn at the largest
// scale, in quarter steps, at which all of it, frame included, fits the screen's available
// area: quarters keep the fonts' strikes and the drawings crisp. Where it fits at the
// desktop's scale, that scale stays.
#include <QMargins>
#include <QPoint>
#include <QSize>

namespace gibomer {

// Room kept around a window for its frame, in the window's pixels, whoever draws the frame (a
// window manager, the system, the window's own title bar): a title bar and thin borders. The
// real frame is known only once the window is on the screen, after its scale is fixed.
inline constexpr QMargins FrameAllowance(8, 32, 8, 8);

// The scale a window of the given size (in the program's pixels, no frame) is drawn at where
// the desktop asks for `scale` and the screen's available area holds `area` device pixels:
// `scale` where the window with its frame allowance fits; otherwise the largest quarter below
// it, and not below one, at which it does; one where none does. A desktop scale below one
// stays as it is: the window is then smaller than its pixels already.
double ScaleThatFits(QSize window, QSizeF area, double scale);

// The factor by which the scale the toolkit gives the screen at `place` (the program's pixels;
// the primary screen where none is there) is to change for the window to fit it as above: one
// where it fits as it is.
double ScaleChangeToFitScreenAt(QSize window, QPoint place);

} // namespace gibomer
