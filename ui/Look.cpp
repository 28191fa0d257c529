#include "Look.h"

#include "Fonts.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QStyleFactory>

namespace gibomer {

void SetUpLook()
{
    // Raised buttons, sunken fields and classic radio buttons on the button-face colour.
    if (QStyle* classic = QStyleFactory::create(QStringLiteral("Windows")))
        QApplication::setStyle(classic);
    LoadShopFonts();
    // The program icon, where the resources carry it (the small raster one: cheaper to load).
    const QString icon = QStringLiteral(":/icon/gibomer-32.png");
    if (QFile::exists(icon))
        QApplication::setWindowIcon(QIcon(icon));
}

} // namespace gibomer
