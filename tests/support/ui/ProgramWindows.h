#pragma once
// The program's two windows as start-up makes them, for the tests that run them under a real
// compositor: the main window shown and on the screen, the terms window made, hidden, and
// opened by the "Всякое" page's button, the program icon set. Nothing here makes a window
// active: under a compositor that is its doing, as it gives a newly shown window the keyboard.
#include "support/ui/ModalWatchdog.h"
#include "windows/Teh.h"
#include "windows/Unit2.h"

#include <memory>

namespace gibomer::test {

struct ProgramWindows {
    ModalWatchdog watchdog; // for the terms window and the boxes, which run their own loops
    std::unique_ptr<TForm1> form1;
    std::unique_ptr<TForm2> form2;

    // For the test's init(): from here on, whatever the toolkit has to say about a window on
    // this platform fails the case; then makes and shows the windows.
    void Open();
    // For the test's cleanup(): the watchdog's checks, then the windows destroyed, the terms
    // window first.
    void Close();

    // Opens the terms window as a user does, by the "Всякое" tab and its button; returns once
    // the window is closed again (it runs its own loop: act on it through the watchdog).
    void OpenTermsWindow();
    // Shows the program's real notice box, or its error box, with a text of its own; returns
    // once the box is closed (through the watchdog, as above).
    static void ShowRealBox(bool error);
};

} // namespace gibomer::test
