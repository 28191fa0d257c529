#pragma once
// How much two pictures of the same thing differ: the share of pixels whose colour differs by
// more than `threshold` in some channel. Pictures of different sizes differ everywhere.
#include <QImage>

#include <algorithm>
#include <cstdlib>

namespace gibomer::test {

// Whether two colours differ by more than `threshold` in some channel.
inline bool ColoursDiffer(QRgb p, QRgb q, int threshold)
{
    return std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))}) >
           threshold;
}

inline double DifferingShare(const QImage& a, const QImage& b, int threshold)
{
    if (a.size() != b.size())
        return 1;
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    qint64 differing = 0;
    for (int row = 0; row < x.height(); ++row) {
        const QRgb* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const QRgb* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int column = 0; column < x.width(); ++column)
            differing += ColoursDiffer(p[column], q[column], threshold);
    }
    return double(differing) / (double(x.width()) * x.height());
}

// The pixels of either picture (the size of both) that have no pixel of about their colour
// within `reach` pixels in the other, as a mask: two drawings of the same things by different
// font rasterisers (letters' edges a pixel further out or in, shaded otherwise) hardly differ
// by it; a control moved, missing or in another colour does.
inline QImage UnmatchedPixels(const QImage& a, const QImage& b, int threshold, int reach)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    const auto unmatched = [&](const QImage& from, const QImage& in, int column, int row) {
        const QRgb colour = from.pixel(column, row);
        for (int r = std::max(0, row - reach); r <= std::min(in.height() - 1, row + reach); ++r) {
            for (int c = std::max(0, column - reach); c <= std::min(in.width() - 1, column + reach); ++c) {
                if (!ColoursDiffer(colour, in.pixel(c, r), threshold))
                    return false;
            }
        }
        return true;
    };
    QImage mask(x.size(), QImage::Format_Grayscale8);
    for (int row = 0; row < x.height(); ++row) {
        uchar* line = mask.scanLine(row);
        for (int column = 0; column < x.width(); ++column)
            line[column] = unmatched(x, y, column, row) || unmatched(y, x, column, row) ? 255 : 0;
    }
    return mask;
}

// The block of `size` × `size` pixels (less where the pictures are smaller) with the largest
// share of unmatched pixels: where a control moved, went missing or changed colour the block
// is all unmatched; along letters drawn by another rasteriser, a few pixels of each block are.
struct WorstBlock {
    QRect block;
    double share = 0;
};

inline WorstBlock WorstUnmatchedBlock(const QImage& a, const QImage& b, int threshold, int reach, int size)
{
    if (a.size() != b.size())
        return {QRect(QPoint(0, 0), a.size()), 1};
    const QImage mask = UnmatchedPixels(a, b, threshold, reach);
    size = std::max(1, std::min({size, mask.width(), mask.height()}));
    WorstBlock worst;
    const int step = std::max(1, size / 2);
    for (int top = 0; top + size <= mask.height(); top += step) {
        for (int left = 0; left + size <= mask.width(); left += step) {
            int count = 0;
            for (int row = top; row < top + size; ++row) {
                const uchar* line = mask.constScanLine(row);
                count += int(std::count(line + left, line + left + size, uchar(255)));
            }
            const double share = double(count) / (size * size);
            if (share > worst.share)
                worst = {QRect(left, top, size, size), share};
        }
    }
    return worst;
}

} // namespace gibomer::test
