// Inside the window layer: the desktop as the screen shows it (desktop_picture.cpp), composed
// from the top-level windows' pictures, bottom first, with the caret inverted over them, and
// shown through the presenter.
#pragma once

#include "platform/screen/frame.h"

void StartDesktopPicture(int width, int height);
void StopDesktopPicture();
// The desktop as the screen shows it now.
const Frame& ComposeDesktop();
// Shows the desktop if it changed; throttled presents at most about 60 times a second. The
// presenter's title follows the active window's caption.
void PresentDesktop(bool throttled);
