// gibomer-render-svg: renders one SVG picture to a PNG file.
//
//   gibomer-render-svg IN.svg OUT.png [WIDTH HEIGHT]
//
// IN may be a file or a resource path such as ":/drawings/drawing4.svg". Without
// a size the picture is rendered at its own (nominal) size, on a transparent
// ground. The build draws the icon theme's PNG sizes with it, and the program
// icon's 32 px PNG was first made with it:
//   gibomer-render-svg assets/icon/gibomer.svg assets/icon/gibomer-32.png
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3 && args.size() != 5) {
        std::fprintf(stderr, "usage: gibomer-render-svg IN.svg OUT.png [WIDTH HEIGHT]\n");
        return 2;
    }
    QSvgRenderer renderer(args.at(1));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "cannot load %s\n", qPrintable(args.at(1)));
        return 1;
    }
    QSize size = renderer.defaultSize();
    if (args.size() == 5) {
        bool okW = false, okH = false;
        size = QSize(args.at(3).toInt(&okW), args.at(4).toInt(&okH));
        if (!okW || !okH || size.isEmpty()) {
            std::fprintf(stderr, "bad size\n");
            return 2;
        }
    }
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    if (!image.convertToFormat(QImage::Format_ARGB32).save(args.at(2), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(args.at(2)));
        return 1;
    }
    return 0;
}
