#pragma once
// The layout table of a page: one row per control, tagged with its name, with the name of
// its parent, its geometry and its initial text (empty for a control without one).
#include <QRect>

namespace gibomer::test {

void LayoutColumns();
void LayoutRow(const char* name, const char* parent, QRect geometry, const char* text = "");
// Checks the control of the current row of the layout table in a fresh main window.
void CheckLayout();

} // namespace gibomer::test
