#pragma once
// The profile page "Сортамент": the weight of standard rolled profiles (square bar, square and
// rectangular tube, equal and unequal angle, channel, I-beam), picked by kind and by the
// standard's designation or, for the bar and the tubes, by sides typed in; a length in mm, a
// count and a density panel of its own. Beside it, the length that a given weight makes.
#include "ProfileTables.h"
#include "pages/CalculatorPage.h"
#include "pages/DensityPanel.h"
#include "widgets/Controls.h"
#include "widgets/ResultCaption.h"
#include "widgets/SizeList.h"

#include <array>
#include <vector>

namespace gibomer {

class DrawingBox;

// The profile page's density panel; its options follow the density table's order.
// clang-format off
inline constexpr DensityPanelNames ProfileDensityNames{"densityPanel", "densityCaption", "densityField", {
    "materialSteel", "materialAMg6", "materialAMts", "materialD16", "materialBrKMts",
    "materialCopper", "materialL63", "materialLS59", "materialTitanium", "materialCaprolon",
    "materialPTFE", "materialSTEF", "materialKAST", "materialSTET", "materialRubber"}};
// clang-format on

// A kind of profile as the page offers it.
struct ProfileKindChoice {
    ProfileKind kind;
    const char* option;   // object name of its radio button
    const char* caption;  // UTF-8, with its mnemonic
    const char* name;     // UTF-8, as a screen reader and an explanation say it
    const char* standard; // UTF-8, the standards its sizes come from
    const char* image;    // object name of its section drawing's box
};

// clang-format off
inline constexpr std::array<ProfileKindChoice, 7> ProfileKindChoices{{
    {ProfileKind::SquareBar, "kindSquareBar", "&Квадрат", "Квадрат", "ГОСТ 2591-2006", "drawingSquareBar"},
    {ProfileKind::SquareTube, "kindSquareTube", "Труба к&вадратная", "Труба квадратная", "ГОСТ 8639-82", "drawingSquareTube"},
    {ProfileKind::RectangularTube, "kindRectangularTube", "Труба &прямоугольная", "Труба прямоугольная", "ГОСТ 8645-68", "drawingRectangularTube"},
    {ProfileKind::EqualAngle, "kindEqualAngle", "&Уголок равнополочный", "Уголок равнополочный", "ГОСТ 8509-93", "drawingEqualAngle"},
    {ProfileKind::UnequalAngle, "kindUnequalAngle", "Уголок &неравнополочный", "Уголок неравнополочный", "ГОСТ 8510-86", "drawingUnequalAngle"},
    {ProfileKind::Channel, "kindChannel", "&Швеллер", "Швеллер", "ГОСТ 8240-97", "drawingChannel"},
    {ProfileKind::IBeam, "kindIBeam", "&Двутавр", "Двутавр", "ГОСТ 8239-89, ГОСТ Р 57837-2017", "drawingIBeam"},
}};
// clang-format on

// The size list's first entry for the kinds whose sides may be typed in.
inline constexpr const char* TypedSizeItem = "свой размер";

class ProfilePage : public CalculatorPage {
    Q_OBJECT
public:
    explicit ProfilePage(const DecimalSeparator& separator, QWidget* parent = nullptr);

    // The checked kind, the size, the weighing, the length by weight, then the density panel.
    QList<QWidget*> TabOrder() const override;

    // The rolled profiles are a page of their own that not every user opens, with its own
    // density panel and size lists: built when first shown.
    bool BuiltWhenFirstShown() const override { return true; }

    // The kind, the standards of the checked kind.
    BevelPanel* kindPanel{};
    QLabel* kindTitle{};
    std::array<QRadioButton*, 7> kindOptions{}; // kindSquareBar … kindIBeam
    QLabel* standardCaption{};
    // The section drawing of each kind; the checked kind's is shown.
    BevelPanel* drawingPanel{};
    std::array<DrawingBox*, 7> drawings{}; // drawingSquareBar … drawingIBeam
    // The size and the weighing.
    BevelPanel* weighingPanel{};
    QLabel* sizeCaption{};
    SizeList* sizeList{};
    QLabel *sideACaption{}, *sideBCaption{}, *wallCaption{}; // "a", "b", "s"
    LineEdit *sideAField{}, *sideBField{}, *wallField{};     // sides typed in
    QLabel* dimensionsCaption{};                             // a standard size's dimensions
    QLabel *lengthCaption{}, *countCaption{}, *weightCaption{};
    LineEdit *lengthField{}, *countField{};
    ResultCaption* weightResult{};
    PushButton* weighButton{};
    // The length that a weight makes.
    BevelPanel* lengthByWeightPanel{};
    QLabel *lengthByWeightTitle{}, *weightFieldCaption{}, *metresCaption{};
    LineEdit* weightField{};
    ResultCaption* metresResult{};
    PushButton* lengthButton{};
    // Density and materials.
    DensityPanel* densityPanel{};

    // The checked kind's row of ProfileKindChoices, and the standard size chosen (nullptr
    // while the sides are typed in).
    std::size_t KindRow() const { return kindRow_; }
    const ProfileSize* ChosenSize() const;

public slots:
    void Weigh();          // the weight of the pieces
    void LengthByWeight(); // the metres a weight makes
    void ChooseKind(std::size_t row);
    void ChooseSize();

protected:
    void BuildControls() override;

private:
    void BuildKinds();
    void BuildSection();
    void BuildWeighing();
    void BuildLength();
    // Takes a result away, and its explanation, where its inputs have changed.
    static void ClearResult(ResultCaption* result);
    void ClearResults();
    // The section's area as the calculation reads it: the standard size's, or the typed
    // sides' as the fields give them.
    NumberReader AreaReader() const;
    // What the size is, for the explanations.
    QString SizeText() const;

    std::size_t kindRow_ = 0;
    std::vector<ProfileSize> sizes_; // the checked kind's standard sizes
};

} // namespace gibomer
