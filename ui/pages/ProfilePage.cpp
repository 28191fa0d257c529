#include "pages/ProfilePage.h"

#include "Extended.h"
#include "ProfileSections.h"
#include "RoundedDecimals.h"
#include "StockCost.h"
#include "look/Fonts.h"
#include "look/Red.h"
#include "messages/Handlers.h"
#include "messages/ResultExplanation.h"
#include "pages/WeighingControls.h"
#include "widgets/DrawingBox.h"

#include "Drawings.h"

#include <QSignalBlocker>
#include <QStandardItemModel>

namespace gibomer {

namespace {

// The page's type and controls, as the weight page's (pages/WeighingControls.h).
constexpr auto& CaptionFont = WeighingCaptionFont;
constexpr auto& Title = WeighingTitle;
constexpr auto& Caption = WeighingCaption;
constexpr auto& Unit = WeighingUnit;
constexpr auto& Field = WeighingField;
constexpr auto& Panel = WeighingPanel;

// fromStdString decodes UTF-8, so Cyrillic letters in a table's text come through whole, which a
// Latin-1 conversion would not allow.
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

namespace {

QString FromView(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// A heading of a list's group: shown, never chosen, stepped over by the arrow keys.
void AddHeading(QComboBox* list, const QString& text)
{
    list->addItem(text, -1);
    auto* model = qobject_cast<QStandardItemModel*>(list->model());
    QStandardItem* item = model->item(list->count() - 1);
    item->setFlags(Qt::NoItemFlags);
    QFont font = item->font();
    font.setBold(true);
    item->setFont(font);
}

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

// A size's group in its list: its table and, where the standard has series, its series.
QString GroupOf(const ProfileSize& size)
{
    QString group = FromUtf8(size.source);
    if (!size.series.empty())
        group += QStringLiteral(", серия ") + FromUtf8(size.series);
    return group;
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
    connect(kindList, &QComboBox::currentIndexChanged, this, [this] { RunHandler([this] { ChooseKind(); }); });
    connect(sizeList, &QComboBox::currentIndexChanged, this, [this] { RunHandler([this] { ChooseSize(); }); });
    // A result stands only beside the inputs it was worked out from: any change of the kind,
    // the size, a side, the density, the length, the count, the price or the weight clears it.
    for (LineEdit* side : {sideAField, sideBField, wallField}) {
        connect(side, &QLineEdit::textChanged, this, &ProfilePage::ClearResults);
        // A typed pipe's inner diameter stands only beside the sides it was worked out from.
        connect(side, &QLineEdit::textChanged, this, [this] {
            if (!ChosenSize())
                dimensionsCaption->hide();
        });
    }
    connect(densityPanel->Field(), &QLineEdit::textChanged, this, &ProfilePage::ClearResults);
    for (LineEdit* field : {lengthField, countField, priceField})
        connect(field, &QLineEdit::textChanged, this, &ProfilePage::ClearWeighing);
    connect(weightField, &QLineEdit::textChanged, this, [this] { ClearResult(metresResult); });
    {
        const QSignalBlocker quiet(kindList);
        SelectKind(0);
    }
    ChooseKind();
}

void ProfilePage::ClearResult(ResultCaption* result)
{
    if (result->text().isEmpty())
        return;
    result->setText(QString());
    result->ShowExplanation(QString());
}

void ProfilePage::ClearWeighing()
{
    for (ResultCaption* result : {weightResult, costResult, metresPerTonneResult, piecesPerTonneResult})
        ClearResult(result);
}

void ProfilePage::ClearResults()
{
    ClearWeighing();
    ClearResult(metresResult);
}

void ProfilePage::BuildKinds()
{
    kindPanel = Panel(this, "kindPanel", QRect(0, 0, 228, 205));
    kindTitle = Title(kindPanel, "kindTitle", QStringLiteral("Профиль"), 82, 2);
    kindCaption = Caption(kindPanel, "kindCaption", QStringLiteral("&Вид"), 6, 30);
    kindList = new DropDownList(kindPanel, "kindList");
    kindList->setFont(CaptionFont());
    kindList->setGeometry(46, 26, 178, 28);
    kindList->setMaxVisibleItems(24);
    kindCaption->setBuddy(kindList);
    std::string_view family;
    const std::span<const KindDescription> kinds = KindDescriptions();
    for (std::size_t row = 0; row < kinds.size(); ++row) {
        if (kinds[row].family != family) {
            family = kinds[row].family;
            AddHeading(kindList, FromView(family));
        }
        kindList->addItem(FromView(kinds[row].option), int(row));
    }
    standardCaption = Unit(kindPanel, "standardCaption", QString(), 8, 58);

    sizeCaption = Caption(kindPanel, "sizeCaption", QStringLiteral("Ра&змер"), 6, 80);
    sizeList = new DropDownList(kindPanel, "sizeList");
    sizeList->setFont(CaptionFont());
    sizeList->setGeometry(76, 76, 148, 28);
    sizeList->setMaxVisibleItems(24);
    sizeCaption->setBuddy(sizeList);

    sideACaption = Caption(kindPanel, "sideACaption", QStringLiteral("a"), 8, 114);
    sideAField = Field(kindPanel, "sideAField", QString(), QRect(22, 108, 50, 28));
    sideBCaption = Caption(kindPanel, "sideBCaption", QStringLiteral("b"), 80, 114);
    sideBField = Field(kindPanel, "sideBField", QString(), QRect(94, 108, 50, 28));
    wallCaption = Caption(kindPanel, "wallCaption", QStringLiteral("s"), 152, 114);
    wallField = Field(kindPanel, "wallField", QString(), QRect(166, 108, 56, 28));
    // A standard size's dimensions stand where the typed sides would.
    dimensionsCaption = new QLabel(kindPanel);
    dimensionsCaption->setObjectName(QStringLiteral("dimensionsCaption"));
    dimensionsCaption->setWordWrap(true);
    dimensionsCaption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    dimensionsCaption->setGeometry(6, 108, 216, 92);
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
    weighingPanel = Panel(this, "weighingPanel", QRect(0, 206, 205, 240));
    lengthCaption = Caption(weighingPanel, "lengthCaption", QStringLiteral("Длина, мм"), 6, 10);
    lengthField = Field(weighingPanel, "lengthField", QString(), QRect(141, 4, 60, 28));
    countCaption = Caption(weighingPanel, "countCaption", QStringLiteral("Кол-во"), 6, 39);
    countField = Field(weighingPanel, "countField", QStringLiteral("1"), QRect(141, 33, 60, 28));
    priceCaption = Caption(weighingPanel, "priceCaption", QStringLiteral("Цена, руб./т"), 6, 68);
    priceField = Field(weighingPanel, "priceField", QString(), QRect(121, 62, 80, 28));
    // Each result has a line of its own below its caption, the whole width of the panel, so
    // that the longest result the page can write stands beside neither the caption nor its
    // unit, which the caption carries.
    weightCaption = Caption(weighingPanel, "weightCaption", QStringLiteral("Вес, кг"), 6, 96);
    weightResult = WholeLineResult(weighingPanel, "weightResult", 116);
    costCaption = Caption(weighingPanel, "costCaption", QStringLiteral("Стоимость, руб."), 6, 140);
    costResult = WholeLineResult(weighingPanel, "costResult", 160);
    weighButton = MakeButton(weighingPanel, "weighButton", QStringLiteral("&Расчет"), QRect(4, 208, 197, 25));
}

void ProfilePage::BuildLength()
{
    lengthByWeightPanel = Panel(this, "lengthByWeightPanel", QRect(206, 206, 205, 240));
    lengthByWeightTitle = Title(lengthByWeightPanel, "lengthByWeightTitle", QStringLiteral("Длина по весу"), 48, 4);
    weightFieldCaption = Caption(lengthByWeightPanel, "weightFieldCaption", QStringLiteral("Вес, кг"), 4, 34);
    weightField = Field(lengthByWeightPanel, "weightField", QString(), QRect(141, 28, 60, 28));
    lengthButton = MakeButton(lengthByWeightPanel, "lengthButton", QStringLiteral("Д&лина"), QRect(4, 60, 197, 25));
    metresCaption = Caption(lengthByWeightPanel, "metresCaption", QStringLiteral("Результат, м"), 4, 90);
    metresResult = WholeLineResult(lengthByWeightPanel, "metresResult", 110);
    // What a tonne makes, worked out with the weight of the pieces.
    metresPerTonneCaption =
        Caption(lengthByWeightPanel, "metresPerTonneCaption", QStringLiteral("Метров в 1 т"), 4, 138);
    metresPerTonneResult = WholeLineResult(lengthByWeightPanel, "metresPerTonneResult", 158);
    piecesPerTonneCaption = Caption(lengthByWeightPanel, "piecesPerTonneCaption", QStringLiteral("Штук в 1 т"), 4, 182);
    piecesPerTonneResult = WholeLineResult(lengthByWeightPanel, "piecesPerTonneResult", 202);
}

QList<QWidget*> ProfilePage::TabOrder() const
{
    QList<QWidget*> order{kindList,   sizeList,   sideAField,  sideBField,  wallField,   lengthField,
                          countField, priceField, weighButton, weightField, lengthButton};
    order += densityPanel->TabOrder();
    return order;
}

std::array<std::pair<QLabel*, LineEdit*>, 3> ProfilePage::SideControls() const
{
    return {{{sideACaption, sideAField}, {sideBCaption, sideBField}, {wallCaption, wallField}}};
}

const ProfileSize* ProfilePage::ChosenSize() const
{
    const int index = sizeList->currentData().toInt();
    if (sizeList->currentIndex() < 0 || index < 0 || std::size_t(index) >= sizes_.size())
        return nullptr;
    return &sizes_[std::size_t(index)];
}

void ProfilePage::SelectKind(std::size_t row)
{
    kindList->setCurrentIndex(kindList->findData(int(row)));
}

void ProfilePage::SelectKind(ProfileKind kind)
{
    const std::span<const KindDescription> kinds = KindDescriptions();
    for (std::size_t row = 0; row < kinds.size(); ++row)
        if (kinds[row].kind == kind)
            SelectKind(row);
}

void ProfilePage::ChooseKind()
{
    const int row = kindList->currentData().toInt();
    if (kindList->currentIndex() < 0 || row < 0)
        return; // a heading, which the list does not let be chosen
    kindRow_ = std::size_t(row);
    const KindDescription& kind = Kind();
    sizes_ = ProfileSizes(kind.kind);
    {
        const QSignalBlocker quiet(sizeList); // one change of size below, not one per entry
        sizeList->clear();
        if (!kind.typed.empty())
            sizeList->addItem(QString::fromUtf8(TypedSizeItem), -2);
        QString group;
        for (std::size_t index = 0; index < sizes_.size(); ++index) {
            const ProfileSize& size = sizes_[index];
            if (GroupOf(size) != group) {
                group = GroupOf(size);
                AddHeading(sizeList, group);
            }
            QString designation = FromUtf8(size.designation);
            if (size.agreement)
                designation += QStringLiteral(" (по согласованию)");
            sizeList->addItem(designation, int(index));
        }
        // The first entry that can be chosen: the typed size, or the first size.
        int first = 0;
        while (first < sizeList->count() && sizeList->itemData(first).toInt() == -1)
            ++first;
        sizeList->setCurrentIndex(first < sizeList->count() ? first : -1);
    }
    for (std::size_t drawing = 0; drawing < drawings.size(); ++drawing)
        drawings[drawing]->setVisible(drawing == kindRow_);
    ChooseSize();
}

void ProfilePage::ChooseSize()
{
    const KindDescription& kind = Kind();
    const ProfileSize* size = ChosenSize();
    const auto controls = SideControls();
    for (const auto& [caption, field] : controls) {
        caption->hide();
        field->hide();
    }
    // The sides typed: all of a typed size, or those a standard size takes beside it.
    const std::vector<TypedDimension>& sides = TypedSides();
    const std::vector<std::size_t> places = SidePlaces(sides.size());
    for (std::size_t side = 0; side < places.size(); ++side) {
        const auto [caption, field] = controls[places[side]];
        caption->setText(FromView(sides[side].letter));
        caption->show();
        field->show();
    }
    // A standard size's dimensions where no side is typed, or below the sides typed beside it.
    dimensionsCaption->move(6, sides.empty() ? 108 : 140);
    piecesPerTonneCaption->setText(FromView(kind.piecesPerTonne));
    piecesPerTonneCaption->adjustSize();
    // The chosen size's standard, or all of the kind's: on one line, smaller where long.
    standardCaption->setText(size ? FromUtf8(size->source.substr(0, size->source.find(','))) : StandardsOf(kind));
    // Where they do not fit, the word "ГОСТ" is written once, as shops write a list of
    // standards: "ГОСТ 8732-78, 8734-75, 10704-91" (the window's font has no smaller size).
    const int room = kindPanel->contentsRect().right() - standardCaption->x() - 2;
    if (standardCaption->fontMetrics().horizontalAdvance(standardCaption->text()) > room)
        standardCaption->setText(standardCaption->text().replace(QStringLiteral(", ГОСТ "), QStringLiteral(", ")));
    standardCaption->adjustSize();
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
    QString text = parts.join(QStringLiteral(", ")) + QStringLiteral(" мм");
    if (size.agreement)
        text += QStringLiteral("\nпо согласованию изготовителя с потребителем");
    return text;
}

const std::vector<TypedDimension>& ProfilePage::TypedSides() const
{
    static const std::vector<TypedDimension> none;
    const KindDescription& kind = Kind();
    if (ChosenSize())
        return kind.beside;
    return kind.typed.empty() ? none : kind.typed;
}

std::vector<LineEdit*> ProfilePage::TypedFields() const
{
    std::vector<LineEdit*> fields;
    for (const std::size_t place : SidePlaces(TypedSides().size()))
        fields.push_back(SideControls()[place].second);
    return fields;
}

NumberReader ProfilePage::AreaReader() const
{
    std::vector<NumberReader> sides;
    for (LineEdit* field : TypedFields())
        sides.push_back(Reader(field));
    if (const ProfileSize* size = ChosenSize())
        return sides.empty() ? TableArea(*size) : Kind().besideArea(*size, sides);
    return Kind().typedArea(sides);
}

QString ProfilePage::SizeText() const
{
    const KindDescription& kind = Kind();
    const QString name = FromView(kind.name);
    QStringList sides;
    const std::vector<LineEdit*> fields = TypedFields();
    for (std::size_t side = 0; side < fields.size(); ++side)
        sides << FromView(TypedSides()[side].letter) + QStringLiteral(" = ") + fields[side]->text();
    if (const ProfileSize* size = ChosenSize()) {
        QString text = name + QStringLiteral(" ") + FromUtf8(size->designation);
        if (!sides.isEmpty())
            text += QStringLiteral(", ") + sides.join(QStringLiteral(", "));
        return text + QStringLiteral(", ") + FromUtf8(size->source);
    }
    QString text = name + QStringLiteral(", свой размер: ") + sides.join(QStringLiteral(", "));
    if (!kind.typedRule.empty())
        text += QStringLiteral("; ") + FromView(kind.typedRule);
    return text;
}

void ProfilePage::ShowRounded(ResultCaption* result, long double value, int decimals, const QString& explanation) const
{
    result->setText(QString::fromStdString(RoundedText(value, decimals, separator_.Get())), ResultText(value));
    result->ShowExplanation(explanation);
}

void ProfilePage::Weigh()
{
    QString density;
    const ProfileWeighing weighing =
        WeighProfile(AreaReader(), Reader(lengthField), densityPanel->Reader(density), Reader(countField));
    // The price is read last, where one is typed: without it the weight is all there is.
    const NumberReader price = Reader(priceField);
    const bool priced = !priceField->text().trimmed().isEmpty();
    const TonneFigures tonne = FiguresOfATonne(weighing, priced ? &price : nullptr);

    const ProfileSize* size = ChosenSize();
    const QString tabulated = size ? FromUtf8(size->mass) : QString();
    QString explanation = ProfileWeightExplanation(weighing, SizeText(), tabulated, density, separator_.Get());
    explanation += QStringLiteral("\nВес всех штук: ") + ResultText(weighing.weight) + QStringLiteral(" кг");
    if (tonne.priced)
        explanation += QStringLiteral("\nЦена: ") + ResultText(tonne.price) + QStringLiteral(" руб./т, стоимость: ") +
                       ResultText(tonne.cost) + QStringLiteral(" руб.");
    if (tonne.perMetre)
        explanation += QStringLiteral("\nВ 1 т: ") + ResultText(tonne.metres) + QStringLiteral(" м");
    if (tonne.perMetre && tonne.perPiece)
        explanation += QStringLiteral(", ") + ResultText(tonne.pieces) + QStringLiteral(" шт.");

    // A pipe typed by its outer diameter and wall shows its inner diameter once weighed: the
    // fields have been read, and read again give the same numbers.
    const std::vector<TypedDimension>& sides = TypedSides();
    if (!size && sides.size() == 2 && sides[0].letter == "D" && sides[1].letter == "s") {
        const std::vector<LineEdit*> fields = TypedFields();
        const Extended outer = Reader(fields[0])();
        const Extended wall = Reader(fields[1])();
        const QString inner = ResultText((outer - wall * 2).value());
        explanation += QStringLiteral("\nВнутренний диаметр: ") + inner + QStringLiteral(" мм");
        dimensionsCaption->setText(QStringLiteral("d\u00a0=\u00a0") + inner + QStringLiteral(" мм"));
        dimensionsCaption->show();
    }
    ShowRounded(weightResult, weighing.weight, 3, explanation);
    if (tonne.priced)
        ShowRounded(costResult, tonne.cost, 2, explanation);
    else
        ClearResult(costResult);
    if (tonne.perMetre)
        ShowRounded(metresPerTonneResult, tonne.metres, 3, explanation);
    else
        ClearResult(metresPerTonneResult);
    if (tonne.perPiece) {
        piecesPerTonneResult->setText(ResultText(tonne.pieces));
        piecesPerTonneResult->ShowExplanation(explanation);
    } else {
        ClearResult(piecesPerTonneResult);
    }
}

void ProfilePage::LengthByWeight()
{
    QString density;
    const ProfileLength length = LengthOfWeight(AreaReader(), densityPanel->Reader(density), Reader(weightField));
    ShowRounded(metresResult, length.metres, 3,
                ProfileLengthExplanation(length, SizeText(), density, separator_.Get()) + QStringLiteral("\nДлина: ") +
                    ResultText(length.metres) + QStringLiteral(" м"));
}

} // namespace gibomer
