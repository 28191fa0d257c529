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
#include "messages/Messages.h"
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
    bool painted = false; // the other pages are built right after the first paint
    QObject::connect(&form1, &TForm1::PagesBuilt, &form1, [&form1, &form2, &painted] {
        painted = true;
        form2 = MakeTermsWindow(form1);
        gibomer::SetProgramIcon(form1);
    });

    form1.show();
    const int status = QApplication::exec();
    if (painted)
        return status;
    // The event loop ended before the window was ever drawn: nobody closed it, the system
    // (or the desktop) ended the program. Say so rather than vanish without a word.
    gibomer::ShowError(
        QStringLiteral("Гибомер закрылся, не успев показать окно (код %1). Запустите его еще раз.").arg(status));
    return status != 0 ? status : 1;
}
