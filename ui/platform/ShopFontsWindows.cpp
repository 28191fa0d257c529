#include "platform/ShopFonts.h"

#include "look/Fonts.h"

#include <QCoreApplication>
#include <QFontDatabase>

namespace gibomer {

bool LoadShopFonts()
{
    // "MS Sans Serif" and "Tahoma" come with every Windows. "Comic Sans MS" does too, but a
    // trimmed installation may lack it: there the program's own Comic Neue stands in, under
    // its own name, with the Russian letters from the fallback face as on Linux.
    if (QFontDatabase::hasFamily(ComicFamily))
        return true;
    const QString file = QCoreApplication::applicationDirPath() + QStringLiteral("/fonts/ComicNeue-Regular.otf");
    if (QFontDatabase::addApplicationFont(file) < 0)
        return false;
    QFont::insertSubstitution(ComicFamily, ComicLookAlike);
    return true;
}

} // namespace gibomer
