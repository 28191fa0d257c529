#include "pages/WeightPage.h"

#include "StockWeights.h"
#include "look/Fonts.h"
#include "look/Red.h"
#include "messages/Handlers.h"
#include "messages/ResultExplanation.h"
#include "pages/WeighingControls.h"

namespace gibomer {

namespace {

// The page's type and controls are those of both weighing pages (pages/WeighingControls.h).
constexpr auto& Title = WeighingTitle;
constexpr auto& Caption = WeighingCaption;
constexpr auto& Unit = WeighingUnit;
constexpr auto& Result = WeighingResult;

LineEdit* Field(QWidget* panel, const char* name, const QString& text, int left, int top, int width)
{
    return WeighingField(panel, name, text, QRect(left, top, width, 28));
}

BevelPanel* StockPanel(QWidget* page, const char* name, int left, int top, int height)
{
    return WeighingPanel(page, name, QRect(left, top, 205, height));
}

// The options and their handlers, in the density table's order (the numbering skips 15).
struct MaterialOption {
    QRadioButton* WeightPage::*option;
    void (WeightPage::*handler)();
};
// clang-format off
constexpr std::array<MaterialOption, MaterialCount> MaterialOptions{{
    {&WeightPage::RadioButton1, &WeightPage::RadioButton1Click},
    {&WeightPage::RadioButton2, &WeightPage::RadioButton2Click},
    {&WeightPage::RadioButton3, &WeightPage::RadioButton3Click},
    {&WeightPage::RadioButton4, &WeightPage::RadioButton4Click},
    {&WeightPage::RadioButton5, &WeightPage::RadioButton5Click},
    {&WeightPage::RadioButton6, &WeightPage::RadioButton6Click},
    {&WeightPage::RadioButton7, &WeightPage::RadioButton7Click},
    {&WeightPage::RadioButton8, &WeightPage::RadioButton8Click},
    {&WeightPage::RadioButton9, &WeightPage::RadioButton9Click},
    {&WeightPage::RadioButton10, &WeightPage::RadioButton10Click},
    {&WeightPage::RadioButton11, &WeightPage::RadioButton11Click},
    {&WeightPage::RadioButton12, &WeightPage::RadioButton12Click},
    {&WeightPage::RadioButton13, &WeightPage::RadioButton13Click},
    {&WeightPage::RadioButton14, &WeightPage::RadioButton14Click},
    {&WeightPage::RadioButton16, &WeightPage::RadioButton16Click},
}};
// clang-format on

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
    // The density panel as the profile page has it too: the same code, this page's names.
    Panel5 = new DensityPanel(this, WeightDensityNames, separator_);
    for (std::size_t row = 0; row < MaterialCount; ++row)
        this->*MaterialOptions[row].option = Panel5->Options()[row];
    Label18 = Panel5->Caption();
    Edit11 = Panel5->Field();

    // Each option runs its own handler.
    std::array<void (WeightPage::*)(), MaterialCount> handlers{};
    for (std::size_t row = 0; row < MaterialCount; ++row)
        handlers[row] = MaterialOptions[row].handler;
    Panel5->SetHandlers(this, handlers);
}

QList<QWidget*> WeightPage::TabOrder() const
{
    QList<QWidget*> order{Edit1,  Edit2,  Edit3,  Edit8,   Button1, // sheet
                          Edit4,  Edit5,  Edit9,  Button3,          // round bar
                          Edit12, Edit13, Edit14, Edit15,  Button5, // pipe
                          Edit6,  Edit7,  Edit10, Button4};         // hexagon bar
    order += Panel5->TabOrder();
    return order;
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
    ShowWeight(Label6, WeighSheet(Reader(Edit1), Reader(Edit2), Reader(Edit3), Panel5->Reader(density), Reader(Edit8)),
               density);
}

void WeightPage::Button3Click()
{
    QString density;
    ShowWeight(Label11, WeighBar(Reader(Edit5), Reader(Edit4), Panel5->Reader(density), Reader(Edit9)), density);
}

void WeightPage::Button4Click()
{
    QString density;
    ShowWeight(Label17, WeighHexBar(Reader(Edit6), Reader(Edit7), Panel5->Reader(density), Reader(Edit10)), density);
}

void WeightPage::Button5Click()
{
    QString density;
    ShowWeight(Label27,
               WeighPipe(Reader(Edit14), Reader(Edit12), Reader(Edit13), Panel5->Reader(density), Reader(Edit15)),
               density);
}

} // namespace gibomer
