#pragma once
// The main window as a user handles it: shown and active, fields typed into, buttons and
// tabs clicked with the mouse, the focus moved with Tab.
#include "pages/DecimalSeparator.h"
#include "pages/SubPages.h"
#include "windows/Teh.h"

#include <QList>
#include <QMetaType>
#include <QPair>
#include <QString>
#include <QStringList>

#include <memory>

class QAbstractButton;
class QTabWidget;
class QWidget;

namespace gibomer::test {

// A fresh main window with the program icon, shown and active, with the given separator.
std::unique_ptr<TForm1> ShowForm(char32_t separator = U',');

// The named control of the window, or null when there is none.
template <typename T> T* Control(TForm1& form, const QString& name)
{
    return form.findChild<T*>(name);
}

// Edit fields by name with the texts to put into them.
using Fields = QList<QPair<QString, QString>>;

// Puts the texts into the named edit fields; fails the test on a name with no edit field.
void Fill(TForm1& form, const Fields& fields);

// Clicks a button as a user does: a radio button on its indicator, others in the middle.
void ClickButton(QAbstractButton* button);

// Clicks the tab of the page at the index, as a user does, in the middle of the tab.
void PressTab(QTabWidget* tabs, int index);

// PressTab, failing the test unless that page is shown then.
void ClickTab(QTabWidget* tabs, int index);

// The tab widget whose page the widget is, if it is one.
QTabWidget* PageOwner(const QWidget* widget);

// Brings the widget's pages to the front, outermost first, as a user would: by their tabs,
// each clicked with the given click (ClickTab in a test, to fail it where a page stays hidden).
void ShowPagesAround(QWidget* widget, void (*clickTab)(QTabWidget*, int) = PressTab);

// Opens the development page and its named sub-page by their tabs, as a user does; fails the
// test on a name with no sub-page.
void OpenSubPage(TForm1& form, const QString& name);

// Types the texts into a development sub-page's fields (from the page's table, in reading
// order) and clicks its button, straight away: the page need not be shown.
void RunSubPage(TForm1& form, const SubPage& part, const QStringList& texts);

// The object name of the widget with the focus; a tab bar goes by the name of its tab
// widget, and no focus at all by "(none)".
QString FocusName();

// Presses Tab (or Shift+Tab, backwards) the given number of times on whatever has the focus;
// the FocusName after each press.
enum class TabDirection { Forward, Backward };
QStringList TabWalk(qsizetype presses, TabDirection direction = TabDirection::Forward);

} // namespace gibomer::test

Q_DECLARE_METATYPE(gibomer::test::Fields)
