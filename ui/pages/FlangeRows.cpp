#include "pages/FlangeRows.h"

#include "BendChain.h"
#include "look/Fonts.h"
#include "pages/WeighingControls.h"

#include <QApplication>

#include <algorithm>

namespace gibomer {

namespace {
constexpr int RowHeight = 26;
constexpr int FieldHeight = 24;

QLabel* RowCaption(QWidget* rows, const QString& text)
{
    auto* caption = new QLabel(text, rows);
    caption->setFont(WeighingCaptionFont());
    caption->show();
    return caption;
}

LineEdit* RowField(QWidget* rows, const QString& text, const QString& hint)
{
    auto* field = new LineEdit(text, rows);
    field->setFont(WeighingCaptionFont());
    field->setPlaceholderText(hint);
    field->show();
    return field;
}
} // namespace

FlangeRows::FlangeRows(QWidget* parent, const QRect& place) : QScrollArea(parent)
{
    setObjectName(QStringLiteral("flangeRows"));
    setGeometry(place);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::NoFocus);
    rows_ = new QWidget();
    rows_->setObjectName(QStringLiteral("flangeRowsArea"));
    setWidget(rows_);
    flanges_.push_back(NewFlange());
    AddBend();
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        // The row the keyboard walks to scrolls into sight.
        if (now && rows_->isAncestorOf(now)) {
            ensureWidgetVisible(now, 0, 2);
            rowControl_ = now;
        } else if (now && !keepers_.contains(now)) {
            rowControl_ = nullptr;
        }
    });
}

FlangeRow FlangeRows::NewFlange()
{
    FlangeRow row{RowCaption(rows_, QString()), RowField(rows_, QString(), QStringLiteral("мм"))};
    connect(row.lengthField, &QLineEdit::textChanged, this, &FlangeRows::Changed);
    return row;
}

bool FlangeRows::InsertBend(std::size_t at)
{
    if (bends_.size() >= MostChainBends || at > bends_.size())
        return false;
    BendRow row{RowCaption(rows_, QString()), RowField(rows_, QStringLiteral("90"), QStringLiteral("°")),
                new QComboBox(rows_), RowField(rows_, QString(), QStringLiteral("R")),
                RowField(rows_, QString(), QStringLiteral("K"))};
    row.caption->setIndent(6);
    row.sideChoice->addItems({QStringLiteral("влево"), QStringLiteral("вправо")});
    row.sideChoice->setFont(WindowFont());
    row.sideChoice->show();
    for (LineEdit* field : {row.angleField, row.radiusField, row.factorField})
        connect(field, &QLineEdit::textChanged, this, &FlangeRows::Changed);
    connect(row.sideChoice, &QComboBox::currentIndexChanged, this, &FlangeRows::Changed);
    bends_.insert(bends_.begin() + std::ptrdiff_t(at), row);
    flanges_.insert(flanges_.begin() + std::ptrdiff_t(at) + 1, NewFlange());
    Renumber();
    Place();
    emit RowsChanged();
    emit Changed();
    return true;
}

bool FlangeRows::RemoveBend(std::size_t at)
{
    if (bends_.size() <= 1 || at >= bends_.size())
        return false;
    const BendRow bend = bends_[at];
    const FlangeRow flange = flanges_[at + 1];
    bends_.erase(bends_.begin() + std::ptrdiff_t(at));
    flanges_.erase(flanges_.begin() + std::ptrdiff_t(at) + 1);
    const std::initializer_list<QWidget*> going{bend.caption,     bend.angleField, bend.sideChoice,   bend.radiusField,
                                                bend.factorField, flange.caption,  flange.lengthField};
    const QWidget* focused = QApplication::focusWidget();
    const bool focusGoes = std::any_of(going.begin(), going.end(), [&](QWidget* control) {
        return control->isAncestorOf(focused) || control == focused;
    });
    for (QWidget* control : going)
        delete control;
    // The focus stays in the rows: on the flange that runs on, whose length is to be typed again.
    if (focusGoes)
        flanges_[at].lengthField->setFocus(Qt::OtherFocusReason);
    Renumber();
    Place();
    emit RowsChanged();
    emit Changed();
    return true;
}

void FlangeRows::Renumber()
{
    // The rows are named by their place in the chain: a row inserted or removed renumbers
    // those after it.
    for (std::size_t i = 0; i < flanges_.size(); ++i) {
        const QString number = QString::number(i + 1);
        const QString name = QStringLiteral("Полка ") + number;
        flanges_[i].caption->setText(name);
        flanges_[i].lengthField->setObjectName(QStringLiteral("flangeLengthField") + number);
        flanges_[i].lengthField->setAccessibleName(name + QStringLiteral(", длина, мм"));
    }
    for (std::size_t i = 0; i < bends_.size(); ++i) {
        const BendRow& row = bends_[i];
        const QString number = QString::number(i + 1);
        const QString name = QStringLiteral("Гиб ") + number;
        row.caption->setText(name);
        row.angleField->setObjectName(QStringLiteral("bendAngleField") + number);
        row.sideChoice->setObjectName(QStringLiteral("bendSideChoice") + number);
        row.radiusField->setObjectName(QStringLiteral("bendRadiusField") + number);
        row.factorField->setObjectName(QStringLiteral("bendFactorField") + number);
        row.angleField->setAccessibleName(name + QStringLiteral(", угол, градусы"));
        row.sideChoice->setAccessibleName(name + QStringLiteral(", в какую сторону"));
        row.radiusField->setAccessibleName(name + QStringLiteral(", свой R, мм; пусто: R детали"));
        row.factorField->setAccessibleName(name + QStringLiteral(", свой K; пусто: K из таблицы"));
    }
}

bool FlangeRows::FindRow(const QWidget* control, std::size_t& index, bool& isBend) const
{
    for (std::size_t i = 0; control && i < flanges_.size(); ++i) {
        if (flanges_[i].lengthField == control || flanges_[i].caption == control) {
            index = i;
            isBend = false;
            return true;
        }
        if (i < bends_.size()) {
            const BendRow& row = bends_[i];
            for (const QWidget* part : std::initializer_list<const QWidget*>{
                     row.caption, row.angleField, row.sideChoice, row.radiusField, row.factorField})
                if (part == control || part->isAncestorOf(control)) {
                    index = i;
                    isBend = true;
                    return true;
                }
        }
    }
    return false;
}

std::size_t FlangeRows::InsertionPlace() const
{
    std::size_t index = 0;
    bool isBend = false;
    if (!FindRow(rowControl_, index, isBend))
        return bends_.size();
    return isBend ? index + 1 : index;
}

std::size_t FlangeRows::RemovalPlace() const
{
    std::size_t index = 0;
    bool isBend = false;
    if (!FindRow(rowControl_, index, isBend))
        return bends_.size() - 1;
    return isBend || index == 0 ? index : index - 1;
}

bool FlangeRows::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::Resize)
        Place();
    return QScrollArea::viewportEvent(event);
}

void FlangeRows::Place()
{
    const int width = viewport()->width();
    int top = 1;
    for (std::size_t i = 0; i < flanges_.size(); ++i) {
        flanges_[i].caption->setGeometry(2, top, 70, FieldHeight);
        flanges_[i].lengthField->setGeometry(78, top, 64, FieldHeight);
        top += RowHeight;
        if (i < bends_.size()) {
            const BendRow& bend = bends_[i];
            bend.caption->setGeometry(2, top, 58, FieldHeight);
            bend.angleField->setGeometry(60, top, 34, FieldHeight);
            bend.sideChoice->setGeometry(96, top, 64, FieldHeight);
            bend.radiusField->setGeometry(162, top, 28, FieldHeight);
            bend.factorField->setGeometry(192, top, width - 194, FieldHeight);
            top += RowHeight;
        }
    }
    rows_->resize(width, top);
}

QList<QWidget*> FlangeRows::TabOrder() const
{
    QList<QWidget*> order;
    for (std::size_t i = 0; i < flanges_.size(); ++i) {
        order += flanges_[i].lengthField;
        if (i < bends_.size())
            order += {bends_[i].angleField, bends_[i].sideChoice, bends_[i].radiusField, bends_[i].factorField};
    }
    return order;
}

} // namespace gibomer
