#include "pages/CuttingPage.h"

#include "RoundedDecimals.h"

#include "CalcErrors.h"
#include "CutListText.h"
#include "NumberText.h"
#include "look/Fonts.h"
#include "messages/Handlers.h"
#include "messages/Messages.h"
#include "pages/CuttingPlanDrawing.h"
#include "widgets/CutListTable.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

namespace gibomer {

namespace {

constexpr int NoProfile = 0; // the kind list's first entry: stock known only by its length

QString FromUtf8(const std::string& text)
{
    return QString::fromStdString(text);
}

std::vector<RowTexts> Rows(const CutListTable* table)
{
    std::vector<RowTexts> rows;
    for (const auto& [length, count] : table->RowTexts())
        rows.push_back({length, count});
    return rows;
}

void PutRows(CutListTable* table, const std::vector<RowTexts>& rows)
{
    std::vector<std::pair<std::string, std::string>> texts;
    for (const RowTexts& row : rows)
        texts.emplace_back(row.length, row.count);
    table->SetRows(texts);
}

QLabel* Caption(QWidget* parent, const char* name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

LineEdit* Field(QWidget* parent, const char* name, const QString& text)
{
    auto* field = new LineEdit(text, parent);
    field->setObjectName(QString::fromLatin1(name));
    return field;
}

PushButton* Button(QWidget* parent, const char* name, const QString& text)
{
    auto* button = new PushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

} // namespace

CuttingPage::CuttingPage(const DecimalSeparator& separator, QWidget* parent)
    : CalculatorPage("cuttingPage", separator, parent)
{
    setFont(WindowFont());
}

CuttingPage::~CuttingPage()
{
    if (worker_) {
        cancel_->store(true);
        worker_->wait();
    }
}

void CuttingPage::BuildControls()
{
    kinds_ = CuttingStockKinds();
    auto* columns = new QHBoxLayout(this);
    columns->setContentsMargins(4, 4, 4, 4);

    // The stock and the parts.
    // The page is laid out for its place under the tabs: nothing in it may ask for more.
    auto* inputColumn = new QWidget(this);
    inputColumn->setFixedWidth(262);
    columns->addWidget(inputColumn);
    auto* input = new QGridLayout(inputColumn);
    input->setContentsMargins(0, 0, 0, 0);
    kindBox = new QComboBox(inputColumn);
    kindBox->setObjectName(QStringLiteral("kindBox"));
    kindBox->addItem(QStringLiteral("только длина"));
    for (const CuttingStockKind& kind : kinds_)
        kindBox->addItem(kind.name);
    QLabel* stockKindCaption = Caption(inputColumn, "stockKindCaption", QStringLiteral("&Профиль"));
    stockKindCaption->setBuddy(kindBox);
    input->addWidget(stockKindCaption, 0, 0);
    input->addWidget(kindBox, 0, 1, 1, 3);
    sizeBox = new QComboBox(inputColumn);
    sizeBox->setObjectName(QStringLiteral("sizeBox"));
    sizeBox->setMaxVisibleItems(20);
    QLabel* stockSizeCaption = Caption(inputColumn, "stockSizeCaption", QStringLiteral("Ра&змер"));
    stockSizeCaption->setBuddy(sizeBox);
    input->addWidget(stockSizeCaption, 1, 0);
    input->addWidget(sizeBox, 1, 1);
    metreMassLabel = Caption(inputColumn, "metreMassLabel", QString());
    input->addWidget(metreMassLabel, 1, 2, 1, 2);

    QLabel* stockCaption = Caption(inputColumn, "stockCaption", QStringLiteral("&Заготовки (пусто — сколько нужно)"));
    input->addWidget(stockCaption, 2, 0, 1, 4);
    stockTable = new CutListTable(inputColumn, "stockTable", QStringLiteral("Длина, мм"), QStringLiteral("На складе"));
    stockTable->SetRows({{"6000", ""}});
    stockTable->setFixedHeight(4 * stockTable->verticalHeader()->defaultSectionSize() + 4);
    stockCaption->setBuddy(stockTable);
    input->addWidget(stockTable, 3, 0, 1, 4);

    kerfField = Field(inputColumn, "kerfField", QStringLiteral("3"));
    trimField = Field(inputColumn, "trimField", QStringLiteral("0"));
    stockPriceField = Field(inputColumn, "stockPriceField", QString());
    QLabel* kerfCaption = Caption(inputColumn, "kerfCaption", QStringLiteral("Р&ез, мм"));
    QLabel* trimCaption = Caption(inputColumn, "trimCaption", QStringLiteral("&Торец, мм"));
    QLabel* stockPriceCaption = Caption(inputColumn, "stockPriceCaption", QStringLiteral("&Цена за т"));
    kerfCaption->setBuddy(kerfField);
    trimCaption->setBuddy(trimField);
    stockPriceCaption->setBuddy(stockPriceField);
    input->addWidget(kerfCaption, 4, 0);
    input->addWidget(kerfField, 4, 1);
    input->addWidget(trimCaption, 4, 2);
    input->addWidget(trimField, 4, 3);
    input->addWidget(stockPriceCaption, 5, 0);
    input->addWidget(stockPriceField, 5, 1);

    QLabel* partsCaption = Caption(inputColumn, "partsCaption", QStringLiteral("&Детали (Insert, Delete, Ctrl+V)"));
    input->addWidget(partsCaption, 6, 0, 1, 4);
    partsTable = new CutListTable(inputColumn, "partsTable", QStringLiteral("Длина, мм"), QStringLiteral("Кол-во"));
    partsCaption->setBuddy(partsTable);
    input->addWidget(partsTable, 7, 0, 1, 4);
    input->setRowStretch(7, 1);
    for (QWidget* narrow : {static_cast<QWidget*>(kerfField), static_cast<QWidget*>(trimField),
                            static_cast<QWidget*>(stockPriceField), static_cast<QWidget*>(sizeBox)})
        narrow->setMaximumWidth(90);

    // The plan.
    auto* output = new QVBoxLayout();
    columns->addLayout(output, 1);
    auto* buttons = new QHBoxLayout();
    output->addLayout(buttons);
    planButton = Button(this, "planButton", QStringLiteral("&Раскроить"));
    cancelButton = Button(this, "cancelButton", QStringLiteral("&Отмена"));
    planCopyButton = Button(this, "planCopyButton", QStringLiteral("&Копировать"));
    cancelButton->hide(); // there only while a search runs
    buttons->addWidget(planButton);
    buttons->addWidget(cancelButton);
    buttons->addWidget(planCopyButton);
    searchProgress = new QProgressBar(this);
    searchProgress->setObjectName(QStringLiteral("searchProgress"));
    searchProgress->setRange(0, 0); // a search has no known length: the bar only shows it runs
    searchProgress->setTextVisible(false);
    searchProgress->setMaximumHeight(8);
    searchProgress->hide();
    output->addWidget(searchProgress);
    progressLabel = Caption(this, "progressLabel", QString());
    output->addWidget(progressLabel);
    optimalityLabel = Caption(this, "optimalityLabel", QString());
    QFont bold = optimalityLabel->font();
    bold.setBold(true);
    optimalityLabel->setFont(bold);
    optimalityLabel->setWordWrap(true);
    output->addWidget(optimalityLabel);
    summaryLabel = Caption(this, "summaryLabel", QString());
    summaryLabel->setWordWrap(true);
    for (QLabel* label : {progressLabel, optimalityLabel, summaryLabel})
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    summaryLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    output->addWidget(summaryLabel);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("planScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    planDrawing = new CuttingPlanDrawing(scroll);
    scroll->setWidget(planDrawing);
    output->addWidget(scroll, 1);

    connect(kindBox, &QComboBox::currentIndexChanged, this, [this] { RunHandler([this] { KindChange(); }); });
    connect(sizeBox, &QComboBox::currentIndexChanged, this, [this] {
        RunHandler([this] {
            const ProfileSize* size = ChosenSize();
            metreMassLabel->setText(size ? MetreMassText(*size) : QString());
        });
    });
    connect(partsTable, &CutListTable::PasteAsked, this,
            [this](const QString& text) { RunHandler([this, text] { PasteParts(text); }); });
    connect(stockTable, &CutListTable::PasteAsked, this,
            [this](const QString& text) { RunHandler([this, text] { PasteStock(text); }); });
    OnClick(planButton, this, &CuttingPage::PlanClick);
    OnClick(cancelButton, this, &CuttingPage::CancelClick);
    OnClick(planCopyButton, this, &CuttingPage::CopyClick);
    KindChange();
}

QList<QWidget*> CuttingPage::TabOrder() const
{
    return {kindBox,         sizeBox,    stockTable, kerfField,    trimField,
            stockPriceField, partsTable, planButton, cancelButton, planCopyButton};
}

void CuttingPage::KindChange()
{
    sizeBox->clear();
    const int kind = kindBox->currentIndex();
    sizeBox->setEnabled(kind != NoProfile);
    if (kind != NoProfile)
        for (const ProfileSize& size : kinds_[static_cast<std::size_t>(kind - 1)].sizes)
            sizeBox->addItem(FromUtf8(size.designation));
    if (kind == NoProfile)
        metreMassLabel->clear();
}

const ProfileSize* CuttingPage::ChosenSize() const
{
    const int kind = kindBox->currentIndex(), size = sizeBox->currentIndex();
    if (kind == NoProfile || size < 0)
        return nullptr;
    const std::vector<ProfileSize>& sizes = kinds_[static_cast<std::size_t>(kind - 1)].sizes;
    return static_cast<std::size_t>(size) < sizes.size() ? &sizes[static_cast<std::size_t>(size)] : nullptr;
}

// A metre's mass as the page shows it, to the gram as on the page "Сортамент"; the plan is
// weighed with the whole value.
QString CuttingPage::MetreMassText(const ProfileSize& size) const
{
    return FromUtf8(RoundedText(CuttingMetreMass(size), 3, separator_.Get())) + QStringLiteral(" кг/м");
}

QString CuttingPage::StockName() const
{
    if (const ProfileSize* size = ChosenSize())
        return kindBox->currentText() + QStringLiteral(" ") + FromUtf8(size->designation) + QStringLiteral(", ") +
               MetreMassText(*size);
    return QStringLiteral("заготовка без профиля");
}

void CuttingPage::PasteParts(const QString& text)
{
    PutRows(partsTable, PastedRows(text.toStdString()));
}

void CuttingPage::PasteStock(const QString& text)
{
    PutRows(stockTable, PastedRows(text.toStdString()));
}

void CuttingPage::PlanClick()
{
    if (worker_)
        return;
    const char32_t separator = separator_.Get();
    CuttingJob job;
    job.stock = ReadStock(Rows(stockTable), separator);
    job.kerf =
        WholeNumber(kerfField->text().toStdString(), separator, "Ширина реза в мм должна быть", 0, LongestCutLength);
    job.trim =
        WholeNumber(trimField->text().toStdString(), separator, "Торцовка в мм должна быть", 0, LongestCutLength);
    job.parts = ReadParts(Rows(partsTable), separator);
    CutListPrices prices;
    if (const ProfileSize* size = ChosenSize())
        prices.metreMass = CuttingMetreMass(*size);
    if (!stockPriceField->text().isEmpty())
        prices.pricePerTonne = TextToNumber(stockPriceField->text().toStdString(), separator);
    CheckCuttingJob(job);
    StartSearch(job, prices);
}

void CuttingPage::StartSearch(const CuttingJob& job, const CutListPrices& prices)
{
    job_ = job;
    prices_ = prices;
    stockName_ = StockName();
    plan_.reset();
    cancel_ = std::make_shared<std::atomic<bool>>(false);
    const int run = ++run_;
    planButton->setEnabled(false);
    cancelButton->show();
    searchProgress->show();
    progressLabel->setText(QStringLiteral("Поиск…"));
    optimalityLabel->clear();
    summaryLabel->clear();
    // The search has the job and the flag of its own; it talks to the page only by queued
    // calls, which are dropped with the page.
    worker_ = QThread::create([this, job, cancel = cancel_, run] {
        CuttingControl control;
        control.cancel = cancel.get();
        control.progress = [this, run](const CuttingPlan& plan) {
            QMetaObject::invokeMethod(this, [this, plan, run] {
                if (run == run_)
                    ShowPlan(plan, false);
            });
        };
        try {
            const CuttingPlan plan = PlanCutting(job, control);
            QMetaObject::invokeMethod(this, [this, plan, run] {
                if (run == run_)
                    ShowPlan(plan, true);
            });
        } catch (const std::exception& error) {
            const std::string message = error.what();
            QMetaObject::invokeMethod(this, [message] { ShowError(std::string_view(message)); });
        }
    });
    connect(worker_, &QThread::finished, this, [this] { EndSearch(); });
    worker_->start();
}

void CuttingPage::ShowPlan(const CuttingPlan& plan, bool final)
{
    plan_ = plan;
    const char32_t separator = separator_.Get();
    const std::vector<std::string> lines = CutListLines(job_, plan, stockName_.toStdString(), prices_, separator);
    // The bars, the waste and the weights; the patterns are in the drawing and the text copied.
    const std::size_t waste = 2 + plan.patterns.size();
    QStringList summary{FromUtf8(lines[1]), FromUtf8(lines[waste])};
    if (prices_.metreMass)
        summary << FromUtf8(lines[waste + 1]);
    summaryLabel->setText(summary.join(u'\n'));
    optimalityLabel->setText(FromUtf8(lines.back()));
    planDrawing->SetPlan(job_, plan);
    progressLabel->setText(
        final ? QString()
              : QStringLiteral("Поиск… лучший план %1 мм, граница %2 мм").arg(plan.stockUsed).arg(plan.bound));
}

void CuttingPage::EndSearch()
{
    worker_->deleteLater();
    worker_ = nullptr;
    planButton->setEnabled(true);
    const bool hadFocus = cancelButton->hasFocus();
    cancelButton->hide();
    if (hadFocus)
        planButton->setFocus(Qt::OtherFocusReason);
    searchProgress->hide();
    progressLabel->clear();
    emit SearchEnded();
}

void CuttingPage::CancelClick()
{
    if (cancel_)
        cancel_->store(true);
}

void CuttingPage::CopyClick()
{
    if (!plan_)
        return;
    QStringList text;
    for (const std::string& line : CutListLines(job_, *plan_, stockName_.toStdString(), prices_, separator_.Get()))
        text << FromUtf8(line);
    QApplication::clipboard()->setText(text.join(u'\n') + u'\n');
}

} // namespace gibomer
