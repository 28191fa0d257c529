#pragma once
// The bent part's rows on the page "Гибка": one row per flange (its length) and, between two
// flanges, one row per bend (its angle, the side it turns to, its own R and its own K, both
// left empty for the part's R and the table's K). A bend is added after the last flange with
// a new flange after it, and the last bend is removed with the flange after it; the part keeps
// one bend at least and takes twenty at most. The rows scroll when they do not fit.
#include "widgets/Controls.h"

#include <QComboBox>
#include <QList>
#include <QScrollArea>

#include <vector>

namespace gibomer {

struct FlangeRow {
    QLabel* caption;
    LineEdit* lengthField;
};

struct BendRow {
    QLabel* caption;
    LineEdit* angleField;
    QComboBox* sideChoice; // "влево", "вправо"
    LineEdit* radiusField; // empty: the part's R
    LineEdit* factorField; // empty: the table's K
};

class FlangeRows : public QScrollArea {
    Q_OBJECT
public:
    FlangeRows(QWidget* parent, const QRect& place);

    std::size_t BendCount() const { return bends_.size(); }
    const std::vector<FlangeRow>& Flanges() const { return flanges_; }
    const std::vector<BendRow>& Bends() const { return bends_; }

    // Adds a bend and the flange after it; false at twenty bends.
    bool AddBend();
    // Removes the last bend and the flange after it; false at one bend.
    bool RemoveBend();

    // The rows' controls in the order Tab walks them: each flange's length, then its bend's
    // angle, side, R and K.
    QList<QWidget*> TabOrder() const;

signals:
    // A field's text or a side changed, or a row came or went.
    void Changed();
    // The rows' controls changed: the page chains its tab order again.
    void RowsChanged();

private:
    void AddFlange();
    void Place();

    QWidget* rows_;
    std::vector<FlangeRow> flanges_;
    std::vector<BendRow> bends_;
};

} // namespace gibomer
