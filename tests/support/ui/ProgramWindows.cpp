#include "support/ui/ProgramWindows.h"

#include "look/Look.h"
#include "pages/DecimalSeparator.h"
#include "messages/Messages.h"
#include "pages/MiscPage.h"
#include "support/ui/UserActions.h"
#include "windows/TermsWindow.h"

#include <QRegularExpression>
#include <QTest>

namespace gibomer::test {

void ProgramWindows::Open()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    form1 = std::make_unique<TForm1>(DecimalSeparator(U','));
    form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(form1.get()));
    form2 = MakeTermsWindow(*form1);
    SetProgramIcon(*form1);
}

void ProgramWindows::Close()
{
    FinishCase(watchdog);
    // The compositor's answers to the windows' last pictures first: Qt 6.4's Wayland plug-in
    // can trip an assertion in its frame thread where a window goes while one is awaited.
    QTest::qWait(200);
    form2.reset();
    form1.reset();
}

void ProgramWindows::OpenTermsWindow()
{
    MiscPage& page = *form1->TabSheet12;
    ClickTab(form1->PageControl1, form1->PageControl1->indexOf(&page));
    ClickButton(page.Button16);
}

void ProgramWindows::ShowRealBox(bool error)
{
    SetMessageBoxes(nullptr);
    if (error)
        ShowError(QStringLiteral("Floating point division by zero"));
    else
        ShowNotice(QStringLiteral("И нафига Вы ткнули на эту пимпочку?"));
}

} // namespace gibomer::test
