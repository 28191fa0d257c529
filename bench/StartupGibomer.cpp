// The program's start-up up to its first picture, as ui/app/main.cpp has it (the pages built
// after the first paint are not waited for), ending at the first paint of the main window.
#include "FirstPaint.h"
#include "app/Application.h"
#include "app/StartUp.h"
#include "pages/DecimalSeparator.h"
#include "windows/Teh.h"

#include <memory>

int main(int argc, char** argv)
{
    const std::unique_ptr<QApplication> application = gibomer::MakeApplication(argc, argv);
    gibomer::StartUp();

    TForm1 form1(gibomer::DecimalSeparator::FromSystem(), TForm1::PageBuilding::HiddenAfterFirstPaint);
    gibomer::bench::FirstPaint probe(&form1);
    form1.show();
    return QApplication::exec();
}
