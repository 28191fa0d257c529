// The cut list page "Раскрой": its place and its building, the parts list from the keyboard
// and from a spreadsheet's paste, the errors naming their row, a plan searched beside the
// window and copied as text, and a search cancelled.
#include "support/ui/UiTest.h"
#include "pages/CuttingPage.h"
#include "pages/CuttingPlanDrawing.h"
#include "pages/ProfilePage.h"
#include "widgets/CutListTable.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

using namespace gibomer;
using namespace gibomer::test;

class CuttingPageTest : public RecordingTest {
    Q_OBJECT

    std::unique_ptr<TForm1> form_;

    // A fresh main window on the cut list page, opened by its tab.
    CuttingPage& Page()
    {
        form_ = ShowForm();
        auto* page = form_->findChild<CuttingPage*>();
        ClickTab(form_->PageControl1, form_->PageControl1->indexOf(page));
        return *page;
    }

    static void WaitForTheSearch(CuttingPage& page)
    {
        QSignalSpy ended(&page, &CuttingPage::SearchEnded);
        if (page.Searching())
            QVERIFY(ended.wait(30000));
        QVERIFY(!page.Searching());
    }

    // Keys as the user types them: each to the control that has the focus (a cell's editor
    // once typing has opened it).
    static void Type(const char* text)
    {
        for (const char* c = text; *c; ++c) {
            QTest::keyClick(QApplication::focusWidget(), *c);
            QApplication::processEvents();
        }
    }
    static void Type(Qt::Key key)
    {
        QTest::keyClick(QApplication::focusWidget(), key);
        QApplication::processEvents();
    }

    static QStringList Texts(const CutListTable* table)
    {
        QStringList texts;
        for (const auto& [length, count] : table->RowTexts())
            texts << QString::fromStdString(length + "×" + count);
        return texts;
    }

private slots:
    void cleanup()
    {
        form_.reset();
        RecordingTest::cleanup();
    }

    // After "Сортамент", whose masses it weighs with, and before the miscellany; built only
    // when first shown, so that the window's start pays nothing for it.
    void placeAndBuilding()
    {
        TForm1 form(DecimalSeparator(U','), TForm1::PageBuilding::HiddenAfterFirstPaint);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.BuildAllPages();
        QTabWidget* tabs = form.PageControl1;
        const int index = tabs->indexOf(form.TabSheet13) + 1;
        QCOMPARE(tabs->tabText(index), QStringLiteral("Раскрой"));
        QCOMPARE(tabs->tabText(index + 1), QStringLiteral("Всякое"));
        auto* page = qobject_cast<CuttingPage*>(tabs->widget(index));
        QVERIFY(page);
        QVERIFY(!page->IsBuilt());
        tabs->setCurrentIndex(index);
        QVERIFY(page->IsBuilt());
        QVERIFY(page->planButton->isVisible());
        // Laid out for its place: it asks no more room than the pages have.
        QVERIFY(page->minimumSizeHint().width() <= page->width());
        QVERIFY(page->minimumSizeHint().height() <= page->height());
    }

    // Typed cell by cell: a row added by Insert and by the Down arrow on the last row, one
    // removed by Delete.
    void partsFromTheKeyboard()
    {
        CuttingPage& page = Page();
        CutListTable* table = page.partsTable;
        table->setFocus();
        table->setCurrentCell(0, 0);
        Type("1230");
        Type(Qt::Key_Return);
        Type(Qt::Key_Right);
        Type("14");
        Type(Qt::Key_Return);
        Type(Qt::Key_Down); // the last row: a new one
        QCOMPARE(table->rowCount(), 2);
        QCOMPARE(table->currentColumn(), 0);
        Type("870");
        Type(Qt::Key_Return);
        Type(Qt::Key_Insert);
        QCOMPARE(table->rowCount(), 3);
        QCOMPARE(table->currentRow(), 2);
        QCOMPARE(Texts(table), (QStringList{"1230×14", "870×", "×"}));
        table->setCurrentCell(1, 1);
        Type(Qt::Key_Delete);
        QCOMPARE(Texts(table), (QStringList{"1230×14", "×"}));
    }

    // Two columns from a spreadsheet, 240 rows, by the paste key; a line without its tab is
    // an error naming the line, and the list stays as it was.
    void partsPastedFromASpreadsheet()
    {
        CuttingPage& page = Page();
        QString rows;
        for (int row = 0; row < 240; ++row)
            rows += QString::number(300 + row * 10) + u'\t' + QString::number(1 + row % 5) + QStringLiteral("\r\n");
        QApplication::clipboard()->setText(rows);
        page.partsTable->setFocus();
        QTest::keyClick(page.partsTable, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(page.partsTable->rowCount(), 240);
        QCOMPARE(Texts(page.partsTable).last(), QStringLiteral("2690×5"));
        QVERIFY(boxes_.errors.isEmpty());

        QApplication::clipboard()->setText(QStringLiteral("1230\t14\n870 9\n"));
        QTest::keyClick(page.partsTable, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(boxes_.errors, QStringList{QStringLiteral(
                                    "Строка 2 вставки: нужны два столбца, длина и количество, через табуляцию.")});
        QCOMPARE(page.partsTable->rowCount(), 240);
    }

    // A field or a row that is no whole number ends the click before any search.
    void fieldErrorsNameTheirRow_data()
    {
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("kerf");
        QTest::addColumn<QString>("error");
        QTest::newRow("letter in a length") << "12x"
                                            << "3"
                                            << "Строка 2: '12x' is not a valid floating point value.";
        QTest::newRow("a fraction of a millimetre")
            << "99,5"
            << "3"
            << "Строка 2: длина детали в мм должна быть целым числом от 1 до 1000000.";
        QTest::newRow("kerf with a point") << "100"
                                           << "2.5"
                                           << "'2.5' is not a valid floating point value.";
        QTest::newRow("part longer than the bar")
            << "6001"
            << "3"
            << "Деталь в строке 2 (6001 мм) длиннее заготовки за вычетом торцовки.";
    }
    void fieldErrorsNameTheirRow()
    {
        QFETCH(QString, length);
        QFETCH(QString, kerf);
        QFETCH(QString, error);
        CuttingPage& page = Page();
        page.partsTable->SetRows({{"500", "2"}, {length.toStdString(), "1"}});
        page.kerfField->setText(kerf);
        ClickButton(page.planButton);
        QCOMPARE(boxes_.errors, QStringList{error});
        QVERIFY(!page.Searching());
        QVERIFY(page.optimalityLabel->text().isEmpty());
    }

    // The shop's angle list: three 12 m bars, proven; the weights by the section's 3,769 kg/m;
    // "Копировать" gives the whole plan for a work order.
    void planProvenAndCopied()
    {
        CuttingPage& page = Page();
        page.kindBox->setCurrentIndex(page.kindBox->findText(QStringLiteral("Уголок равнополочный")));
        page.sizeBox->setCurrentIndex(page.sizeBox->findText(QStringLiteral("50×50×5")));
        QCOMPARE(page.metreMassLabel->text(), QStringLiteral("3,769 кг/м"));
        page.stockTable->SetRows({{"6000", ""}, {"12000", ""}});
        page.partsTable->SetRows({{"1230", "14"}, {"870", "9"}, {"415", "22"}});
        page.stockPriceField->setText(QStringLiteral("95000"));
        page.planButton->setFocus();
        QTest::keyClick(page.planButton, Qt::Key_Return);
        WaitForTheSearch(page);
        QVERIFY(boxes_.errors.isEmpty());
        QCOMPARE(page.optimalityLabel->text(), QStringLiteral("оптимально"));
        QVERIFY(page.summaryLabel->text().contains(QStringLiteral("Заготовки: 12000 мм × 3 шт.")));
        QVERIFY(page.summaryLabel->text().contains(QStringLiteral("отходы 1820 мм (5,06\u00a0%)")));
        QVERIFY(page.summaryLabel->text().contains(QStringLiteral("Масса заготовок 135,677 кг")));
        QVERIFY(page.planDrawing->height() >= 3 * 2 * page.planDrawing->fontMetrics().height());
        ClickButton(page.planCopyButton);
        const QStringList lines = QApplication::clipboard()->text().split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 8);
        QCOMPARE(lines[0],
                 QStringLiteral("Раскрой: Уголок равнополочный 50×50×5, 3,769 кг/м, рез 3 мм, торцовка 0 мм"));
        QCOMPARE(lines[2], QStringLiteral("1 × 12000 мм: 9 × 1230 + 870; остаток 33 мм"));
        QCOMPARE(
            lines[6],
            QStringLiteral("Масса заготовок 135,677 кг, деталей 128,817 кг; стоимость 12889,27 руб. по 95000 за т"));
        QCOMPARE(lines[7], QStringLiteral("оптимально"));
    }

    // A long search: the window keeps working, Cancel stops it, and the best plan so far is
    // shown with how far from the optimum it may be.
    void cancelledSearchKeepsTheBestPlan()
    {
        CuttingPage& page = Page();
        std::vector<std::pair<std::string, std::string>> rows;
        for (int n = 0; n < 167; ++n) {
            const int first = 380 + (n * 37) % 110, second = 250 + (n * 53) % ((1000 - first) / 2 - 249);
            rows.push_back({std::to_string(first), "1"});
            rows.push_back({std::to_string(second), "1"});
            rows.push_back({std::to_string(1000 - first - second), "1"});
        }
        page.stockTable->SetRows({{"1000", ""}});
        page.kerfField->setText(QStringLiteral("0"));
        page.partsTable->SetRows(rows);
        ClickButton(page.planButton);
        QVERIFY(page.Searching());
        QVERIFY(page.cancelButton->isVisible());
        QVERIFY(!page.planButton->isEnabled());
        QTest::qWait(50); // the window answers meanwhile
        QElapsedTimer sinceCancel;
        sinceCancel.start();
        ClickButton(page.cancelButton);
        WaitForTheSearch(page);
        QVERIFY2(sinceCancel.elapsed() < 1000, qPrintable(QString::number(sinceCancel.elapsed())));
        QVERIFY(page.planButton->isEnabled());
        QVERIFY(!page.cancelButton->isVisible());
        const QString optimality = page.optimalityLabel->text();
        QVERIFY2(optimality.startsWith(QStringLiteral("не хуже оптимума на ")), qPrintable(optimality));
    }
};

GIBOMER_UI_TEST_MAIN(CuttingPageTest)
#include "CuttingPageTest.moc"
