// The desktop: the screen the program's windows live on, shown by a presenter. The program runs
// between OpenDesktop and CloseDesktop; its windows exist only in between. The session that
// OpenDesktop begins (its presenter, its end as the user asks for it) is in session.h.
#pragma once

#include "platform/screen/presenter.h"
#include "platform/user/session.h"

// Opens the desktop of the display's size (WIN.INI [desktop]) on a presenter, which must stay
// alive until CloseDesktop.
void OpenDesktop(Presenter& presenter);
// Destroys every window that is left without telling the program (its task is over), and
// forgets its window classes.
void CloseDesktop();
