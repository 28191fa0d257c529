#include "platform/ShopFonts.h"

#include "fontfiles/FontEditing.h"
#include "fontfiles/ThickenedOutlines.h"
#include "look/Fonts.h"

#include <QFile>
#include <QFontDatabase>

namespace gibomer {

namespace {

using namespace truetype;

// A font file's bytes, mapped for as long as this lives (nothing when it cannot be read).
class FontFile {
public:
    explicit FontFile(const QString& path) : file_(path)
    {
        if (file_.open(QIODevice::ReadOnly)) {
            if (uchar* data = file_.map(0, file_.size()))
                bytes_ = QByteArrayView(data, file_.size());
        }
    }

    QByteArrayView Bytes() const { return bytes_; }

private:
    QFile file_;
    QByteArrayView bytes_;
};

// On a screen of another pixel ratio the engine's emboldening is sized for the text's
// logical pixels, not the screen's: at twice the density the strokes gain half as much, and
// bold reads barely heavier. There the outlines themselves are thickened, by what the engine
// adds at ratio 1, and the face is left bold, so that the engine adds nothing more. At ratio 1
// the engine's emboldening stays: it follows the hinted strokes and keeps small text crisp.
QByteArray HeavyBold(QByteArray font)
{
    return OnePixelRatio() ? EmboldenedByTheEngine(std::move(font)) : WithThickenedOutlines(font, EngineStrokeGain);
}

bool Register(const QByteArray& font)
{
    return !font.isEmpty() && QFontDatabase::addApplicationFontFromData(font) >= 0;
}

} // namespace

bool LoadShopFonts()
{
    const QString& directory = WineFontDirectory;
    const QString& comicDirectory = ComicNeueDirectory;
    bool complete = true;

    // Every other height, and bold, from Tahoma's outlines under the family name (the bitmap
    // face has no bold of its own). UiFont asks for the strikes where they exist. Registered
    // before the strikes: at ratio 1 a bold request finds no face of exactly its weight (see
    // EmboldenedByTheEngine), and where two sources miss it alike, the first one registered
    // is taken.
    const FontFile tahoma(directory + QStringLiteral("/tahoma.ttf"));
    const FontFile tahomaBold(directory + QStringLiteral("/tahomabd.ttf"));
    complete &= Register(Renamed(tahoma.Bytes(), SansSerifFamily, QStringLiteral("Regular")));
    const QByteArray heavyBold = HeavyBold(tahomaBold.Bytes().toByteArray());
    complete &= Register(Renamed(heavyBold, SansSerifFamily, QStringLiteral("Bold")));

    // The bitmap faces of "MS Sans Serif": 8, 10 and 12 points at 96 dpi.
    const FontFile bitmaps(directory + QStringLiteral("/ms_sans_serif.ttf"));
    struct Strike {
        int cell;
        int character;
    };
    for (const Strike strike : {Strike{13, 11}, Strike{16, 13}, Strike{20, 16}})
        complete &= Register(SingleStrike(bitmaps.Bytes(), strike.cell, strike.character, SansSerifFamily));

    // "Tahoma" itself: the program draws only its bold (the density field); the regular is
    // there so that the family is whole and a regular request is not given the bold.
    complete &= Register(heavyBold);
    complete &= Register(tahoma.Bytes().toByteArray());

    // No Comic Sans on Linux: Comic Neue under its name, so that the name is found as it
    // stands (a name that is not found costs a query of the system's fonts). It has no
    // Cyrillic: UiFont names the face for the Russian letters (CyrillicFallback). Debian's
    // informal and handwriting faces with Cyrillic were tried for the panel titles: the
    // ones with Russian letters are either a slanted pen script (Steve) that reads nothing
    // like Comic Sans and runs a quarter wider, or a Japanese pencil face (Klee One) whose
    // Russian letters are set at the full ideographic width. A plain sans reads better.
    const FontFile comic(comicDirectory + QStringLiteral("/ComicNeue-Regular.otf"));
    complete &= Register(Renamed(comic.Bytes(), ComicFamily, QStringLiteral("Regular")));
    QFont::insertSubstitution(ComicFamily, ComicLookAlike);
    return complete;
}

} // namespace gibomer
