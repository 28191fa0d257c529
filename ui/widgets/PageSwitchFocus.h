#pragma once
// When a tab control switches pages while the focus is on the page going, the toolkit first
// hides that page, which hands the focus to the next control in the window's chain ("Закрыть"
// on the main window), and only then gives it to the new page. A screen reader would read
// out that control on the way. With this, the focus leaves the old page for nothing and
// goes straight to the new page.
class QTabWidget;

namespace gibomer {

// For the pages the tab control has now.
void FocusStraightToTheNewPage(QTabWidget* tabs);

} // namespace gibomer
