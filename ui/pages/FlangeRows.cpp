#include "pages/FlangeRows.h"

#include "BendChain.h"
#include "look/Fonts.h"
#include "pages/WeighingControls.h"

#include <QApplication>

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
    AddFlange();
    AddBend();
    // The row the keyboard walks to scrolls into sight.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && rows_->isAncestorOf(now))
            ensureWidgetVisible(now, 0, 2);
    });
}

void FlangeRows::AddFlange()
{
    const QString number = QString::number(flanges_.size() + 1);
    FlangeRow row{RowCaption(rows_, QStringLiteral("Полка ") + number),
                  RowField(rows_, QString(), QStringLiteral("мм"))};
    row.lengthField->setObjectName(QStringLiteral("flangeLengthField") + number);
    row.lengthField->setAccessibleName(QStringLiteral("Полка ") + number + QStringLiteral(", длина, мм"));
    connect(row.lengthField, &QLineEdit::textChanged, this, &FlangeRows::Changed);
    flanges_.push_back(row);
}

bool FlangeRows::AddBend()
{
    if (bends_.size() >= MostChainBends)
        return false;
    const QString number = QString::number(bends_.size() + 1);
    const QString name = QStringLiteral("Гиб ") + number;
    BendRow row{RowCaption(rows_, name), RowField(rows_, QStringLiteral("90"), QStringLiteral("°")),
                new QComboBox(rows_), RowField(rows_, QString(), QStringLiteral("R")),
                RowField(rows_, QString(), QStringLiteral("K"))};
    row.caption->setIndent(6);
    row.sideChoice->addItems({QStringLiteral("влево"), QStringLiteral("вправо")});
    row.sideChoice->setFont(WindowFont());
    row.sideChoice->show();
    row.angleField->setObjectName(QStringLiteral("bendAngleField") + number);
    row.sideChoice->setObjectName(QStringLiteral("bendSideChoice") + number);
    row.radiusField->setObjectName(QStringLiteral("bendRadiusField") + number);
    row.factorField->setObjectName(QStringLiteral("bendFactorField") + number);
    row.angleField->setAccessibleName(name + QStringLiteral(", угол, градусы"));
    row.sideChoice->setAccessibleName(name + QStringLiteral(", в какую сторону"));
    row.radiusField->setAccessibleName(name + QStringLiteral(", свой R, мм; пусто: R детали"));
    row.factorField->setAccessibleName(name + QStringLiteral(", свой K; пусто: K из таблицы"));
    for (LineEdit* field : {row.angleField, row.radiusField, row.factorField})
        connect(field, &QLineEdit::textChanged, this, &FlangeRows::Changed);
    connect(row.sideChoice, &QComboBox::currentIndexChanged, this, &FlangeRows::Changed);
    bends_.push_back(row);
    AddFlange();
    Place();
    emit RowsChanged();
    emit Changed();
    return true;
}

bool FlangeRows::RemoveBend()
{
    if (bends_.size() <= 1)
        return false;
    const BendRow bend = bends_.back();
    const FlangeRow flange = flanges_.back();
    bends_.pop_back();
    flanges_.pop_back();
    // The focus stays in the rows: on the last flange's length.
    const bool focusLeaving = rows_->isAncestorOf(QApplication::focusWidget());
    for (QWidget* control :
         std::initializer_list<QWidget*>{bend.caption, bend.angleField, bend.sideChoice, bend.radiusField,
                                         bend.factorField, flange.caption, flange.lengthField})
        delete control;
    if (focusLeaving && !QApplication::focusWidget())
        flanges_.back().lengthField->setFocus(Qt::OtherFocusReason);
    Place();
    emit RowsChanged();
    emit Changed();
    return true;
}

void FlangeRows::Place()
{
    const int width = viewport()->width();
    int top = 1;
    for (std::size_t i = 0; i < flanges_.size(); ++i) {
        flanges_[i].caption->setGeometry(2, top, 70, FieldHeight);
        flanges_[i].lengthField->setGeometry(74, top, 64, FieldHeight);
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
