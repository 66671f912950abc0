/*
 * Gives small dialogs beside the main window their common behaviour: key forwarding, placement,
 * message dispatch, painting and mouse tracking. The functions work on a SideWindow, whose
 * references let them update the owner's handle, flag and saved place directly. The band's shown
 * flag must match the pixels on the screen; InvertBand flips both together, so RemoveBand and
 * ShowBand can be called in either state.
 */
#include "document/side_window.h"

#include <algorithm>
#include <cstdint>

#include "document/cursors.h"
#include "document/view_state.h"
#include "document/window_rect.h"
#include "platform/gdi/gdi.h"
#include "platform/user/user.h"
#include "shell/shell_state.h"

namespace {

bool IsKeyboardMessage(UINT message) { return message >= WM_KEYFIRST && message <= WM_SYSDEADCHAR; }

void CheckMenuItemOf(const SideWindow& window, bool shown) {
  CheckMenuItem(GetMenu(Shell().mainWindow), window.menuCommand,
                MF_BYCOMMAND | (shown ? MF_CHECKED : MF_UNCHECKED));
}

}  // namespace

// WM_GETDLGCODE leaves the number entry alone because the dialog manager sends it while it handles
// a key.
BOOL PassKeysToMainWindow(UINT message, WPARAM wParam, LPARAM lParam) {
  // A number typed on the keypad is a zoom only when nothing else came between its keys.
  if (!(message >= WM_KEYFIRST && message <= WM_KEYLAST) && message != WM_GETDLGCODE)
    MainView().numberEntry = 0;
  HWND main = Shell().mainWindow;
  if (IsKeyboardMessage(message)) {
    // Posted and not sent, so the main window handles the key after this procedure has returned.
    PostMessage(main, message, wParam, lParam);
    return TRUE;
  }
  if (message == WM_COMMAND && wParam == IDCANCEL) {
    PostMessage(main, WM_KEYDOWN, VK_ESCAPE, 0);
    return TRUE;
  }
  return FALSE;
}

void OpenSideWindow(HWND dialog, const SideWindow& window, POINT corner, int cx, int cy) {
  const RECT saved = window.place;
  // An empty rectangle means no place was saved. Only left and top are taken from it; the size is
  // that of cx and cy.
  int x = IsRectEmpty(&saved) ? corner.x : saved.left;
  int y = IsRectEmpty(&saved) ? corner.y : saved.top;
  ClampWindowRect(x, y, cx, cy);
  SetWindowPos(dialog, nullptr, x, y, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
  GetWindowRect(dialog, &window.place);
  window.shown = true;
  CheckMenuItemOf(window, true);
}

void CloseSideWindow(HWND dialog, const SideWindow& window) {
  // A handle that already names another window is left alone.
  if (window.handle == dialog) window.handle = nullptr;
  window.shown = false;
  CheckMenuItemOf(window, false);
}

BOOL SideWindowMessage(HWND dialog, UINT message, LPARAM lParam, const SideWindow& window) {
  switch (message) {
    case WM_PAINT:
      window.paint(dialog);
      return TRUE;
    case WM_MOVE:
      GetWindowRect(dialog, &window.place);
      return TRUE;
    case WM_MOUSEMOVE:
      window.mouseAt(PointFromParam(lParam));
      return TRUE;
    // The low word of lParam is the hit-test code. TRUE over the client area stops the default
    // handling from replacing the cursor; FALSE elsewhere lets the borders show theirs.
    case WM_SETCURSOR:
      // Over the client area the cursor was set with the mouse move.
      return static_cast<SHORT>(LOWORD(static_cast<std::uintptr_t>(lParam))) == HTCLIENT;
    case WM_LBUTTONDOWN:
      window.press(dialog, PointFromParam(lParam));
      return TRUE;
    case WM_COMMAND:
      return TRUE;
    case WM_CLOSE:
      DestroyWindow(dialog);
      return TRUE;
    default:
      return FALSE;
  }
}

void InvertBand(HDC dc, RubberBand& band) {
  const RECT& r = band.r;
  // Flips even for an empty band that draws nothing, so that paired calls stay in step.
  band.shown = !band.shown;
  const int width = r.right - r.left;
  const int height = r.bottom - r.top;
  if (width <= 0 || height <= 0) return;
  PatBlt(dc, r.left, r.top, width, 1, DSTINVERT);
  // In a band one pixel high this would be the top row again, and the second inversion would erase
  // it.
  if (height > 1) PatBlt(dc, r.left, r.bottom - 1, width, 1, DSTINVERT);
  if (height > 2) {
    PatBlt(dc, r.left, r.top + 1, 1, height - 2, DSTINVERT);
    if (width > 1) PatBlt(dc, r.right - 1, r.top + 1, 1, height - 2, DSTINVERT);
  }
}

void RemoveBand(HDC dc, RubberBand& band) {
  if (band.shown) InvertBand(dc, band);
}

void ShowBand(HDC dc, RubberBand& band) {
  if (!band.shown) InvertBand(dc, band);
}

void PaintSideWindow(HWND dialog, RubberBand& band, bool hasPicture,
                     const std::function<void(HDC dc, const RECT& r)>& drawPicture) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(dialog, &paint);
  const RECT& r = paint.rcPaint;
  if (hasPicture && !IsRectEmpty(&r)) {
    HCURSOR previous = SetCursor(Cursors().wait);
    // BeginPaint clips drawing to the update region, so the outline outside it is not touched.
    RemoveBand(dc, band);
    const int left = r.left / 8 * 8;
    // Update columns 13 to 30 become 8 to 32: left falls to 8, and the 22 columns from there are
    // rounded up to 24.
    const int right = left + (r.right - left + 7) / 8 * 8;
    drawPicture(dc, RECT{left, r.top, right, r.bottom});
    ShowBand(dc, band);
    SetCursor(previous);
  }
  EndPaint(dialog, &paint);
}

RECT ShiftedWithin(const RECT& r, int dx, int dy, const RECT& bounds) {
  const int width = r.right - r.left;
  const int height = r.bottom - r.top;
  // The inner max keeps the upper limit from falling below the lower one, which std::clamp
  // requires. With bounds 0 to 200, a width of 80 and left at 150, a shift of 10 gives 120, not
  // 160.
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
      // WM_QUIT is only looked at and stays queued, so the program's main loop still receives it.
      if (PeekMessage(&message, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE | PM_NOYIELD) ||
          GetCapture() != window)
        break;
      WaitMessage();
      continue;
    }
    // message.pt holds the screen position at the time of the message, not where the mouse is now.
    POINT at = message.pt;
    ScreenToClient(window, &at);
    step(at);
    last = at;
    if (message.message == WM_LBUTTONUP) break;
  }
  // If another window has taken the capture meanwhile, it keeps it.
  if (GetCapture() == window) ReleaseCapture();
  return last;
}
