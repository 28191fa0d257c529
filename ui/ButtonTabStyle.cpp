#include "ButtonTabStyle.h"

#include <QPainter>
#include <QStyleOptionTab>
#include <qdrawutil.h>

namespace gibomer {

namespace {
constexpr int BarTop = 2;
} // namespace

void ButtonTabStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const
{
    if (element == PE_FrameTabWidget || element == PE_FrameTabBarBase)
        return; // buttons: no frame around the pages, no base line under the row
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void ButtonTabStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const
{
    const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option);
    if (element == CE_TabBarTabShape && tab) {
        const QRect button = tab->rect.adjusted(0, 0, -Gap, 0);
        const bool pressed = tab->state & State_Selected;
        // The part shown is the button held down: sunken, on the dithered light face.
        const QBrush fill = pressed ? tab->palette.brush(QPalette::Midlight) : tab->palette.brush(QPalette::Button);
        qDrawWinButton(painter, button, tab->palette, pressed, &fill);
        return;
    }
    if (element == CE_TabBarTabLabel && tab) {
        QRect label = tab->rect.adjusted(0, 0, -Gap, 0);
        if (tab->state & State_Selected)
            label.translate(1, 1); // a pressed button's caption moves down and right
        const bool hot = tab->state & State_MouseOver;
        const QColor colour = tab->palette.color(hot ? QPalette::Highlight : QPalette::ButtonText);
        painter->save();
        painter->setPen(colour);
        painter->drawText(label, Qt::AlignCenter | Qt::TextShowMnemonic, tab->text);
        painter->restore();
        if (tab->state & State_HasFocus) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(*tab);
            focus.rect = label.adjusted(3, 3, -3, -3);
            QProxyStyle::drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
        }
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

QSize ButtonTabStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                       const QWidget* widget) const
{
    if (type == CT_TabBarTab) {
        if (const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option)) {
            const int text = tab->fontMetrics.horizontalAdvance(tab->text);
            return QSize(text + 2 * Padding + Gap, TabHeight);
        }
    }
    return QProxyStyle::sizeFromContents(type, option, size, widget);
}

QRect ButtonTabStyle::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const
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

int ButtonTabStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    switch (metric) {
    case PM_TabBarTabShiftVertical:
    case PM_TabBarTabShiftHorizontal:
    case PM_TabBarBaseOverlap:
    case PM_TabBarTabOverlap:
    case PM_TabBarBaseHeight:
        return 0;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

} // namespace gibomer
