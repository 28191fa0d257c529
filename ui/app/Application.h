#pragma once
// The program's application object, made first of all: at the desktop's scale where the main
// window, frame included, fits the available area of its screen; otherwise at the largest
// scale that does (platform/ScreenFit.h). The toolkit fixes its scale when the application
// object is made, from the screens it finds then; so the object is made, asked about its
// screen, and only where the window does not fit made once more at the scale that fits. The
// program and the tests that run its windows on a real screen make theirs here.
#include <QApplication>

#include <memory>

namespace gibomer {

std::unique_ptr<QApplication> MakeApplication(int& argc, char** argv);

} // namespace gibomer
