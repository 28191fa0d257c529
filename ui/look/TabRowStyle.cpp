#include "look/TabRowStyle.h"

#include <QPainter>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QTabWidget>

namespace gibomer {

void TabRowStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                const QWidget* widget) const
{
    if (element == PE_FrameTabWidget || element == PE_FrameTabBarBase)
        return; // buttons: no frame around the pages, no base line under the row
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void TabRowStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const
{
    const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option);
    if (element == CE_TabBarTabShape && tab) {
        DrawButton(painter, tab->rect.adjusted(0, 0, -metrics_.gap, 0), *tab);
        return;
    }
    if (element == CE_TabBarTabLabel && tab) {
        QRect label = tab->rect.adjusted(0, 0, -metrics_.gap, 0);
        if (tab->state & State_Selected)
            label.translate(1, 1); // a pressed button's caption moves down and right
        const bool hot = tab->state & State_MouseOver;
        painter->save();
        painter->setPen(tab->palette.color(hot ? QPalette::Highlight : metrics_.caption));
        painter->drawText(label, Qt::AlignCenter | Qt::TextShowMnemonic, tab->text);
        painter->restore();
        if (tab->state & State_HasFocus) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(*tab);
            const int inset = metrics_.focusInset;
            focus.rect = label.adjusted(inset, inset, -inset, -inset);
            QProxyStyle::drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
        }
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

QSize TabRowStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                    const QWidget* widget) const
{
    if (type == CT_TabBarTab) {
        if (const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option)) {
            const int text = CaptionWidth(tab->fontMetrics, tab->text);
            return QSize(text + 2 * metrics_.padding + metrics_.gap, metrics_.height);
        }
    }
    return QProxyStyle::sizeFromContents(type, option, size, widget);
}

int TabRowStyle::CaptionWidth(const QFontMetrics& metrics, const QString& text) const
{
    for (const MeasuredCaption& caption : measured_)
        if (caption.text == text && caption.metrics == metrics)
            return caption.width;
    // A few dozen captions at most (the tabs' and their shortened forms); more would be a
    // change of fonts: those measured before go.
    if (measured_.size() >= 64)
        measured_.clear();
    measured_.push_back({metrics, text, metrics.horizontalAdvance(text)});
    return measured_.back().width;
}

int TabRowStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    switch (metric) {
    case PM_TabBarTabShiftVertical:
    case PM_TabBarTabShiftHorizontal:
    case PM_TabBarBaseOverlap:
    case PM_TabBarTabOverlap:
        return 0;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

void UseTabButtons(QTabWidget* tabs, TabRowStyle* style)
{
    style->setParent(tabs);
    tabs->setStyle(style);
    QTabBar* row = tabs->tabBar();
    row->setStyle(style);
    row->setAttribute(Qt::WA_Hover); // the tab under the pointer is drawn highlighted
    row->setExpanding(false);
    row->setDrawBase(false);
}

} // namespace gibomer
