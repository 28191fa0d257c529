#include "pages/DensityPanel.h"

#include "MaterialDensities.h"
#include "NumberText.h"
#include "look/Fonts.h"
#include "look/Red.h"
#include "messages/Handlers.h"

#include <QKeyEvent>

namespace gibomer {

namespace {

const QColor Maroon(128, 0, 0);
const QColor Cream(255, 251, 240);

static_assert(MaterialDensities.size() == MaterialCount);

// The options' places in the tab order, by their row in the density table; the density
// field is second.
constexpr std::array<std::size_t, MaterialCount> TabRows{10, 8, 7, 6, 5, 4, 3, 2, 1, 14, 13, 12, 11, 9, 0};

} // namespace

DensityPanel::DensityPanel(QWidget* page, const DensityPanelNames& names, const DecimalSeparator& separator)
    : BevelPanel(page, Bevel::Raised, Bevel::Lowered),
      separator_(separator)
{
    setObjectName(QString::fromLatin1(names.panel));
    setGeometry(444, 4, 137, 393);

    // One radio button per material, top to bottom in the table's order; together they form
    // the panel's one group. Only the checked one is a Tab stop.
    for (std::size_t row = 0; row < MaterialCount; ++row) {
        const MaterialDensity& material = MaterialDensities[row];
        auto* option =
            new RadioButton(QString::fromUtf8(material.caption.data(), qsizetype(material.caption.size())), this);
        option->setObjectName(QString::fromLatin1(names.options[row]));
        option->setFont(UiFont(SansSerifFamily, 16));
        option->setGeometry(4, 20 + 16 * int(row), 125, 17);
        option->installEventFilter(this);
        options_[row] = option;
        handlers_[row] = [this, option] { ChooseMaterial(option); };
    }

    caption_ = MakeCaption(this, names.caption, QStringLiteral("Плотность"), 16, 272,
                           UiFont(SansSerifFamily, 21, FontStyle::Bold | FontStyle::Italic | FontStyle::Underline));
    SetTextColour(caption_, Maroon);

    // Steel's density in the separator in force, as checking steel would write it (a fixed
    // "7,85" could not be read under a point).
    field_ = MakeField(this, names.field, QString::fromStdString(DefaultDensityText(separator_.Get())),
                       QRect(4, 296, 85, 47), UiFont(TahomaFamily, 32, FontStyle::Bold));
    field_->SetAutoSelect(false);
    field_->SetFlatFrame(true);
    QPalette palette = field_->palette();
    palette.setColor(QPalette::Base, Cream);
    palette.setColor(QPalette::Text, Red);
    field_->setPalette(palette);

    // Steel is checked at start; its handler does not run (the field already holds its text).
    options_[0]->setChecked(true);
    for (QRadioButton* option : options_)
        option->setFocusPolicy(option->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);

    for (std::size_t row = 0; row < MaterialCount; ++row) {
        QRadioButton* option = options_[row];
        // A handler runs only when its option turns from unchecked to checked, by the mouse
        // or by the keyboard; clicking the checked option changes nothing.
        connect(option, &QRadioButton::toggled, this, [this, option, row](bool checked) {
            option->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
            if (checked)
                RunHandler([this, row] { handlers_[row](); });
        });
    }

    order_ = {options_[TabRows[0]], field_};
    for (std::size_t place = 1; place < MaterialCount; ++place)
        order_ += options_[TabRows[place]];
}

void DensityPanel::ChooseMaterial(QRadioButton* option)
{
    if (!option->isChecked())
        return;
    for (std::size_t row = 0; row < MaterialCount; ++row)
        if (options_[row] == option)
            field_->setText(QString::fromStdString(DensityText(MaterialDensities[row], separator_.Get())));
}

NumberReader DensityPanel::Reader(QString& read) const
{
    return [this, &read] {
        read = field_->text();
        return TextToNumber(read.toStdString(), separator_.Get());
    };
}

void DensityPanel::Walk(QWidget* from, bool forward)
{
    const qsizetype count = order_.size();
    const qsizetype at = order_.indexOf(from);
    if (at < 0)
        return;
    QWidget* to = order_[(at + (forward ? 1 : count - 1)) % count];
    to->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    if (auto* option = qobject_cast<QRadioButton*>(to))
        option->setChecked(true);
}

bool DensityPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* option = qobject_cast<QRadioButton*>(watched);
        const auto* key = static_cast<QKeyEvent*>(event);
        if (option && order_.contains(option)) {
            switch (key->key()) {
            case Qt::Key_Right:
            case Qt::Key_Down:
                Walk(option, true);
                return true;
            case Qt::Key_Left:
            case Qt::Key_Up:
                Walk(option, false);
                return true;
            default:
                break;
            }
        }
    }
    return BevelPanel::eventFilter(watched, event);
}

} // namespace gibomer
