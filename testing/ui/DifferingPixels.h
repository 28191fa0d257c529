#pragma once
// How much two pictures of the same thing differ: the share of pixels whose colour differs by
// more than `threshold` in some channel. Pictures of different sizes differ everywhere.
#include <QImage>

#include <algorithm>
#include <cstdlib>

namespace gibomer::test {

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
        for (int column = 0; column < x.width(); ++column) {
            const int d =
                std::max({std::abs(qRed(p[column]) - qRed(q[column])), std::abs(qGreen(p[column]) - qGreen(q[column])),
                          std::abs(qBlue(p[column]) - qBlue(q[column]))});
            differing += d > threshold;
        }
    }
    return double(differing) / (double(x.width()) * x.height());
}

} // namespace gibomer::test
