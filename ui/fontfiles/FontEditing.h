#pragma once
// A font file's faces edited byte by byte: renamed, cut down to one bitmap strike, or marked
// for the font engine to embolden. Each gives an edited copy; the tables the edit does not
// touch stay as they were.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace gibomer::truetype {

// A name table that names the given family and style (Windows platform, Unicode, English).
QByteArray NameTable(const QString& family, const QString& style);

// The font with its name table replaced by one that names the given family and style,
// appended at the end of the file (font readers do not check the table checksums). Empty
// when the font has no name table.
QByteArray Renamed(QByteArrayView font, const QString& family, const QString& style);

// Wine's bitmap "MS Sans Serif" labels each strike with its cell height (ascent plus
// descent, internal leading included); Windows names the same face by its character
// height. The 8-point face, for instance, is a 13-px cell with 11-px characters. This
// keeps only the strike of the given cell height, relabels it with the character height,
// so that a QFont of that pixel size selects it, and names the face as given. Empty when
// there is no such strike.
QByteArray SingleStrike(QByteArrayView source, int cellHeight, int characterHeight, const QString& family);

// Wine's Tahoma Bold has the bold face's advance widths (what the windows were laid out
// with) but the regular face's stroke width: drawn as it is, bold text is only spaced wider.
// Marked as a semibold face (OS/2 weight 600, no bold flags), it is what a bold request
// finds, and the font engine emboldens its outlines, as it does for any face lighter than
// bold: strokes about half as heavy again at unchanged widths.
QByteArray EmboldenedByTheEngine(QByteArray font);

} // namespace gibomer::truetype
