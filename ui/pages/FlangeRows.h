#pragma once
// The bent part's rows on the page "Гибка": one row per flange (its length) and, between two
// flanges, one row per bend (its angle, the side it turns to, its own R and its own K, both
// left empty for the part's R and the table's K). A bend and the flange after it come and go
// together, anywhere in the chain: after the row the cursor is in, or at the end when it is in
// none; the part keeps one bend at least and takes twenty at most. The rows scroll when they do
// not fit.
#include "widgets/Controls.h"

#include <QComboBox>
#include <QList>
#include <QPointer>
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

    // Inserts a bend at `at` (0 to BendCount()) and a flange after it; false at twenty bends.
    bool InsertBend(std::size_t at);
    // Removes the bend at `at` and the flange after it: the flange before it runs on in their
    // place. False at one bend.
    bool RemoveBend(std::size_t at);
    bool AddBend() { return InsertBend(BendCount()); }
    bool RemoveBend() { return RemoveBend(BendCount() - 1); }

    // The row the cursor is in, or was in before it went to one of `keepers` (the page's add
    // and remove buttons, which a mnemonic or a click gives the focus): where a bend is
    // inserted (after that flange, or after the flange that follows that bend; at the end
    // with no such row) and which bend goes (that bend, or the bend before that flange, the
    // first bend for the first flange; the last with no such row).
    void KeepRowFor(const QList<QWidget*>& keepers) { keepers_ = keepers; }
    std::size_t InsertionPlace() const;
    std::size_t RemovalPlace() const;

    // The rows' controls in the order Tab walks them: each flange's length, then its bend's
    // angle, side, R and K.
    QList<QWidget*> TabOrder() const;

signals:
    // A field's text or a side changed, or a row came or went.
    void Changed();
    // The rows' controls changed: the page chains its tab order again.
    void RowsChanged();

protected:
    // The rows take the view's width: when the page is first laid out, and when the scroll
    // bar comes or goes.
    bool viewportEvent(QEvent* event) override;

private:
    FlangeRow NewFlange();
    void Renumber();
    void Place();
    // The row holding `control`: a flange's index, or a bend's index with `isBend` set.
    bool FindRow(const QWidget* control, std::size_t& index, bool& isBend) const;

    QWidget* rows_;
    std::vector<FlangeRow> flanges_;
    std::vector<BendRow> bends_;
    QPointer<QWidget> rowControl_; // the control of a row that had the focus last
    QList<QWidget*> keepers_;
};

} // namespace gibomer
