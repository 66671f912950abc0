/*
 * Reduces the document image to a bitmap, shows it in a dialog and keeps a frame on it in step
 * with the main window's scroll position. One static Overview holds bitmap, scale and frame;
 * BuildOverview must fill it before the dialog is created, because WM_INITDIALOG sizes the window
 * from it. Painting and mouse messages pass from the dialog procedure through SideWindowMessage to
 * the functions listed in OverviewWindow. A drag writes the scroll positions, and TrackOverview
 * reads them back into the frame.
 */
#include "document/overview_window.h"

#include <algorithm>
#include <cmath>

#include "display/dib_utilities.h"
#include "display/selected_palette.h"
#include "document/cursors.h"
#include "document/side_window.h"
#include "document/view_state.h"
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
  // Image pixels per overview pixel; at least 1, since scroll positions are divided by it.
  int scale = 1;
  int width = 0;  // of the bitmap
  int height = 0;
  RubberBand frame;  // overview pixels
  POINT mouse{};     // where the mouse was last seen in the window
};

Overview& TheOverview() {
  static Overview overview;
  return overview;
}

bool OverviewOpen() { return IsWindow(Shell().overview); }

bool InFrame(POINT point) { return Contains(TheOverview().frame.r, point); }

void SetCursorFor(POINT point) { SetCursor(InFrame(point) ? Cursors().size : Cursors().arrow); }

// The part of the image that the main window's client area shows, in overview pixels.
RECT VisibleFrame() {
  const Overview& o = TheOverview();
  HWND main = Shell().mainWindow;
  RECT client;
  GetClientRect(main, &client);
  // Scroll positions count image pixels: at scale 4 a position of 200 puts the frame's left edge
  // at 50.
  const int left = GetScrollPos(main, SB_HORZ) / o.scale;
  const int top = GetScrollPos(main, SB_VERT) / o.scale;
  return RECT{left, top, left + ImagePixels(client.right) / o.scale,
              top + ImagePixels(client.bottom) / o.scale};
}

bool BuildOverview() {
  Overview& o = TheOverview();
  // An existing bitmap is reused without comparing it to the image, so DropOverview must be called
  // whenever the image changes.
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
      // The inner block makes this object's destructor run while the memory DC still exists.
      const SelectedPalette palette(memory, image.logicalPalette);
      SetStretchBltMode(memory, COLORONCOLOR);
      StretchDIB(memory, 0, 0, o.width, o.height, image.dib, 0, 0, image.width, image.height, DIB_RGB_COLORS);
    }
    // A bitmap can be selected into only one DC at a time, so it leaves this one before painting
    // uses it.
    SelectObject(memory, old);
  }
  if (memory) DeleteDC(memory);
  SetCursor(previous);
  CloseWatchBox(main);
  return o.bitmap != nullptr;
}

void PaintOverview(HWND dialog) {
  Overview& o = TheOverview();
  PaintSideWindow(dialog, o.frame, o.bitmap != nullptr, [&](HDC dc, const RECT& r) {
    const SelectedPalette palette(dc, Document().image.logicalPalette);
    // The picture lies unscaled at the client area's origin, so source and destination coordinates
    // are the same.
    DrawBitmap(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, o.bitmap, r.left, r.top, SRCCOPY);
  });
}

// Follows the mouse with the frame until the button comes up, then the main window shows where
// the frame was left.
void DragFrame(HWND dialog) {
  Overview& o = TheOverview();
  RubberBand& frame = o.frame;
  const RECT start = frame.r;
  RECT client;
  GetClientRect(dialog, &client);
  HDC dc = GetDC(dialog);
  POINT last = o.mouse;
  o.mouse = FollowMouse(dialog, o.mouse, [&](POINT at) {
    RemoveBand(dc, frame);
    frame.r = ShiftedWithin(frame.r, at.x - last.x, at.y - last.y, client);
    // Follows the mouse even while the frame is held at an edge, so the frame moves back as soon
    // as the mouse turns round.
    last = at;
    ShowBand(dc, frame);
  });
  ReleaseDC(dialog, dc);
  SetCursorFor(o.mouse);
  // Without this test a mere click would round the scroll position: 203 at scale 4 gives a left
  // edge of 50, which would be written back as 200.
  if (frame.r.left == start.left && frame.r.top == start.top) return;
  HWND main = Shell().mainWindow;
  SetScrollPos(main, SB_HORZ, frame.r.left * o.scale, TRUE);
  SetScrollPos(main, SB_VERT, frame.r.top * o.scale, TRUE);
  InvalidateRect(main, nullptr, FALSE);
  // The scroll range may hold the frame's last pixels off: the frame shows what the window shows.
  TrackOverview();
}

void MouseAt(POINT at) {
  TheOverview().mouse = at;
  SetCursorFor(at);
}

void Press(HWND dialog, POINT at) {
  TheOverview().mouse = at;
  if (InFrame(at)) DragFrame(dialog);
}

SideWindow OverviewWindow() {
  // The first three members are references into the shell, view and settings, so what is written
  // through this temporary object outlives it.
  return SideWindow{Shell().overview,
                    MainView().overviewShown,
                    ProgramShellSettings().OverViewWindow,
                    kShowOverviewCommand,
                    PaintOverview,
                    MouseAt,
                    Press};
}

// The window around the reduced picture; without a saved place in the screen's lower right
// corner.
void OpenTheOverview(HWND dialog) {
  Overview& o = TheOverview();
  // The client area is to be exactly the bitmap's size. AdjustWindowRectEx moves left and top
  // below 0 for the borders, hence the differences further down.
  RECT outer{0, 0, o.width, o.height};
  AdjustWindowRectEx(&outer, static_cast<DWORD>(GetWindowLong(dialog, GWL_STYLE)), FALSE,
                     static_cast<DWORD>(GetWindowLong(dialog, GWL_EXSTYLE)));
  OpenSideWindow(dialog, OverviewWindow(),
                 POINT{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)},
                 outer.right - outer.left, outer.bottom - outer.top);
  // The new window has no outline on it yet, whatever the flag said when the last one closed; the
  // first paint draws it.
  o.frame.shown = false;
  o.frame.r = VisibleFrame();
}

}  // namespace

int OverviewScale(int width, int height, int screenWidth, int screenHeight) {
  const double across = static_cast<double>(width) / (screenWidth * 3 / 4);
  const double down = static_cast<double>(height) / (screenHeight * 3 / 4);
  const double q = std::max({across, down, 1.0});
  // Adding 0.4 rounds up from a fraction of about 0.1: 3.05 gives 3 and 3.2 gives 4. An image of
  // 1600 x 1200 on a screen of 800 x 600 has a ratio of 2.67 both ways and gets 3.
  return static_cast<int>(std::lround(q + 0.4));
}

void ShowOverview() {
  if (OverviewOpen() || !BuildOverview()) return;
  // The handle is assigned only when CreateDialog returns, after WM_INITDIALOG has run, so
  // OpenTheOverview has to work with its dialog argument.
  Shell().overview = CreateDialog(Shell().instance, "OverViewBox", Shell().mainWindow,
                                  MakeProcInstance(OVERVIEWDLGPROC, Shell().instance));
}

void HideOverview() {
  if (OverviewOpen()) DestroyWindow(Shell().overview);
}

void DropOverview() {
  // The window goes first, so that no paint can use the deleted bitmap.
  HideOverview();
  Overview& o = TheOverview();
  if (o.bitmap) DeleteObject(o.bitmap);
  o.bitmap = nullptr;
}

void TrackOverview() {
  if (!OverviewOpen()) return;
  HWND window = Shell().overview;
  HDC dc = GetDC(window);
  RubberBand& frame = TheOverview().frame;
  // The outline must be inverted back at its old place before frame.r changes, or it would stay on
  // the picture.
  RemoveBand(dc, frame);
  frame.r = VisibleFrame();
  ShowBand(dc, frame);
  ReleaseDC(window, dc);
}

BOOL OVERVIEWDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  // The main window's keys (scrolling, zoom, Esc) work while the overview has the focus.
  if (PassKeysToMainWindow(message, wParam, lParam)) return TRUE;
  switch (message) {
    case WM_INITDIALOG:
      OpenTheOverview(dialog);
      return TRUE;
    case WM_DESTROY:
      CloseSideWindow(dialog, OverviewWindow());
      return FALSE;
    default:
      return SideWindowMessage(dialog, message, lParam, OverviewWindow());
  }
}
