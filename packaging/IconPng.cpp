// gibomer-icon-png SVG OUTDIR SIZE...: renders the program's drawing into OUTDIR/SIZE.png,
// one square PNG of SIZE pixels a size, for the icon theme. The pictures are drawn at build
// time, so the drawing stays the only source of every size but the hand-made 32 px one.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() < 4) {
        std::fprintf(stderr, "usage: gibomer-icon-png SVG OUTDIR SIZE...\n");
        return 2;
    }
    QSvgRenderer drawing(arguments.at(1));
    if (!drawing.isValid()) {
        std::fprintf(stderr, "gibomer-icon-png: cannot read %s\n", qPrintable(arguments.at(1)));
        return 1;
    }
    for (const QString& sizeText : arguments.mid(3)) {
        bool number = false;
        const int size = sizeText.toInt(&number);
        if (!number || size < 1) {
            std::fprintf(stderr, "gibomer-icon-png: not a size: %s\n", qPrintable(sizeText));
            return 2;
        }
        QImage picture(size, size, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        drawing.render(&painter);
        painter.end();
        const QString file = arguments.at(2) + QLatin1Char('/') + sizeText + QStringLiteral(".png");
        if (!picture.convertToFormat(QImage::Format_ARGB32).save(file, "PNG")) {
            std::fprintf(stderr, "gibomer-icon-png: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
