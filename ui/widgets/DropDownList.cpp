#include "widgets/DropDownList.h"

#include <QAbstractItemView>
#include <QKeyEvent>

namespace gibomer {

DropDownList::DropDownList(QWidget* parent, const char* name) : QComboBox(parent)
{
    setObjectName(QString::fromLatin1(name));
    // The open list's keys reach its view first, before the list's own handling.
    view()->installEventFilter(this);
}

bool DropDownList::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == view() && event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
        static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
        // Taken by the list: the window's shortcuts never see it.
        hidePopup();
        event->accept();
        return true;
    }
    return QComboBox::eventFilter(watched, event);
}

} // namespace gibomer
