#pragma once
// The profile page "Сортамент": the weight of standard rolled stock, picked by kind and by
// the standard's designation or, where the kind allows it, by sides typed in; a length in mm,
// a count, a price per tonne and a density panel of its own. Beside it, what the pieces cost,
// the length that a given weight makes and the metres and pieces that make a tonne. Weights
// and lengths are written to the gram and the millimetre, money to the kopeck, each rounded
// once from the exact value; the explanation and "Копировать" give the whole value.
#include "ProfileKinds.h"
#include "ProfileTables.h"
#include "pages/CalculatorPage.h"
#include "pages/DensityPanel.h"
#include "widgets/Controls.h"
#include "widgets/ResultCaption.h"
#include "widgets/DropDownList.h"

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

// The object name of a kind's drawing's box: "drawing" with the kind's part of its names,
// "drawingEqualAngle".
QString KindDrawingName(const KindDescription& kind);
// The standards a kind's sizes come from, as the page shows them.
QString StandardsOf(const KindDescription& kind);

// The size list's first entry for the kinds whose sides may be typed in.
inline constexpr const char* TypedSizeItem = "свой размер";

// The page. The kind is chosen in a drop-down list grouped by family ("Трубы профильные",
// "Фасонный прокат"...), each kind with its standards; the size in a second list grouped by
// standard, table and series, each size by its designation as the standard writes it. Both
// lists work as every drop-down list does: Tab reaches them, the arrow keys step through them
// (over the groups' headings), typing a designation in the list jumps to it, Alt with the
// caption's letter ("&Вид", "Ра&змер") takes the focus there, and Esc closes an open one. Two
// lists take one row each however many kinds and sizes there are, and their open lists are
// placed by the toolkit on the screen at every scale.
class ProfilePage : public CalculatorPage {
    Q_OBJECT
public:
    explicit ProfilePage(const DecimalSeparator& separator, QWidget* parent = nullptr);

    // The kind, the size, the sides, the weighing, the length by weight, then the density panel.
    QList<QWidget*> TabOrder() const override;

    // The rolled profiles are a page of their own that not every user opens, with its own
    // density panel and size lists: built when first shown.
    bool BuiltWhenFirstShown() const override { return true; }

    // The kind, its standards, the size and its dimensions or typed sides.
    BevelPanel* kindPanel{};
    QLabel* kindTitle{};
    QLabel* kindCaption{};
    DropDownList* kindList{}; // item data: the kind's row of KindDescriptions(), -1 a heading
    QLabel* standardCaption{};
    QLabel* sizeCaption{};
    DropDownList* sizeList{}; // item data: the size's index, -1 a heading, -2 the typed size
    // The sides typed in, as many as the kind is typed by, captioned with their letters.
    QLabel *sideACaption{}, *sideBCaption{}, *wallCaption{};
    LineEdit *sideAField{}, *sideBField{}, *wallField{};
    QLabel* dimensionsCaption{}; // a standard size's dimensions
    // The section drawing of each kind; the chosen kind's is shown.
    BevelPanel* drawingPanel{};
    std::vector<DrawingBox*> drawings; // in the order of KindDescriptions()
    // The weighing, its cost at a price per tonne.
    BevelPanel* weighingPanel{};
    QLabel *lengthCaption{}, *countCaption{}, *priceCaption{}, *weightCaption{}, *costCaption{};
    LineEdit *lengthField{}, *countField{}, *priceField{};
    ResultCaption *weightResult{}, *costResult{};
    PushButton* weighButton{};
    // The length that a weight makes, and what a tonne makes.
    BevelPanel* lengthByWeightPanel{};
    QLabel *lengthByWeightTitle{}, *weightFieldCaption{}, *metresCaption{};
    LineEdit* weightField{};
    ResultCaption* metresResult{};
    PushButton* lengthButton{};
    QLabel *metresPerTonneCaption{}, *piecesPerTonneCaption{};
    ResultCaption *metresPerTonneResult{}, *piecesPerTonneResult{};
    // Density and materials.
    DensityPanel* densityPanel{};

    // The chosen kind's row of KindDescriptions(), and the standard size chosen (nullptr
    // while the sides are typed in).
    std::size_t KindRow() const { return kindRow_; }
    const ProfileSize* ChosenSize() const;
    // Chooses a kind by its row, or the row of a kind, as the list does.
    void SelectKind(std::size_t row);
    void SelectKind(ProfileKind kind);
    ProfileKind ChosenKind() const { return Kind().kind; }

public slots:
    void Weigh();          // the weight of the pieces, their cost, what makes a tonne
    void LengthByWeight(); // the metres a weight makes
    void ChooseKind();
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
    void ClearWeighing();
    void ClearResults();
    // The section's area as the calculation reads it: the standard size's, or the typed
    // sides' as the fields give them.
    NumberReader AreaReader() const;
    // A standard size's dimensions, by the letters of its standard, in the separator in force.
    QString Dimensions(const ProfileSize& size) const;
    // The sides typed now: all of a typed size's, or those a standard size takes beside it.
    const std::vector<TypedDimension>& TypedSides() const;
    // Their fields, in reading order.
    std::vector<LineEdit*> TypedFields() const;
    // What the size is, for the explanations.
    QString SizeText() const;
    const KindDescription& Kind() const { return KindDescriptions()[kindRow_]; }
    // The typed sides' captions and fields, in the places of the first, second and third.
    std::array<std::pair<QLabel*, LineEdit*>, 3> SideControls() const;
    // A result written to the given decimals, copied and explained in full.
    void ShowRounded(ResultCaption* result, long double value, int decimals, const QString& explanation) const;

    std::size_t kindRow_ = 0;
    std::vector<ProfileSize> sizes_; // the chosen kind's standard sizes
};

} // namespace gibomer
