#include "support/ui/SeenBox.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QTest>

namespace gibomer::test {

ModalWatchdog::Handler Inspect(SeenBox& seen, Qt::Key closeWith)
{
    return [&seen, closeWith](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (!box)
            return;
        seen.seen = true;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        for (QAbstractButton* button : box->buttons())
            seen.buttons.append(button->text());
        QAbstractButton* ok = box->buttons().value(0);
        seen.okIsDefault = ok && box->defaultButton() == ok;
        seen.okIsEscape = ok && box->escapeButton() == ok;
        QTest::keyClick(box, closeWith);
    };
}

} // namespace gibomer::test
