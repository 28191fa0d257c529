// Start-up of Гибомер: the toolkit, the arithmetic mode, the application's version and
// desktop entry, the look (app/StartUp.h), the decimal separator, the main window and the terms
// window, then the event loop until the main window closes. Nothing is read or written
// anywhere.
//
// Only what the first picture needs comes before it: the main window with its weight page.
// The other pages, the terms window and the icon follow right after the first paint.
#include "app/StartUp.h"
#include "look/Look.h"
#include "messages/Messages.h"
#include "pages/DecimalSeparator.h"
#include "pages/MiscPage.h"
#include "windows/Teh.h"
#include "windows/Unit2.h"

#include <QApplication>

#include <memory>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    gibomer::StartUp();

    TForm1 form1(gibomer::DecimalSeparator::FromSystem(), TForm1::PageBuilding::HiddenAfterFirstPaint);

    // The terms window, hidden until "Лицензионное соглашение" shows it; kept until the end.
    std::unique_ptr<TForm2> form2;
    QObject::connect(&form1, &TForm1::PagesBuilt, &form1, [&form1, &form2] {
        form2 = std::make_unique<TForm2>(&form1);
        QObject::connect(form1.TabSheet12, &gibomer::MiscPage::TermsRequested, form2.get(), &TForm2::exec);
        gibomer::SetProgramIcon(form1);
    });

    form1.show();
    return application.exec();
}
