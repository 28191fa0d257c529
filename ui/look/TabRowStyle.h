#pragma once
// What the two page controls' looks share: tabs drawn as a row of buttons, a pressed
// button's caption moved down and right, the tab under the mouse pointer with its caption
// in the highlight colour, and no frame around the pages or base line under the row. Each
// look draws its own button and places its own tab row and pages.
#include <QFontMetrics>
#include <QPalette>
#include <QProxyStyle>
#include <QString>

#include <vector>

class QStyleOptionTab;
class QTabWidget;

namespace gibomer {

class TabRowStyle : public QProxyStyle {
public:
    struct Metrics {
        int height;                  // of a tab button
        int gap;                     // after each button
        int padding;                 // each side of a caption
        int focusInset;              // of the focus frame inside the caption's rectangle
        QPalette::ColorRole caption; // a caption's colour when the pointer is elsewhere
    };

    static constexpr int BarTop = 2; // the tab row's distance from the control's top

    explicit TabRowStyle(const Metrics& metrics) : metrics_(metrics) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;

protected:
    // Draws one tab's button (without its gap).
    virtual void DrawButton(QPainter* painter, const QRect& button, const QStyleOptionTab& tab) const = 0;

    const Metrics& metrics() const { return metrics_; }

private:
    // A caption's width in its font: the tab row asks for every tab's size each time a tab
    // is added, so each caption is measured once (a metrics object names its font and its
    // resolution; another font is measured afresh).
    int CaptionWidth(const QFontMetrics& metrics, const QString& text) const;

    struct MeasuredCaption {
        QFontMetrics metrics;
        QString text;
        int width;
    };

    Metrics metrics_;
    mutable std::vector<MeasuredCaption> measured_;
};

// Gives the page control (and its tab row) the look, which it then owns: a row of buttons
// as wide as their captions, hot-tracked, with no base line.
void UseTabButtons(QTabWidget* tabs, TabRowStyle* style);

} // namespace gibomer
