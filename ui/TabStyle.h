#pragma once
// The look of the main window's page control: tabs drawn as flat buttons (the page shown
// pressed in, the tab under the mouse pointer raised and highlighted), no frame around the
// pages, the tab row at the top left and the page area inset by four pixels on the sides
// and at the bottom.
#include <QProxyStyle>

namespace gibomer {

class FlatTabStyle : public QProxyStyle {
public:
    static constexpr int TabHeight = 21;
    static constexpr int Inset = 4;

    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
};

} // namespace gibomer
