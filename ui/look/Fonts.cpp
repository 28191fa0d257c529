#include "look/Fonts.h"

#include "fontfiles/ThickenedOutlines.h"
#include "fontfiles/TrueTypeFile.h"

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>

#include <algorithm>
#include <array>
#include <optional>

namespace gibomer {

namespace {

using namespace truetype;

// A name table that names the given family and style.
QByteArray NameTable(const QString& family, const QString& style)
{
    const QString full = style == QLatin1String("Regular") ? family : family + u' ' + style;
    QString postScript = full;
    postScript.remove(u' ');
    const std::array<std::pair<quint16, QString>, 4> records{{
        {1, family}, {2, style}, {4, full}, {6, postScript},
    }};

    QByteArray strings;
    QByteArray table(6 + 12 * qsizetype(records.size()), '\0');
    Write16(table, 0, 0);
    Write16(table, 2, quint16(records.size()));
    Write16(table, 4, quint16(table.size()));
    qsizetype at = 6;
    for (const auto& [id, text] : records) {
        QByteArray utf16(text.size() * 2, '\0');
        for (qsizetype c = 0; c < text.size(); ++c)
            Write16(utf16, 2 * c, text[c].unicode());
        Write16(table, at + 0, 3);      // Windows platform
        Write16(table, at + 2, 1);      // Unicode BMP
        Write16(table, at + 4, 0x0409); // English (United States)
        Write16(table, at + 6, id);
        Write16(table, at + 8, quint16(utf16.size()));
        Write16(table, at + 10, quint16(strings.size()));
        strings += utf16;
        at += 12;
    }
    return table + strings;
}

// The font with its name table replaced by one that names the given family and style,
// appended at the end of the file (font readers do not check the table checksums). Empty
// when the font has no name table.
QByteArray Renamed(QByteArrayView font, const QString& family, const QString& style)
{
    const auto name = DirectoryEntry(font, "name");
    if (!name)
        return {};
    const QByteArray table = NameTable(family, style);
    const qsizetype aligned = (font.size() + 3) / 4 * 4;
    QByteArray renamed;
    renamed.reserve(aligned + table.size());
    renamed.append(font);
    renamed.append(aligned - font.size(), '\0');
    renamed.append(table);
    Write32(renamed, *name + 8, quint32(aligned));
    Write32(renamed, *name + 12, quint32(table.size()));
    return renamed;
}

// Wine's bitmap "MS Sans Serif" labels each strike with its cell height (ascent plus
// descent, internal leading included); Windows names the same face by its character
// height. The 8-point face, for instance, is a 13-px cell with 11-px characters. This
// keeps only the strike of the given cell height, relabels it with the character height,
// so that a QFont of that pixel size selects it, and names the face as given. Empty when
// there is no such strike.
QByteArray SingleStrike(QByteArrayView source, int cellHeight, int characterHeight, const QString& family)
{
    const auto eblc = DirectoryEntry(source, "EBLC");
    if (!eblc)
        return {};
    const qsizetype table = Read32(source, *eblc + 8);
    if (table + 8 > source.size())
        return {};
    const quint32 strikes = Read32(source, table + 4);
    constexpr qsizetype StrikeSize = 48; // one bitmapSizeTable
    for (quint32 i = 0; i < strikes; ++i) {
        const qsizetype strike = table + 8 + StrikeSize * qsizetype(i);
        if (strike + StrikeSize > source.size())
            return {};
        if (static_cast<uchar>(source[strike + 45]) != cellHeight) // ppemY
            continue;
        QByteArray font = Renamed(source, family, QStringLiteral("Regular"));
        if (font.isEmpty())
            return {};
        // The strike's index offsets count from the table's start, so the entry can move.
        std::copy_n(source.data() + strike, StrikeSize, font.data() + table + 8);
        font[table + 8 + 44] = static_cast<char>(characterHeight); // ppemX
        font[table + 8 + 45] = static_cast<char>(characterHeight); // ppemY
        Write32(font, table + 4, 1);
        // A vendor of its own, so that the font database keeps the strikes apart from the
        // outlines below (one style entry cannot be both bitmap-only and scalable).
        if (const auto os2 = DirectoryEntry(font, "OS/2")) {
            const qsizetype vendor = Read32(font, *os2 + 8) + 58;
            if (vendor + 4 <= font.size())
                font.replace(vendor, 4, QByteArrayLiteral("Bmp "));
        }
        return font;
    }
    return {};
}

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

// Whether the screen draws one pixel per logical pixel (also before the application exists):
// where the bitmap strikes and the font engine's emboldening are drawn as they were made.
bool OnePixelRatio()
{
    return !qGuiApp || qGuiApp->devicePixelRatio() == 1.0;
}

// Wine's Tahoma Bold has the bold face's advance widths (what the windows were laid out
// with) but the regular face's stroke width: drawn as it is, bold text is only spaced wider.
// Marked as a semibold face (OS/2 weight 600, no bold flags), it is what a bold request
// finds, and the font engine emboldens its outlines, as it does for any face lighter than
// bold: strokes about half as heavy again at unchanged widths.
QByteArray EmboldenedByTheEngine(QByteArray font)
{
    if (const auto os2 = DirectoryEntry(font, "OS/2")) {
        const qsizetype table = Read32(font, *os2 + 8);
        if (table + 64 <= font.size()) {
            Write16(font, table + 4, 600);                                        // usWeightClass
            Write16(font, table + 62, (Read16(font, table + 62) & ~0x20) | 0x40); // fsSelection: regular
        }
    }
    if (const auto head = DirectoryEntry(font, "head")) {
        const qsizetype table = Read32(font, *head + 8);
        if (table + 46 <= font.size())
            Write16(font, table + 44, Read16(font, table + 44) & ~0x1); // macStyle: not bold
    }
    return font;
}

// On a screen of another pixel ratio the engine's emboldening is sized for the text's
// logical pixels, not the screen's: at twice the density the strokes gain half as much, and
// bold reads barely heavier. There the outlines themselves are thickened, by what the engine
// adds at ratio 1, and the face is left bold, so that the engine adds nothing more. At ratio 1
// the engine's emboldening stays: it follows the hinted strokes and keeps small text crisp.
QByteArray HeavyBold(QByteArray font)
{
    constexpr double EngineStrokeGain = 1.0 / 24; // of the em, as the font engine thickens
    return OnePixelRatio() ? EmboldenedByTheEngine(std::move(font)) : WithThickenedOutlines(font, EngineStrokeGain);
}

bool Register(const QByteArray& font)
{
    return !font.isEmpty() && QFontDatabase::addApplicationFontFromData(font) >= 0;
}

} // namespace

bool LoadShopFonts(const QString& directory, const QString& comicDirectory)
{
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

QFont WindowFont()
{
    return UiFont(SansSerifFamily, 11);
}

QFont UiFont(const QString& family, int pixelSize, FontStyles style)
{
    QFont font(family);
    if (family == ComicFamily)
        font.setFamilies({ComicFamily, CyrillicFallback});
    font.setBold(style.testFlag(FontStyle::Bold));
    font.setItalic(style.testFlag(FontStyle::Italic));
    font.setUnderline(style.testFlag(FontStyle::Underline));
    return Resized(font, pixelSize);
}

QFont Resized(QFont font, int pixelSize)
{
    font.setPixelSize(pixelSize);
    // Regular "MS Sans Serif" at a height that has a strike is drawn from the strike; any
    // other height or style from the outlines (at exactly the height asked for). A strike
    // has pixels of one size only: on a screen of another pixel ratio it would be drawn at
    // its own size with the advances of the size asked for, so there the outlines draw
    // these heights too.
    const bool strikeHeight = font.family() == SansSerifFamily && !font.bold() && !font.italic() &&
                              (pixelSize == 11 || pixelSize == 13 || pixelSize == 16);
    // Every face used here has all the letters the program writes, so no font merging (which
    // would query the system for fallback fonts for every face loaded); "Comic Sans MS"
    // takes its Russian letters from another face and keeps it.
    const QFont::StyleStrategy merging = font.families().size() > 1 ? QFont::PreferDefault : QFont::NoFontMerging;
    const QFont::StyleStrategy source = !strikeHeight     ? QFont::PreferDefault
                                        : OnePixelRatio() ? QFont::PreferBitmap
                                                          : QFont::ForceOutline;
    font.setStyleStrategy(QFont::StyleStrategy(source | merging));
    return font;
}

} // namespace gibomer
