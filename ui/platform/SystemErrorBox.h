#pragma once
// The error box of the platform itself, where it has one: on Windows the system's message box
// (MessageBoxW) with the stop icon and its error sound, one "OK", owned by `owner` (modal over
// it). Returns false, having shown nothing, where the platform has none (or the windows are
// drawn offscreen): the caller then shows the program's own box.
#include <QString>

class QWidget;

namespace gibomer {

bool ShowSystemErrorBox(QWidget* owner, const QString& caption, const QString& text);

} // namespace gibomer
