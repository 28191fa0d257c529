// The pictures compiled into the program: every drawing and the icon load in
// Qt Svg without a warning, have the size the page's layout counts on, and
// draw what they must (the sheet's blue outline, the black letters, the
// yellow-pinned black chip).
#include "Drawings.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

// ---- Qt's messages while loading and drawing ----------------------------------

std::vector<std::string> g_messages;

void recordMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtDebugMsg || type == QtInfoMsg)
        return;
    g_messages.push_back(std::string(context.category ? context.category : "") + ": " + text.toStdString());
}

// Records every warning Qt prints while it lives.
class MessageRecorder {
public:
    MessageRecorder() : previous_(qInstallMessageHandler(recordMessage)) { g_messages.clear(); }
    ~MessageRecorder() { qInstallMessageHandler(previous_); }
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;
    const std::vector<std::string>& messages() const { return g_messages; }

private:
    QtMessageHandler previous_;
};

// ---- pixels --------------------------------------------------------------------

QImage render(QSvgRenderer& renderer, QSize size, QColor ground = Qt::transparent)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(ground);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    return image;
}

bool isOutlineBlue(QRgb p)
{
    return qAlpha(p) > 200 && qBlue(p) >= 200 && qRed(p) <= 70 && qGreen(p) <= 70;
}
bool isBlack(QRgb p)
{
    return qAlpha(p) > 200 && qRed(p) <= 50 && qGreen(p) <= 50 && qBlue(p) <= 50;
}
bool isYellow(QRgb p)
{
    return qAlpha(p) > 200 && qRed(p) >= 200 && qGreen(p) >= 190 && qBlue(p) <= 90;
}
bool isGround(QRgb p)
{
    return qAlpha(p) == 255 && std::abs(qRed(p) - 197) <= 2 && std::abs(qGreen(p) - 194) <= 2 &&
           std::abs(qBlue(p) - 197) <= 2;
}

template <class Pred> int countPixels(const QImage& image, QRect area, Pred pred)
{
    area = area.intersected(image.rect());
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (pred(image.pixel(x, y)))
                ++n;
    return n;
}

// ---- the texts of an SVG file ------------------------------------------------------

struct SvgText {
    QString id;
    QString text;
};

std::vector<SvgText> textsOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    std::vector<SvgText> texts;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("text")) {
            const QString id = xml.attributes().value(QLatin1String("id")).toString();
            texts.push_back({id, xml.readElementText(QXmlStreamReader::IncludeChildElements)});
        }
    }
    return xml.hasError() ? std::vector<SvgText>{} : texts;
}

// ---- the drawings ------------------------------------------------------------------

// What each drawing labels: its dimension letters and notes. A section drawing of the profile
// page names its dimensions as the standards name them.
struct DrawingCase {
    int number;
    std::set<std::string> labels; // UTF-8
    bool section = false;
};

// clang-format off
const std::vector<DrawingCase>& drawingCases() {
    static const std::vector<DrawingCase> cases = {
        {1, {"L", "L1", "R", "S"}},
        {2, {"L1", "H", "R"}},
        {3, {"L", "L1", "H", "R", "S"}},
        {4, {"L", "L1", "H", "H1", "R", "S"}},
        {5, {"L", "L1", "H", "R", "S"}},
        {6, {"L", "L1", "R", "S"}},
        {7, {"L", "L1", "L2", "R", "S"}},
        {8, {"L", "R", "S", "φ"}},
        {9, {"D", "S", "Сварочный шов"}},
        {1, {"a"}, true},
        {2, {"a", "s", "R"}, true},
        {3, {"a", "b", "s", "R"}, true},
        {4, {"b", "t", "R", "r"}, true},
        {5, {"B", "b", "t", "R", "r"}, true},
        {6, {"h", "b", "s", "t", "R", "r"}, true},
        {7, {"h", "b", "s", "t", "R", "r"}, true},
    };
    return cases;
}
// clang-format on

void PrintTo(const DrawingCase& c, std::ostream* os)
{
    *os << (c.section ? "section " : "drawing ") << c.number;
}

class DrawingTest : public ::testing::TestWithParam<DrawingCase> {
protected:
    const gibomer::DrawingAsset& asset() const
    {
        return GetParam().section ? gibomer::sectionAsset(GetParam().number) : gibomer::drawingAsset(GetParam().number);
    }
    QString path() const { return QString::fromUtf8(asset().resource); }
    QSize size() const { return {asset().width, asset().height}; }
    // The scale at which the development page shows the drawing.
    double shownScale() const { return double(asset().shownWidth) / asset().width; }
};

TEST_P(DrawingTest, LoadsWithoutWarningsAtItsNominalSize)
{
    MessageRecorder recorder;
    QSvgRenderer renderer(path());
    ASSERT_TRUE(renderer.isValid()) << path().toStdString();
    EXPECT_EQ(renderer.defaultSize(), size());
    EXPECT_EQ(renderer.viewBoxF(), QRectF(QPointF(0, 0), QSizeF(size())));
    render(renderer, size());
    EXPECT_TRUE(recorder.messages().empty()) << recorder.messages().front();
}

TEST_P(DrawingTest, GroundFillsTheDrawingAndThePartIsDrawnInBlueAndBlack)
{
    QSvgRenderer renderer(path());
    ASSERT_TRUE(renderer.isValid());
    const QImage image = render(renderer, size());
    const QRect all = image.rect();
    for (QPoint corner : {all.topLeft(), all.topRight(), all.bottomLeft(), all.bottomRight()})
        EXPECT_TRUE(isGround(image.pixel(corner))) << "corner " << corner.x() << "," << corner.y();
    const int pixels = image.width() * image.height();
    // The outline and the ink are a small part of a sketch, but far more than a stray line.
    EXPECT_GT(countPixels(image, all, isOutlineBlue), pixels / 200);
    EXPECT_GT(countPixels(image, all, isBlack), pixels / 400);
    EXPECT_GT(countPixels(image, all, isGround), pixels / 2);
}

TEST_P(DrawingTest, LabelsAreExactlyThoseOfThePart)
{
    std::set<std::string> labels;
    for (const SvgText& t : textsOf(path())) {
        EXPECT_TRUE(labels.insert(t.text.toStdString()).second) << "twice: " << t.text.toStdString();
        EXPECT_FALSE(t.id.isEmpty()) << "no id: " << t.text.toStdString();
    }
    EXPECT_EQ(labels, GetParam().labels);
}

// The page fits the drawings into what it shows: a letter must not sit at an
// edge, must not cover another, and must not cover the part's outline.
TEST_P(DrawingTest, LabelsStandClearOfEdgesEachOtherAndTheOutline)
{
    QSvgRenderer renderer(path());
    ASSERT_TRUE(renderer.isValid());
    const QImage image = render(renderer, size());
    const QRectF inner(size().width() * 0.08, size().height() * 0.08, size().width() * 0.84, size().height() * 0.84);
    std::vector<std::pair<QString, QRectF>> boxes;
    for (const SvgText& t : textsOf(path())) {
        ASSERT_TRUE(renderer.elementExists(t.id)) << t.id.toStdString();
        const QRectF box = renderer.boundsOnElement(t.id);
        ASSERT_FALSE(box.isEmpty()) << t.id.toStdString();
        // Sized for the page's scale: a line of text between 18 and 36 px high as shown
        // (the page's own captions are 19 px letters), a section's from 16 px (beside the
        // profile page's 16 px captions).
        EXPECT_GE(box.height() * shownScale(), GetParam().section ? 16.0 : 18.0) << t.id.toStdString();
        EXPECT_LE(box.height() * shownScale(), 36.0) << t.id.toStdString();
        EXPECT_TRUE(inner.contains(box)) << t.id.toStdString() << " lies outside the inner 84 %";
        EXPECT_EQ(countPixels(image, box.toAlignedRect(), isOutlineBlue), 0)
            << t.id.toStdString() << " covers the outline";
        for (const auto& [otherId, other] : boxes)
            EXPECT_FALSE(box.intersects(other)) << t.id.toStdString() << " covers " << otherId.toStdString();
        boxes.emplace_back(t.id, box);
    }
    EXPECT_EQ(boxes.size(), GetParam().labels.size());
}

INSTANTIATE_TEST_SUITE_P(Drawings, DrawingTest, ::testing::ValuesIn(drawingCases()),
                         [](const ::testing::TestParamInfo<DrawingCase>& row) {
                             return (row.param.section ? "section" : "drawing") + std::to_string(row.param.number);
                         });

TEST(DrawingTable, ListsTheNineDrawingsOfTheResourceInOrder)
{
    const QStringList files = QDir(QStringLiteral(":/drawings")).entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(files.size(), static_cast<qsizetype>(gibomer::kDrawings.size()));
    for (std::size_t i = 0; i < gibomer::kDrawings.size(); ++i) {
        const gibomer::DrawingAsset& a = gibomer::kDrawings[i];
        EXPECT_EQ(a.number, static_cast<int>(i) + 1);
        EXPECT_EQ(&gibomer::drawingAsset(a.number), &a);
        EXPECT_TRUE(QFile::exists(QString::fromUtf8(a.resource))) << a.resource;
        EXPECT_TRUE(files.contains(QString::fromUtf8(a.resource).section(QLatin1Char('/'), -1))) << a.resource;
    }
}

TEST(SectionTable, ListsTheSevenSectionsOfTheResourceInOrder)
{
    const QStringList files = QDir(QStringLiteral(":/sections")).entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(files.size(), static_cast<qsizetype>(gibomer::kSections.size()));
    for (std::size_t i = 0; i < gibomer::kSections.size(); ++i) {
        const gibomer::DrawingAsset& a = gibomer::kSections[i];
        EXPECT_EQ(a.number, static_cast<int>(i) + 1);
        EXPECT_EQ(&gibomer::sectionAsset(a.number), &a);
        EXPECT_TRUE(files.contains(QString::fromUtf8(a.resource).section(QLatin1Char('/'), -1))) << a.resource;
    }
}

// ---- the icon ------------------------------------------------------------------------

TEST(Icon, SvgLoadsWithoutWarningsAndDrawsABlackChipWithYellowPins)
{
    MessageRecorder recorder;
    QSvgRenderer renderer(QString::fromUtf8(gibomer::kIconSvg));
    ASSERT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.defaultSize(), QSize(gibomer::kIconSize, gibomer::kIconSize));
    const QImage image = render(renderer, QSize(gibomer::kIconSize, gibomer::kIconSize));
    EXPECT_TRUE(recorder.messages().empty()) << recorder.messages().front();

    const QRect all = image.rect();
    for (QPoint corner : {all.topLeft(), all.topRight(), all.bottomLeft(), all.bottomRight()})
        EXPECT_EQ(qAlpha(image.pixel(corner)), 0) << "corner " << corner.x() << "," << corner.y();
    EXPECT_GT(countPixels(image, all, isBlack), 60);
    EXPECT_GT(countPixels(image, all, isYellow), 20);
    // Drawn diagonally: the chip's body crosses the centre, its corners are
    // off the axes, so the middle of each edge stays clear.
    EXPECT_TRUE(isBlack(image.pixel(16, 16)));
    for (QPoint mid : {QPoint(16, 0), QPoint(16, 31), QPoint(0, 16), QPoint(31, 16)})
        EXPECT_EQ(qAlpha(image.pixel(mid)), 0) << mid.x() << "," << mid.y();
}

TEST(Icon, PngIsTheSvgRenderedAt32Pixels)
{
    const QImage png = QImage(QString::fromUtf8(gibomer::kIconPng)).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(png.isNull());
    ASSERT_EQ(png.size(), QSize(gibomer::kIconSize, gibomer::kIconSize));
    EXPECT_TRUE(png.hasAlphaChannel());
    QSvgRenderer renderer(QString::fromUtf8(gibomer::kIconSvg));
    ASSERT_TRUE(renderer.isValid());
    const QImage fresh =
        render(renderer, QSize(gibomer::kIconSize, gibomer::kIconSize)).convertToFormat(QImage::Format_ARGB32);
    int differing = 0;
    for (int y = 0; y < png.height(); ++y)
        for (int x = 0; x < png.width(); ++x) {
            const QRgb a = png.pixel(x, y), b = fresh.pixel(x, y);
            if (std::abs(qAlpha(a) - qAlpha(b)) > 24 || std::abs(qRed(a) - qRed(b)) > 24 ||
                std::abs(qGreen(a) - qGreen(b)) > 24 || std::abs(qBlue(a) - qBlue(b)) > 24)
                ++differing;
        }
    EXPECT_EQ(differing, 0) << "the PNG is stale: render it again from the SVG";
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
