// gibomer-heavy-bold IN.ttf OUT.ttf: Wine's Tahoma Bold made as heavy as the bold of Windows'
// own Tahoma, for the Wine prefix that the Windows program is tested in. Wine's face is spaced
// as the bold but barely heavier than the regular; the Linux program thickens it the same way
// (platform/ShopFonts.h).
#include "fontfiles/ThickenedOutlines.h"

#include <QFile>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("usage: gibomer-heavy-bold IN.ttf OUT.ttf\n", stderr);
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "gibomer-heavy-bold: cannot read %s\n", argv[1]);
        return 1;
    }
    const QByteArray heavy = gibomer::WithThickenedOutlines(in.readAll(), gibomer::EngineStrokeGain);
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (heavy.isEmpty() || !out.open(QIODevice::WriteOnly) || out.write(heavy) != heavy.size()) {
        std::fprintf(stderr, "gibomer-heavy-bold: cannot make %s\n", argv[2]);
        return 1;
    }
    return 0;
}
