#include "look/Look.h"

#include "Drawings.h"
#include "look/Fonts.h"
#include "look/ToolkitTranslations.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QStyleFactory>
#include <QWidget>

namespace gibomer {

QIcon ProgramIcon()
{
    // The drawing for every size, and the hand-made 32 px picture where exactly that size is
    // asked for (at a pixel ratio of 1). Either is left out where the resources lack it.
    QIcon icon;
    const QString vector = QString::fromLatin1(kIconSvg);
    const QString small = QString::fromLatin1(kIconPng);
    if (QFile::exists(vector))
        icon.addFile(vector);
    if (QFile::exists(small))
        icon.addFile(small, QSize(kIconSize, kIconSize));
    return icon;
}

void SetUpLook()
{
    // Raised buttons, sunken fields and classic radio buttons on the button-face colour.
    if (QStyle* classic = QStyleFactory::create(QStringLiteral("Windows")))
        QApplication::setStyle(classic);
    LoadShopFonts();
    LoadToolkitTranslations();
}

void SetProgramIcon(QWidget& window)
{
    window.setWindowIcon(ProgramIcon());
}

} // namespace gibomer
