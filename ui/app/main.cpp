// Start-up of Гибомер: the toolkit, at a scale where the main window fits its screen
// (app/Application.h), the arithmetic mode, the application's version and desktop entry, the
// look (app/StartUp.h), the decimal separator, the main window and the terms window, then the
// event loop until the main window closes. Nothing is read or written anywhere.
//
// Only what the first picture needs comes before it: the main window with its weight page.
// The other pages, the terms window and the icon follow right after the first paint.
#include "app/Application.h"
#include "app/StartUp.h"
#include "look/Look.h"
#include "pages/DecimalSeparator.h"
#include "windows/Teh.h"
#include "windows/TermsWindow.h"

#include <memory>

int main(int argc, char** argv)
{
    const std::unique_ptr<QApplication> application = gibomer::MakeApplication(argc, argv);
    gibomer::StartUp();

    TForm1 form1(gibomer::DecimalSeparator::FromSystem(), TForm1::PageBuilding::HiddenAfterFirstPaint);

    // The terms window, hidden until "Лицензионное соглашение" shows it; kept until the end.
    std::unique_ptr<TForm2> form2;
    QObject::connect(&form1, &TForm1::PagesBuilt, &form1, [&form1, &form2] {
        form2 = MakeTermsWindow(form1);
        gibomer::SetProgramIcon(form1);
    });

    form1.show();
    return QApplication::exec();
}
