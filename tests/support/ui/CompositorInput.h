#pragma once
// Input given to weston as a user gives it, where weston runs on its X11 back end
// (tests/ui/run-in-weston-x11.sh): keys and the pointer go in through the X server that
// weston's window is on, with xdotool, and weston hands them on to the window under them as
// its own input.
#include <QString>
#include <QStringList>

class QProcess;

namespace gibomer::test {

// How long input may take to travel from the X server through weston to a window, and a
// window to answer it; the waits end as soon as the answer is seen.
constexpr int InputTravel = 5000;

// Starts xdotool with the arguments on the X server that weston's window is on
// (run-in-weston-x11.sh names it).
void StartXdotool(QProcess& xdotool, const QStringList& arguments);

// Runs xdotool there; empty when it did its work, what went wrong otherwise. What it printed
// goes to output where one is given.
QString Xdotool(const QStringList& arguments, QString* output = nullptr);

// Presses a key or a chord (xdotool's names) on the X server's keyboard.
QString Press(const QString& keys);

} // namespace gibomer::test
