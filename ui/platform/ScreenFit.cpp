#include "platform/ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace gibomer {

namespace {

bool Fits(QSizeF window, QSizeF area, double scale)
{
    return window.width() * scale <= area.width() && window.height() * scale <= area.height();
}

} // namespace

double ScaleThatFits(QSize window, QSizeF area, double scale)
{
    const QSizeF framed = window.grownBy(FrameAllowance);
    if (scale <= 1 || Fits(framed, area, scale))
        return scale;
    // The quarters below the desktop's scale, from the largest down to one.
    for (double quarters = std::ceil(scale * 4) - 1; quarters > 4; --quarters) {
        if (Fits(framed, area, quarters / 4))
            return quarters / 4;
    }
    return 1;
}

double ScaleChangeToFitScreenAt(QSize window, QPoint place)
{
    const QScreen* screen = QGuiApplication::screenAt(place);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 1;
    const double scale = screen->devicePixelRatio();
    return ScaleThatFits(window, QSizeF(screen->availableGeometry().size()) * scale, scale) / scale;
}

} // namespace gibomer
