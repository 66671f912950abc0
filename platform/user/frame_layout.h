// Inside the window layer: where the parts of a window's frame lie, worked out from its style
// and rectangle alone: the frame's thickness, the caption and its buttons, the menu bar's lines
// (frame_layout.cpp). Creation, placement, the frame's drawing and hit-testing, the menu bar and
// the menu loop share it.
#pragma once

#include "platform/kernel/win_types.h"
#include "platform/user/messages.h"

// The distances from a window's edges to its client area's edges.
struct FrameInsets {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};
// menuRows: the lines of the menu bar (0 without a menu).
FrameInsets NonClientInsets(DWORD style, DWORD exStyle, int menuRows);
// The thickness of the frame alone (thick, dialog, thin or none).
int FrameThickness(DWORD style, DWORD exStyle, bool vertical);
bool HasCaption(DWORD style);
bool HasThickFrame(DWORD style);
bool HasDialogFrame(DWORD style, DWORD exStyle);

// In window coordinates: the rectangle inside the frame; the caption's coloured strip (without
// the line below it); a caption box (HTSYSMENU, HTREDUCE, HTZOOM), empty when there is none; the
// menu bar, empty without one.
RECT InsideFrame(HWND window);
RECT CaptionRect(HWND window);
RECT CaptionButtonRect(HWND window, LRESULT which);
RECT MenuBarRect(HWND window);
