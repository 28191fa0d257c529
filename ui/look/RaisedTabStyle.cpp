#include "look/RaisedTabStyle.h"

#include <QPainter>
#include <QStyleOptionTab>
#include <qdrawutil.h>

namespace gibomer {

RaisedTabStyle::RaisedTabStyle()
    : TabRowStyle(
          {.height = TabHeight, .gap = Gap, .padding = Padding, .focusInset = 3, .caption = QPalette::ButtonText})
{
}

void RaisedTabStyle::DrawButton(QPainter* painter, const QRect& button, const QStyleOptionTab& tab) const
{
    const bool pressed = tab.state & State_Selected;
    // The part shown is the button held down: sunken, on the dithered light face.
    const QBrush fill = pressed ? tab.palette.brush(QPalette::Midlight) : tab.palette.brush(QPalette::Button);
    qDrawWinButton(painter, button, tab.palette, pressed, &fill);
}

QRect RaisedTabStyle::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const
{
    const auto* frame = qstyleoption_cast<const QStyleOptionTabWidgetFrame*>(option);
    if (frame) {
        const QRect whole = frame->rect;
        const QRect bar(whole.left(), whole.top() + BarTop, qMin(frame->tabBarSize.width(), whole.width()),
                        qMax(frame->tabBarSize.height(), TabHeight));
        const int pageTop = bar.bottom() + 1 + Gap;
        const QRect page(whole.left(), pageTop, whole.width(), whole.bottom() + 1 - pageTop);
        switch (element) {
        case SE_TabWidgetTabBar:
            return bar;
        case SE_TabWidgetTabPane:
        case SE_TabWidgetTabContents:
            return page;
        default:
            break;
        }
    }
    return QProxyStyle::subElementRect(element, option, widget);
}

int RaisedTabStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    if (metric == PM_TabBarBaseHeight)
        return 0; // the row stands on the pages with no base line
    return TabRowStyle::pixelMetric(metric, option, widget);
}

} // namespace gibomer
