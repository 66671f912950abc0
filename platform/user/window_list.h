// Inside the window layer: which windows live, the tree and Z order they form, and the geometry
// that follows from the tree (window_list.cpp).
#pragma once

#include <string_view>
#include <vector>

#include "platform/kernel/win_types.h"
#include "platform/user/window_record.h"

// The live window behind a handle, or nullptr for a handle that names no window (never made,
// or destroyed).
HWND__* Live(HWND window);
// Live for a handle given to call, a call of the window system's interface: a handle that is
// not null and names no window is traced (TraceInvalidHandle), and the call fails.
HWND__* LiveFor(HWND window, std::string_view call);
bool IsTopLevel(HWND window);
HWND TopLevelOf(HWND window);
// The top-level windows, the top of the Z order first.
std::vector<HWND>& TopLevelWindows();
// A new window joins its siblings (at the end of a parent's children, on top of the top-level
// windows); the desktop window joins no Z order.
void RegisterWindow(HWND window);
void RegisterDesktopWindow(HWND desktop);
void ForgetWindow(HWND window);
// Puts a top-level window on top of the Z order, with the windows it owns above it.
void RaiseTopLevel(HWND window);

// Geometry, in screen coordinates.
RECT ScreenWindowRect(HWND window);
RECT ScreenClientRect(HWND window);
// Where a window's upper-left corner lies in its top-level window's surface.
POINT SurfaceOffset(HWND window);
// The part of a window's client area (or whole window) not cut off by its ancestors, in its
// top-level window's surface coordinates.
RECT VisibleSurfaceRect(HWND window, bool whole);
bool IsReallyVisible(HWND window);
