#pragma once
// The cut list page "Раскрой": how many bars of the stock a list of parts takes and how to cut
// each with the least stock. The stock is a kind and size of "Сортамент" (which gives the
// mass of a metre) or only lengths; each stock length has a count on hand or as many as
// needed; the saw's kerf and a trim at each bar end. The parts are a list of length × count,
// typed or pasted from a spreadsheet. The plan: the bars of each length, each way of cutting
// drawn to scale, the waste, the weights and the cost, and whether it is proven optimal. The
// search runs beside the window, which stays responsive; it shows its progress and can be
// cancelled, keeping the best plan found so far.
#include "CutListReport.h"
#include "CuttingStock.h"
#include "pages/CalculatorPage.h"
#include "pages/CuttingStockKinds.h"

#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QThread>

#include <atomic>
#include <memory>
#include <vector>

namespace gibomer {

class CutListTable;
class CuttingPlanDrawing;

class CuttingPage : public CalculatorPage {
    Q_OBJECT
public:
    explicit CuttingPage(const DecimalSeparator& separator, QWidget* parent = nullptr);
    ~CuttingPage() override;

    QList<QWidget*> TabOrder() const override;
    // Few users open it, and its size lists cost: built when first shown.
    bool BuiltWhenFirstShown() const override { return true; }

    // Whether a search is running.
    bool Searching() const { return worker_ != nullptr; }

    QComboBox* kindBox{};
    QComboBox* sizeBox{};
    QLabel* metreMassLabel{};
    CutListTable* stockTable{};
    LineEdit* kerfField{};
    LineEdit* trimField{};
    LineEdit* stockPriceField{};
    CutListTable* partsTable{};
    PushButton* planButton{};
    PushButton* cancelButton{};
    PushButton* planCopyButton{};
    QProgressBar* searchProgress{};
    QLabel* progressLabel{};
    QLabel* summaryLabel{};
    QLabel* optimalityLabel{};
    CuttingPlanDrawing* planDrawing{};

signals:
    // A search ended (finished, cancelled or failed) and its plan, if any, is shown.
    void SearchEnded();

protected:
    void BuildControls() override;

private:
    void KindChange();
    void PlanClick();
    void CancelClick();
    void CopyClick();
    void PasteParts(const QString& text);
    void PasteStock(const QString& text);

    const ProfileSize* ChosenSize() const;
    QString MetreMassText(const ProfileSize& size) const;
    QString StockName() const;
    void StartSearch(const CuttingJob& job, const CutListPrices& prices);
    void ShowPlan(const CuttingPlan& plan, bool final);
    void EndSearch();

    std::vector<CuttingStockKind> kinds_;
    CuttingJob job_;
    CutListPrices prices_;
    QString stockName_;
    std::optional<CuttingPlan> plan_;
    std::shared_ptr<std::atomic<bool>> cancel_;
    QThread* worker_ = nullptr;
    int run_ = 0; // the search whose reports count; earlier ones are ignored
};

} // namespace gibomer
