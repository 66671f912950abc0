// The desktop session (session.cpp): the presenter that shows the desktop and gives its input,
// between OpenDesktop and CloseDesktop.
#pragma once

#include "platform/kernel/win_types.h"

class Presenter;

bool DesktopIsOpen();
Presenter* DesktopPresenter();
// Ends the session as the user does by closing the desktop: WM_QUERYENDSESSION to each
// top-level window; if none refuses, WM_ENDSESSION (TRUE) to each and the program's task ends
// (every loop of the program gets WM_QUIT). A refusal sends WM_ENDSESSION (FALSE) to those
// asked and the session goes on. Returns whether it ended.
bool EndSession();
// The warning sound (the presenter's, if it has one).
BOOL MessageBeep(UINT type);
