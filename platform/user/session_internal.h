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
// A window DC that is out may be drawn through at any moment, and a window may keep one across
// a loop of its own (a frame dragged with the mouse): while it is held, its screen area counts
// as changed whenever the desktop is composed, so that the drawing shows before the DC is given
// back. Letting it go marks the area changed a last time.
void HoldScreenArea(HDC dc, const RECT& screenRect);
void LetGoScreenArea(HDC dc);
// Whether anything changed since the desktop was last composed (the whole screen at the start,
// and every held area), and what changed, taken by the composing.
bool ScreenChanged();
RECT TakeScreenChanges();
