#include "document/overview_window.h"

#include <algorithm>
#include <cmath>

#include "display/dib_utilities.h"
#include "display/selected_palette.h"
#include "document/cursors.h"
#include "document/side_window.h"
#include "document/view_state.h"
#include "document/window_rect.h"
#include "platform/gdi/gdi.h"
#include "platform/user/user.h"
#include "resources/app_ids.h"
#include "resources/display_ids.h"
#include "shell/document_state.h"
#include "shell/shell_state.h"
#include "shell/watch_box.h"

namespace {

struct Overview {
  HBITMAP bitmap = nullptr;  // the reduced image, compatible with the screen
  int scale = 1;
  int width = 0;  // of the bitmap
  int height = 0;
  RECT frame{};  // overview pixels
  bool frameDrawn = false;
  POINT mouse{};  // where the mouse was last seen in the window
};

Overview& TheOverview() {
  static Overview overview;
  return overview;
}

bool OverviewOpen() { return IsWindow(Shell().overview); }

bool InFrame(POINT point) { return Contains(TheOverview().frame, point); }

void SetCursorFor(POINT point) { SetCursor(InFrame(point) ? Cursors().size : Cursors().arrow); }

// The part of the image that the main window's client area shows, in overview pixels.
RECT VisibleFrame() {
  const Overview& o = TheOverview();
  HWND main = Shell().mainWindow;
  RECT client;
  GetClientRect(main, &client);
  const int left = GetScrollPos(main, SB_HORZ) / o.scale;
  const int top = GetScrollPos(main, SB_VERT) / o.scale;
  return RECT{left, top, left + ImagePixels(client.right) / o.scale,
              top + ImagePixels(client.bottom) / o.scale};
}

// Inverts the frame's outline, each pixel once; doing it again removes the frame.
void InvertFrame(HDC dc) {
  Overview& o = TheOverview();
  InvertOutline(dc, o.frame);
  o.frameDrawn = !o.frameDrawn;
}

void RemoveFrame(HDC dc) {
  if (TheOverview().frameDrawn) InvertFrame(dc);
}

bool BuildOverview() {
  Overview& o = TheOverview();
  if (o.bitmap) return true;
  PDFImage& image = Document().image;
  if (image.state != kPDFComplete || !image.dib) return false;
  o.scale =
      OverviewScale(image.width, image.height, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
  o.width = image.width / o.scale;
  o.height = image.height / o.scale;
  HWND main = Shell().mainWindow;
  OpenWatchBox(main, kScreenOperationText);
  EnableWatchCancel(FALSE);
  ShowPleaseWait();
  HCURSOR previous = SetCursor(Cursors().wait);
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  o.bitmap = CreateCompatibleBitmap(screen, o.width, o.height);
  ReleaseDC(nullptr, screen);
  if (memory && o.bitmap) {
    HGDIOBJ old = SelectObject(memory, o.bitmap);
    {
      const SelectedPalette palette(memory, image.logicalPalette);
      SetStretchBltMode(memory, COLORONCOLOR);
      StretchDIB(memory, 0, 0, o.width, o.height, image.dib, 0, 0, image.width, image.height, DIB_RGB_COLORS);
    }
    SelectObject(memory, old);
  }
  if (memory) DeleteDC(memory);
  SetCursor(previous);
  CloseWatchBox(main);
  return o.bitmap != nullptr;
}

void PlaceOverview(HWND dialog) {
  const Overview& o = TheOverview();
  const RECT saved = ProgramShellSettings().OverViewWindow;
  // Without a saved place the window goes into the screen's lower right corner.
  int x = IsRectEmpty(&saved) ? GetSystemMetrics(SM_CXSCREEN) : saved.left;
  int y = IsRectEmpty(&saved) ? GetSystemMetrics(SM_CYSCREEN) : saved.top;
  RECT outer{0, 0, o.width, o.height};
  AdjustWindowRectEx(&outer, static_cast<DWORD>(GetWindowLong(dialog, GWL_STYLE)), FALSE,
                     static_cast<DWORD>(GetWindowLong(dialog, GWL_EXSTYLE)));
  int cx = outer.right - outer.left;
  int cy = outer.bottom - outer.top;
  ClampWindowRect(x, y, cx, cy);
  SetWindowPos(dialog, nullptr, x, y, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
  GetWindowRect(dialog, &ProgramShellSettings().OverViewWindow);
}

void CheckOverviewItem(bool shown) {
  CheckMenuItem(GetMenu(Shell().mainWindow), kShowOverviewCommand,
                MF_BYCOMMAND | (shown ? MF_CHECKED : MF_UNCHECKED));
}

void PaintOverview(HWND dialog) {
  Overview& o = TheOverview();
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(dialog, &paint);
  const RECT& r = paint.rcPaint;
  if (o.bitmap && !IsRectEmpty(&r)) {
    HCURSOR previous = SetCursor(Cursors().wait);
    RemoveFrame(dc);
    const int left = r.left / 8 * 8;
    const int width = (r.right - left + 7) / 8 * 8;
    {
      const SelectedPalette palette(dc, Document().image.logicalPalette);
      DrawBitmap(dc, left, r.top, width, r.bottom - r.top, o.bitmap, left, r.top, SRCCOPY);
    }
    InvertFrame(dc);
    SetCursor(previous);
  }
  EndPaint(dialog, &paint);
}

// Follows the mouse with the frame until the button comes up, then the main window shows where
// the frame was left.
void DragFrame(HWND dialog) {
  Overview& o = TheOverview();
  const RECT start = o.frame;
  RECT client;
  GetClientRect(dialog, &client);
  HDC dc = GetDC(dialog);
  POINT last = o.mouse;
  o.mouse = FollowMouse(dialog, o.mouse, [&](POINT at) {
    RemoveFrame(dc);
    o.frame = ShiftedWithin(o.frame, at.x - last.x, at.y - last.y, client);
    last = at;
    InvertFrame(dc);
  });
  ReleaseDC(dialog, dc);
  SetCursorFor(o.mouse);
  if (o.frame.left == start.left && o.frame.top == start.top) return;
  HWND main = Shell().mainWindow;
  SetScrollPos(main, SB_HORZ, o.frame.left * o.scale, TRUE);
  SetScrollPos(main, SB_VERT, o.frame.top * o.scale, TRUE);
  InvalidateRect(main, nullptr, FALSE);
  // The scroll range may hold the frame's last pixels off: the frame shows what the window shows.
  TrackOverview();
}

}  // namespace

int OverviewScale(int width, int height, int screenWidth, int screenHeight) {
  const double across = static_cast<double>(width) / (screenWidth * 3 / 4);
  const double down = static_cast<double>(height) / (screenHeight * 3 / 4);
  const double q = std::max({across, down, 1.0});
  return static_cast<int>(std::lround(q + 0.4));
}

void ShowOverview() {
  if (OverviewOpen() || !BuildOverview()) return;
  Shell().overview = CreateDialog(Shell().instance, "OverViewBox", Shell().mainWindow,
                                  MakeProcInstance(OVERVIEWDLGPROC, Shell().instance));
}

void HideOverview() {
  if (OverviewOpen()) DestroyWindow(Shell().overview);
}

void DropOverview() {
  HideOverview();
  Overview& o = TheOverview();
  if (o.bitmap) DeleteObject(o.bitmap);
  o.bitmap = nullptr;
}

void TrackOverview() {
  if (!OverviewOpen()) return;
  HWND window = Shell().overview;
  HDC dc = GetDC(window);
  RemoveFrame(dc);
  TheOverview().frame = VisibleFrame();
  InvertFrame(dc);
  ReleaseDC(window, dc);
}

BOOL OVERVIEWDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  // The main window's keys (scrolling, zoom, Esc) work while the overview has the focus.
  if (PassKeysToMainWindow(message, wParam, lParam)) return TRUE;
  Overview& o = TheOverview();
  switch (message) {
    case WM_INITDIALOG:
      PlaceOverview(dialog);
      o.frameDrawn = false;
      o.frame = VisibleFrame();
      MainView().overviewShown = true;
      CheckOverviewItem(true);
      return TRUE;
    case WM_PAINT:
      PaintOverview(dialog);
      return TRUE;
    case WM_MOVE:
      GetWindowRect(dialog, &ProgramShellSettings().OverViewWindow);
      return TRUE;
    case WM_MOUSEMOVE:
      o.mouse = PointFromParam(lParam);
      SetCursorFor(o.mouse);
      return TRUE;
    case WM_SETCURSOR:
      // Over the client area the cursor was set with the mouse move.
      return static_cast<SHORT>(LOWORD(static_cast<std::uintptr_t>(lParam))) == HTCLIENT;
    case WM_LBUTTONDOWN:
      o.mouse = PointFromParam(lParam);
      if (InFrame(o.mouse)) DragFrame(dialog);
      return TRUE;
    case WM_COMMAND:
      return TRUE;
    case WM_CLOSE:
      DestroyWindow(dialog);
      return TRUE;
    case WM_DESTROY:
      MainView().overviewShown = false;
      if (Shell().overview == dialog) Shell().overview = nullptr;
      CheckOverviewItem(false);
      return FALSE;
    default:
      return FALSE;
  }
}
