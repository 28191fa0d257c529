#pragma once
// Makes the three Windows typefaces of look/Fonts.h resolve on this platform. Call it once
// after the QApplication exists, before any window. Returns false when a font the program
// brings along could not be read (the windows then draw with whatever the system
// substitutes).
//
// Linux: no Windows faces there, so they are made from Debian's packages:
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
// Windows: the system's own faces. "MS Sans Serif" text is drawn with its outline twin,
// "Microsoft Sans Serif" (Tahoma where that is missing), since Qt draws the bitmap face at few
// heights and without Russian letters. Where "Comic Sans MS" is missing (some trimmed
// installations), the Comic Neue that comes with the program (fonts/ beside the executable)
// stands in for it, as on Linux.
#include <QString>

namespace gibomer {

// Where the fonts are looked for on Linux (Debian's fonts-wine and fonts-comic-neue).
inline const QString WineFontDirectory = QStringLiteral("/usr/share/wine/fonts");
inline const QString ComicNeueDirectory = QStringLiteral("/usr/share/fonts/opentype/comic-neue");

bool LoadShopFonts();

} // namespace gibomer
