#pragma once
// The look of the development page's part control: each tab is a raised push button, the
// part shown is the button pressed in, and the tab under the mouse pointer is highlighted
// (its caption takes the highlight colour). The buttons stand in a row at the top left with
// a small gap between them; the sub-pages take the whole width under the row, with no frame.
#include "look/TabRowStyle.h"

namespace gibomer {

class RaisedTabStyle : public TabRowStyle {
public:
    static constexpr int TabHeight = 22;
    static constexpr int Gap = 3;     // between two buttons, and between the row and the page
    static constexpr int Padding = 7; // each side of a caption

    RaisedTabStyle();

    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;

protected:
    void DrawButton(QPainter* painter, const QRect& button, const QStyleOptionTab& tab) const override;
};

} // namespace gibomer
