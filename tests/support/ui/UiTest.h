#pragma once
// What every UI test program shares: its main function (offscreen platform, the program's
// start-up), message boxes that record instead of showing, a watchdog that keeps any test
// from hanging on a modal box, the window as a user handles it (in the test, through a
// compositor's own input, in the program's loop), its state changes and the layout tables.
#include "support/ui/CompositorInput.h"
#include "support/ui/CompositorPointer.h"
#include "support/ui/LayoutTable.h"
#include "support/ui/ModalWatchdog.h"
#include "support/ui/ProgramLoop.h"
#include "support/ui/RecordedBoxes.h"
#include "support/ui/RecordingTest.h"
#include "support/ui/SeenBox.h"
#include "support/ui/StateChangeCounter.h"
#include "support/ui/UiTestMain.h"
#include "support/ui/UserActions.h"
