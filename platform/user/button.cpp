// Buttons: push buttons (the default one with a thicker frame), check boxes, radio buttons,
// group boxes and owner-drawn buttons. A press shows while the mouse or Space holds it; the
// release on the button clicks it: auto check boxes and auto radio buttons change their own
// state first, then the parent hears BN_CLICKED.
#include "platform/user/button.h"

#include <algorithm>

#include "platform/gdi/brush.h"
#include "platform/gdi/dc_state.h"
#include "platform/gdi/draw_text.h"
#include "platform/gdi/shapes.h"
#include "platform/gdi/sys_colors.h"
#include "platform/gdi/text.h"
#include "platform/user/control_support.h"
#include "platform/user/controls.h"
#include "platform/user/def_window_proc.h"
#include "platform/user/dialog.h"
#include "platform/user/drawing.h"
#include "platform/user/focus.h"
#include "platform/user/keyboard.h"
#include "platform/user/message_queue.h"
#include "platform/user/painting.h"
#include "platform/user/rect.h"
#include "platform/user/window.h"

namespace {

// The patterns below must have this many rows and columns, as DrawPattern indexes them up to this
// size without looking for the end of a string.
constexpr int kBoxSize = 12;
constexpr int kBoxGap = 4;

// The circle of a radio button, and its dot, as rows of a 12 x 12 cell.
constexpr const char* kRing[kBoxSize] = {
    "....####....", "..##....##..", ".#........#.", ".#........#.", "#..........#", "#..........#",
    "#..........#", "#..........#", ".#........#.", ".#........#.", "..##....##..", "....####....",
};
constexpr const char* kDot[kBoxSize] = {
    "............", "............", "............", "....####....", "...######...", "...######...",
    "...######...", "...######...", "....####....", "............", "............", "............",
};

// pushed is what the button shows; tracking and spaceDown say who holds it. During a mouse press,
// tracking stays set while the pointer is outside and pushed is false, so coming back presses the
// button again.
struct ButtonState : WindowExtension {
  UINT check = 0;
  bool pushed = false;
  bool focused = false;
  bool tracking = false;
  bool spaceDown = false;
};

// Read from the style at each use and not stored, because BM_SETSTYLE can change the kind of a
// living button.
DWORD Kind(HWND window) { return WindowStyle(window) & BS_TYPEMASK; }

bool IsCheckKind(DWORD kind) { return kind == BS_CHECKBOX || kind == BS_AUTOCHECKBOX; }

bool IsRadioKind(DWORD kind) { return kind == BS_RADIOBUTTON || kind == BS_AUTORADIOBUTTON; }

RECT ClientOf(HWND window) {
  RECT r;
  GetClientRect(window, &r);
  return r;
}

// Dots in the pattern leave the pixel alone, so the radio dot can be drawn over the ring without
// wiping it.
void DrawPattern(HDC dc, int x, int y, const char* const rows[], COLORREF color) {
  for (int row = 0; row < kBoxSize; ++row)
    for (int col = 0; col < kBoxSize; ++col)
      if (rows[row][col] == '#') SetPixel(dc, x + col, y + row, color);
}

// Measures the label as DrawLabel places it and puts the focus rectangle one pixel outside. text
// must be the rectangle the label was drawn in, and format the same flags, or the two drift apart.
void DrawFocusAround(HDC dc, HWND window, const RECT& text, UINT format) {
  RECT extent = text;
  std::string label;
  GetWindowText(window, label, 256);
  DrawText(dc, label, &extent, format | DT_CALCRECT);
  // DT_CALCRECT keeps the left edge; a centred label is centred again.
  if (format & DT_CENTER) {
    const int width = extent.right - extent.left;
    // With text from 3 to 97 and a label 40 wide, left becomes 3 + (94 - 40) / 2 = 30 and right
    // 70.
    extent.left = text.left + (text.right - text.left - width) / 2;
    extent.right = extent.left + width;
  }
  const int height = extent.bottom - extent.top;
  // The measured height is centred by hand to agree with DT_VCENTER, which both callers pass.
  extent.top = text.top + (text.bottom - text.top - height) / 2;
  extent.bottom = extent.top + height;
  InflateRect(&extent, 1, 1);
  DrawFocusRect(dc, &extent);
}

void PaintPush(HDC dc, HWND window, const ButtonState& state, const std::string& text, bool enabled) {
  const RECT client = ClientOf(window);
  FillSys(dc, client, COLOR_WINDOW);
  const bool isDefault = Kind(window) == BS_DEFPUSHBUTTON;
  DrawPushButtonFrame(dc, client, isDefault, state.pushed);
  RECT label = client;
  InflateRect(&label, -3, -3);
  // The label moves with the pressed face; the focus rectangle follows, as it is worked out from
  // the same rectangle.
  if (state.pushed) OffsetRect(&label, 1, 1);
  const UINT format = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
  DrawLabel(dc, text, label, format, GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
  if (state.focused) DrawFocusAround(dc, window, label, format);
}

void PaintCheck(HDC dc, HWND window, const ButtonState& state, const std::string& text, bool enabled) {
  const RECT client = ClientOf(window);
  FillSys(dc, client, COLOR_WINDOW);
  const bool leftText = (WindowStyle(window) & BS_LEFTTEXT) != 0;
  // The box is centred in the height: a client area 20 high puts it at 4.
  const int y = (client.bottom - kBoxSize) / 2;
  const int x = leftText ? client.right - kBoxSize : 0;
  const COLORREF ink = GetSysColor(COLOR_WINDOWTEXT);
  if (IsRadioKind(Kind(window))) {
    DrawPattern(dc, x, y, kRing, ink);
    // A second ring one pixel to the right thickens the circle while the button is held.
    if (state.pushed) DrawPattern(dc, x + 1, y, kRing, ink);
    if (state.check) DrawPattern(dc, x, y, kDot, ink);
  } else {
    const RECT box{x, y, x + kBoxSize, y + kBoxSize};
    FrameSys(dc, box, COLOR_WINDOWFRAME);
    if (state.pushed)
      FrameSys(dc, RECT{box.left + 1, box.top + 1, box.right - 1, box.bottom - 1}, COLOR_WINDOWFRAME);
    // Two diagonals make a cross inside the frame. For i = 1 they set columns 1 and 10 of the box,
    // for i = 10 columns 10 and 1, so the frame's own columns 0 and 11 are not touched.
    if (state.check == 1) {
      for (int i = 1; i < kBoxSize - 1; ++i) {
        SetPixel(dc, box.left + i, box.top + i, ink);
        SetPixel(dc, box.right - 1 - i, box.top + i, ink);
      }
    }
  }
  // In a client area 100 wide the label runs from 0 to 84 with the box on the right, or from 16 to
  // 100 with it on the left.
  RECT label = leftText ? RECT{0, 0, client.right - kBoxSize - kBoxGap, client.bottom}
                        : RECT{kBoxSize + kBoxGap, 0, client.right, client.bottom};
  const UINT format = DT_LEFT | DT_VCENTER | DT_SINGLELINE;
  DrawLabel(dc, text, label, format, GetSysColor(enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
  if (state.focused) DrawFocusAround(dc, window, label, format);
}

void PaintGroup(HDC dc, HWND window, const std::string& text, bool enabled) {
  const RECT client = ClientOf(window);
  RECT extent{0, 0, client.right, client.bottom};
  DrawText(dc, text.empty() ? "X" : text, &extent, DT_SINGLELINE | DT_CALCRECT);
  const int textHeight = extent.bottom - extent.top;
  FrameSys(dc, RECT{0, textHeight / 2, client.right, client.bottom}, COLOR_WINDOWFRAME);
  if (text.empty()) return;
  // The caption is drawn on the window colour, over the frame's line.
  RECT caption{8, 0, std::min<int>(client.right - 2, 8 + (extent.right - extent.left) + 4), textHeight};
  FillSys(dc, caption, COLOR_WINDOW);
  // Two pixels stay free before the text and, through the 4 added to the width, two after it: a
  // text 50 wide clears 8 to 62 and stands from 10 to 60.
  caption.left += 2;
  DrawLabel(dc, text, caption, DT_LEFT | DT_TOP | DT_SINGLELINE,
            GetSysColor(enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
}

// The parent does the drawing, inside this SendMessage. item lives on the stack, so the pointer in
// lParam is good only until the parent returns.
void PaintOwnerDraw(HDC dc, HWND window, const ButtonState& state, bool enabled, UINT action) {
  DRAWITEMSTRUCT item;
  item.CtlType = ODT_BUTTON;
  item.CtlID = static_cast<UINT>(GetDlgCtrlID(window));
  item.itemAction = action;
  item.itemState =
      (state.pushed ? ODS_SELECTED : 0) | (state.focused ? ODS_FOCUS : 0) | (enabled ? 0 : ODS_DISABLED);
  item.hwndItem = window;
  item.hDC = dc;
  item.rcItem = ClientOf(window);
  SendMessage(GetParent(window), WM_DRAWITEM, static_cast<WPARAM>(item.CtlID),
              reinterpret_cast<LPARAM>(&item));
}

// WM_PAINT and Redraw both end here, so a button looks the same whichever way it is drawn. action
// matters to owner-drawn buttons alone, whose parent learns from it why it is asked to draw.
void Paint(HWND window, HDC dc, UINT action) {
  ButtonState& state = ControlState<ButtonState>(window);
  PrepareControlDC(dc);
  std::string text;
  GetWindowText(window, text, 256);
  const bool enabled = IsWindowEnabled(window) != FALSE;
  const DWORD kind = Kind(window);
  if (kind == BS_OWNERDRAW) {
    PaintOwnerDraw(dc, window, state, enabled, action);
  } else if (kind == BS_GROUPBOX) {
    PaintGroup(dc, window, text, enabled);
  } else if (IsCheckKind(kind) || IsRadioKind(kind)) {
    PaintCheck(dc, window, state, text, enabled);
  } else {
    PaintPush(dc, window, state, text, enabled);
  }
}

// Draws at once through its own DC instead of waiting for WM_PAINT, so a press shows immediately.
// For a hidden button nothing is drawn; the changed state is picked up by the next paint.
void Redraw(HWND window, UINT action) {
  if (!IsWindowVisible(window)) return;
  HDC dc = GetDC(window);
  Paint(window, dc, action);
  ReleaseDC(window, dc);
}

void SetPushed(HWND window, bool pushed) {
  ButtonState& state = ControlState<ButtonState>(window);
  // Mouse moves call this again and again; without the early return each of them would redraw the
  // button.
  if (state.pushed == pushed) return;
  state.pushed = pushed;
  Redraw(window, ODA_SELECT);
}

// The checked radio button of a group is its tab stop, so that Tab and a label's letter come
// into the group where the choice stands. Unchecking keeps the stop, so that a group with none
// checked is still reached.
void MoveTabStop(HWND window) {
  for (HWND member : GroupOf(window)) {
    if (!IsRadioKind(Kind(member))) continue;
    const DWORD style = WindowStyle(member);
    // The button being checked gains WS_TABSTOP and the other radio buttons of its group lose it;
    // the rest of the style is kept. Styles that are already right are not written again.
    const DWORD wanted = member == window ? (style | WS_TABSTOP) : (style & ~WS_TABSTOP);
    if (wanted != style) SetWindowLong(member, GWL_STYLE, static_cast<LONG>(wanted));
  }
}

void SetCheck(HWND window, UINT check) {
  ButtonState& state = ControlState<ButtonState>(window);
  // This comes before the comparison below, so that checking a button that is already checked
  // still brings the tab stop to it.
  if (check && IsRadioKind(Kind(window))) MoveTabStop(window);
  if (state.check == check) return;
  state.check = check;
  Redraw(window, ODA_SELECT);
}

// State changes first, notification last, so a parent that asks for BM_GETCHECK while handling
// BN_CLICKED gets the new value. The plain BS_CHECKBOX and BS_RADIOBUTTON fall to the default
// case: their check changes only when somebody sends BM_SETCHECK.
void Click(HWND window) {
  ButtonState& state = ControlState<ButtonState>(window);
  switch (Kind(window)) {
    case BS_AUTOCHECKBOX:
      SetCheck(window, state.check ? 0 : 1);
      break;
    case BS_AUTORADIOBUTTON:
      // Checking one radio button of a group unchecks the others.
      for (HWND other : GroupOf(window))
        if (other != window && Kind(other) == BS_AUTORADIOBUTTON) SendMessage(other, BM_SETCHECK, 0, 0);
      SetCheck(window, 1);
      break;
    default:
      break;
  }
  // The parent may do anything in its handler, even destroy the button, so state is not used after
  // this call.
  NotifyParent(window, BN_CLICKED);
}

// Tells the dialog code how to treat the button: which push button is the default one, which
// buttons are radio buttons, and that a group box is mere decoration.
LRESULT DialogCode(HWND window) {
  switch (Kind(window)) {
    case BS_DEFPUSHBUTTON:
      return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    case BS_PUSHBUTTON:
      return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
      return DLGC_BUTTON | DLGC_RADIOBUTTON;
    case BS_GROUPBOX:
      return DLGC_STATIC;
    default:
      return DLGC_BUTTON;
  }
}

}  // namespace

LRESULT ButtonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  ButtonState& state = ControlState<ButtonState>(window);
  const DWORD kind = Kind(window);
  switch (message) {
    case WM_GETDLGCODE:
      return DialogCode(window);
    case WM_NCHITTEST:
      // A group box lets the mouse through to what lies under it.
      return kind == BS_GROUPBOX ? HTTRANSPARENT : DefWindowProc(window, message, wParam, lParam);
    // Reports the background as erased, which avoids flicker: push buttons and check boxes fill
    // their whole client area when they paint.
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT:
      return PaintControl(window, [&](HDC dc) { Paint(window, dc, ODA_DRAWENTIRE); });
    case WM_SETTEXT:
    case WM_ENABLE: {
      // The default procedure must store the new text before Redraw reads it back.
      const LRESULT result = message == WM_SETTEXT ? DefWindowProc(window, message, wParam, lParam) : 0;
      Redraw(window, ODA_DRAWENTIRE);
      return result;
    }
    case WM_SETFOCUS:
      state.focused = true;
      Redraw(window, ODA_FOCUS);
      return 0;
    case WM_KILLFOCUS:
      // Losing the focus cancels a press by mouse or Space without a click. Both flags are
      // cleared, so the release that comes later finds nothing to finish.
      state.focused = false;
      state.spaceDown = false;
      if (state.tracking) {
        state.tracking = false;
        ReleaseCapture();
      }
      // Set directly and not through SetPushed, so that one redraw shows both the lost focus and
      // the raised button.
      state.pushed = false;
      Redraw(window, ODA_FOCUS);
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      if (kind == BS_GROUPBOX) return 0;
      // These kinds report a double click and start no press. For the others the second press of a
      // double click counts as an ordinary one, so quick clicking toggles a check box each time.
      if (message == WM_LBUTTONDBLCLK && (kind == BS_OWNERDRAW || IsRadioKind(kind))) {
        NotifyParent(window, BN_DOUBLECLICKED);
        return 0;
      }
      SetFocus(window);
      // With the capture, moves and the release arrive here even when the pointer has left the
      // button.
      SetCapture(window);
      state.tracking = true;
      SetPushed(window, true);
      return 0;
    case WM_MOUSEMOVE:
      // Sliding off raises the button and sliding back presses it: in a client area of 80 by 24, a
      // move to (90, 10) gives false.
      if (state.tracking) SetPushed(window, Contains(ClientOf(window), PointFromParam(lParam)));
      return 0;
    case WM_LBUTTONUP:
      // A release whose press began elsewhere is ignored.
      if (!state.tracking) return 0;
      state.tracking = false;
      ReleaseCapture();
      // pushed is false here when the pointer was last seen outside, and then the press ends
      // without a click.
      if (state.pushed) {
        // Raised before Click, so the button does not look stuck while the parent handles the
        // command, perhaps with a dialog.
        SetPushed(window, false);
        Click(window);
      }
      return 0;
    case WM_KEYDOWN:
      if (wParam == VK_SPACE && kind != BS_GROUPBOX) {
        // Key repeat sends this again while Space is held; SetPushed then finds nothing to change.
        state.spaceDown = true;
        SetPushed(window, true);
      }
      return 0;
    case WM_KEYUP:
      // Without spaceDown, a Space pressed in another window and released here would click the
      // button.
      if (wParam == VK_SPACE && state.spaceDown) {
        state.spaceDown = false;
        SetPushed(window, false);
        Click(window);
      }
      return 0;
    case WM_CHAR:
      return 0;
    case BM_GETCHECK:
      return static_cast<LRESULT>(state.check);
    case BM_SETCHECK:
      // Any non-zero wParam becomes 1, the value PaintCheck tests for. Other kinds of button
      // ignore the message.
      if (IsCheckKind(kind) || IsRadioKind(kind)) SetCheck(window, wParam ? 1 : 0);
      return 0;
    case BM_SETSTYLE:
      // Only the type bits are exchanged; the visibility, tab stop and other bits of the style
      // stay as they were.
      SetWindowLong(window, GWL_STYLE,
                    static_cast<LONG>((WindowStyle(window) & ~BS_TYPEMASK) | (wParam & BS_TYPEMASK)));
      if (lParam) Redraw(window, ODA_DRAWENTIRE);
      return 0;
    default:
      return DefWindowProc(window, message, wParam, lParam);
  }
}
