/*
 * Replaces the geometry and painting of tabs and tab widgets, and leaves every other element to
 * the base style. The size given to a tab includes the gap after it, and both tab drawing steps
 * cut that gap off again, so the two sides must change together. The bar and page rectangles come
 * from the same constants and stack without overlapping.
 */
#include "TabStyle.h"

#include <QPainter>
#include <QStyleOptionTab>
#include <qdrawutil.h>

namespace gibomer {

namespace {
constexpr int TabGap = 3;      // between two tab buttons
constexpr int TabPadding = 6;  // each side of the caption
constexpr int TabBarTop = 2;
} // namespace

void FlatTabStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const
{
    if (element == PE_FrameTabWidget || element == PE_FrameTabBarBase)
        return; // flat buttons: no frame around the pages, no base line under the tabs
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void FlatTabStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const
{
    const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option);
    if (element == CE_TabBarTabShape && tab) {
        // The tab's rectangle includes the gap on its right; without this trim neighbouring
        // buttons would touch.
        const QRect button = tab->rect.adjusted(0, 0, -TabGap, 0);
        const bool selected = tab->state & State_Selected;
        const bool hot = tab->state & State_MouseOver;
        if (selected) {
            const QBrush fill = hot ? tab->palette.brush(QPalette::Midlight) : tab->palette.brush(QPalette::Light);
            qDrawShadePanel(painter, button, tab->palette, true, 1, &fill);
        } else if (hot) {
            const QBrush fill = tab->palette.brush(QPalette::Midlight);
            qDrawShadePanel(painter, button, tab->palette, false, 1, &fill);
        }
        // A tab neither selected nor hovered paints nothing, yet still returns here, or the base
        // style would draw its own tab shape.
        return;
    }
    if (element == CE_TabBarTabLabel && tab) {
        QRect label = tab->rect.adjusted(0, 0, -TabGap, 0);
        if (tab->state & State_Selected)
            label.translate(1, 1); // a pressed button's caption moves down and right
        // The tab under the pointer is highlighted: its caption takes the highlight colour.
        const QColor colour = tab->palette.color(tab->state & State_MouseOver ? QPalette::Highlight : QPalette::WindowText);
        painter->save();
        painter->setPen(colour);
        painter->drawText(label, Qt::AlignCenter | Qt::TextShowMnemonic, tab->text);
        painter->restore();
        if (tab->state & State_HasFocus) {
            QStyleOptionFocusRect focus;
            // Copies the shared option part, such as state and palette; the rectangle is then
            // narrowed to two pixels inside the shifted label.
            focus.QStyleOption::operator=(*tab);
            focus.rect = label.adjusted(2, 2, -2, -2);
            QProxyStyle::drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
        }
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

QSize FlatTabStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                     const QWidget* widget) const
{
    if (type == CT_TabBarTab) {
        if (const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option)) {
            const int text = tab->fontMetrics.horizontalAdvance(tab->text);
            // The proposed size is ignored: a caption 50 pixels wide gives 50 + 12 + 3 = 65, of
            // which the button takes 62.
            return QSize(text + 2 * TabPadding + TabGap, TabHeight);
        }
    }
    return QProxyStyle::sizeFromContents(type, option, size, widget);
}

QRect FlatTabStyle::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const
{
    const auto* frame = qstyleoption_cast<const QStyleOptionTabWidgetFrame*>(option);
    if (frame) {
        const QRect whole = frame->rect;
        const QRect bar(whole.left() + Inset, whole.top() + TabBarTop,
                        qMin(frame->tabBarSize.width(), whole.width() - 2 * Inset), TabHeight);
        // QRect::bottom() is the last row inside, hence the + 1. For a 400 by 300 widget at the
        // origin the bar covers rows 2 to 22, the pane starts at row 23, and the contents start at
        // row 27, 392 wide and 269 high, leaving four pixels free below.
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

int FlatTabStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    switch (metric) {
    case PM_TabBarTabShiftVertical:
    case PM_TabBarTabShiftHorizontal:
    case PM_TabBarBaseOverlap:
    case PM_TabBarTabOverlap:
        // With no overlap each tab keeps its whole rectangle, so the gap stays visible; the
        // pressed caption's shift is made in drawControl instead.
        return 0;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

} // namespace gibomer
