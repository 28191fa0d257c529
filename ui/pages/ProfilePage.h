#pragma once
// The profile page "Сортамент": the weight of standard rolled profiles (square bar, square and
// rectangular tube, equal and unequal angle, channel, I-beam), picked by kind and by the
// standard's designation or, for the bar and the tubes, by sides typed in; a length in mm, a
// count and a density panel of its own. Beside it, the length that a given weight makes.
#include "ProfileKinds.h"
#include "ProfileTables.h"
#include "pages/CalculatorPage.h"
#include "pages/DensityPanel.h"
#include "widgets/Controls.h"
#include "widgets/ResultCaption.h"
#include "widgets/SizeList.h"

#include <array>
#include <utility>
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

// The object names of a kind's option and of its drawing's box: "kind" and "drawing" with
// the kind's part of them, "kindEqualAngle", "drawingEqualAngle".
QString KindOptionName(const KindDescription& kind);
QString KindDrawingName(const KindDescription& kind);
// The standards a kind's sizes come from, as the page shows them.
QString StandardsOf(const KindDescription& kind);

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
    std::vector<QRadioButton*> kindOptions; // in the order of KindDescriptions()
    QLabel* standardCaption{};
    // The section drawing of each kind; the checked kind's is shown.
    BevelPanel* drawingPanel{};
    std::vector<DrawingBox*> drawings; // the same order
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

    // The checked kind's row of KindDescriptions(), and the standard size chosen (nullptr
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
    // A standard size's dimensions, by the letters of its standard, in the separator in force.
    QString Dimensions(const ProfileSize& size) const;
    // The fields of the sides the checked kind is typed by, in reading order.
    std::vector<LineEdit*> TypedFields() const;
    // What the size is, for the explanations.
    QString SizeText() const;
    const KindDescription& Kind() const { return KindDescriptions()[kindRow_]; }
    // The typed sides' captions and fields, in the places of the first, second and third.
    std::array<std::pair<QLabel*, LineEdit*>, 3> SideControls() const;

    std::size_t kindRow_ = 0;
    std::vector<ProfileSize> sizes_; // the checked kind's standard sizes
};

} // namespace gibomer
