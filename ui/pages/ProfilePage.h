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
inline constexpr DensityPanelNames ProfileDensityNames{"Panel14", "Label81", "Edit45", {
    "RadioButton24", "RadioButton25", "RadioButton26", "RadioButton27", "RadioButton28",
    "RadioButton29", "RadioButton30", "RadioButton31", "RadioButton32", "RadioButton33",
    "RadioButton34", "RadioButton35", "RadioButton36", "RadioButton37", "RadioButton38"}};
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
    {ProfileKind::SquareBar, "RadioButton17", "&Квадрат", "Квадрат", "ГОСТ 2591-2006", "Image10"},
    {ProfileKind::SquareTube, "RadioButton18", "Труба к&вадратная", "Труба квадратная", "ГОСТ 8639-82", "Image11"},
    {ProfileKind::RectangularTube, "RadioButton19", "Труба &прямоугольная", "Труба прямоугольная", "ГОСТ 8645-68", "Image12"},
    {ProfileKind::EqualAngle, "RadioButton20", "&Уголок равнополочный", "Уголок равнополочный", "ГОСТ 8509-93", "Image13"},
    {ProfileKind::UnequalAngle, "RadioButton21", "Уголок &неравнополочный", "Уголок неравнополочный", "ГОСТ 8510-86", "Image14"},
    {ProfileKind::Channel, "RadioButton22", "&Швеллер", "Швеллер", "ГОСТ 8240-97", "Image15"},
    {ProfileKind::IBeam, "RadioButton23", "&Двутавр", "Двутавр", "ГОСТ 8239-89, ГОСТ Р 57837-2017", "Image16"},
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
    BevelPanel* Panel10{};
    QLabel* Label64{};
    std::array<QRadioButton*, 7> Kinds{}; // RadioButton17 … RadioButton23
    QLabel* Label65{};
    // The section drawing of each kind; the checked kind's is shown.
    BevelPanel* Panel11{};
    std::array<DrawingBox*, 7> Images{}; // Image10 … Image16
    // The size and the weighing.
    BevelPanel* Panel12{};
    QLabel* Label66{};
    SizeList* ComboBox1{};
    QLabel *Label67{}, *Label68{}, *Label69{}; // "a", "b", "s"
    LineEdit *Edit39{}, *Edit40{}, *Edit41{};  // sides typed in
    QLabel* Label70{};                         // a standard size's dimensions
    QLabel *Label71{}, *Label72{}, *Label73{};
    LineEdit *Edit42{}, *Edit43{}; // length, count
    ResultCaption* Label74{};
    PushButton* Button17{};
    // The length that a weight makes.
    BevelPanel* Panel13{};
    QLabel *Label76{}, *Label77{}, *Label78{};
    LineEdit* Edit44{};
    ResultCaption* Label79{};
    PushButton* Button18{};
    // Density and materials.
    DensityPanel* Panel14{};

    // The checked kind's row of ProfileKindChoices, and the standard size chosen (nullptr
    // while the sides are typed in).
    std::size_t KindRow() const { return kindRow_; }
    const ProfileSize* ChosenSize() const;

public slots:
    void Button17Click(); // the weight
    void Button18Click(); // the length by weight
    void KindClick(std::size_t row);
    void ComboBox1Change();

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
