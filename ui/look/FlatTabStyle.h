#pragma once
// The look of the main window's page control: tabs drawn as flat buttons (the page shown
// pressed in, the tab under the mouse pointer raised and highlighted), no frame around the
// pages, the tab row at the top left and the page area inset by four pixels on the sides
// and at the bottom.
#include "look/TabRowStyle.h"

namespace gibomer {

class FlatTabStyle : public TabRowStyle {
public:
    static constexpr int TabHeight = 21;
    static constexpr int Inset = 4;

    FlatTabStyle();

    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override;

protected:
    void DrawButton(QPainter* painter, const QRect& button, const QStyleOptionTab& tab) const override;
};

} // namespace gibomer
