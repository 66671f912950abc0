#include "document/side_window.h"

#include <algorithm>

#include "document/view_state.h"
#include "platform/gdi/gdi.h"
#include "platform/user/user.h"
#include "shell/shell_state.h"

namespace {

bool IsKeyboardMessage(UINT message) { return message >= WM_KEYFIRST && message <= WM_SYSDEADCHAR; }

}  // namespace

BOOL PassKeysToMainWindow(UINT message, WPARAM wParam, LPARAM lParam) {
  // A number typed on the keypad is a zoom only when nothing else came between its keys.
  if (!(message >= WM_KEYFIRST && message <= WM_KEYLAST) && message != WM_GETDLGCODE)
    MainView().numberEntry = 0;
  HWND main = Shell().mainWindow;
  if (IsKeyboardMessage(message)) {
    PostMessage(main, message, wParam, lParam);
    return TRUE;
  }
  if (message == WM_COMMAND && wParam == IDCANCEL) {
    PostMessage(main, WM_KEYDOWN, VK_ESCAPE, 0);
    return TRUE;
  }
  return FALSE;
}

void InvertOutline(HDC dc, const RECT& r) {
  const int width = r.right - r.left;
  const int height = r.bottom - r.top;
  if (width <= 0 || height <= 0) return;
  PatBlt(dc, r.left, r.top, width, 1, DSTINVERT);
  if (height > 1) PatBlt(dc, r.left, r.bottom - 1, width, 1, DSTINVERT);
  if (height > 2) {
    PatBlt(dc, r.left, r.top + 1, 1, height - 2, DSTINVERT);
    if (width > 1) PatBlt(dc, r.right - 1, r.top + 1, 1, height - 2, DSTINVERT);
  }
}

RECT ShiftedWithin(const RECT& r, int dx, int dy, const RECT& bounds) {
  const int width = r.right - r.left;
  const int height = r.bottom - r.top;
  const int left = std::clamp(r.left + dx, bounds.left, std::max(bounds.left, bounds.right - width));
  const int top = std::clamp(r.top + dy, bounds.top, std::max(bounds.top, bounds.bottom - height));
  return RECT{left, top, left + width, top + height};
}

POINT FollowMouse(HWND window, POINT start, const std::function<void(POINT at)>& step) {
  SetCapture(window);
  POINT last = start;
  for (;;) {
    MSG message;
    if (!PeekMessage(&message, nullptr, WM_MOUSEFIRST, WM_MOUSELAST, PM_REMOVE)) {
      if (PeekMessage(&message, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE | PM_NOYIELD) ||
          GetCapture() != window)
        break;
      WaitMessage();
      continue;
    }
    POINT at = message.pt;
    ScreenToClient(window, &at);
    step(at);
    last = at;
    if (message.message == WM_LBUTTONUP) break;
  }
  if (GetCapture() == window) ReleaseCapture();
  return last;
}
