#include "fontfiles/TrueTypeFile.h"

#include <QtEndian>

#include <algorithm>

namespace gibomer::truetype {

quint16 Read16(QByteArrayView data, qsizetype at)
{
    return qFromBigEndian<quint16>(data.data() + at);
}

quint32 Read32(QByteArrayView data, qsizetype at)
{
    return qFromBigEndian<quint32>(data.data() + at);
}

void Write16(QByteArray& data, qsizetype at, quint16 value)
{
    qToBigEndian(value, data.data() + at);
}

void Write32(QByteArray& data, qsizetype at, quint32 value)
{
    qToBigEndian(value, data.data() + at);
}

std::optional<qsizetype> DirectoryEntry(QByteArrayView font, const char (&tag)[5])
{
    if (font.size() < 12)
        return std::nullopt;
    const quint16 tables = Read16(font, 4);
    for (quint16 i = 0; i < tables; ++i) {
        const qsizetype entry = 12 + 16 * qsizetype(i);
        if (entry + 16 > font.size())
            return std::nullopt;
        if (font.sliced(entry, 4) == QByteArrayView(tag, 4))
            return entry;
    }
    return std::nullopt;
}

QList<Table> Tables(QByteArrayView font)
{
    if (font.size() < 12)
        return {};
    const quint16 count = Read16(font, 4);
    QList<Table> tables;
    tables.reserve(count);
    for (quint16 i = 0; i < count; ++i) {
        const qsizetype entry = 12 + 16 * qsizetype(i);
        if (entry + 16 > font.size())
            return {};
        const qsizetype offset = Read32(font, entry + 8);
        const qsizetype length = Read32(font, entry + 12);
        if (offset + length > font.size())
            return {};
        tables.append({font.sliced(entry, 4).toByteArray(), font.sliced(offset, length).toByteArray()});
    }
    return tables;
}

namespace {

// The sum of the data as big-endian 32-bit words, the last one padded with zeros.
quint32 CheckSum(QByteArrayView data)
{
    quint32 sum = 0;
    qsizetype at = 0;
    for (; at + 4 <= data.size(); at += 4)
        sum += Read32(data, at);
    if (at < data.size()) {
        char last[4] = {0, 0, 0, 0};
        std::copy(data.begin() + at, data.end(), last);
        sum += qFromBigEndian<quint32>(last);
    }
    return sum;
}

} // namespace

QByteArray Assembled(const QList<Table>& tables)
{
    // The directory is ordered by tag, and every table starts on a four-byte boundary.
    QList<Table> sorted = tables;
    std::sort(sorted.begin(), sorted.end(), [](const Table& a, const Table& b) { return a.tag < b.tag; });
    const quint16 count = quint16(sorted.size());
    quint16 power = 1;
    quint16 log2 = 0;
    while (power * 2 <= count) {
        power *= 2;
        ++log2;
    }
    QByteArray font(12 + 16 * qsizetype(count), '\0');
    Write32(font, 0, 0x00010000); // TrueType outlines
    Write16(font, 4, count);
    Write16(font, 6, quint16(power * 16));               // searchRange
    Write16(font, 8, log2);                              // entrySelector
    Write16(font, 10, quint16(count * 16 - power * 16)); // rangeShift
    std::optional<qsizetype> head;
    for (qsizetype i = 0; i < sorted.size(); ++i) {
        QByteArray bytes = sorted[i].bytes;
        if (sorted[i].tag == "head" && bytes.size() >= 12) {
            Write32(bytes, 8, 0); // checkSumAdjustment: counted as zero
            head = font.size();
        }
        const qsizetype entry = 12 + 16 * i;
        font.replace(entry, 4, sorted[i].tag.left(4));
        Write32(font, entry + 4, CheckSum(bytes));
        Write32(font, entry + 8, quint32(font.size()));
        Write32(font, entry + 12, quint32(bytes.size()));
        font.append(bytes);
        font.append((4 - bytes.size() % 4) % 4, '\0');
    }
    if (head)
        Write32(font, *head + 8, 0xB1B0AFBA - CheckSum(font));
    return font;
}

} // namespace gibomer::truetype
