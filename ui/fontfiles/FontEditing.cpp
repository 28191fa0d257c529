#include "fontfiles/FontEditing.h"

#include "fontfiles/TrueTypeFile.h"

#include <algorithm>
#include <array>
#include <utility>

namespace gibomer::truetype {

QByteArray NameTable(const QString& family, const QString& style)
{
    const QString full = style == QLatin1String("Regular") ? family : family + u' ' + style;
    QString postScript = full;
    postScript.remove(u' ');
    const std::array<std::pair<quint16, QString>, 4> records{{
        {1, family},
        {2, style},
        {4, full},
        {6, postScript},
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

} // namespace gibomer::truetype
