#include "pages/BendingPage.h"

#include "CalcErrors.h"
#include "MaterialDensities.h"
#include "look/Fonts.h"
#include "look/Red.h"
#include "messages/ChainExplanation.h"
#include "messages/Handlers.h"
#include "messages/Messages.h"
#include "pages/ChainDrawing.h"
#include "pages/FlangeRows.h"
#include "pages/WeighingControls.h"

#include <QApplication>
#include <QClipboard>

#include <utility>

namespace gibomer {

namespace {

constexpr auto& Caption = WeighingCaption;
constexpr auto& Unit = WeighingUnit;
constexpr auto& Field = WeighingField;
constexpr auto& Panel = WeighingPanel;

LengthMeaning Lengths(const QComboBox* choice)
{
    switch (choice->currentIndex()) {
    case 1:
        return LengthMeaning::Inner;
    case 2:
        return LengthMeaning::Straight;
    default:
        return LengthMeaning::Outer;
    }
}

AngleMeaning Angles(const QComboBox* choice)
{
    return choice->currentIndex() == 1 ? AngleMeaning::TurnedThrough : AngleMeaning::BetweenFlanges;
}

QComboBox* Choice(QWidget* panel, const char* name, const QStringList& items, const QRect& place)
{
    auto* choice = new QComboBox(panel);
    choice->setObjectName(QString::fromLatin1(name));
    choice->setFont(WeighingCaptionFont());
    choice->addItems(items);
    choice->setGeometry(place);
    return choice;
}

} // namespace

// What a screen reader calls the page's controls. The page names them itself when it is built,
// as its rows name themselves when they come, so that the window's start-up carries none of it.
// clang-format off
constexpr std::pair<const char*, const char*> SpokenNames[] = {
    {"partPanel", "Гибка, деталь"},
    {"thicknessField", "Гибка, толщина S, мм"},
    {"radiusField", "Гибка, внутренний радиус R, мм, для гибов без своего R"},
    {"lengthMeaningChoice", "Гибка, что значат длины полок"},
    {"angleMeaningChoice", "Гибка, что значит угол"},
    {"addBendButton", "Гибка, добавить гиб с полкой после строки, где курсор"},
    {"removeBendButton", "Гибка, убрать гиб, где курсор, с полкой после него"},
    {"partDrawing", "Чертеж: деталь, как она введена"},
    {"resultPanel", "Гибка, заготовка"},
    {"widthField", "Гибка, ширина заготовки вдоль линий гиба, мм"},
    {"blankCountField", "Гибка, количество, шт."},
    {"marksResult", "Гибка, разметка линий гиба от первого края, мм"},
    {"calculateButton", "Гибка, расчет"},
    {"copyButton", "Гибка, копировать всё текстом"},
    {"bendingDensityPanel", "Плотность и материалы гибки"},
    {"bendingDensityField", "Плотность гибки, г/см³"},
};
// clang-format on

BendingPage::BendingPage(const DecimalSeparator& separator, QWidget* parent)
    : CalculatorPage("bendingPage", separator, parent)
{
}

void BendingPage::BuildControls()
{
    setAccessibleName(QStringLiteral("Гибка"));
    BuildPart();
    BuildResults();
    densityPanel = new DensityPanel(this, BendingDensityNames, separator_);
    for (const auto& [object, name] : SpokenNames)
        if (auto* control = findChild<QWidget*>(QString::fromLatin1(object)))
            control->setAccessibleName(QString::fromUtf8(name));
    developedResult->SetAccessiblePurpose(QStringLiteral("Гибка, развертка, мм"));
    blankResult->SetAccessiblePurpose(QStringLiteral("Гибка, заготовка, мм²"));
    blankWeightResult->SetAccessiblePurpose(QStringLiteral("Гибка, вес, кг"));
    for (std::size_t row = 0; row < MaterialCount; ++row)
        densityPanel->Options()[row]->setAccessibleName(
            QString::fromUtf8(MaterialDensities[row].caption.data(), qsizetype(MaterialDensities[row].caption.size())) +
            QStringLiteral(", гибка"));

    OnClick(calculateButton, this, &BendingPage::CalculateClick);
    OnClick(copyButton, this, &BendingPage::CopyClick);
    OnClick(addBendButton, this, &BendingPage::AddBendClick);
    OnClick(removeBendButton, this, &BendingPage::RemoveBendClick);
    for (LineEdit* field : {thicknessField, radiusField})
        connect(field, &QLineEdit::textChanged, this, &BendingPage::RedrawPart);
    for (QComboBox* choice : {lengthMeaningChoice, angleMeaningChoice})
        connect(choice, &QComboBox::currentIndexChanged, this, &BendingPage::RedrawPart);
    connect(flangeRows, &FlangeRows::Changed, this, &BendingPage::RedrawPart);
    connect(flangeRows, &FlangeRows::RowsChanged, this, &BendingPage::ChainTabOrderOfRows);
    flangeRows->KeepRowFor({addBendButton, removeBendButton});
    RedrawPart();
}

void BendingPage::BuildPart()
{
    partPanel = Panel(this, "partPanel", QRect(0, 0, 441, 60));
    QLabel* s = Caption(partPanel, "thicknessCaption", QStringLiteral("&S"), 6, 6);
    thicknessField = Field(partPanel, "thicknessField", QString(), QRect(22, 3, 52, 26));
    s->setBuddy(thicknessField);
    QLabel* r = Caption(partPanel, "radiusCaption", QStringLiteral("&R"), 6, 33);
    radiusField = Field(partPanel, "radiusField", QString(), QRect(22, 30, 52, 26));
    r->setBuddy(radiusField);
    QLabel* lengths = Caption(partPanel, "lengthMeaningCaption", QStringLiteral("Раз&меры"), 82, 6);
    lengthMeaningChoice =
        Choice(partPanel, "lengthMeaningChoice",
               {QStringLiteral("наружные"), QStringLiteral("внутренние"), QStringLiteral("прямые участки")},
               QRect(160, 3, 277, 26));
    lengths->setBuddy(lengthMeaningChoice);
    QLabel* angles = Caption(partPanel, "angleMeaningCaption", QStringLiteral("&Угол"), 82, 33);
    angleMeaningChoice =
        Choice(partPanel, "angleMeaningChoice",
               {QStringLiteral("между полками (90° — прямой)"), QStringLiteral("поворота полки (гиба)")},
               QRect(160, 30, 277, 26));
    angles->setBuddy(angleMeaningChoice);

    flangeRows = new FlangeRows(this, QRect(0, 62, 236, 230));
    partDrawing = new ChainDrawing(this, QRect(238, 62, 203, 258));
    addBendButton = MakeButton(this, "addBendButton", QStringLiteral("&Добавить гиб"), QRect(0, 294, 117, 26));
    removeBendButton = MakeButton(this, "removeBendButton", QStringLiteral("Убрать &гиб"), QRect(119, 294, 117, 26));
}

void BendingPage::BuildResults()
{
    resultPanel = Panel(this, "resultPanel", QRect(0, 322, 441, 125));
    QLabel* width = Caption(resultPanel, "widthCaption", QStringLiteral("&Ширина"), 6, 6);
    widthField = Field(resultPanel, "widthField", QString(), QRect(76, 3, 64, 26));
    width->setBuddy(widthField);
    Unit(resultPanel, "widthUnit", QStringLiteral("мм"), 142, 11);
    QLabel* count = Caption(resultPanel, "blankCountCaption", QStringLiteral("&Кол-во"), 6, 33);
    blankCountField = Field(resultPanel, "blankCountField", QStringLiteral("1"), QRect(76, 30, 64, 26));
    count->setBuddy(blankCountField);

    Caption(resultPanel, "developedCaption", QStringLiteral("Развертка"), 170, 6);
    Unit(resultPanel, "developedUnit", QStringLiteral("мм"), 418, 11);
    developedResult = WeighingResult(resultPanel, "developedResult", 256, 6);
    Caption(resultPanel, "blankCaption", QStringLiteral("Заготовка"), 170, 33);
    Unit(resultPanel, "blankUnit", QStringLiteral("мм²"), 414, 38);
    blankResult = WeighingResult(resultPanel, "blankResult", 256, 33);
    Caption(resultPanel, "blankWeightCaption", QStringLiteral("Вес"), 170, 60);
    Unit(resultPanel, "weightUnit", QStringLiteral("кг"), 418, 65);
    blankWeightResult = WeighingResult(resultPanel, "blankWeightResult", 256, 60);

    Caption(resultPanel, "marksCaption", QStringLiteral("Разметка"), 6, 87);
    marksResult = new QLabel(QStringLiteral("—"), resultPanel);
    marksResult->setObjectName(QStringLiteral("marksResult"));
    marksResult->setWordWrap(true);
    marksResult->setTextInteractionFlags(Qt::TextSelectableByMouse);
    marksResult->setGeometry(82, 84, 355, 38); // clear of its caption at every scale
    marksResult->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetTextColour(marksResult, Red);
    marksResult->setToolTip(QStringLiteral("Линии гибов (середины дуг) от первого края заготовки"));

    calculateButton = MakeButton(this, "calculateButton", QStringLiteral("&Расчет"), QRect(444, 399, 137, 23));
    calculateButton->setFont(UiFont(SansSerifFamily, 16, FontStyle::Bold));
    copyButton = MakeButton(this, "copyButton", QStringLiteral("К&опировать"), QRect(444, 423, 137, 23));
}

QList<QWidget*> BendingPage::TabOrder() const
{
    QList<QWidget*> order{thicknessField, radiusField, lengthMeaningChoice, angleMeaningChoice};
    order += flangeRows->TabOrder();
    order += {addBendButton, removeBendButton, widthField, blankCountField, calculateButton, copyButton};
    order += densityPanel->TabOrder();
    return order;
}

void BendingPage::ChainTabOrderOfRows()
{
    // New rows come last in the window's focus chain: put the page's controls back in order.
    const QList<QWidget*> order = TabOrder();
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

ChainFields BendingPage::Fields(const MessageDisplay& show) const
{
    ChainFields fields;
    fields.thickness = Reader(thicknessField);
    fields.radius = Reader(radiusField);
    for (const FlangeRow& flange : flangeRows->Flanges())
        fields.flanges.push_back(Reader(flange.lengthField));
    for (const BendRow& row : flangeRows->Bends()) {
        ChainBendFields bend{Reader(row.angleField),
                             row.sideChoice->currentIndex() == 1 ? BendSide::Right : BendSide::Left, std::nullopt,
                             std::nullopt};
        // An empty field takes the part's R or the table's K; blanks alone are a text to read.
        if (!row.radiusField->text().isEmpty())
            bend.radius = Reader(row.radiusField);
        if (!row.factorField->text().isEmpty())
            bend.k = Reader(row.factorField);
        fields.bends.push_back(bend);
    }
    fields.lengths = Lengths(lengthMeaningChoice);
    fields.angles = Angles(angleMeaningChoice);
    fields.show = show;
    return fields;
}

void BendingPage::CalculateClick()
{
    const char32_t separator = separator_.Get();
    const ChainOutcome chain = DevelopChain(Fields([](std::string_view text) { ShowNotice(text); }), separator);
    QString density;
    const ChainBlank blank =
        WeighChainBlank(chain, Reader(widthField), densityPanel->Reader(density), Reader(blankCountField));
    report_ = ChainExplanation(chain, blank, density, separator);
    developedResult->setText(ResultText(chain.developed));
    blankResult->setText(ResultText(blank.area));
    blankWeightResult->setText(ResultText(blank.weighing.weight));
    ShowMarks(ChainMarks(chain, separator));
    for (ResultCaption* result : {developedResult, blankResult, blankWeightResult})
        result->ShowExplanation(report_);
    marksResult->setToolTip(report_);
}

void BendingPage::ShowMarks(const QString& marks)
{
    // Twenty marks take more room than five: the text gets smaller until it fits its place,
    // down to 8 px; the whole list is in the explanation and in what "Копировать" copies.
    QFont font = WindowFont();
    for (int size = font.pixelSize(); size >= 8; --size) {
        font = Resized(font, size);
        const QRect needed =
            QFontMetrics(font).boundingRect(QRect(0, 0, marksResult->width(), 1000), Qt::TextWordWrap, marks);
        if (needed.height() <= marksResult->height())
            break;
    }
    marksResult->setFont(font);
    marksResult->setText(marks);
}

void BendingPage::CopyClick()
{
    // Before a calculation there is nothing to copy; the last result's text otherwise.
    if (report_.isEmpty())
        CalculateClick();
    QApplication::clipboard()->setText(report_);
}

void BendingPage::AddBendClick()
{
    // The cursor goes to the new bend's angle, to type it.
    const std::size_t at = flangeRows->InsertionPlace();
    if (flangeRows->InsertBend(at))
        flangeRows->Bends()[at].angleField->setFocus(Qt::OtherFocusReason);
}

void BendingPage::RemoveBendClick()
{
    // The cursor goes to the flange that runs on in place of the two, whose length changes.
    const std::size_t at = flangeRows->RemovalPlace();
    if (flangeRows->RemoveBend(at))
        flangeRows->Flanges()[at].lengthField->setFocus(Qt::OtherFocusReason);
}

void BendingPage::RedrawPart()
{
    ChainPicture picture;
    // The settings as the lists say them, the angle's without its example.
    picture.settings = QStringLiteral("Размеры: ") + lengthMeaningChoice->currentText() + QStringLiteral("\nУгол: ") +
                       angleMeaningChoice->currentText().section(QStringLiteral(" ("), 0, 0);
    for (const FlangeRow& flange : flangeRows->Flanges())
        picture.flangeTexts << flange.lengthField->text();
    for (const BendRow& bend : flangeRows->Bends()) {
        picture.angleTexts << bend.angleField->text();
        picture.ownRadiusTexts << bend.radiusField->text();
    }
    picture.thicknessText = thicknessField->text();
    picture.radiusText = radiusField->text();
    bool typed = !thicknessField->text().isEmpty() && !radiusField->text().isEmpty();
    for (const FlangeRow& flange : flangeRows->Flanges())
        typed = typed && !flange.lengthField->text().isEmpty();
    if (!typed) {
        picture.note = QStringLiteral("Введите S, R и длины полок — деталь будет нарисована, как она введена");
        partDrawing->Show(picture);
        return;
    }
    // The part as far as it can be read, without the bend step's notices: they belong to the
    // calculation.
    try {
        picture.chain = LayOutChain(Fields([](std::string_view) {}), separator_.Get());
        picture.drawable = picture.chain.s > 0 && picture.chain.developed > 0;
        if (!picture.drawable)
            picture.note = QStringLiteral("Толщина и полки больше нуля — и деталь будет нарисована");
    } catch (const CalcError& error) {
        picture.note = QString::fromStdString(error.message());
    }
    partDrawing->Show(picture);
}

} // namespace gibomer
