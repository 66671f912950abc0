// Inside the window layer: the session's record of the screen (session.cpp): its size, and what
// of it changed since the desktop was last composed.
#pragma once

#include "platform/kernel/win_types.h"

class Presenter;

// The session begins on a presenter with the whole screen to show, and ends without one.
void StartSession(Presenter& presenter, int width, int height);
void StopSession();

// The windows' pictures changed in this screen rectangle (or where the window lies).
void MarkScreenDirty(const RECT& screenRect);
void MarkWindowDirty(HWND window);
// Whether anything changed since the desktop was last composed (the whole screen at the start),
// and what changed, taken by the composing.
bool ScreenChanged();
RECT TakeScreenChanges();
