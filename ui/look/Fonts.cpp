#include "look/Fonts.h"

#include <QGuiApplication>
#include <QHash>

namespace gibomer {

namespace {

// Set once at start-up, before any window asks for a font.
QHash<QString, QString>& FacesInPlace()
{
    static QHash<QString, QString> faces;
    return faces;
}

} // namespace

QString FaceOf(const QString& family)
{
    return FacesInPlace().value(family, family);
}

void DrawFamilyWith(const QString& family, const QString& face)
{
    FacesInPlace().insert(family, face);
}

bool OnePixelRatio()
{
    return !qGuiApp || qGuiApp->devicePixelRatio() == 1.0;
}

QFont WindowFont()
{
    return UiFont(SansSerifFamily, 11);
}

QFont UiFont(const QString& family, int pixelSize, FontStyles style)
{
    QFont font(FaceOf(family));
    if (family == ComicFamily)
        font.setFamilies({FaceOf(ComicFamily), CyrillicFallback});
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
