// gibomer-contact-sheet: one PNG with the nine part drawings at the size the
// development page shows them, and the program icon at 32 px and enlarged,
// for looking the pictures over.
//
//   gibomer-contact-sheet OUT.png
#include "Drawings.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <array>
#include <cstdio>

namespace {

const std::array<QSize, 9> kShown = [] {
    std::array<QSize, 9> sizes;
    for (std::size_t i = 0; i < sizes.size(); ++i)
        sizes[i] = QSize(gibomer::kDrawings[i].shownWidth, gibomer::kDrawings[i].shownHeight);
    return sizes;
}();

constexpr int kMargin = 16;
constexpr int kCaption = 22;

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (app.arguments().size() != 2) {
        std::fprintf(stderr, "usage: gibomer-contact-sheet OUT.png\n");
        return 2;
    }

    // Two columns of drawings, then a row with the icon.
    constexpr int columns = 2;
    std::array<int, columns> columnWidth{};
    for (std::size_t i = 0; i < kShown.size(); ++i)
        columnWidth[i % columns] = std::max(columnWidth[i % columns], kShown[i].width());
    const int rows = static_cast<int>((kShown.size() + columns - 1) / columns);
    std::array<int, 5> rowHeight{};
    for (std::size_t i = 0; i < kShown.size(); ++i)
        rowHeight[i / columns] = std::max(rowHeight[i / columns], kShown[i].height());

    constexpr int enlarged = 256;
    int width = kMargin;
    for (int w : columnWidth)
        width += w + kMargin;
    int height = kMargin;
    for (int r = 0; r < rows; ++r)
        height += kCaption + rowHeight[static_cast<std::size_t>(r)] + kMargin;
    height += kCaption + enlarged + kMargin;

    QImage sheet(width, height, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(14);
    painter.setFont(font);

    int failures = 0;
    int y = kMargin;
    for (int r = 0; r < rows; ++r) {
        int x = kMargin;
        for (int c = 0; c < columns; ++c) {
            const std::size_t i = static_cast<std::size_t>(r * columns + c);
            if (i >= kShown.size())
                break;
            const gibomer::DrawingAsset& a = gibomer::kDrawings[i];
            const QSize shown = kShown[i];
            painter.setPen(Qt::black);
            painter.drawText(QPointF(x, y + 16), QStringLiteral("%1   %2 x %3, shown %4 x %5 (%6 %)")
                                                     .arg(a.number)
                                                     .arg(a.width)
                                                     .arg(a.height)
                                                     .arg(shown.width())
                                                     .arg(shown.height())
                                                     .arg(100 * shown.width() / a.width));
            QSvgRenderer renderer(QString::fromUtf8(a.resource));
            if (!renderer.isValid()) {
                std::fprintf(stderr, "cannot load %s\n", a.resource);
                ++failures;
            }
            renderer.render(&painter, QRectF(x, y + kCaption, shown.width(), shown.height()));
            x += columnWidth[static_cast<std::size_t>(c)] + kMargin;
        }
        y += kCaption + rowHeight[static_cast<std::size_t>(r)] + kMargin;
    }

    // The icon: as the window shows it, then eight times larger, from the SVG
    // and from the 32 px PNG (pixels kept square, to judge the small one).
    painter.setPen(Qt::black);
    painter.drawText(QPointF(kMargin, y + 16), QStringLiteral("icon: 32 px on light and dark, SVG x8, PNG x8"));
    y += kCaption;
    QSvgRenderer icon(QString::fromUtf8(gibomer::kIconSvg));
    const QImage png(QString::fromUtf8(gibomer::kIconPng));
    if (!icon.isValid() || png.isNull()) {
        std::fprintf(stderr, "cannot load the icon\n");
        ++failures;
    }
    int x = kMargin;
    painter.fillRect(QRect(x, y, 48, 48), QColor(240, 240, 240));
    painter.drawImage(QPoint(x + 8, y + 8), png);
    painter.fillRect(QRect(x, y + 56, 48, 48), QColor(40, 40, 40));
    painter.drawImage(QPoint(x + 8, y + 64), png);
    x += 48 + kMargin;
    painter.fillRect(QRect(x, y, enlarged, enlarged), QColor(220, 220, 220));
    icon.render(&painter, QRectF(x, y, enlarged, enlarged));
    x += enlarged + kMargin;
    painter.fillRect(QRect(x, y, enlarged, enlarged), QColor(220, 220, 220));
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QRect(x, y, enlarged, enlarged), png);
    painter.end();

    if (!sheet.save(app.arguments().at(1), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(app.arguments().at(1)));
        return 1;
    }
    return failures == 0 ? 0 : 1;
}
