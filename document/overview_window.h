// The overview: a small modeless window that shows the whole document image reduced by a whole
// factor, with an inverted frame around the part the main window shows. Dragging the frame
// scrolls the main window; scrolling the main window moves the frame. The reduced picture is
// kept while the window is closed and reopened, until the document changes.
#pragma once

#include "platform/kernel/win_types.h"

// The reduction of an image for a screen: the smallest whole factor, rounded generously, that
// brings the image into three quarters of the screen; 1 for an image that fits already.
int OverviewScale(int width, int height, int screenWidth, int screenHeight);

// Makes the reduced picture if there is none (from the image's display DIB, in the watch box) and
// opens the window. Nothing when the image has no display DIB.
void ShowOverview();
void HideOverview();
// HideOverview, and the reduced picture goes: the document was closed or its image changed.
void DropOverview();
// Moves the frame to the part of the image the main window shows now.
void TrackOverview();

BOOL OVERVIEWDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
