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
    densityPanel = new DensityPanel(this, ProfileDensityNames, separator_);

    OnClick(weighButton, this, &ProfilePage::Weigh);
    OnClick(lengthButton, this, &ProfilePage::LengthByWeight);
    connect(sizeList, &QComboBox::currentIndexChanged, this, [this] { RunHandler([this] { ChooseSize(); }); });
    for (std::size_t row = 0; row < kindOptions.size(); ++row) {
        QRadioButton* option = kindOptions[row];
        // As the materials: a kind's handler runs when it turns checked, by the mouse or by
        // the arrow keys; only the checked kind is a Tab stop.
        connect(option, &QRadioButton::toggled, this, [this, option, row](bool checked) {
            option->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
            if (checked)
                RunHandler([this, row] { ChooseKind(row); });
        });
    }
    // A result stands only beside the inputs it was worked out from: any change of the kind,
    // the size, a side, the length, the count, the density or the weight clears it.
    for (LineEdit* side : {sideAField, sideBField, wallField})
        connect(side, &QLineEdit::textChanged, this, &ProfilePage::ClearResults);
    connect(densityPanel->Field(), &QLineEdit::textChanged, this, &ProfilePage::ClearResults);
    for (LineEdit* field : {lengthField, countField})
        connect(field, &QLineEdit::textChanged, this, [this] { ClearResult(weightResult); });
    connect(weightField, &QLineEdit::textChanged, this, [this] { ClearResult(metresResult); });
    kindOptions[0]->setChecked(true);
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
    ClearResult(weightResult);
    ClearResult(metresResult);
}

QString KindOptionName(const KindDescription& kind)
{
    return QStringLiteral("kind") + QString::fromUtf8(kind.objects.data(), qsizetype(kind.objects.size()));
}

QString KindDrawingName(const KindDescription& kind)
{
    return QStringLiteral("drawing") + QString::fromUtf8(kind.objects.data(), qsizetype(kind.objects.size()));
}

QString StandardsOf(const KindDescription& kind)
{
    QStringList standards;
    for (const std::string_view standard : kind.standards)
        standards << QString::fromUtf8(standard.data(), qsizetype(standard.size()));
    return standards.join(QStringLiteral(", "));
}

void ProfilePage::BuildKinds()
{
    kindPanel = Panel(this, "kindPanel", QRect(0, 0, 228, 205));
    kindTitle = Title(kindPanel, "kindTitle", QStringLiteral("Профиль"), 82, 2);
    int top = 28;
    for (const KindDescription& kind : KindDescriptions()) {
        auto* option = new RadioButton(QString::fromUtf8(kind.option.data(), qsizetype(kind.option.size())), kindPanel);
        option->setObjectName(KindOptionName(kind));
        option->setFont(CaptionFont());
        option->setGeometry(6, top, 218, 20);
        option->setFocusPolicy(Qt::ClickFocus);
        kindOptions.push_back(option);
        top += 22;
    }
    standardCaption = Unit(kindPanel, "standardCaption", QString(), 8, 184);
}

void ProfilePage::BuildSection()
{
    drawingPanel = Panel(this, "drawingPanel", QRect(229, 0, 182, 205));
    for (const KindDescription& kind : KindDescriptions()) {
        // Each drawing is drawn the first time its kind is shown.
        const QByteArray name = KindDrawingName(kind).toLatin1();
        auto* drawing = new DrawingBox(drawingPanel, name.constData(), sectionAsset(kind.drawing),
                                       QRect(4, 4, 174, 197), DrawingBox::Placement::FitCentred);
        drawing->hide();
        drawings.push_back(drawing);
    }
}

void ProfilePage::BuildWeighing()
{
    weighingPanel = Panel(this, "weighingPanel", QRect(0, 206, 205, 205));
    sizeCaption = Caption(weighingPanel, "sizeCaption", QStringLiteral("Ра&змер"), 6, 8);
    sizeList = new SizeList(weighingPanel, "sizeList");
    sizeList->setFont(CaptionFont());
    sizeList->setGeometry(76, 4, 125, 28);
    sizeList->setMaxVisibleItems(20);
    sizeCaption->setBuddy(sizeList);

    sideACaption = Caption(weighingPanel, "sideACaption", QStringLiteral("a"), 8, 40);
    sideAField = Field(weighingPanel, "sideAField", QString(), QRect(20, 36, 44, 28));
    sideBCaption = Caption(weighingPanel, "sideBCaption", QStringLiteral("b"), 70, 40);
    sideBField = Field(weighingPanel, "sideBField", QString(), QRect(84, 36, 44, 28));
    wallCaption = Caption(weighingPanel, "wallCaption", QStringLiteral("s"), 134, 40);
    wallField = Field(weighingPanel, "wallField", QString(), QRect(148, 36, 53, 28));
    // A standard size's dimensions stand where the typed sides would.
    dimensionsCaption = new QLabel(weighingPanel);
    dimensionsCaption->setObjectName(QStringLiteral("dimensionsCaption"));
    dimensionsCaption->setWordWrap(true);
    dimensionsCaption->setGeometry(6, 34, 195, 30);

    lengthCaption = Caption(weighingPanel, "lengthCaption", QStringLiteral("Длина, мм"), 6, 72);
    lengthField = Field(weighingPanel, "lengthField", QString(), QRect(141, 66, 60, 28));
    countCaption = Caption(weighingPanel, "countCaption", QStringLiteral("Кол-во"), 6, 101);
    countField = Field(weighingPanel, "countField", QStringLiteral("1"), QRect(141, 95, 60, 28));
    // The result has a line of its own below its caption, the whole width of the panel, so
    // that the longest result the page can write stands beside neither the caption nor the
    // unit, which the caption carries.
    weightCaption = Caption(weighingPanel, "weightCaption", QStringLiteral("Результат, кг"), 6, 126);
    weightResult = WholeLineResult(weighingPanel, "weightResult", 148);
    weighButton = MakeButton(weighingPanel, "weighButton", QStringLiteral("&Расчет"), QRect(4, 174, 197, 25));
}

void ProfilePage::BuildLength()
{
    lengthByWeightPanel = Panel(this, "lengthByWeightPanel", QRect(206, 206, 205, 205));
    lengthByWeightTitle = Title(lengthByWeightPanel, "lengthByWeightTitle", QStringLiteral("Длина по весу"), 48, 4);
    weightFieldCaption = Caption(lengthByWeightPanel, "weightFieldCaption", QStringLiteral("Вес, кг"), 4, 72);
    weightField = Field(lengthByWeightPanel, "weightField", QString(), QRect(141, 66, 60, 28));
    metresCaption = Caption(lengthByWeightPanel, "metresCaption", QStringLiteral("Результат, м"), 4, 126);
    metresResult = WholeLineResult(lengthByWeightPanel, "metresResult", 148);
    lengthButton = MakeButton(lengthByWeightPanel, "lengthButton", QStringLiteral("Д&лина"), QRect(4, 174, 197, 25));
}

QList<QWidget*> ProfilePage::TabOrder() const
{
    QList<QWidget*> order(kindOptions.begin(), kindOptions.end());
    order +=
        {sizeList, sideAField, sideBField, wallField, lengthField, countField, weighButton, weightField, lengthButton};
    order += densityPanel->TabOrder();
    return order;
}

std::array<std::pair<QLabel*, LineEdit*>, 3> ProfilePage::SideControls() const
{
    return {{{sideACaption, sideAField}, {sideBCaption, sideBField}, {wallCaption, wallField}}};
}

const ProfileSize* ProfilePage::ChosenSize() const
{
    int index = sizeList->currentIndex();
    if (!Kind().typed.empty())
        --index; // the first entry is the typed size
    if (index < 0 || std::size_t(index) >= sizes_.size())
        return nullptr;
    return &sizes_[std::size_t(index)];
}

void ProfilePage::ChooseKind(std::size_t row)
{
    kindRow_ = row;
    const KindDescription& kind = Kind();
    sizes_ = ProfileSizes(kind.kind);
    sizeList->clear();
    if (!kind.typed.empty())
        sizeList->addItem(QString::fromUtf8(TypedSizeItem));
    for (const ProfileSize& size : sizes_)
        sizeList->addItem(FromUtf8(size.designation));
    sizeList->setCurrentIndex(0);
    for (std::size_t drawing = 0; drawing < drawings.size(); ++drawing)
        drawings[drawing]->setVisible(drawing == row);
    standardCaption->setText(StandardsOf(kind));
    standardCaption->adjustSize();
    ChooseSize();
}

namespace {

// The places of the typed sides a kind is typed by: one side the first place, two the first
// and the last (a side and its wall), three all.
std::vector<std::size_t> SidePlaces(std::size_t count)
{
    if (count == 0)
        return {};
    if (count == 1)
        return {0};
    if (count == 2)
        return {0, 2};
    return {0, 1, 2};
}

} // namespace

void ProfilePage::ChooseSize()
{
    const KindDescription& kind = Kind();
    const ProfileSize* size = ChosenSize();
    const bool typed = size == nullptr && !kind.typed.empty();
    const auto controls = SideControls();
    for (const auto& [caption, field] : controls) {
        caption->hide();
        field->hide();
    }
    if (typed) {
        const std::vector<std::size_t> places = SidePlaces(kind.typed.size());
        for (std::size_t side = 0; side < places.size(); ++side) {
            const auto [caption, field] = controls[places[side]];
            const std::string_view letter = kind.typed[side].letter;
            caption->setText(QString::fromUtf8(letter.data(), qsizetype(letter.size())));
            caption->show();
            field->show();
        }
    }
    dimensionsCaption->setVisible(size != nullptr);
    dimensionsCaption->setText(size ? Dimensions(*size) : QString());
    ClearResults();
}

QString ProfilePage::Dimensions(const ProfileSize& size) const
{
    // Each kept on one line: the letter, "=" and the number, joined by no-break spaces.
    QStringList parts;
    for (const auto& [letter, value] : size.dimensions)
        parts << FromUtf8(letter) + QStringLiteral("\u00a0=\u00a0") + ResultText(value);
    return parts.join(QStringLiteral(", ")) + QStringLiteral(" мм");
}

std::vector<LineEdit*> ProfilePage::TypedFields() const
{
    std::vector<LineEdit*> fields;
    for (const std::size_t place : SidePlaces(Kind().typed.size()))
        fields.push_back(SideControls()[place].second);
    return fields;
}

NumberReader ProfilePage::AreaReader() const
{
    if (const ProfileSize* size = ChosenSize())
        return TableArea(*size);
    std::vector<NumberReader> sides;
    for (LineEdit* field : TypedFields())
        sides.push_back(Reader(field));
    return Kind().typedArea(sides);
}

QString ProfilePage::SizeText() const
{
    const KindDescription& kind = Kind();
    const QString name = QString::fromUtf8(kind.name.data(), qsizetype(kind.name.size()));
    if (const ProfileSize* size = ChosenSize())
        return name + QStringLiteral(" ") + FromUtf8(size->designation) + QStringLiteral(", ") + FromUtf8(size->source);
    QStringList sides;
    const std::vector<LineEdit*> fields = TypedFields();
    for (std::size_t side = 0; side < fields.size(); ++side) {
        const std::string_view letter = kind.typed[side].letter;
        sides << QString::fromUtf8(letter.data(), qsizetype(letter.size())) + QStringLiteral(" = ") +
                     fields[side]->text();
    }
    QString text = name + QStringLiteral(", свой размер: ") + sides.join(QStringLiteral(", "));
    if (!kind.typedRule.empty())
        text += QStringLiteral("; ") + QString::fromUtf8(kind.typedRule.data(), qsizetype(kind.typedRule.size()));
    return text;
}

void ProfilePage::Weigh()
{
    QString density;
    const ProfileWeighing weighing =
        WeighProfile(AreaReader(), Reader(lengthField), densityPanel->Reader(density), Reader(countField));
    const ProfileSize* size = ChosenSize();
    const QString tabulated = size ? FromUtf8(size->mass) : QString();
    weightResult->setText(ResultText(weighing.weight));
    weightResult->ShowExplanation(ProfileWeightExplanation(weighing, SizeText(), tabulated, density, separator_.Get()));
}

void ProfilePage::LengthByWeight()
{
    QString density;
    const ProfileLength length = LengthOfWeight(AreaReader(), densityPanel->Reader(density), Reader(weightField));
    metresResult->setText(ResultText(length.metres));
    metresResult->ShowExplanation(ProfileLengthExplanation(length, SizeText(), density, separator_.Get()));
}

} // namespace gibomer
