#include "app/StartUp.h"

#include "Extended.h"
#include "app/Version.h"
#include "look/Look.h"
#include "platform/ShopFonts.h"

#include <QApplication>

namespace gibomer {

void StartUp()
{
    EstablishArithmeticMode();
    // The application title is the caption of the main window and of every box; it is not
    // made the toolkit's display name, which would be appended to every other window's
    // title ("Лицензионное соглашение — Гибомер").
    QApplication::setApplicationVersion(QString::fromLatin1(FileVersion));
    // The desktop entry the windows belong to: its icon and name in the task bar.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(ApplicationId));
    SetUpLook();
    LoadShopFonts();
}

} // namespace gibomer
