// The invalid part of a window, painting and device contexts of windows. Each top-level window
// keeps its own picture; a child window draws into its top-level window's picture, clipped to
// its own client area.
#pragma once

#include "platform/kernel/win_types.h"

struct PAINTSTRUCT {
  HDC hdc = nullptr;
  BOOL fErase = FALSE;  // TRUE when the background still has to be erased
  RECT rcPaint;         // the update rectangle, client coordinates
};

// rect nullptr: the whole client area. erase: the background is erased (WM_ERASEBKGND, which
// the default procedure answers with the class brush) before WM_PAINT draws.
void InvalidateRect(HWND window, const RECT* rect, BOOL erase);
// The bounding rectangle of the invalid part; FALSE when none is invalid.
BOOL GetUpdateRect(HWND window, RECT* rect, BOOL erase);
// Sends WM_PAINT at once when part of the window is invalid.
void UpdateWindow(HWND window);
HDC BeginPaint(HWND window, PAINTSTRUCT* paint);
void EndPaint(HWND window, const PAINTSTRUCT* paint);
// A DC of the client area; GetDC(nullptr) is the screen's. Release each with ReleaseDC.
HDC GetDC(HWND window);
// A DC of the whole window, frame included.
HDC GetWindowDC(HWND window);
int ReleaseDC(HWND window, HDC dc);
// Moves the client area's picture (or the part given by rect) by dx, dy and invalidates the
// uncovered strip. clip limits what is moved and what is invalidated.
void ScrollWindow(HWND window, int dx, int dy, const RECT* rect, const RECT* clip);

// The dotted rectangle that marks the focus; drawn again it is gone.
void DrawFocusRect(HDC dc, const RECT* rect);
