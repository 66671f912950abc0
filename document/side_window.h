// What the two small windows beside the main window share, the overview and the quick view: the
// main window's keys work in them, their place is kept in the settings and their menu item is
// checked while they show, they paint a picture of 1-bit rows under their rubber band (the
// overview's frame, the quick view's mark), and the band is an outline of inverted pixels that
// follows the mouse until the button comes up.
#pragma once

#include <functional>

#include "platform/kernel/win_types.h"

// Where the program keeps what it knows of one of the windows, and what the window does itself
// with the messages both answer.
struct SideWindow {
  HWND& handle;      // the window while it is open
  bool& shown;       // the view's flag that it shows
  RECT& place;       // its place in the settings, kept as it moves
  UINT menuCommand;  // the menu item checked while it shows
  void (*paint)(HWND dialog);
  void (*mouseAt)(POINT at);             // the mouse moved there (client coordinates)
  void (*press)(HWND dialog, POINT at);  // the left button went down there
};

// The window procedure's first look at each message: keys typed in the window, and its Esc (the
// dialog manager's IDCANCEL), go to the main window, and any other message ends a number being
// typed on the keypad there. TRUE when the message was handled so.
BOOL PassKeysToMainWindow(UINT message, WPARAM wParam, LPARAM lParam);

// At WM_INITDIALOG: the window, cx x cy outside, at its saved place, or at corner where none is
// saved, kept on the screen; the place saved, the view's flag set and the menu item checked.
void OpenSideWindow(HWND dialog, const SideWindow& window, POINT corner, int cx, int cy);
// At WM_DESTROY: the handle, the view's flag and the menu item cleared.
void CloseSideWindow(HWND dialog, const SideWindow& window);
// The messages both windows answer alike, after their own: painting, the mouse and the left
// button go to the window's functions, a move keeps the place, the cursor over the client area is
// the one the mouse move set, the close box destroys the window and commands do nothing. FALSE
// for the messages it leaves to the dialog manager.
BOOL SideWindowMessage(HWND dialog, UINT message, LPARAM lParam, const SideWindow& window);

// The rubber band: r (right and bottom exclusive) drawn by inverting each pixel of its outline
// once, so that drawing it again removes it; nothing for an empty rectangle.
struct RubberBand {
  RECT r{};
  bool shown = false;
};
void InvertBand(HDC dc, RubberBand& band);
void RemoveBand(HDC dc, RubberBand& band);  // when it is shown
void ShowBand(HDC dc, RubberBand& band);    // when it is not
// Paints the update rectangle, widened to whole bytes of 1-bit rows, under the wait cursor: the
// band taken off, the picture drawn into that rectangle, the band shown again. Nothing is drawn
// while there is no picture.
void PaintSideWindow(HWND dialog, RubberBand& band, bool hasPicture,
                     const std::function<void(HDC dc, const RECT& r)>& drawPicture);

// r shifted by (dx, dy), kept inside bounds (at its top left corner when it is larger).
RECT ShiftedWithin(const RECT& r, int dx, int dy, const RECT& bounds);
// Follows the mouse with the capture on window until the left button comes up: step gets the
// point of each mouse message in client coordinates, the release included; everything else waits
// in the queue. The end of the program or a lost capture ends it at the last point, which it
// returns (start when no message came).
POINT FollowMouse(HWND window, POINT start, const std::function<void(POINT at)>& step);
