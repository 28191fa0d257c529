/*
 * An event filter on each tab page drops the keyboard focus when its page is hidden by a switch to
 * another one.
 */
#include "widgets/PageSwitchFocus.h"

#include <QApplication>
#include <QEvent>
#include <QTabBar>
#include <QTabWidget>

namespace gibomer {

namespace {

class PageSwitchFocus : public QObject {
public:
    explicit PageSwitchFocus(QTabWidget* tabs) : QObject(tabs), tabs_(tabs) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The tab row already shows the new page when the old one is hidden.
        if (event->type() == QEvent::Hide) {
            auto* page = static_cast<QWidget*>(watched);
            QWidget* focus = QApplication::focusWidget();
            // The index test tells a page switch from hiding the whole window: in the latter the
            // page is still the current tab, and the focus inside it is left alone.
            if (focus && page->isAncestorOf(focus) && tabs_->indexOf(page) != tabs_->tabBar()->currentIndex())
                focus->clearFocus();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QTabWidget* tabs_;
};

} // namespace

void FocusStraightToTheNewPage(QTabWidget* tabs)
{
    auto* filter = new PageSwitchFocus(tabs);
    for (int index = 0; index < tabs->count(); ++index)
        tabs->widget(index)->installEventFilter(filter);
}

} // namespace gibomer
