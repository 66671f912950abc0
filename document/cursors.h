// The cursors the program loads at start: the system's arrow, hourglass and size cursors, the
// help cursor of help mode and the stop cursor of the debug window.
#pragma once

#include "platform/kernel/win_types.h"

struct ProgramCursors {
  HCURSOR arrow = nullptr;
  HCURSOR wait = nullptr;      // while screen operations run
  HCURSOR size = nullptr;      // four ways: over the overview frame and inside the quick-scan mark
  HCURSOR sizeWE = nullptr;    // left and right of the mark
  HCURSOR sizeNS = nullptr;    // above and below it
  HCURSOR sizeNESW = nullptr;  // its upper-right and lower-left corners
  HCURSOR sizeNWSE = nullptr;  // the other two corners
  HCURSOR help = nullptr;      // "HelpCursor"
  HCURSOR stop = nullptr;      // "StopCursor"
};

ProgramCursors& Cursors();
// FALSE when one of them cannot be loaded.
BOOL LoadProgramCursors(HINSTANCE instance);
