// gibomer-record-picture IN.svg OUT.pic: one SVG drawing recorded as a QPicture, its texts as
// outlines, at the drawing's own size. A program built without Qt Svg (the Windows one)
// replays these pictures at any scale instead of the SVG files.
#include "PathRecorder.h"

#include <QFile>
#include <QGuiApplication>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: gibomer-record-picture IN.svg OUT.pic\n");
        return 2;
    }
    QSvgRenderer renderer(args.at(1));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "cannot load %s\n", qPrintable(args.at(1)));
        return 1;
    }
    const QSize size = renderer.defaultSize();
    gibomer::PathRecorder recorder(size);
    {
        QPainter painter(&recorder);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    QPicture picture = recorder.Finish();
    if (!picture.save(args.at(2))) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(args.at(2)));
        return 1;
    }
    return 0;
}
