#include "pages/MiscPage.h"

#include "messages/Handlers.h"
#include "messages/Messages.h"

namespace gibomer {

MiscPage::MiscPage(QWidget* parent) : TabPage("TabSheet12", parent) {}

void MiscPage::BuildControls()
{
    Button15 = MakeButton(this, "Button15", QStringLiteral("ОЙ"), QRect(0, 8, 75, 25));
    Button16 = MakeButton(this, "Button16", QStringLiteral("Лицензионное соглашение"), QRect(80, 8, 153, 25));
    // Empty: a sunken edge with a raised bevel inside it, filling the page below the buttons.
    Panel7 = MakePanel(this, "Panel7", QRect(0, 40, 582, 407), BevelPanel::Bevel::Lowered, BevelPanel::Bevel::Raised);
    OnClick(Button15, this, &MiscPage::Button15Click);
    OnClick(Button16, this, &MiscPage::Button16Click);
}

QList<QWidget*> MiscPage::TabOrder() const
{
    return {Button15, Button16}; // the panel takes no focus
}

void MiscPage::Button15Click()
{
    ShowNotice(QStringLiteral("И нафига Вы ткнули на эту пимпочку?"));
}

void MiscPage::Button16Click()
{
    // Modal: the main window takes no input until the terms window is closed; the focus
    // then returns to this button.
    emit TermsRequested();
    window()->activateWindow();
    Button16->setFocus(Qt::ActiveWindowFocusReason);
}

} // namespace gibomer
