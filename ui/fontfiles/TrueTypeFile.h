#pragma once
// Just enough of the TrueType container (big-endian fields, a directory of tagged tables) to
// patch a font in memory or to put one together from its tables.
#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <optional>

namespace gibomer::truetype {

quint16 Read16(QByteArrayView data, qsizetype at);
quint32 Read32(QByteArrayView data, qsizetype at);
void Write16(QByteArray& data, qsizetype at, quint16 value);
void Write32(QByteArray& data, qsizetype at, quint32 value);

// The position of a table's entry in the table directory, if the font has the table.
std::optional<qsizetype> DirectoryEntry(QByteArrayView font, const char (&tag)[5]);

struct Table {
    QByteArray tag; // four characters
    QByteArray bytes;
};

// Every table of the font, in the directory's order (empty when the directory is damaged).
QList<Table> Tables(QByteArrayView font);

// A font file made of the given tables, each with its checksum, and the head table's
// whole-font checksum adjustment.
QByteArray Assembled(const QList<Table>& tables);

} // namespace gibomer::truetype
