#pragma once
// A drop-down list (of kinds, of sizes) that keeps Esc to itself while it is open: Esc closes the open list
// and nothing else, as in every combo box. Qt's list closes itself on the key's shortcut check
// but leaves the key to the window's shortcuts, where Esc presses "Закрыть" and ends the
// program with everything typed lost. Closed, the list leaves Esc to the window.
#include <QComboBox>

namespace gibomer {

class DropDownList : public QComboBox {
    Q_OBJECT
public:
    DropDownList(QWidget* parent, const char* name);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace gibomer
