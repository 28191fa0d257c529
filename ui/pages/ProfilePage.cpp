#include "pages/ProfilePage.h"

#include "ProfileSections.h"
#include "look/Fonts.h"
#include "look/Red.h"
#include "messages/Handlers.h"
#include "messages/ResultExplanation.h"
#include "pages/WeighingControls.h"
#include "widgets/DrawingBox.h"

#include "Drawings.h"

namespace gibomer {

namespace {

// The page's type and controls, as the weight page's (pages/WeighingControls.h).
constexpr auto& CaptionFont = WeighingCaptionFont;
constexpr auto& Title = WeighingTitle;
constexpr auto& Caption = WeighingCaption;
constexpr auto& Unit = WeighingUnit;
constexpr auto& Field = WeighingField;
constexpr auto& Result = WeighingResult;
constexpr auto& Panel = WeighingPanel;

QString FromUtf8(const std::string& text)
{
    return QString::fromStdString(text);
}

// A dimension as the table gives it, with the decimal comma of the shop's tables.
QString Dimension(const char* letter, long double value)
{
    QString number = QString::number(double(value), 'g', 6);
    number.replace(u'.', u',');
    return QString::fromLatin1(letter) + QStringLiteral("\u00a0=\u00a0") + number; // kept on one line
}

// A standard size's dimensions as its standard names them.
QString Dimensions(const ProfileSize& size)
{
    QStringList parts;
    switch (size.kind) {
    case ProfileKind::SquareBar:
        parts << Dimension("a", size.a);
        break;
    case ProfileKind::SquareTube:
        parts << Dimension("a", size.a) << Dimension("s", size.s);
        break;
    case ProfileKind::RectangularTube:
        parts << Dimension("a", size.a) << Dimension("b", size.b) << Dimension("s", size.s);
        break;
    case ProfileKind::EqualAngle:
        parts << Dimension("b", size.b) << Dimension("t", size.t) << Dimension("R", size.R) << Dimension("r", size.r);
        break;
    case ProfileKind::UnequalAngle:
        parts << Dimension("B", size.a) << Dimension("b", size.b) << Dimension("t", size.t) << Dimension("R", size.R)
              << Dimension("r", size.r);
        break;
    case ProfileKind::Channel:
    case ProfileKind::IBeam:
        parts << Dimension("h", size.h) << Dimension("b", size.b) << Dimension("s", size.s) << Dimension("t", size.t)
              << Dimension("R", size.R);
        if (size.r != 0)
            parts << Dimension("r", size.r);
        break;
    }
    return parts.join(QStringLiteral(", ")) + QStringLiteral(" мм");
}

// A result on a line of its own from the panel's left edge to its right, at the result's size
// where it fits and smaller where it does not: "-1,23456789012345E-4931", the widest text a
// result can have, fits the line at 11 px.
ResultCaption* WholeLineResult(QWidget* panel, const char* name, int top)
{
    const QPoint left(panel->contentsRect().left() + 2, top);
    return new ResultCaption(panel, name, QString(), ResultPlaces{left, 9, left, 9}, WeighingResultFont(), Red);
}

} // namespace

ProfilePage::ProfilePage(const DecimalSeparator& separator, QWidget* parent)
    : CalculatorPage("TabSheet13", separator, parent)
{
    // The window's font, here already so that the captions size themselves with it.
    setFont(WindowFont());
}

void ProfilePage::BuildControls()
{
    BuildKinds();
    BuildSection();
    BuildWeighing();
    BuildLength();
    Panel14 = new DensityPanel(this, ProfileDensityNames, separator_);

    OnClick(Button17, this, &ProfilePage::Button17Click);
    OnClick(Button18, this, &ProfilePage::Button18Click);
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { RunHandler([this] { ComboBox1Change(); }); });
    for (std::size_t row = 0; row < Kinds.size(); ++row) {
        QRadioButton* option = Kinds[row];
        // As the materials: a kind's handler runs when it turns checked, by the mouse or by
        // the arrow keys; only the checked kind is a Tab stop.
        connect(option, &QRadioButton::toggled, this, [this, option, row](bool checked) {
            option->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
            if (checked)
                RunHandler([this, row] { KindClick(row); });
        });
    }
    // A result stands only beside the inputs it was worked out from: any change of the kind,
    // the size, a side, the length, the count, the density or the weight clears it.
    for (LineEdit* side : {Edit39, Edit40, Edit41})
        connect(side, &QLineEdit::textChanged, this, &ProfilePage::ClearResults);
    connect(Panel14->Field(), &QLineEdit::textChanged, this, &ProfilePage::ClearResults);
    for (LineEdit* field : {Edit42, Edit43})
        connect(field, &QLineEdit::textChanged, this, [this] { ClearResult(Label74); });
    connect(Edit44, &QLineEdit::textChanged, this, [this] { ClearResult(Label79); });
    Kinds[0]->setChecked(true);
}

void ProfilePage::ClearResult(ResultCaption* result)
{
    if (result->text().isEmpty())
        return;
    result->setText(QString());
    result->ShowExplanation(QString());
}

void ProfilePage::ClearResults()
{
    ClearResult(Label74);
    ClearResult(Label79);
}

void ProfilePage::BuildKinds()
{
    Panel10 = Panel(this, "Panel10", QRect(0, 0, 228, 205));
    Label64 = Title(Panel10, "Label64", QStringLiteral("Профиль"), 82, 2);
    for (std::size_t row = 0; row < ProfileKindChoices.size(); ++row) {
        const ProfileKindChoice& choice = ProfileKindChoices[row];
        auto* option = new RadioButton(QString::fromUtf8(choice.caption), Panel10);
        option->setObjectName(QString::fromLatin1(choice.option));
        option->setFont(CaptionFont());
        option->setGeometry(6, 28 + 22 * int(row), 218, 20);
        option->setFocusPolicy(Qt::ClickFocus);
        Kinds[row] = option;
    }
    Label65 = Unit(Panel10, "Label65", QString(), 8, 184);
}

void ProfilePage::BuildSection()
{
    Panel11 = Panel(this, "Panel11", QRect(229, 0, 182, 205));
    for (std::size_t row = 0; row < ProfileKindChoices.size(); ++row) {
        // Each drawing is drawn the first time its kind is shown.
        Images[row] = new DrawingBox(Panel11, ProfileKindChoices[row].image, sectionAsset(int(row) + 1),
                                     QRect(4, 4, 174, 197), DrawingBox::Placement::FitCentred);
        Images[row]->hide();
    }
}

void ProfilePage::BuildWeighing()
{
    Panel12 = Panel(this, "Panel12", QRect(0, 206, 205, 205));
    Label66 = Caption(Panel12, "Label66", QStringLiteral("Ра&змер"), 6, 8);
    ComboBox1 = new SizeList(Panel12, "ComboBox1");
    ComboBox1->setFont(CaptionFont());
    ComboBox1->setGeometry(76, 4, 125, 28);
    ComboBox1->setMaxVisibleItems(20);
    Label66->setBuddy(ComboBox1);

    Label67 = Caption(Panel12, "Label67", QStringLiteral("a"), 8, 40);
    Edit39 = Field(Panel12, "Edit39", QString(), QRect(20, 36, 44, 28));
    Label68 = Caption(Panel12, "Label68", QStringLiteral("b"), 70, 40);
    Edit40 = Field(Panel12, "Edit40", QString(), QRect(84, 36, 44, 28));
    Label69 = Caption(Panel12, "Label69", QStringLiteral("s"), 134, 40);
    Edit41 = Field(Panel12, "Edit41", QString(), QRect(148, 36, 53, 28));
    // A standard size's dimensions stand where the typed sides would.
    Label70 = new QLabel(Panel12);
    Label70->setObjectName(QStringLiteral("Label70"));
    Label70->setWordWrap(true);
    Label70->setGeometry(6, 34, 195, 30);

    Label71 = Caption(Panel12, "Label71", QStringLiteral("Длина, мм"), 6, 72);
    Edit42 = Field(Panel12, "Edit42", QString(), QRect(141, 66, 60, 28));
    Label72 = Caption(Panel12, "Label72", QStringLiteral("Кол-во"), 6, 101);
    Edit43 = Field(Panel12, "Edit43", QStringLiteral("1"), QRect(141, 95, 60, 28));
    // The result has a line of its own below its caption, the whole width of the panel, so
    // that the longest result the page can write stands beside neither the caption nor the
    // unit, which the caption carries.
    Label73 = Caption(Panel12, "Label73", QStringLiteral("Результат, кг"), 6, 126);
    Label74 = WholeLineResult(Panel12, "Label74", 148);
    Button17 = MakeButton(Panel12, "Button17", QStringLiteral("&Расчет"), QRect(4, 174, 197, 25));
}

void ProfilePage::BuildLength()
{
    Panel13 = Panel(this, "Panel13", QRect(206, 206, 205, 205));
    Label76 = Title(Panel13, "Label76", QStringLiteral("Длина по весу"), 48, 4);
    Label77 = Caption(Panel13, "Label77", QStringLiteral("Вес, кг"), 4, 72);
    Edit44 = Field(Panel13, "Edit44", QString(), QRect(141, 66, 60, 28));
    Label78 = Caption(Panel13, "Label78", QStringLiteral("Результат, м"), 4, 126);
    Label79 = WholeLineResult(Panel13, "Label79", 148);
    Button18 = MakeButton(Panel13, "Button18", QStringLiteral("Д&лина"), QRect(4, 174, 197, 25));
}

QList<QWidget*> ProfilePage::TabOrder() const
{
    QList<QWidget*> order(Kinds.begin(), Kinds.end());
    order += {ComboBox1, Edit39, Edit40, Edit41, Edit42, Edit43, Button17, Edit44, Button18};
    order += Panel14->TabOrder();
    return order;
}

const ProfileSize* ProfilePage::ChosenSize() const
{
    int index = ComboBox1->currentIndex();
    if (TakesTypedSize(ProfileKindChoices[kindRow_].kind))
        --index; // the first entry is the typed size
    if (index < 0 || std::size_t(index) >= sizes_.size())
        return nullptr;
    return &sizes_[std::size_t(index)];
}

void ProfilePage::KindClick(std::size_t row)
{
    kindRow_ = row;
    const ProfileKindChoice& choice = ProfileKindChoices[row];
    sizes_ = ProfileSizes(choice.kind);
    ComboBox1->clear();
    if (TakesTypedSize(choice.kind))
        ComboBox1->addItem(QString::fromUtf8(TypedSizeItem));
    for (const ProfileSize& size : sizes_)
        ComboBox1->addItem(FromUtf8(size.designation));
    ComboBox1->setCurrentIndex(0);
    for (std::size_t image = 0; image < Images.size(); ++image)
        Images[image]->setVisible(image == row);
    Label65->setText(QString::fromUtf8(choice.standard));
    Label65->adjustSize();
    ComboBox1Change();
}

void ProfilePage::ComboBox1Change()
{
    const ProfileKind kind = ProfileKindChoices[kindRow_].kind;
    const ProfileSize* size = ChosenSize();
    const bool typed = size == nullptr;
    // The sides a square bar, a square tube and a rectangular tube are typed with.
    Label67->setVisible(typed);
    Edit39->setVisible(typed);
    Label68->setVisible(typed && kind == ProfileKind::RectangularTube);
    Edit40->setVisible(typed && kind == ProfileKind::RectangularTube);
    Label69->setVisible(typed && kind != ProfileKind::SquareBar);
    Edit41->setVisible(typed && kind != ProfileKind::SquareBar);
    Label70->setVisible(!typed);
    Label70->setText(typed ? QString() : Dimensions(*size));
    ClearResults();
}

NumberReader ProfilePage::AreaReader() const
{
    if (const ProfileSize* size = ChosenSize())
        return TableArea(*size);
    switch (ProfileKindChoices[kindRow_].kind) {
    case ProfileKind::SquareBar:
        return TypedSquareBarArea(Reader(Edit39));
    case ProfileKind::SquareTube:
        return TypedSquareTubeArea(Reader(Edit39), Reader(Edit41));
    default:
        return TypedRectangularTubeArea(Reader(Edit39), Reader(Edit40), Reader(Edit41));
    }
}

QString ProfilePage::SizeText() const
{
    const ProfileKindChoice& choice = ProfileKindChoices[kindRow_];
    const QString kind = QString::fromUtf8(choice.name);
    if (const ProfileSize* size = ChosenSize())
        return kind + QStringLiteral(" ") + FromUtf8(size->designation) + QStringLiteral(", ") + FromUtf8(size->source);
    QString text = kind + QStringLiteral(", свой размер: ") + Label67->text() + QStringLiteral(" = ") + Edit39->text();
    if (choice.kind == ProfileKind::RectangularTube)
        text += QStringLiteral(", b = ") + Edit40->text();
    if (choice.kind != ProfileKind::SquareBar)
        text += QStringLiteral(", s = ") + Edit41->text() + QStringLiteral("; углы R = 1,5 s, r = 0,5 s");
    return text;
}

void ProfilePage::Button17Click()
{
    QString density;
    const ProfileWeighing weighing =
        WeighProfile(AreaReader(), Reader(Edit42), Panel14->Reader(density), Reader(Edit43));
    const ProfileSize* size = ChosenSize();
    const QString tabulated = size ? FromUtf8(size->mass) : QString();
    Label74->setText(ResultText(weighing.weight));
    Label74->ShowExplanation(ProfileWeightExplanation(weighing, SizeText(), tabulated, density, separator_.Get()));
}

void ProfilePage::Button18Click()
{
    QString density;
    const ProfileLength length = LengthOfWeight(AreaReader(), Panel14->Reader(density), Reader(Edit44));
    Label79->setText(ResultText(length.metres));
    Label79->ShowExplanation(ProfileLengthExplanation(length, SizeText(), density, separator_.Get()));
}

} // namespace gibomer
