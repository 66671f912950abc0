// Single-line edit controls: a caret, a selection that the mouse or Shift with the arrows
// makes, typing that replaces the selection, Backspace and Delete, a length limit, left, centred
// or right alignment, and scrolling sideways to keep the caret in view. Positions count
// characters. Shift+Delete cuts, Ctrl+Insert copies and Shift+Insert pastes, through the
// program's own clipboard.
#include "platform/user/edit.h"

#include <algorithm>
#include <string>

#include "platform/gdi/clipping.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/dc_state.h"
#include "platform/gdi/stock_objects.h"
#include "platform/gdi/sys_colors.h"
#include "platform/gdi/text.h"
#include "platform/kernel/text.h"
#include "platform/user/caret.h"
#include "platform/user/control_support.h"
#include "platform/user/controls.h"
#include "platform/user/def_window_proc.h"
#include "platform/user/dialog.h"
#include "platform/user/drawing.h"
#include "platform/user/focus.h"
#include "platform/user/keyboard.h"
#include "platform/user/painting.h"
#include "platform/user/session.h"
#include "platform/user/window.h"
#include "platform/user/window_list.h"

namespace {

// Pixels kept free at the left and right of the text.
constexpr int kMargin = 2;
constexpr std::size_t kDefaultLimit = 30000;

// Both anchor and caret stay within 0 to text.size(), in either order, so code that needs a range
// takes their min and max. After each change of text, Measure must run before anything reads
// widths, and the window's own UTF-8 text must be updated too.
struct EditState : WindowExtension {
  std::u32string text;
  std::size_t anchor = 0;  // the fixed end of the selection
  std::size_t caret = 0;   // the moving end, where the caret is
  std::size_t limit = kDefaultLimit;
  int scroll = 0;  // pixels of the text left of the client area
  bool modified = false;
  bool focused = false;
  // True from button down to button up, while mouse moves extend the selection.
  bool tracking = false;
  std::vector<int> widths;  // prefix widths of the shown text, one more than characters
};

// One text for the whole process, shared by all edit controls.
std::u32string& Clipboard() {
  static std::u32string clipboard;
  return clipboard;
}

std::string ToUtf8(std::u32string_view text) {
  std::string out;
  for (char32_t c : text) AppendUtf8(out, c);
  return out;
}

// A password shows one star per character, so positions in the shown text and in the real one stay
// the same.
std::u32string Shown(HWND window, const std::u32string& text) {
  if (WindowStyle(window) & ES_PASSWORD) return std::u32string(text.size(), U'*');
  return text;
}

// Measures each prefix as a whole, so widths[i] is the x offset of position i. The leading 0 means
// that even an empty text has one entry, on which widths.back() relies.
void Measure(HWND window, EditState& state) {
  const std::u32string shown = Shown(window, state.text);
  HDC dc = MeasuringDC();
  state.widths.assign(1, 0);
  for (std::size_t i = 1; i <= shown.size(); ++i)
    state.widths.push_back(TextWidth(dc, ToUtf8(shown.substr(0, i))));
  DeleteDC(dc);
}

int InnerWidth(HWND window) {
  RECT client;
  GetClientRect(window, &client);
  return std::max(0, client.right - 2 * kMargin);
}

// Where the text starts in the client area, for its alignment when it fits.
int TextLeft(HWND window, const EditState& state) {
  // Alignment counts only while the text fits. With room 96 and width 40, right-aligned text
  // starts at 2 + 96 - 40 = 58 and centred text at 2 + 28 = 30. Left-aligned or overflowing text
  // starts at the margin less the scroll.
  const int width = state.widths.back();
  const int room = InnerWidth(window);
  if (width < room) {
    const DWORD align = WindowStyle(window) & (ES_CENTER | ES_RIGHT);
    if (align == ES_RIGHT) return kMargin + room - width;
    if (align == ES_CENTER) return kMargin + (room - width) / 2;
  }
  return kMargin - state.scroll;
}

// index may equal the text length, giving the x just after the last character.
int XOf(HWND window, const EditState& state, std::size_t index) {
  return TextLeft(window, state) + state.widths[index];
}

// Finds the gap nearest to x by comparing with the middle of each character: with widths 0, 10, 20
// an offset of 4 gives 0, 5 gives 1 and 15 gives 2. Left of the text gives 0, beyond it the end.
std::size_t IndexAt(HWND window, const EditState& state, int x) {
  const int offset = x - TextLeft(window, state);
  for (std::size_t i = 0; i + 1 < state.widths.size(); ++i)
    if (offset < (state.widths[i] + state.widths[i + 1]) / 2) return i;
  return state.text.size();
}

// Needs fresh widths and a caret within the text. A text that fits is never scrolled, which
// TextLeft counts on for left alignment.
void ScrollCaretIntoView(HWND window, EditState& state) {
  const int room = InnerWidth(window);
  const int caretX = state.widths[state.caret];
  if (state.widths.back() <= room) {
    state.scroll = 0;
    return;
  }
  // Moves just far enough to put the caret at the right edge.
  if (caretX - state.scroll > room) state.scroll = caretX - room;
  // Going left, a third of the field is revealed before the caret, so that it does not scroll at
  // every step: with room 96 and the caret at 200, scroll becomes 168.
  if (caretX < state.scroll) state.scroll = std::max(0, caretX - room / 3);
}

// The caret exists only between WM_SETFOCUS and WM_KILLFOCUS, so an unfocused control must not
// move it.
void PlaceCaret(HWND window, EditState& state) {
  if (state.focused) SetCaretPos(XOf(window, state, state.caret), 1);
}

// No background erase is asked for, since Paint fills the whole client area itself; UpdateWindow
// paints at once instead of waiting for the queue.
void Repaint(HWND window) {
  InvalidateRect(window, nullptr, FALSE);
  UpdateWindow(window);
}

// Clamps both ends to the text, so callers may pass positions beyond it. Scrolling comes before
// placing the caret, because its x depends on the scroll.
void Select(HWND window, EditState& state, std::size_t anchor, std::size_t caret) {
  state.anchor = std::min(anchor, state.text.size());
  state.caret = std::min(caret, state.text.size());
  ScrollCaretIntoView(window, state);
  PlaceCaret(window, state);
  Repaint(window);
}

// Replaces the selection with text (the limit permitting), and tells the parent.
void ReplaceSelection(HWND window, EditState& state, std::u32string_view text, bool byUser) {
  const std::size_t from = std::min(state.anchor, state.caret);
  const std::size_t to = std::max(state.anchor, state.caret);
  std::u32string insert(text);
  if (WindowStyle(window) & ES_UPPERCASE)
    for (char32_t& c : insert) c = AnsiUpperChar(c);
  // The selection's characters free their space: limit 10, text 8 and 3 selected leave room for 5.
  // The inner min keeps the unsigned subtraction from wrapping when the text is already longer
  // than a limit set later.
  const std::size_t room = state.limit - std::min(state.limit, state.text.size() - (to - from));
  bool truncated = false;
  if (insert.size() > room) {
    insert.resize(room);
    truncated = true;
  }
  // Nothing to remove and nothing to insert: the parent hears no change, only EN_MAXTEXT if the
  // limit was what emptied the insertion.
  if (from == to && insert.empty()) {
    if (truncated) {
      MessageBeep(0);
      NotifyParent(window, EN_MAXTEXT);
    }
    return;
  }
  // Edits a copy, because the width check below may still reject the result and must then leave
  // the selection and text as they were.
  std::u32string changed = state.text;
  changed.replace(from, to - from, insert);
  // Pure deletions skip this check, so a text that is already too wide can still be shortened.
  if (!(WindowStyle(window) & ES_AUTOHSCROLL) && !insert.empty()) {
    // Without sideways scrolling the text may not grow wider than the field.
    HDC dc = MeasuringDC();
    const int width = TextWidth(dc, ToUtf8(Shown(window, changed)));
    DeleteDC(dc);
    if (width > InnerWidth(window)) {
      MessageBeep(0);
      return;
    }
  }
  state.text = std::move(changed);
  state.anchor = state.caret = from + insert.size();
  if (byUser) state.modified = true;
  // The window text is updated before the first notification, so a parent that reads it while
  // handling EN_UPDATE gets the new text.
  Live(window)->text = ToUtf8(state.text);
  Measure(window, state);
  // EN_UPDATE goes out before the new text is painted, EN_CHANGE after.
  NotifyParent(window, EN_UPDATE);
  ScrollCaretIntoView(window, state);
  PlaceCaret(window, state);
  Repaint(window);
  if (truncated) NotifyParent(window, EN_MAXTEXT);
  NotifyParent(window, EN_CHANGE);
}

void Paint(HWND window, HDC dc, EditState& state) {
  PrepareControlDC(dc);
  RECT client;
  GetClientRect(window, &client);
  FillSys(dc, client, COLOR_WINDOW);
  // Clips only after the fill, so the margins get the background but scrolled text cannot run into
  // them.
  IntersectClipRect(dc, kMargin, 0, client.right - kMargin, client.bottom);
  const std::u32string shown = Shown(window, state.text);
  const std::size_t from = std::min(state.anchor, state.caret);
  const std::size_t to = std::max(state.anchor, state.caret);
  const bool showSelection = from != to && (state.focused || (WindowStyle(window) & ES_NOHIDESEL));
  const bool enabled = IsWindowEnabled(window) != FALSE;
  // With an opaque background TextOut paints the highlight behind selected characters itself.
  SetBkMode(dc, OPAQUE);
  // Each run starts at the x given by the prefix widths, so characters stay in place as the
  // selection grows or shrinks.
  auto run = [&](std::size_t begin, std::size_t end, bool selected) {
    if (begin >= end) return;
    SetTextColor(dc, GetSysColor(selected  ? COLOR_HIGHLIGHTTEXT
                                 : enabled ? COLOR_WINDOWTEXT
                                           : COLOR_GRAYTEXT));
    SetBkColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    TextOut(dc, XOf(window, state, begin), 1, ToUtf8(shown.substr(begin, end - begin)));
  };
  if (showSelection) {
    run(0, from, false);
    run(from, to, true);
    run(to, shown.size(), false);
  } else {
    run(0, shown.size(), false);
  }
}

bool IsWordCharacter(char32_t c) { return c != U' ' && c != U'\t'; }

void KeyDown(HWND window, EditState& state, UINT key) {
  // GetKeyState sets the top bit while a key is down, which makes the result negative.
  const bool shift = GetKeyState(VK_SHIFT) < 0;
  const bool control = GetKeyState(VK_CONTROL) < 0;
  const std::size_t length = state.text.size();
  auto move = [&](std::size_t to) {
    if (!shift && state.anchor != state.caret && (key == VK_LEFT || key == VK_RIGHT)) {
      // Without Shift an arrow gives up the selection, leaving the caret at its edge.
      const std::size_t edge =
          key == VK_LEFT ? std::min(state.anchor, state.caret) : std::max(state.anchor, state.caret);
      Select(window, state, edge, edge);
      return;
    }
    // With Shift the anchor stays and the selection stretches to the new place; without it both
    // ends move there and the selection is empty.
    Select(window, state, shift ? state.anchor : to, to);
  };
  auto copySelection = [&]() {
    const std::size_t from = std::min(state.anchor, state.caret);
    Clipboard() = state.text.substr(from, std::max(state.anchor, state.caret) - from);
  };
  switch (key) {
    case VK_LEFT:
      move(state.caret > 0 ? state.caret - 1 : 0);
      break;
    case VK_RIGHT:
      move(std::min(length, state.caret + 1));
      break;
    case VK_HOME:
      move(0);
      break;
    case VK_END:
      move(length);
      break;
    case VK_DELETE:
      // The copy must be taken before ReplaceSelection removes the text.
      if (shift && state.anchor != state.caret) copySelection();
      if (state.anchor == state.caret) {
        if (state.caret >= length) return;
        // With no selection, the next character is selected and then removed like any other
        // selection. The anchor is set directly, so this temporary selection is not painted.
        state.anchor = state.caret + 1;
      }
      ReplaceSelection(window, state, U"", true);
      break;
    case VK_INSERT:
      // Ctrl is tested first: with a selection, Ctrl+Shift+Insert copies and does not paste.
      if (control && state.anchor != state.caret) {
        copySelection();
      } else if (shift) {
        ReplaceSelection(window, state, Clipboard(), true);
      }
      break;
    default:
      break;
  }
}

void Character(HWND window, EditState& state, char32_t c) {
  if (c == U'\b') {
    if (state.anchor == state.caret) {
      if (state.caret == 0) return;
      // Backspace selects the character before the caret and lets ReplaceSelection remove it.
      state.anchor = state.caret - 1;
    }
    ReplaceSelection(window, state, U"", true);
    return;
  }
  // Other control characters, such as Tab, Enter and Escape, are not inserted.
  if (c < U' ' || c == 0x7F) return;
  // The zero ends the string, since the view is built from a pointer without a length.
  const char32_t typed[] = {c, 0};
  ReplaceSelection(window, state, typed, true);
}

std::size_t SelectionEnd(int value, std::size_t length) {
  // -1 and 32767 (and anything beyond the text) mean the end.
  return value < 0 ? length : std::min(static_cast<std::size_t>(value), length);
}

}  // namespace

LRESULT EditProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  EditState& state = ControlState<EditState>(window);
  switch (message) {
    case WM_CREATE:
      // The text given at creation is already in the window; it is decoded here, and Measure gives
      // widths the entries that placing and painting need.
      state.text = CodePoints(Live(window)->text);
      Measure(window, state);
      return 0;
    case WM_GETDLGCODE:
      // Tells the dialog code to leave characters and arrow keys to this control.
      return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    case WM_ERASEBKGND:
      // Nonzero claims that the background is erased; Paint fills it, which avoids flicker.
      return 1;
    case WM_PAINT:
      return PaintControl(window, [&](HDC dc) { Paint(window, dc, state); });
    case WM_SETTEXT:
      state.text = CodePoints(lParam ? reinterpret_cast<const char*>(lParam) : "");
      // Text set by the program is cut to the limit without a beep or EN_MAXTEXT, and is not held
      // to the field's width.
      if (state.text.size() > state.limit) state.text.resize(state.limit);
      Live(window)->text = ToUtf8(state.text);
      state.anchor = state.caret = 0;
      state.scroll = 0;
      state.modified = false;
      Measure(window, state);
      PlaceCaret(window, state);
      Repaint(window);
      NotifyParent(window, EN_UPDATE);
      NotifyParent(window, EN_CHANGE);
      return TRUE;
    case WM_ENABLE:
      Repaint(window);
      return 0;
    case WM_SIZE:
      // A wider field may now hold the whole text, which resets the scroll to 0.
      ScrollCaretIntoView(window, state);
      return 0;
    case WM_SETFOCUS:
      // The order matters: PlaceCaret does nothing until focused is set, and the caret must exist
      // before it is placed and shown.
      state.focused = true;
      CreateCaret(window, nullptr, 1, SystemFontHeight());
      PlaceCaret(window, state);
      ShowCaret(window);
      Repaint(window);
      NotifyParent(window, EN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      // Cleared before the repaint, so that the selection disappears unless ES_NOHIDESEL is set.
      state.focused = false;
      DestroyCaret();
      Repaint(window);
      NotifyParent(window, EN_KILLFOCUS);
      return 0;
    case WM_KEYDOWN:
      KeyDown(window, state, static_cast<UINT>(wParam));
      return 0;
    case WM_CHAR:
      Character(window, state, static_cast<char32_t>(wParam));
      return 0;
    case WM_LBUTTONDOWN: {
      // Focus comes first, so the caret exists when Select places it.
      if (GetFocus() != window) SetFocus(window);
      const std::size_t at = IndexAt(window, state, PointFromParam(lParam).x);
      Select(window, state, (wParam & MK_SHIFT) ? state.anchor : at, at);
      state.tracking = true;
      // Capture keeps the mouse moves and the button release coming when the drag leaves the
      // control.
      SetCapture(window);
      return 0;
    }
    case WM_MOUSEMOVE:
      if (state.tracking)
        Select(window, state, state.anchor, IndexAt(window, state, PointFromParam(lParam).x));
      return 0;
    case WM_LBUTTONUP:
      if (state.tracking) {
        state.tracking = false;
        ReleaseCapture();
      }
      return 0;
    case WM_LBUTTONDBLCLK: {
      // A double click selects the word under the mouse.
      std::size_t from = IndexAt(window, state, PointFromParam(lParam).x);
      // Both ends grow from the clicked gap until a blank or the text's end: in "one two", gap 5
      // gives 4 to 7.
      std::size_t to = from;
      while (from > 0 && IsWordCharacter(state.text[from - 1])) --from;
      while (to < state.text.size() && IsWordCharacter(state.text[to])) ++to;
      Select(window, state, from, to);
      return 0;
    }
    case EM_GETSEL:
      return MAKELONG(static_cast<WORD>(std::min(state.anchor, state.caret)),
                      static_cast<WORD>(std::max(state.anchor, state.caret)));
    case EM_SETSEL: {
      // The casts to SHORT turn 0xFFFF into -1. A negative start drops the selection and leaves
      // the caret in place; a negative end means the text's end, so 0 and -1 select everything.
      const int start = static_cast<SHORT>(LOWORD(static_cast<std::uintptr_t>(lParam)));
      const int end = static_cast<SHORT>(HIWORD(static_cast<std::uintptr_t>(lParam)));
      if (start < 0) {
        Select(window, state, state.caret, state.caret);
      } else {
        Select(window, state, SelectionEnd(start, state.text.size()), SelectionEnd(end, state.text.size()));
      }
      return 0;
    }
    case EM_GETMODIFY:
      return state.modified ? TRUE : FALSE;
    case EM_SETMODIFY:
      state.modified = wParam != 0;
      return 0;
    case EM_LIMITTEXT:
      // Zero restores the default limit. Text already longer is not cut; it only refuses further
      // growth.
      state.limit = wParam == 0 ? kDefaultLimit : static_cast<std::size_t>(wParam);
      return 0;
    default:
      return DefWindowProc(window, message, wParam, lParam);
  }
}
