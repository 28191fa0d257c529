// Start-up builds the weight page before the first paint and the other pages right after it.
// The window that results must be the window built all at once: the same controls, the
// same tab stops in the same order and the same names for screen readers.
#include "support/ui/UiTest.h"
#include "app/Version.h"
#include "pages/BendingPage.h"
#include "pages/DevelopmentPage.h"
#include "pages/MiscPage.h"
#include "pages/ProfilePage.h"
#include "pages/WeightPage.h"
#include "widgets/DrawingBox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QStyle>
#include <QTabBar>
#include <QTest>

#include <algorithm>
#include <vector>

using namespace gibomer;
using namespace gibomer::test;

namespace {

using Building = TForm1::PageBuilding;

std::unique_ptr<TForm1> MakeForm(Building building)
{
    return std::make_unique<TForm1>(DecimalSeparator(U','), building);
}

// Shows the window and waits until its hidden pages are built after the first paint.
bool ShowAndWaitForPages(TForm1& form)
{
    QSignalSpy built(&form, &TForm1::PagesBuilt);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return false;
    return built.count() == 1 || built.wait(2000);
}

// The tab stops of the window in the order of its focus chain, from "Закрыть" on.
QStringList TabStops(TForm1& form)
{
    QStringList stops;
    QWidget* widget = form.Button2;
    do {
        if (widget->focusPolicy() & Qt::TabFocus)
            stops.append(widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                                        : widget->objectName());
        widget = widget->nextInFocusChain();
    } while (widget != form.Button2 && stops.size() < 1000);
    return stops;
}

// Every named widget with what a screen reader says for it, and the page tabs' names.
QStringList SpokenNames(TForm1& form)
{
    QStringList names;
    for (QWidget* widget : form.findChildren<QWidget*>()) {
        if (widget->objectName().isEmpty())
            continue;
        names.append(widget->objectName() + u'|' + widget->accessibleName() + u'|' + widget->accessibleDescription());
    }
    for (QTabWidget* tabs : form.findChildren<QTabWidget*>()) {
        for (int index = 0; index < tabs->count(); ++index)
            names.append(tabs->objectName() + u'#' + QString::number(index) + u'|' +
                         tabs->tabBar()->accessibleTabName(index));
    }
    names.sort();
    return names;
}

} // namespace

class StartUpTest : public RecordingTest {
    Q_OBJECT

private slots:
    // A test program starts as the program does: the desktop entry the windows belong to
    // (their icon and name in the task bar), the version, the classic style.
    void startsAsTheProgram()
    {
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("ru.gibomer.Gibomer"));
        QCOMPARE(QCoreApplication::applicationVersion(), QString::fromLatin1(FileVersion));
        QCOMPARE(QApplication::style()->name(), QStringLiteral("windows"));
    }

    void hiddenPagesFollowTheFirstPaint()
    {
        auto form = MakeForm(Building::HiddenAfterFirstPaint);
        QSignalSpy built(form.get(), &TForm1::PagesBuilt);
        QVERIFY(form->TabSheet1->IsBuilt());
        QVERIFY(form->TabSheet1->Edit1 != nullptr);
        QVERIFY(!form->TabSheet2->IsBuilt());
        QVERIFY(form->TabSheet2->Edit16 == nullptr);
        QVERIFY(!form->TabSheet12->IsBuilt());
        QVERIFY(form->TabSheet12->Button16 == nullptr);
        QVERIFY(!form->TabSheet13->IsBuilt());
        QVERIFY(form->TabSheet13->sizeList == nullptr);
        // Every tab is there from the start.
        QCOMPARE(form->PageControl1->count(), 6);
        QCOMPARE(form->PageControl1->tabText(1), QStringLiteral("Расчет развертки"));
        QCoreApplication::processEvents();
        QCOMPARE(built.count(), 0);

        QVERIFY(ShowAndWaitForPages(*form));
        QCOMPARE(built.count(), 1);
        QVERIFY(form->TabSheet2->IsBuilt());
        QVERIFY(form->TabSheet12->IsBuilt());
        QCOMPARE(form->TabSheet2->Label34->text(), QStringLiteral("0"));
        QCOMPARE(form->PageControl1->currentWidget(), form->TabSheet1);
        QCOMPARE(QApplication::focusWidget(), form->Button2);

        // Later paints build nothing more.
        form->repaint();
        QCoreApplication::processEvents();
        QCOMPARE(built.count(), 1);

        // The profile page waits until it is first shown, then is whole: its controls made,
        // named for screen readers and in the focus chain.
        QVERIFY(!form->TabSheet13->IsBuilt());
        form->PageControl1->setCurrentWidget(form->TabSheet13);
        QVERIFY(form->TabSheet13->IsBuilt());
        QVERIFY(form->TabSheet13->sizeList->isVisible());
        QVERIFY(TabStops(*form).contains(QStringLiteral("sizeList")));
        QVERIFY(!form->TabSheet13->sizeList->accessibleName().isEmpty());
    }

    // The profile page, built when first shown, is built and drawn in under 50 ms: the median
    // of five first showings, each of a window of its own, its tables read and its first
    // kind's list filled.
    void profilePageFirstShownInUnder50Ms()
    {
#ifdef __SANITIZE_ADDRESS__
        QSKIP("a time measured under the sanitizers' instrumentation says nothing of the program's; "
              "the default build measures it");
#endif
        std::vector<qint64> times;
        for (int run = 0; run < 5; ++run) {
            auto form = MakeForm(Building::HiddenAfterFirstPaint);
            QVERIFY(ShowAndWaitForPages(*form));
            QElapsedTimer timer;
            timer.start();
            form->PageControl1->setCurrentWidget(form->TabSheet13);
            form->repaint();
            times.push_back(timer.elapsed());
            QVERIFY(form->TabSheet13->IsBuilt());
        }
        std::sort(times.begin(), times.end());
        qInfo("first showing of the profile page: median %lld ms (of %lld … %lld)", times[2], times.front(),
              times.back());
        QVERIFY2(times[2] < 50, qPrintable(QString::number(times[2])));
        // Not a check: the longest list there is, the round pipes', filled and drawn.
        auto form = MakeForm(Building::HiddenAfterFirstPaint);
        QVERIFY(ShowAndWaitForPages(*form));
        form->PageControl1->setCurrentWidget(form->TabSheet13);
        QElapsedTimer timer;
        timer.start();
        form->TabSheet13->SelectKind(ProfileKind::RoundPipe);
        form->repaint();
        qInfo("round pipes chosen: %lld ms for %d entries", timer.elapsed(), form->TabSheet13->sizeList->count());
    }

    void allAtOnceBuildsEverythingInTheConstructor()
    {
        auto form = MakeForm(Building::AllAtOnce);
        QVERIFY(form->TabSheet1->IsBuilt());
        QVERIFY(form->TabSheet2->IsBuilt());
        QVERIFY(form->TabSheet12->IsBuilt());
        QVERIFY(form->TabSheet2->Edit16 != nullptr);
    }

    void sameWindowEitherWay()
    {
        auto atOnce = MakeForm(Building::AllAtOnce);
        auto afterPaint = MakeForm(Building::HiddenAfterFirstPaint);
        QVERIFY(ShowAndWaitForPages(*afterPaint));
        afterPaint->PageControl1->setCurrentWidget(afterPaint->TabSheet13);
        afterPaint->PageControl1->setCurrentWidget(afterPaint->bendingPage);
        afterPaint->PageControl1->setCurrentIndex(afterPaint->PageControl1->indexOf(afterPaint->TabSheet13) +
                                                  1); // "Раскрой"
        afterPaint->PageControl1->setCurrentWidget(afterPaint->TabSheet1);

        const QStringList stops = TabStops(*atOnce);
        QVERIFY(stops.contains(QStringLiteral("Edit16")));
        QVERIFY(stops.contains(QStringLiteral("Button16")));
        QCOMPARE(TabStops(*afterPaint), stops);

        const QStringList names = SpokenNames(*atOnce);
        QVERIFY(names.contains(QStringLiteral("Edit16|Гиб, радиус R, мм|внутренний радиус гиба, для всех деталей")));
        QCOMPARE(SpokenNames(*afterPaint), names);
    }

    // A page shown before it is built (a tab chosen before the window was first painted)
    // shows its controls once they are there.
    void pageShownBeforeItIsBuilt()
    {
        auto form = MakeForm(Building::HiddenAfterFirstPaint);
        form->PageControl1->setCurrentWidget(form->TabSheet2);
        QVERIFY(ShowAndWaitForPages(*form));
        DevelopmentPage& page = *form->TabSheet2;
        QVERIFY(page.isVisible());
        for (QWidget* control : QList<QWidget*>{page.Edit16, page.Button6, page.PageControl2, page.Edit18, page.Image1})
            QVERIFY2(control->isVisible(), qPrintable(control->objectName()));
        QCOMPARE(page.PageControl2->geometry(), page.rect());
    }

    // The pages built late work as the others: a development right after start-up.
    void lateBuiltPageCalculates()
    {
        auto form = MakeForm(Building::HiddenAfterFirstPaint);
        QVERIFY(ShowAndWaitForPages(*form));
        DevelopmentPage& page = *form->TabSheet2;
        form->PageControl1->setCurrentWidget(&page);
        page.Edit16->setText(QStringLiteral("2"));
        page.Edit17->setText(QStringLiteral("2"));
        ClickButton(page.Button6);
        QCOMPARE(page.Label40->text(), QStringLiteral("4,46194"));
        QVERIFY(boxes_.errors.isEmpty());
    }
};

GIBOMER_UI_TEST_MAIN(StartUpTest)
#include "StartUpTest.moc"
