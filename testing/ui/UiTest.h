#pragma once
// What every UI test program shares: its main function (offscreen platform, the program's
// start-up), message boxes that record instead of showing, a watchdog that keeps any test
// from hanging on a modal box, the window as a user handles it (in the test, through a
// compositor's own input, in the program's loop), its state changes and the layout tables.
#include "CompositorInput.h"
#include "CompositorPointer.h"
#include "LayoutTable.h"
#include "ModalWatchdog.h"
#include "ProgramLoop.h"
#include "RecordedBoxes.h"
#include "RecordingTest.h"
#include "SeenBox.h"
#include "StateChangeCounter.h"
#include "UiTestMain.h"
#include "UserActions.h"
