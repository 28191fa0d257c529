#include "pages/CuttingPlanDrawing.h"

#include "CutListReport.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace gibomer {

CuttingPlanDrawing::CuttingPlanDrawing(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("cuttingPlanDrawing"));
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

void CuttingPlanDrawing::SetPlan(const CuttingJob& job, const CuttingPlan& plan)
{
    job_ = job;
    plan_ = plan;
    setMinimumHeight(sizeHint().height());
    resize(width(), sizeHint().height());
    update();
}

int CuttingPlanDrawing::RowHeight() const
{
    return 2 * fontMetrics().height() + 10;
}

QSize CuttingPlanDrawing::sizeHint() const
{
    return {300, std::max(1, static_cast<int>(plan_.patterns.size())) * RowHeight() + 4};
}

void CuttingPlanDrawing::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    Millimetres longest = 1;
    for (const StockBar& bar : job_.stock)
        longest = std::max(longest, bar.length);
    const double width = std::max(10, this->width() - 8);
    const auto x = [&](Millimetres at) { return 4 + width * static_cast<double>(at) / static_cast<double>(longest); };
    const int line = fontMetrics().height();
    int top = 2;
    for (const CuttingPattern& pattern : plan_.patterns) {
        const Millimetres length = job_.stock[pattern.stock].length;
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(
            QRect(4, top, this->width() - 8, line), Qt::AlignLeft | Qt::AlignVCenter,
            QStringLiteral("%1 × %2 мм, остаток %3 мм").arg(pattern.bars).arg(length).arg(pattern.leftover));
        const double barTop = top + line + 2, barHeight = line + 2;
        const auto box = [&](Millimetres from, Millimetres to) {
            return QRectF(x(from), barTop, std::max(1.0, x(to) - x(from)), barHeight);
        };
        // The trims, the pieces with the kerfs between them, the leftover, the far trim.
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xA0, 0xA0, 0xA0));
        painter.drawRect(box(0, job_.trim));
        painter.drawRect(box(length - job_.trim, length));
        Millimetres at = job_.trim;
        for (std::size_t n = 0; n < pattern.pieces.size(); ++n) {
            if (n > 0)
                at += job_.kerf;
            const QRectF piece = box(at, at + pattern.pieces[n]);
            painter.setPen(QPen(palette().color(QPalette::Text), 1));
            painter.setBrush(n % 2 == 0 ? QColor(0xC8, 0xDC, 0xF0) : QColor(0xE8, 0xF0, 0xC8));
            painter.drawRect(piece);
            const QString text = QString::number(pattern.pieces[n]);
            if (fontMetrics().horizontalAdvance(text) + 4 < piece.width())
                painter.drawText(piece, Qt::AlignCenter, text);
            at += pattern.pieces[n];
        }
        if (pattern.leftover > 0) {
            const QRectF rest = box(at, at + pattern.leftover);
            painter.setPen(QPen(palette().color(QPalette::Text), 1));
            painter.setBrush(QBrush(palette().color(QPalette::Text), Qt::BDiagPattern));
            painter.drawRect(rest);
        }
        top += RowHeight();
    }
}

} // namespace gibomer
