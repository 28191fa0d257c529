#include "app/Application.h"

#include "platform/ScreenFit.h"
#include "windows/Teh.h"

#include <QByteArray>

#include <algorithm>
#include <vector>

namespace gibomer {

namespace {

// The toolkit's own global scale factor, by which it multiplies the scale of every screen: one
// unless the user has set it for the toolkit.
double GlobalScaleFactor()
{
    bool set = false;
    const double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&set);
    return set && factor > 0 ? factor : 1;
}

} // namespace

std::unique_ptr<QApplication> MakeApplication(int& argc, char** argv)
{
    // The application takes the toolkit's options out of the arguments; the second one made
    // reads them all again.
    const std::vector<char*> arguments(argv, argv + argc);
    auto application = std::make_unique<QApplication>(argc, argv);
    const double change = ScaleChangeToFitScreenAt(QSize(TForm1::ClientWidth, TForm1::ClientHeight), TForm1::Place);
    if (change == 1)
        return application;

    application.reset();
    std::copy(arguments.begin(), arguments.end(), argv);
    argc = static_cast<int>(arguments.size());
    // Every screen's scale changes by the same factor, through the toolkit's global one;
    // whatever else makes up a screen's scale (its density, the desktop's setting, a factor
    // of its own) stays.
    qputenv("QT_SCALE_FACTOR", QByteArray::number(GlobalScaleFactor() * change, 'g', 17));
    return std::make_unique<QApplication>(argc, argv);
}

} // namespace gibomer
