#pragma once
// The three typefaces the windows are drawn with carry Windows names: "MS Sans Serif"
// (the window font, a bitmap face), "Tahoma" (the density field) and "Comic Sans MS"
// (the panel titles). LoadShopFonts() makes each name resolve to an installed font:
//
// - "MS Sans Serif": the bitmap strikes of Wine's ms_sans_serif.ttf, one registered per
//   character height (11, 13 and 16 px), and Wine's Tahoma outlines under the same family
//   name for every other height and for bold, so that any pixel size asked for is drawn
//   at exactly that character height. Bold is Wine's Tahoma Bold (the Windows face's
//   widths) with heavier strokes: Wine's face alone is only spaced wider than the regular,
//   not heavier. At a pixel ratio of 1 the font engine emboldens it; at any other ratio its
//   outlines are thickened when it is registered (fontfiles/ThickenedOutlines.h).
// - "Tahoma": Wine's tahomabd.ttf, made heavier the same way (the program only draws Tahoma
//   bold), and tahoma.ttf as its regular.
// - "Comic Sans MS": Comic Neue registered under that name (a substitution where its file is
//   missing), with CyrillicFallback for the letters Comic Neue lacks.
//
// Font heights are character heights (the em, without internal leading): a QFont's pixel
// size. Call LoadShopFonts() once after the QApplication exists, before any window.
#include <QFlags>
#include <QFont>
#include <QString>

namespace gibomer {

inline const QString SansSerifFamily = QStringLiteral("MS Sans Serif");
inline const QString TahomaFamily = QStringLiteral("Tahoma");
inline const QString ComicFamily = QStringLiteral("Comic Sans MS");

// What "Comic Sans MS" is drawn with.
inline const QString ComicLookAlike = QStringLiteral("Comic Neue");

// The font of the Russian letters in "Comic Sans MS" text. Named, so that the font
// database need not search the system for a fallback (a costly query at start-up).
inline const QString CyrillicFallback = QStringLiteral("DejaVu Sans");

// Where the fonts are looked for (Debian's fonts-wine and fonts-comic-neue).
inline const QString WineFontDirectory = QStringLiteral("/usr/share/wine/fonts");
inline const QString ComicNeueDirectory = QStringLiteral("/usr/share/fonts/opentype/comic-neue");

// Registers the fonts above; returns false when one of the files was missing (the
// windows then draw with whatever font the system substitutes).
bool LoadShopFonts(const QString& directory = WineFontDirectory, const QString& comicDirectory = ComicNeueDirectory);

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
