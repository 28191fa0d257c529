/*
 * Creates the terms dialog and connects the signal that opens it.
 */
#include "windows/TermsWindow.h"

#include "pages/MiscPage.h"

std::unique_ptr<TForm2> MakeTermsWindow(TForm1& form1)
{
    // Must be destroyed before form1, which deletes its remaining children itself.
    auto form2 = std::make_unique<TForm2>(&form1);
    QObject::connect(form1.TabSheet12, &gibomer::MiscPage::TermsRequested, form2.get(), &TForm2::exec);
    return form2;
}
