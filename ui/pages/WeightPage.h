#pragma once
// The weight page "Расчет веса": the weights of sheet, round bar, hexagon bar and pipe, one
// panel each, and the density panel with the density field all four read and the fifteen
// materials that fill it.
#include "MaterialDensities.h"
#include "pages/CalculatorPage.h"
#include "pages/DensityPanel.h"
#include "widgets/Controls.h"
#include "widgets/ResultCaption.h"

#include <QRadioButton>

#include <array>

namespace gibomer {

struct Weighing;

// The weight page's density panel: its options are named as the density table names them.
inline constexpr DensityPanelNames WeightDensityNames = [] {
    DensityPanelNames names{"Panel5", "Label18", "Edit11", {}};
    for (std::size_t row = 0; row < MaterialCount; ++row)
        names.options[row] = MaterialDensities[row].option.data();
    return names;
}();

class WeightPage : public CalculatorPage {
    Q_OBJECT
public:
    explicit WeightPage(const DecimalSeparator& separator, QWidget* parent = nullptr);

    QList<QWidget*> TabOrder() const override;

    // Sheet.
    BevelPanel* Panel1{};
    QLabel *Label1{}, *Label2{}, *Label3{}, *Label4{}, *Label19{}, *Label5{}, *Label35{};
    ResultCaption* Label6{};
    LineEdit *Edit1{}, *Edit2{}, *Edit3{}, *Edit8{};
    PushButton* Button1{};
    // Round bar.
    BevelPanel* Panel2{};
    QLabel *Label8{}, *Label9{}, *Label10{}, *Label20{}, *Label15{}, *Label37{};
    ResultCaption* Label11{};
    LineEdit *Edit4{}, *Edit5{}, *Edit9{};
    PushButton* Button3{};
    // Hexagon bar.
    BevelPanel* Panel3{};
    QLabel *Label12{}, *Label13{}, *Label14{}, *Label21{}, *Label16{}, *Label38{};
    ResultCaption* Label17{};
    LineEdit *Edit6{}, *Edit7{}, *Edit10{};
    PushButton* Button4{};
    // Pipe.
    BevelPanel* Panel4{};
    QLabel *Label7{}, *Label22{}, *Label23{}, *Label24{}, *Label25{}, *Label26{}, *Label36{};
    ResultCaption* Label27{};
    LineEdit *Edit12{}, *Edit13{}, *Edit14{}, *Edit15{};
    PushButton* Button5{};
    // Density and materials (the numbering skips 15).
    DensityPanel* Panel5{};
    QRadioButton *RadioButton1{}, *RadioButton2{}, *RadioButton3{}, *RadioButton4{}, *RadioButton5{}, *RadioButton6{},
        *RadioButton7{}, *RadioButton8{}, *RadioButton9{}, *RadioButton10{}, *RadioButton11{}, *RadioButton12{},
        *RadioButton13{}, *RadioButton14{}, *RadioButton16{};
    QLabel* Label18{};
    LineEdit* Edit11{};

public slots:
    void Button1Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    // The materials' handlers, one per option and named after it: each is the density
    // panel's material rule for its own option.
    void RadioButton1Click() { Panel5->ChooseMaterial(RadioButton1); }
    void RadioButton2Click() { Panel5->ChooseMaterial(RadioButton2); }
    void RadioButton3Click() { Panel5->ChooseMaterial(RadioButton3); }
    void RadioButton4Click() { Panel5->ChooseMaterial(RadioButton4); }
    void RadioButton5Click() { Panel5->ChooseMaterial(RadioButton5); }
    void RadioButton6Click() { Panel5->ChooseMaterial(RadioButton6); }
    void RadioButton7Click() { Panel5->ChooseMaterial(RadioButton7); }
    void RadioButton8Click() { Panel5->ChooseMaterial(RadioButton8); }
    void RadioButton9Click() { Panel5->ChooseMaterial(RadioButton9); }
    void RadioButton10Click() { Panel5->ChooseMaterial(RadioButton10); }
    void RadioButton11Click() { Panel5->ChooseMaterial(RadioButton11); }
    void RadioButton12Click() { Panel5->ChooseMaterial(RadioButton12); }
    void RadioButton13Click() { Panel5->ChooseMaterial(RadioButton13); }
    void RadioButton14Click() { Panel5->ChooseMaterial(RadioButton14); }
    void RadioButton16Click() { Panel5->ChooseMaterial(RadioButton16); }

protected:
    void BuildControls() override;

private:
    // Writes the weight into its caption, explained by how it was reached.
    void ShowWeight(ResultCaption* caption, const Weighing& weighing, const QString& densityText);

    void BuildSheet();
    void BuildRoundBar();
    void BuildHexagonBar();
    void BuildPipe();
    void BuildDensity();
};

} // namespace gibomer
