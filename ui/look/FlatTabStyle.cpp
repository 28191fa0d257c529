#include "look/FlatTabStyle.h"

#include <QPainter>
#include <QStyleOptionTab>
#include <qdrawutil.h>

namespace gibomer {

FlatTabStyle::FlatTabStyle()
    : TabRowStyle({.height = TabHeight, .gap = 3, .padding = 6, .focusInset = 2, .caption = QPalette::WindowText})
{
}

// A flat button shows no edge until it is pressed (the page shown) or under the pointer.
void FlatTabStyle::DrawButton(QPainter* painter, const QRect& button, const QStyleOptionTab& tab) const
{
    const bool selected = tab.state & State_Selected;
    const bool hot = tab.state & State_MouseOver;
    if (selected) {
        const QBrush fill = hot ? tab.palette.brush(QPalette::Midlight) : tab.palette.brush(QPalette::Light);
        qDrawShadePanel(painter, button, tab.palette, true, 1, &fill);
    } else if (hot) {
        const QBrush fill = tab.palette.brush(QPalette::Midlight);
        qDrawShadePanel(painter, button, tab.palette, false, 1, &fill);
    }
}

QRect FlatTabStyle::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const
{
    const auto* frame = qstyleoption_cast<const QStyleOptionTabWidgetFrame*>(option);
    if (frame) {
        const QRect whole = frame->rect;
        const QRect bar(whole.left() + Inset, whole.top() + BarTop,
                        qMin(frame->tabBarSize.width(), whole.width() - 2 * Inset), TabHeight);
        const int pageTop = bar.bottom() + 1 + Inset;
        switch (element) {
        case SE_TabWidgetTabBar:
            return bar;
        case SE_TabWidgetTabPane:
            return QRect(whole.left(), pageTop - Inset, whole.width(), whole.bottom() + 1 - (pageTop - Inset));
        case SE_TabWidgetTabContents:
            return QRect(whole.left() + Inset, pageTop, whole.width() - 2 * Inset,
                         whole.bottom() + 1 - Inset - pageTop);
        default:
            break;
        }
    }
    return QProxyStyle::subElementRect(element, option, widget);
}

} // namespace gibomer
