#include "platform/SystemErrorBox.h"

namespace gibomer {

// X11 and Wayland have no message box of their own: the toolkit's is the system's there.
bool ShowSystemErrorBox(QWidget*, const QString&, const QString&)
{
    return false;
}

} // namespace gibomer
