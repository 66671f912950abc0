// The caret: drawn by inverting its rectangle over the composed desktop, so the window's own
// picture never holds it and nothing has to be restored when it moves.
#include "platform/user/caret.h"

#include "platform/user/caret_internal.h"
#include "platform/user/rect.h"
#include "platform/user/session_internal.h"
#include "platform/user/window_list.h"

namespace {

// A null window means there is no caret. hidden is a count, and the caret shows only at 0.
struct Caret {
  HWND window = nullptr;
  int width = 0;
  int height = 0;
  POINT position{};
  int hidden = 1;  // a new caret is hidden until ShowCaret
};

Caret& TheCaret() {
  static Caret caret;
  return caret;
}

// Marks the whole top-level window for composing again, so it must run while the caret still names
// its window.
void Changed() {
  const Caret& caret = TheCaret();
  if (!Live(caret.window)) return;
  MarkScreenDirty(ScreenWindowRect(TopLevelOf(caret.window)));
}

}  // namespace

BOOL CreateCaret(HWND window, HBITMAP /*shape*/, int width, int height) {
  if (!LiveFor(window, "CreateCaret")) return FALSE;
  // Also marks the old caret's window, so its picture disappears.
  DestroyCaret();
  Caret& caret = TheCaret();
  caret.window = window;
  // A width or height of zero or less becomes one pixel.
  caret.width = width > 0 ? width : 1;
  caret.height = height > 0 ? height : 1;
  caret.position = POINT{};
  caret.hidden = 1;
  return TRUE;
}

BOOL DestroyCaret() {
  // Before the reset, or the window to redraw would be forgotten.
  Changed();
  TheCaret() = Caret{};
  return TRUE;
}

BOOL ShowCaret(HWND window) {
  Caret& caret = TheCaret();
  // A null window stands for the caret's own; a caret already shown gives FALSE.
  if (!caret.window || (window && window != caret.window) || caret.hidden == 0) return FALSE;
  --caret.hidden;
  Changed();
  return TRUE;
}

BOOL SetCaretPos(int x, int y) {
  Caret& caret = TheCaret();
  if (!caret.window) return FALSE;
  caret.position = POINT{x, y};
  Changed();
  return TRUE;
}

bool VisibleCaretRect(RECT& screen) {
  const Caret& caret = TheCaret();
  if (!Live(caret.window) || caret.hidden > 0 || !IsReallyVisible(caret.window)) return false;
  const RECT client = ScreenClientRect(caret.window);
  const RECT rect{client.left + caret.position.x, client.top + caret.position.y,
                  client.left + caret.position.x + caret.width, client.top + caret.position.y + caret.height};
  // Clipped to the client area: a caret 2 wide at 99 in a client 100 wide keeps one column.
  screen = Intersection(rect, client);
  return !IsRectEmpty(&screen);
}

HWND CaretWindow() { return Live(TheCaret().window); }

void ResetCaret() { TheCaret() = Caret{}; }
