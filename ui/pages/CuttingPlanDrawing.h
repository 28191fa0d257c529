#pragma once
// The plan's cutting patterns drawn as bars to one scale (the longest stock length fills the
// width): each piece a box with its length where the length fits, the trims grey, the
// leftover hatched; above each bar how many bars are cut so, and what is left.
#include "CuttingStock.h"

#include <QWidget>

namespace gibomer {

class CuttingPlanDrawing : public QWidget {
public:
    explicit CuttingPlanDrawing(QWidget* parent = nullptr);

    void SetPlan(const CuttingJob& job, const CuttingPlan& plan);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int RowHeight() const;

    CuttingJob job_;
    CuttingPlan plan_;
};

} // namespace gibomer
