#pragma once
// The three typefaces the windows are drawn with carry Windows names: "MS Sans Serif"
// (the window font, a bitmap face), "Tahoma" (the density field) and "Comic Sans MS"
// (the panel titles). Windows has all three; elsewhere LoadShopFonts()
// (platform/ShopFonts.h) makes each name resolve to a font the program brings along.
//
// Font heights are character heights (the em, without internal leading): a QFont's pixel
// size.
#include <QFlags>
#include <QFont>
#include <QString>

namespace gibomer {

inline const QString SansSerifFamily = QStringLiteral("MS Sans Serif");
inline const QString TahomaFamily = QStringLiteral("Tahoma");
inline const QString ComicFamily = QStringLiteral("Comic Sans MS");

// What "Comic Sans MS" is drawn with where it is missing.
inline const QString ComicLookAlike = QStringLiteral("Comic Neue");

// The font of the Russian letters in "Comic Sans MS" text. Named, so that the font
// database need not search the system for a fallback (a costly query at start-up).
inline const QString CyrillicFallback = QStringLiteral("DejaVu Sans");

// The face that draws a family's text here: the family itself, unless the platform has put
// one of its own faces in its place (LoadShopFonts does on Windows, platform/ShopFonts.h).
QString FaceOf(const QString& family);
void DrawFamilyWith(const QString& family, const QString& face);

// Whether the screen draws one pixel per logical pixel (also before the application exists):
// where bitmap strikes and the font engine's emboldening are drawn as they were made.
bool OnePixelRatio();

enum class FontStyle {
    Regular = 0,
    Bold = 1,
    Italic = 2,
    Underline = 4,
};
Q_DECLARE_FLAGS(FontStyles, FontStyle)
Q_DECLARE_OPERATORS_FOR_FLAGS(FontStyles)

// The window font, "MS Sans Serif" 11 px: every control that names no font of its own.
QFont WindowFont();

// A font of the given family, character height in pixels and style.
QFont UiFont(const QString& family, int pixelSize, FontStyles style = FontStyle::Regular);

// The font at another character height, drawn from the bitmap strike or the outlines as
// that height needs.
QFont Resized(QFont font, int pixelSize);

} // namespace gibomer
