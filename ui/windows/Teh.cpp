#include "windows/Teh.h"

#include "accessibility/AccessibleNames.h"
#include "look/FlatTabStyle.h"
#include "look/Fonts.h"
#include "look/Red.h"
#include "messages/Handlers.h"
#include "messages/Messages.h"
#include "pages/BendingPage.h"
#include "pages/CuttingPage.h"
#include "pages/DevelopmentPage.h"
#include "pages/MiscPage.h"
#include "pages/ProfilePage.h"
#include "pages/TabPage.h"
#include "pages/WeightPage.h"
#include "widgets/PageSwitchFocus.h"
#include "platform/WindowFrame.h"

#include <QEvent>
#include <QShortcut>
#include <QTimer>

using namespace gibomer;

TForm1::TForm1(DecimalSeparator separator, PageBuilding building, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      separator_(separator)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(ApplicationTitle);
    setFont(WindowFont());
    setFixedSize(ClientWidth, ClientHeight);
    PlaceOnScreen(*this, Place);

    Panel9 = MakePanel(this, "Panel9", QRect(0, 0, 601, 485), BevelPanel::Bevel::Raised, BevelPanel::Bevel::Lowered);

    Button2 = MakeButton(this, "Button2", QStringLiteral("Закрыть"), QRect(0, 486, 601, 40));
    Button2->setFont(UiFont(SansSerifFamily, 32, FontStyle::Bold | FontStyle::Underline));
    SetTextColour(Button2, Red);
    OnClick(Button2, this, &TForm1::Button2Click);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    UseTabButtons(PageControl1, new FlatTabStyle());
    PageControl1->setGeometry(3, 3, 590, 478);

    // One line per page; every tab is there from the start, the pages are built below.
    TabSheet1 = AddPage(new WeightPage(separator_), QStringLiteral("Расчет веса"));
    TabSheet2 = AddPage(new DevelopmentPage(separator_), QStringLiteral("Расчет развертки"));
    bendingPage = AddPage(new BendingPage(separator_), QStringLiteral("Гибка"));
    TabSheet13 = AddPage(new ProfilePage(separator_), QStringLiteral("Сортамент"));
    // The cut list buys what "Сортамент" weighs: it follows it, before the miscellany.
    AddPage(new CuttingPage(separator_), QStringLiteral("Раскрой"));
    TabSheet12 = AddPage(new MiscPage(), QStringLiteral("Всякое"));
    PageControl1->setCurrentWidget(TabSheet1);
    FocusStraightToTheNewPage(PageControl1);
    TabSheet1->Build();
    if (building == PageBuilding::AllAtOnce)
        BuildRemainingPages(true);
    else
        buildAfterPaint_ = true;
    connect(PageControl1, &QTabWidget::currentChanged, this, &TForm1::BuildShownPage);

    ChainTabOrder();

    // Esc (without Shift, Ctrl or Alt) presses "Закрыть" wherever the focus is: it is the
    // window's cancel button.
    auto* cancel = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(cancel, &QShortcut::activated, Button2, &QAbstractButton::click);

    // The first control in the tab order that takes the focus: Panel9 takes none.
    Button2->setFocus(Qt::OtherFocusReason);

    ApplyAccessibleNames(this);
    KeepAsFixedDialog(*this);
}

void TForm1::BuildAllPages()
{
    // Cleared here too, so that a direct call before the first paint leaves no second run to be
    // queued.
    buildAfterPaint_ = false;
    const QList<TabPage*> built = BuildRemainingPages(false);
    // A repeated call finds nothing to build and ends here, without emitting PagesBuilt again.
    if (built.isEmpty())
        return;
    for (TabPage* page : built)
        ApplyAccessibleNames(page);
    ChainTabOrder();
    emit PagesBuilt();
}

void TForm1::BuildShownPage()
{
    auto* page = dynamic_cast<TabPage*>(PageControl1->currentWidget());
    // Pages not marked for building on first show are left to BuildAllPages, even if the user
    // opens one early.
    if (!page || page->IsBuilt() || !page->BuiltWhenFirstShown())
        return;
    page->Build();
    ApplyAccessibleNames(page);
    ChainTabOrder();
}

QList<TabPage*> TForm1::BuildRemainingPages(bool all)
{
    QList<TabPage*> built;
    for (int index = 0; index < PageControl1->count(); ++index) {
        auto* page = dynamic_cast<TabPage*>(PageControl1->widget(index));
        // With all false, pages that wait for their first showing are skipped. The list holds only
        // pages built by this call, so the caller names just those.
        if (page && !page->IsBuilt() && (all || !page->BuiltWhenFirstShown())) {
            page->Build();
            built.append(page);
        }
    }
    return built;
}

void TForm1::ChainTabOrder()
{
    // The chain is laid anew from Button2 each time: the button, the tab control, then the
    // controls of each built page in tab order. If only the first and third pages are built, the
    // third's controls directly follow the first's.
    QWidget* previous = Button2;
    const auto chain = [&previous](QWidget* next) {
        setTabOrder(previous, next);
        previous = next;
    };
    chain(PageControl1);
    for (int index = 0; index < PageControl1->count(); ++index) {
        const auto* page = dynamic_cast<const TabPage*>(PageControl1->widget(index));
        if (page && page->IsBuilt()) {
            for (QWidget* control : page->TabOrder())
                chain(control);
        }
    }
}

void TForm1::Button2Click()
{
    // Nothing in the program vetoes closing; closing the main window ends the program.
    close();
}

void TForm1::paintEvent(QPaintEvent* event)
{
    // The window's first picture is on its way to the screen: the hidden pages are built
    // as soon as the event loop turns again.
    if (buildAfterPaint_) {
        // Cleared before the timer is set, so further paints queue nothing more.
        buildAfterPaint_ = false;
        QTimer::singleShot(0, this, &TForm1::BuildAllPages);
    }
    QWidget::paintEvent(event);
}

void TForm1::changeEvent(QEvent* event)
{
    // Reads the separator again when the locale changes while the window is open.
    if (event->type() == QEvent::LocaleChange)
        separator_.ReadSystem();
    QWidget::changeEvent(event);
}
