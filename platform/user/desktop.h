// The desktop session: the screen the program's windows live on, shown by a presenter. The
// program runs between OpenDesktop and CloseDesktop; its windows exist only in between.
#pragma once

#include "platform/screen/frame.h"
#include "platform/screen/presenter.h"

// Opens the desktop of the display's size (WIN.INI [desktop]) on a presenter, which must stay
// alive until CloseDesktop.
void OpenDesktop(Presenter& presenter);
// Destroys every window that is left without telling the program (its task is over), and
// forgets its window classes.
void CloseDesktop();
bool DesktopIsOpen();
Presenter* DesktopPresenter();
// The desktop as the screen shows it now.
const Frame& ComposeDesktop();
// Ends the session as the user does by closing the desktop: WM_QUERYENDSESSION to each
// top-level window; if none refuses, WM_ENDSESSION (TRUE) to each and the program's task ends
// (every loop of the program gets WM_QUIT). A refusal sends WM_ENDSESSION (FALSE) to those
// asked and the session goes on. Returns whether it ended.
bool EndSession();
// Whether the program's task has ended: its loops see only WM_QUIT and its windows get no more
// messages.
bool TaskEnded();
