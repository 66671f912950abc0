// Zoom and scrolling of the main window: the scroll ranges the document image needs at the zoom,
// fitting the window to a new image, the scroll bars' messages, and the zoom steps. Scroll
// positions are image pixels.
#pragma once

#include "platform/kernel/win_types.h"

// The steps of "Darstellung vergrößern" and "verkleinern": one factor more or less, from 16 down
// to 1 and on to -2 ... -16 (there is no zoom of 0 or -1).
int ZoomedIn(int zoom);
int ZoomedOut(int zoom);
// The zoom the numeric keypad asks for: number then * enlarges by number (1 to 16), number then /
// reduces by it (2 to 16; 1 is the normal view). Any other number leaves the zoom.
int ZoomForNumber(int number, bool reduce, int zoom);
// Shows the document at another zoom: new scroll ranges and, when the image is shown, a new
// picture. Nothing for the zoom there is.
void SetZoom(HWND window, int zoom);

// The scroll ranges that let the window show all of the complete document image at the zoom,
// with the positions kept inside them and the overview's frame moved along. Nothing without a
// complete image, and nothing while it runs already (setting a range may resize the client area).
void UpdateScrollBars(HWND window);
// Sizes the window so that its client area holds the complete image (within the screen, moving
// the window left or up as far as it must), then sets the scroll ranges. Without a complete image
// the scroll bars go.
void FitWindowToImage(HWND window);
// WM_HSCROLL (bar SB_HORZ) and WM_VSCROLL (SB_VERT) of the main window.
void ScrollDocument(HWND window, int bar, WPARAM code, LPARAM lParam);
