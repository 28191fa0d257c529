#pragma once
// What a message box showed, captured by a watchdog handler before it was closed, and the
// text the conversion error's box shows.
#include "support/ui/ModalWatchdog.h"

#include <QMessageBox>
#include <QString>
#include <QStringList>

namespace gibomer::test {

struct SeenBox {
    bool seen = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    bool okIsDefault = false;
    bool okIsEscape = false;
};

// A watchdog handler that captures a message box into SEEN and closes it with the key; any
// other modal widget leaves SEEN unseen.
ModalWatchdog::Handler Inspect(SeenBox& seen, Qt::Key closeWith);

} // namespace gibomer::test
