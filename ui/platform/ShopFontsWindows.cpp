#include "platform/ShopFonts.h"

#include "look/Fonts.h"

#include <QCoreApplication>
#include <QFontDatabase>

namespace gibomer {

namespace {

// The outline twin of the bitmap "MS Sans Serif", with the same design and widths; every
// Windows since 2000 has it.
const QString OutlineSansSerif = QStringLiteral("Microsoft Sans Serif");

} // namespace

bool LoadShopFonts()
{
    // "MS Sans Serif" is a bitmap face on Windows: a few heights only, blurred when a scaled
    // screen stretches them, and Qt takes a bitmap face to hold only the characters between
    // its first and last character code, so Russian letters would come from whatever face
    // the system falls back to. Its outline twin draws every height and every letter; where
    // that is missing, Tahoma draws it, as it draws the other heights on Linux.
    DrawFamilyWith(SansSerifFamily, QFontDatabase::hasFamily(OutlineSansSerif) ? OutlineSansSerif : TahomaFamily);
    // "Comic Sans MS" comes with Windows too, but a trimmed installation may lack it: there
    // the program's own Comic Neue stands in, with the Russian letters from the fallback face
    // as on Linux.
    if (QFontDatabase::hasFamily(ComicFamily))
        return true;
    const QString file = QCoreApplication::applicationDirPath() + QStringLiteral("/fonts/ComicNeue-Regular.otf");
    if (QFontDatabase::addApplicationFont(file) < 0)
        return false;
    DrawFamilyWith(ComicFamily, ComicLookAlike);
    return true;
}

} // namespace gibomer
