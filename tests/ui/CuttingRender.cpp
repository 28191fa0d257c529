// gibomer-render-cutting OUTDIR: the cut list page with the shop's list of angle parts planned
// (Form1-cutting.png), and with a long list pasted whose search is cancelled half-way
// (Form1-cutting-cancelled.png). Run with QT_SCALE_FACTOR=2 or 1.5 for other screens.
#include "RenderSupport.h"
#include "pages/CuttingPage.h"
#include "pages/DecimalSeparator.h"
#include "widgets/CutListTable.h"
#include "windows/Teh.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

namespace {

void WaitForTheSearch(gibomer::CuttingPage& page)
{
    QEventLoop loop;
    QObject::connect(&page, &gibomer::CuttingPage::SearchEnded, &loop, &QEventLoop::quit);
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    if (page.Searching())
        loop.exec();
}

} // namespace

int main(int argc, char** argv)
{
    gibomer::test::ChooseOffscreenPlatform();
    QApplication application(argc, argv);
    const QString directory = gibomer::render::StartRendering(argc, argv, "gibomer-render-cutting OUTDIR");
    if (directory.isEmpty())
        return 2;

    TForm1 form(gibomer::DecimalSeparator(U','));
    form.show();
    auto* page = form.findChild<gibomer::CuttingPage*>();
    form.PageControl1->setCurrentWidget(page);
    QApplication::processEvents();
    page->kindBox->setCurrentIndex(page->kindBox->findText(QStringLiteral("Уголок равнополочный")));
    page->sizeBox->setCurrentIndex(page->sizeBox->findText(QStringLiteral("50×50×5")));
    page->stockTable->SetRows({{"6000", ""}, {"12000", ""}, {"2500", "2"}});
    page->partsTable->SetRows({{"1230", "14"}, {"870", "9"}, {"415", "22"}});
    page->stockPriceField->setText(QStringLiteral("95000"));
    page->planButton->click();
    WaitForTheSearch(*page);
    bool ok = gibomer::render::SavePng(form, directory, QStringLiteral("Form1-cutting"));

    // Triplets of 1000 in bars of 1000 without kerf: a search that runs long enough to cancel.
    std::vector<std::pair<std::string, std::string>> rows;
    for (int n = 0; n < 167; ++n) {
        const int first = 380 + (n * 37) % 110, second = 250 + (n * 53) % ((1000 - first) / 2 - 249);
        rows.push_back({std::to_string(first), "1"});
        rows.push_back({std::to_string(second), "1"});
        rows.push_back({std::to_string(1000 - first - second), "1"});
    }
    page->kindBox->setCurrentIndex(0);
    page->stockTable->SetRows({{"1000", ""}});
    page->kerfField->setText(QStringLiteral("0"));
    page->partsTable->SetRows(rows);
    page->planButton->click();
    QTimer::singleShot(100, page->cancelButton, &QPushButton::click);
    WaitForTheSearch(*page);
    ok &= gibomer::render::SavePng(form, directory, QStringLiteral("Form1-cutting-cancelled"));
    return ok ? 0 : 1;
}
