#pragma once
// The page "Гибка": any bent part as a chain of flanges at any angles. The thickness, the
// part's inner radius and the two settings (what the lengths mean, what the angles mean), the
// rows of flanges and bends, the drawing of the part as typed, and the results: the developed
// length, the blank across a width, its weight for a count and a density (the fifteen
// materials of the weighing pages), and where to mark each bend line. "Копировать" puts all of
// it on the clipboard as text.
#include "BendChain.h"
#include "pages/CalculatorPage.h"
#include "pages/DensityPanel.h"
#include "widgets/Controls.h"
#include "widgets/ResultCaption.h"

#include <QComboBox>

namespace gibomer {

class ChainDrawing;
class FlangeRows;
struct ChainPicture;

// The page's density panel; its options follow the density table's order.
// clang-format off
inline constexpr DensityPanelNames BendingDensityNames{"bendingDensityPanel", "bendingDensityCaption",
    "bendingDensityField", {
    "bendingMaterial1", "bendingMaterial2", "bendingMaterial3", "bendingMaterial4", "bendingMaterial5",
    "bendingMaterial6", "bendingMaterial7", "bendingMaterial8", "bendingMaterial9", "bendingMaterial10",
    "bendingMaterial11", "bendingMaterial12", "bendingMaterial13", "bendingMaterial14", "bendingMaterial15"}};
// clang-format on

class BendingPage : public CalculatorPage {
    Q_OBJECT
public:
    explicit BendingPage(const DecimalSeparator& separator, QWidget* parent = nullptr);

    // The part, the rows, their buttons, the blank, the results' buttons, then the density panel.
    QList<QWidget*> TabOrder() const override;
    // A page of its own that not every user opens: built when first shown.
    bool BuiltWhenFirstShown() const override { return true; }

    BevelPanel* partPanel{};
    LineEdit* thicknessField{};
    LineEdit* radiusField{};
    QComboBox* lengthMeaningChoice{};
    QComboBox* angleMeaningChoice{};
    FlangeRows* flangeRows{};
    PushButton* addBendButton{};
    PushButton* removeBendButton{};
    ChainDrawing* partDrawing{};
    BevelPanel* resultPanel{};
    LineEdit* widthField{};
    LineEdit* blankCountField{};
    ResultCaption* developedResult{};
    ResultCaption* blankResult{};
    ResultCaption* blankWeightResult{};
    QLabel* marksResult{};
    PushButton* calculateButton{};
    PushButton* copyButton{};
    DensityPanel* densityPanel{};

    // The text "Копировать" copies: the last calculation's explanation, or empty before one.
    const QString& Report() const { return report_; }

public slots:
    void CalculateClick();
    void CopyClick();
    void AddBendClick();
    void RemoveBendClick();
    // The drawing follows every change of the part's fields.
    void RedrawPart();

protected:
    void BuildControls() override;

private:
    void BuildPart();
    void BuildResults();
    void ChainTabOrderOfRows();
    void ShowMarks(const QString& marks);
    ChainFields Fields(const MessageDisplay& show) const;

    QString report_;
};

} // namespace gibomer
