#pragma once
// The captions' table of a page: one row per caption, tagged with its name, with its text,
// its place in its parent and its kind; the page's test says what font and colour each kind
// of its captions is drawn with.
#include <QColor>
#include <QMap>
#include <QPoint>
#include <QString>

namespace gibomer::test {

void CaptionColumns();
void CaptionRow(const char* name, const char* text, QPoint place, const char* kind);

// The font and colour of a kind of caption.
struct CaptionType {
    QString family; // as look/Fonts.h names it
    int size;
    bool bold, italic, underline;
    QColor colour;
};

// Checks the caption of the current row in a fresh main window: its text and place, its size
// that of its text, its font and colour those of its kind (a result drawn at its full font).
void CheckCaption(const QMap<QString, CaptionType>& types);

} // namespace gibomer::test
