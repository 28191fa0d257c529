// The program's start-up up to its first picture, as ui/main.cpp has it (the pages built
// after the first paint are not waited for), ending at the first paint of the main window.
#include "DecimalSeparator.h"
#include "Extended.h"
#include "FirstPaint.h"
#include "Look.h"
#include "Messages.h"
#include "Teh.h"
#include "Version.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    gibomer::EstablishArithmeticMode();
    QApplication::setApplicationDisplayName(gibomer::ApplicationTitle);
    QApplication::setApplicationVersion(QString::fromLatin1(gibomer::FileVersion));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(gibomer::ApplicationId));
    gibomer::SetUpLook();

    TForm1 form1(gibomer::DecimalSeparator::FromSystem(), TForm1::PageBuilding::HiddenAfterFirstPaint);
    gibomer::bench::FirstPaint probe(&form1);
    form1.show();
    return application.exec();
}
