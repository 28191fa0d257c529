#include "pages/WeightPage.h"

#include "MaterialDensities.h"
#include "NumberText.h"
#include "StockWeights.h"
#include "look/Fonts.h"
#include "look/Red.h"
#include "messages/Handlers.h"
#include "messages/ResultExplanation.h"

#include <QKeyEvent>

namespace gibomer {

namespace {

const QColor Maroon(128, 0, 0);
const QColor Cream(255, 251, 240);

// The page's type: panel titles, field captions and fields, result captions.
QFont TitleFont()
{
    return UiFont(ComicFamily, 16);
}

QFont CaptionFont()
{
    return UiFont(SansSerifFamily, 16);
}

QFont ResultFont()
{
    return UiFont(SansSerifFamily, 16, FontStyle::Bold | FontStyle::Underline);
}

QLabel* Title(QWidget* panel, const char* name, const QString& text, int left, int top)
{
    QLabel* title = MakeCaption(panel, name, text, left, top, TitleFont());
    SetTextColour(title, Red);
    return title;
}

QLabel* Caption(QWidget* panel, const char* name, const QString& text, int left, int top)
{
    return MakeCaption(panel, name, text, left, top, CaptionFont());
}

// A unit caption, in the window's font.
QLabel* Unit(QWidget* panel, const char* name, const QString& text, int left, int top)
{
    return MakeCaption(panel, name, text, left, top, panel->font());
}

// A weight result: shrinks in its place down to 12 px; a result even longer takes the whole
// row inside its panel, over the row's caption, at 12 px or more.
ResultCaption* Result(QWidget* panel, const char* name, int left, int top)
{
    const ResultPlaces places{{left, top}, 12, {panel->contentsRect().left(), top}, 12};
    return new ResultCaption(panel, name, QStringLiteral("0"), places, ResultFont(), Red);
}

LineEdit* Field(QWidget* panel, const char* name, const QString& text, int left, int top, int width)
{
    return MakeField(panel, name, text, QRect(left, top, width, 28), CaptionFont());
}

BevelPanel* StockPanel(QWidget* page, const char* name, int left, int top, int height)
{
    return MakePanel(page, name, QRect(left, top, 205, height), BevelPanel::Bevel::Lowered, BevelPanel::Bevel::Raised);
}

} // namespace

WeightPage::WeightPage(const DecimalSeparator& separator, QWidget* parent)
    : CalculatorPage("TabSheet1", separator, parent)
{
    // The window's font, here already so that the captions size themselves with it.
    setFont(WindowFont());
}

void WeightPage::BuildControls()
{
    BuildSheet();
    BuildRoundBar();
    BuildPipe();
    BuildHexagonBar();
    BuildDensity();

    OnClick(Button1, this, &WeightPage::Button1Click);
    OnClick(Button3, this, &WeightPage::Button3Click);
    OnClick(Button4, this, &WeightPage::Button4Click);
    OnClick(Button5, this, &WeightPage::Button5Click);
}

void WeightPage::BuildSheet()
{
    Panel1 = StockPanel(this, "Panel1", 0, 0, 205);
    Label1 = Title(Panel1, "Label1", QStringLiteral("Лист"), 86, 2);
    Label2 = Caption(Panel1, "Label2", QStringLiteral("Толщина"), 6, 34);
    Label3 = Caption(Panel1, "Label3", QStringLiteral("Ширина"), 6, 64);
    Label4 = Caption(Panel1, "Label4", QStringLiteral("Длина"), 6, 98);
    Label19 = Caption(Panel1, "Label19", QStringLiteral("Кол-во"), 6, 124);
    Label5 = Caption(Panel1, "Label5", QStringLiteral("Результат"), 6, 152);
    Label35 = Unit(Panel1, "Label35", QStringLiteral("кг"), 188, 156);
    Label6 = Result(Panel1, "Label6", 88, 152);
    Edit1 = Field(Panel1, "Edit1", QString(), 141, 27, 57);
    Edit2 = Field(Panel1, "Edit2", QString(), 141, 56, 57);
    Edit3 = Field(Panel1, "Edit3", QString(), 141, 85, 57);
    Edit8 = Field(Panel1, "Edit8", QStringLiteral("1"), 141, 114, 57);
    Button1 = MakeButton(Panel1, "Button1", QStringLiteral("&Расчет"), QRect(4, 176, 197, 25));
}

void WeightPage::BuildRoundBar()
{
    Panel2 = StockPanel(this, "Panel2", 0, 206, 185);
    Label8 = Title(Panel2, "Label8", QStringLiteral("Пруток"), 36, 8);
    Label9 = Caption(Panel2, "Label9", QStringLiteral("Диаметр "), 4, 36);
    Label10 = Caption(Panel2, "Label10", QStringLiteral("Длина"), 5, 69);
    Label20 = Caption(Panel2, "Label20", QStringLiteral("Кол-во"), 7, 101);
    Label15 = Caption(Panel2, "Label15", QStringLiteral("Результат"), 6, 134);
    Label37 = Unit(Panel2, "Label37", QStringLiteral("кг."), 184, 136);
    Label11 = Result(Panel2, "Label11", 88, 136);
    Edit4 = Field(Panel2, "Edit4", QString(), 145, 36, 56);
    Edit5 = Field(Panel2, "Edit5", QString(), 145, 64, 56);
    Edit9 = Field(Panel2, "Edit9", QStringLiteral("1"), 144, 93, 57);
    Button3 = MakeButton(Panel2, "Button3", QStringLiteral("Расчет"), QRect(4, 156, 197, 25));
}

void WeightPage::BuildPipe()
{
    Panel4 = StockPanel(this, "Panel4", 206, 0, 205);
    Label7 = Title(Panel4, "Label7", QStringLiteral("Труба"), 44, 2);
    Label22 = Caption(Panel4, "Label22", QStringLiteral("Нар. Диаметр"), 4, 32);
    Label23 = Caption(Panel4, "Label23", QStringLiteral("Вн. Диаметр"), 4, 60);
    Label24 = Caption(Panel4, "Label24", QStringLiteral("Длина"), 4, 88);
    Label25 = Caption(Panel4, "Label25", QStringLiteral("Кол-во"), 4, 116);
    Label26 = Caption(Panel4, "Label26", QStringLiteral("Результат"), 4, 152);
    Label36 = Unit(Panel4, "Label36", QStringLiteral("кг."), 184, 157);
    Label27 = Result(Panel4, "Label27", 88, 152);
    Edit12 = Field(Panel4, "Edit12", QString(), 141, 28, 57);
    Edit13 = Field(Panel4, "Edit13", QString(), 141, 57, 57);
    Edit14 = Field(Panel4, "Edit14", QString(), 141, 86, 57);
    Edit15 = Field(Panel4, "Edit15", QStringLiteral("1"), 141, 115, 57);
    Button5 = MakeButton(Panel4, "Button5", QStringLiteral("Расчет"), QRect(5, 176, 197, 25));
}

void WeightPage::BuildHexagonBar()
{
    Panel3 = StockPanel(this, "Panel3", 206, 206, 185);
    Label12 = Title(Panel3, "Label12", QStringLiteral("Шестигранник"), 44, 4);
    Label13 = Caption(Panel3, "Label13", QStringLiteral("Р-р под ключ"), 4, 36);
    Label14 = Caption(Panel3, "Label14", QStringLiteral("Длина"), 4, 68);
    Label21 = Caption(Panel3, "Label21", QStringLiteral("Кол-во"), 4, 96);
    Label16 = Caption(Panel3, "Label16", QStringLiteral("Результат"), 4, 136);
    Label38 = Unit(Panel3, "Label38", QStringLiteral("кг."), 188, 139);
    Label17 = Result(Panel3, "Label17", 88, 136);
    Edit6 = Field(Panel3, "Edit6", QString(), 136, 32, 65);
    Edit7 = Field(Panel3, "Edit7", QString(), 136, 61, 65);
    Edit10 = Field(Panel3, "Edit10", QStringLiteral("1"), 136, 90, 65);
    Button4 = MakeButton(Panel3, "Button4", QStringLiteral("Расчет"), QRect(4, 156, 197, 25));
}

void WeightPage::BuildDensity()
{
    Panel5 = MakePanel(this, "Panel5", QRect(444, 4, 137, 393), BevelPanel::Bevel::Raised, BevelPanel::Bevel::Lowered);

    // One radio button per material, top to bottom in the table's order; together they form
    // the panel's one group. Only the checked one is a Tab stop.
    for (std::size_t row = 0; row < MaterialDensities.size(); ++row) {
        const MaterialDensity& material = MaterialDensities[row];
        auto* option =
            new RadioButton(QString::fromUtf8(material.caption.data(), qsizetype(material.caption.size())), Panel5);
        option->setObjectName(QString::fromUtf8(material.option.data(), qsizetype(material.option.size())));
        option->setFont(CaptionFont());
        option->setGeometry(4, 20 + 16 * int(row), 125, 17);
        option->installEventFilter(this);
        materials_[row] = option;
    }
    RadioButton1 = materials_[0];
    RadioButton2 = materials_[1];
    RadioButton3 = materials_[2];
    RadioButton4 = materials_[3];
    RadioButton5 = materials_[4];
    RadioButton6 = materials_[5];
    RadioButton7 = materials_[6];
    RadioButton8 = materials_[7];
    RadioButton9 = materials_[8];
    RadioButton10 = materials_[9];
    RadioButton11 = materials_[10];
    RadioButton12 = materials_[11];
    RadioButton13 = materials_[12];
    RadioButton14 = materials_[13];
    RadioButton16 = materials_[14];

    Label18 = MakeCaption(Panel5, "Label18", QStringLiteral("Плотность"), 16, 272,
                          UiFont(SansSerifFamily, 21, FontStyle::Bold | FontStyle::Italic | FontStyle::Underline));
    SetTextColour(Label18, Maroon);

    // Steel's density in the separator in force, as checking steel would write it (a fixed
    // "7,85" could not be read under a point).
    Edit11 = MakeField(Panel5, "Edit11", QString::fromStdString(DefaultDensityText(separator_.Get())),
                       QRect(4, 296, 85, 47), UiFont(TahomaFamily, 32, FontStyle::Bold));
    Edit11->SetAutoSelect(false);
    Edit11->SetFlatFrame(true);
    QPalette palette = Edit11->palette();
    palette.setColor(QPalette::Base, Cream);
    palette.setColor(QPalette::Text, Red);
    Edit11->setPalette(palette);

    // Steel is checked at start; its handler does not run (the field already holds its text).
    RadioButton1->setChecked(true);
    for (QRadioButton* option : materials_)
        option->setFocusPolicy(option->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);

    const std::array<void (WeightPage::*)(), 15> handlers{
        &WeightPage::RadioButton1Click,  &WeightPage::RadioButton2Click,  &WeightPage::RadioButton3Click,
        &WeightPage::RadioButton4Click,  &WeightPage::RadioButton5Click,  &WeightPage::RadioButton6Click,
        &WeightPage::RadioButton7Click,  &WeightPage::RadioButton8Click,  &WeightPage::RadioButton9Click,
        &WeightPage::RadioButton10Click, &WeightPage::RadioButton11Click, &WeightPage::RadioButton12Click,
        &WeightPage::RadioButton13Click, &WeightPage::RadioButton14Click, &WeightPage::RadioButton16Click,
    };
    for (std::size_t row = 0; row < materials_.size(); ++row) {
        QRadioButton* option = materials_[row];
        const auto handler = handlers[row];
        // A handler runs only when its option turns from unchecked to checked, by the mouse
        // or by the keyboard; clicking the checked option changes nothing.
        connect(option, &QRadioButton::toggled, this, [this, option, handler](bool checked) {
            option->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
            if (checked)
                RunHandler([this, handler] { (this->*handler)(); });
        });
    }

    densityOrder_ = {RadioButton11, Edit11,        RadioButton9,  RadioButton8, RadioButton7,  RadioButton6,
                     RadioButton5,  RadioButton4,  RadioButton3,  RadioButton2, RadioButton16, RadioButton14,
                     RadioButton13, RadioButton12, RadioButton10, RadioButton1};
}

QList<QWidget*> WeightPage::TabOrder() const
{
    QList<QWidget*> order{Edit1,  Edit2,  Edit3,  Edit8,   Button1, // sheet
                          Edit4,  Edit5,  Edit9,  Button3,          // round bar
                          Edit12, Edit13, Edit14, Edit15,  Button5, // pipe
                          Edit6,  Edit7,  Edit10, Button4};         // hexagon bar
    order += densityOrder_;
    return order;
}

NumberReader WeightPage::DensityReader(QString& read) const
{
    return [this, &read] {
        read = Edit11->text();
        return TextToNumber(read.toStdString(), separator_.Get());
    };
}

void WeightPage::ShowWeight(ResultCaption* caption, const Weighing& weighing, const QString& densityText)
{
    const QString explanation = WeightExplanation(weighing, densityText, separator_.Get());
    caption->setText(ResultText(weighing.weight));
    caption->ShowExplanation(explanation);
}

void WeightPage::Button1Click()
{
    QString density;
    ShowWeight(Label6, WeighSheet(Reader(Edit1), Reader(Edit2), Reader(Edit3), DensityReader(density), Reader(Edit8)),
               density);
}

void WeightPage::Button3Click()
{
    QString density;
    ShowWeight(Label11, WeighBar(Reader(Edit5), Reader(Edit4), DensityReader(density), Reader(Edit9)), density);
}

void WeightPage::Button4Click()
{
    QString density;
    ShowWeight(Label17, WeighHexBar(Reader(Edit6), Reader(Edit7), DensityReader(density), Reader(Edit10)), density);
}

void WeightPage::Button5Click()
{
    QString density;
    ShowWeight(Label27,
               WeighPipe(Reader(Edit14), Reader(Edit12), Reader(Edit13), DensityReader(density), Reader(Edit15)),
               density);
}

void WeightPage::ChooseMaterial(QRadioButton* option)
{
    if (!option->isChecked())
        return;
    const MaterialDensity* material = FindMaterial(option->objectName().toStdString());
    if (!material)
        return;
    Edit11->setText(QString::fromStdString(DensityText(*material, separator_.Get())));
}

void WeightPage::RadioButton1Click()
{
    ChooseMaterial(RadioButton1);
}
void WeightPage::RadioButton2Click()
{
    ChooseMaterial(RadioButton2);
}
void WeightPage::RadioButton3Click()
{
    ChooseMaterial(RadioButton3);
}
void WeightPage::RadioButton4Click()
{
    ChooseMaterial(RadioButton4);
}
void WeightPage::RadioButton5Click()
{
    ChooseMaterial(RadioButton5);
}
void WeightPage::RadioButton6Click()
{
    ChooseMaterial(RadioButton6);
}
void WeightPage::RadioButton7Click()
{
    ChooseMaterial(RadioButton7);
}
void WeightPage::RadioButton8Click()
{
    ChooseMaterial(RadioButton8);
}
void WeightPage::RadioButton9Click()
{
    ChooseMaterial(RadioButton9);
}
void WeightPage::RadioButton10Click()
{
    ChooseMaterial(RadioButton10);
}
void WeightPage::RadioButton11Click()
{
    ChooseMaterial(RadioButton11);
}
void WeightPage::RadioButton12Click()
{
    ChooseMaterial(RadioButton12);
}
void WeightPage::RadioButton13Click()
{
    ChooseMaterial(RadioButton13);
}
void WeightPage::RadioButton14Click()
{
    ChooseMaterial(RadioButton14);
}
void WeightPage::RadioButton16Click()
{
    ChooseMaterial(RadioButton16);
}

void WeightPage::WalkDensityPanel(QWidget* from, bool forward)
{
    const qsizetype count = densityOrder_.size();
    const qsizetype at = densityOrder_.indexOf(from);
    if (at < 0)
        return;
    QWidget* to = densityOrder_[(at + (forward ? 1 : count - 1)) % count];
    to->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    if (auto* option = qobject_cast<QRadioButton*>(to))
        option->setChecked(true);
}

bool WeightPage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* option = qobject_cast<QRadioButton*>(watched);
        const auto* key = static_cast<QKeyEvent*>(event);
        if (option && densityOrder_.contains(option)) {
            switch (key->key()) {
            case Qt::Key_Right:
            case Qt::Key_Down:
                WalkDensityPanel(option, true);
                return true;
            case Qt::Key_Left:
            case Qt::Key_Up:
                WalkDensityPanel(option, false);
                return true;
            default:
                break;
            }
        }
    }
    return CalculatorPage::eventFilter(watched, event);
}

} // namespace gibomer
