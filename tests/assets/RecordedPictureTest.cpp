// The Windows program has no Qt Svg: it replays each drawing from a picture recorded from the
// SVG at build time, with the texts as outlines. Replayed at the page's size and at twice the
// density, a picture must draw what Qt Svg draws from the SVG itself: the same shapes in the
// same places, the letters included, and drawn afresh at the density (not a bitmap stretched).
#include "support/ui/DifferingPixels.h"
#include "Drawings.h"
#include "platform/VectorDrawing.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Where the build put the recorded pictures (drawingN.pic): GIBOMER_RECORDED_PICTURES.
QString g_pictures;

struct Drawn {
    QImage fromSvg;
    QImage fromPicture;
};

struct Case {
    const char* name; // the SVG's and the picture's name: drawing1, section1, ...
    const gibomer::DrawingAsset* asset;
    qreal ratio;
};

// Both renderings of a drawing at its shown size, on a device of `ratio` pixels per logical
// pixel.
Drawn DrawBoth(const Case& drawing)
{
    const gibomer::DrawingAsset& asset = *drawing.asset;
    const qreal ratio = drawing.ratio;
    const QSizeF logical(asset.shownWidth, asset.shownHeight);
    const QSize pixels = (logical * ratio).toSize();
    Drawn drawn{QImage(pixels, QImage::Format_ARGB32), QImage(pixels, QImage::Format_ARGB32)};
    for (QImage* image : {&drawn.fromSvg, &drawn.fromPicture}) {
        image->setDevicePixelRatio(ratio);
        image->fill(Qt::white);
    }
    QSvgRenderer svg(QString::fromLatin1(asset.resource));
    QPainter painter(&drawn.fromSvg);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    svg.render(&painter, QRectF(QPointF(0, 0), logical));
    painter.end();
    const QByteArray picture = (g_pictures + u'/' + QLatin1String(drawing.name) + QStringLiteral(".pic")).toLocal8Bit();
    painter.begin(&drawn.fromPicture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    EXPECT_TRUE(gibomer::PaintVectorDrawing(painter, picture.constData(), QRectF(QPointF(0, 0), logical)))
        << picture.constData() << " does not replay";
    painter.end();
    return drawn;
}

using gibomer::test::DifferingShare;

// The pixels that are nearly black: the letters, the dimension lines and their arrows.
qint64 BlackInk(const QImage& image)
{
    qint64 ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            ink += qRed(line[x]) < 96 && qGreen(line[x]) < 96 && qBlue(line[x]) < 96;
    }
    return ink;
}

std::string CaseName(const testing::TestParamInfo<Case>& info)
{
    return std::string(info.param.name) + (info.param.ratio == 1 ? "_atPageSize" : "_atTwiceTheDensity");
}

class RecordedPicture : public testing::TestWithParam<Case> {};

TEST_P(RecordedPicture, ReplaysWhatTheSvgDraws)
{
    const Drawn drawn = DrawBoth(GetParam());
    // Edges are smoothed alike but not always to the same shade, and a letter's outline is
    // filled without the font engine's hinting: those differ by less than a third of the
    // scale, on the letters' edges only. A shape missing, moved by a pixel or blurred by
    // stretching differs by more, over far more pixels.
    EXPECT_LT(DifferingShare(drawn.fromSvg, drawn.fromPicture, 96), 0.004);
    const double svgInk = double(BlackInk(drawn.fromSvg));
    ASSERT_GT(svgInk, 0);
    EXPECT_NEAR(double(BlackInk(drawn.fromPicture)) / svgInk, 1.0, 0.08);
}

// Every drawing of the development page and every section of the profile page, at both
// densities.
std::vector<Case> EveryDrawing()
{
    static const char* const drawingNames[] = {"drawing1", "drawing2", "drawing3", "drawing4", "drawing5",
                                               "drawing6", "drawing7", "drawing8", "drawing9"};
    static const char* const sectionNames[] = {"section1", "section2",  "section3",  "section4",
                                               "section5", "section6",  "section7",  "section8",
                                               "section9", "section10", "section11", "section12"};
    std::vector<Case> cases;
    for (const qreal ratio : {1.0, 2.0}) {
        for (std::size_t i = 0; i < gibomer::kDrawings.size(); ++i)
            cases.push_back({drawingNames[i], &gibomer::kDrawings[i], ratio});
        for (std::size_t i = 0; i < gibomer::kSections.size(); ++i)
            cases.push_back({sectionNames[i], &gibomer::kSections[i], ratio});
    }
    return cases;
}
INSTANTIATE_TEST_SUITE_P(EveryDrawing, RecordedPicture, testing::ValuesIn(EveryDrawing()), CaseName);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    g_pictures = QStringLiteral(GIBOMER_RECORDED_PICTURES);
    return RUN_ALL_TESTS();
}
