// Inside the window layer: what the standard controls share (control_support.cpp).
#pragma once

#include <memory>
#include <vector>

#include "platform/kernel/win_types.h"
#include "platform/user/painting.h"
#include "platform/user/window_list.h"

// A control's state lives beside its window record, made when it is first asked for.
template <class State>
State& ControlState(HWND window) {
  HWND__* w = Live(window);
  if (!w->extension) w->extension = std::make_unique<State>();
  return static_cast<State&>(*w->extension);
}

// WM_PAINT of a control: controls draw their whole client area (they erase nothing), with the
// DC that BeginPaint gives.
template <class Draw>
LRESULT PaintControl(HWND window, Draw draw) {
  PAINTSTRUCT paint;
  if (HDC dc = BeginPaint(window, &paint)) draw(dc);
  EndPaint(window, &paint);
  return 0;
}

// WM_COMMAND to the parent: wParam the id, LOWORD(lParam) the control's word, HIWORD the code.
void NotifyParent(HWND control, WORD code);
// Prepares a control's DC: the system font, window text on the window colour.
void PrepareControlDC(HDC dc);
// The controls of a dialog's group: from the control with WS_GROUP at or before it up to the
// next control with WS_GROUP.
std::vector<HWND> GroupOf(HWND control);
