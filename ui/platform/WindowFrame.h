#pragma once
// What every window of the program shares as a fixed dialog: one size and the normal state
// only, and a place on the screen that keeps the whole window, frame included, in sight.
#include <QPoint>
#include <QRect>

class QWidget;

namespace gibomer {

// Where a frame goes that asks for frame.topLeft(): that very place when the whole frame lies
// inside the area; otherwise the nearest place where it does. A frame larger than the area
// on a side starts at the area's edge on that side, so its top-left corner stays in sight.
QPoint PlaceInside(const QRect& frame, const QRect& area);

// Puts the window's outer top-left corner at the place, or as near to it as PlaceInside
// allows within the available area of the screen at that place.
void PlaceOnScreen(QWidget& window, QPoint place);

// Makes the window a fixed dialog, once its controls are placed:
// - it stays in its normal state: a window of one fixed size cannot be maximised or shown full
//   screen, so such a request (a title-bar button or double click, a key of the desktop, a
//   call) is undone as soon as the window has drawn itself once in that state;
// - on Wayland it draws its own title bar (AddOwnTitleBar). There a compositor either draws
//   title bars of its own, with the buttons it chooses, or leaves them to the toolkit, whose
//   bar always offers maximise and minimise: neither keeps to the close box only.
void KeepAsFixedDialog(QWidget& window);

// Gives the window a title bar of its own (platform/TitleBar.h) above its controls, which move
// down by the bar's height as the window grows by it; nobody else then draws a frame around
// it.
void AddOwnTitleBar(QWidget& window);

} // namespace gibomer
