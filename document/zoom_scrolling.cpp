/*
 * Keeps the main window's scroll ranges, positions and size in step with the document image and
 * the zoom. With a complete image, a new zoom and a refitted window both go through
 * UpdateScrollBars, which works out the ranges from the client area. ScrollDocument then moves a
 * position within those ranges and shifts or redraws the picture. The positions live in the
 * window's scroll bars, the zoom in MainView().
 */
#include "document/zoom_scrolling.h"

#include <algorithm>

#include "document/overview_window.h"
#include "document/view_state.h"
#include "platform/user/painting.h"
#include "platform/user/scroll_bars.h"
#include "platform/user/system_metrics.h"
#include "platform/user/window.h"
#include "shell/document_state.h"
#include "shell/shell_state.h"

namespace {

constexpr int kLargestZoom = 16;

bool g_updating = false;

// Scroll-bar changes resize the client area, and the WM_SIZE that follows would come back here.
class UpdatingScrollBars {
 public:
  // A plain flag and no counter: instances must not nest, as the inner one would clear it while
  // the outer still runs.
  UpdatingScrollBars() { g_updating = true; }
  ~UpdatingScrollBars() { g_updating = false; }
  UpdatingScrollBars(const UpdatingScrollBars&) = delete;
  UpdatingScrollBars& operator=(const UpdatingScrollBars&) = delete;
};

bool BarShown(HWND window, int bar) {
  int minimum = 0;
  int maximum = 0;
  GetScrollRange(window, bar, &minimum, &maximum);
  return maximum > minimum;
}

void HideScrollBars(HWND window, BOOL redraw) {
  SetScrollRange(window, SB_HORZ, 0, 0, redraw);
  SetScrollRange(window, SB_VERT, 0, 0, redraw);
}

// Places the window within the screen, moving it only left or up.
void PlaceOnScreen(HWND window, int x, int y, int cx, int cy) {
  const int width = GetSystemMetrics(SM_CXSCREEN);
  const int height = GetSystemMetrics(SM_CYSCREEN);
  // The size is cut first, so the shifts below cannot push the window past the left or top edge.
  cx = std::min(cx, width);
  cy = std::min(cy, height);
  if (x + cx > width) x = width - cx;
  if (y + cy > height) y = height - cy;
  SetWindowPos(window, nullptr, x, y, cx, cy, SWP_NOZORDER);
}

// The move in image pixels that a scroll code asks for. The extra 1 keeps a step from being 0 when
// little is visible: 320 visible pixels give a line of 21 and a page of 161, 10 give 1 and 6.
int ScrollDelta(WPARAM code, int visible, int thumb, int position) {
  switch (code) {
    case SB_LINEUP:
      return -(visible / 16) - 1;
    case SB_LINEDOWN:
      return visible / 16 + 1;
    case SB_PAGEUP:
      return -(visible / 2) - 1;
    case SB_PAGEDOWN:
      return visible / 2 + 1;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
      return thumb - position;
    default:
      return 0;
  }
}

}  // namespace

int ZoomedIn(int zoom) {
  if (zoom >= kLargestZoom) return zoom;
  return zoom == -2 ? 1 : zoom + 1;
}

int ZoomedOut(int zoom) {
  if (zoom <= -kLargestZoom) return zoom;
  return zoom == 1 ? -2 : zoom - 1;
}

// With reduce, 4 gives -4 and 1 gives 1, since -1 is no zoom; 0 or 17 returns the zoom passed in.
int ZoomForNumber(int number, bool reduce, int zoom) {
  if (!reduce) return number >= 1 && number <= kLargestZoom ? number : zoom;
  if (number == 1) return 1;
  return number >= 2 && number <= kLargestZoom ? -number : zoom;
}

void SetZoom(HWND window, int zoom) {
  ViewState& view = MainView();
  if (zoom == view.zoom) return;
  // Stored before the ranges are computed, because ImagePixels reads it from there.
  view.zoom = zoom;
  UpdateScrollBars(window);
  if (ProgramShellSettings().ShowFullView) InvalidateRect(window, nullptr, TRUE);
}

void UpdateScrollBars(HWND window) {
  const PDFImage& image = Document().image;
  if (g_updating || image.state != kPDFComplete) return;
  const UpdatingScrollBars updating;
  const int horizontalBar = GetSystemMetrics(SM_CYHSCROLL) - 1;
  const int verticalBar = GetSystemMetrics(SM_CXVSCROLL) - 1;
  RECT client;
  GetClientRect(window, &client);
  // The client area as it would be without scroll bars.
  const int fullWidth = client.right + (BarShown(window, SB_VERT) ? verticalBar : 0);
  const int fullHeight = client.bottom + (BarShown(window, SB_HORZ) ? horizontalBar : 0);
  // A bar that one range needs takes room from the other direction, which may then need its bar.
  int width = fullWidth;
  int height = fullHeight;
  int horizontalMax = 0;
  int verticalMax = 0;
  // Take bars of 16 pixels, zoom 1, room for 300 x 200 and an image of 300 x 250. The first pass
  // finds a vertical range of 50 and narrows the width to 284, the second a horizontal range of 16
  // that lowers the height to 184, and the third the final vertical range of 66.
  for (int pass = 0; pass < 3; ++pass) {
    horizontalMax = std::max(0, image.width - ImagePixels(width));
    verticalMax = std::max(0, image.height - ImagePixels(height));
    height = fullHeight - (horizontalMax > 0 ? horizontalBar : 0);
    width = fullWidth - (verticalMax > 0 ? verticalBar : 0);
  }
  // Read before the ranges change: the test at the end compares the old positions with the new
  // limits.
  const int horizontal = GetScrollPos(window, SB_HORZ);
  const int vertical = GetScrollPos(window, SB_VERT);
  SetScrollRange(window, SB_HORZ, 0, horizontalMax, FALSE);
  SetScrollRange(window, SB_VERT, 0, verticalMax, FALSE);
  SetScrollPos(window, SB_HORZ, std::min(horizontal, horizontalMax), TRUE);
  SetScrollPos(window, SB_VERT, std::min(vertical, verticalMax), TRUE);
  if (horizontal > horizontalMax || vertical > verticalMax) InvalidateRect(window, nullptr, FALSE);
  TrackOverview();
}

void FitWindowToImage(HWND window) {
  const PDFImage& image = Document().image;
  if (image.state != kPDFComplete) {
    HideScrollBars(window, TRUE);
    return;
  }
  if (IsZoomed(window)) {
    UpdateScrollBars(window);
    InvalidateRect(window, nullptr, TRUE);
    return;
  }
  {
    // This guard has to end before the UpdateScrollBars call below, which would otherwise return
    // without setting any range.
    const UpdatingScrollBars updating;
    // The bars of the last picture would make the client area look smaller than it will be.
    HideScrollBars(window, FALSE);
    RECT frame{0, 0, image.width, image.height};
    AdjustWindowRect(&frame, WS_OVERLAPPEDWINDOW, TRUE);
    int cx = frame.right - frame.left;
    int cy = frame.bottom - frame.top + 1;
    if (image.width > GetSystemMetrics(SM_CXSCREEN)) cy += GetSystemMetrics(SM_CYHSCROLL);
    if (image.height > GetSystemMetrics(SM_CYSCREEN)) cx += GetSystemMetrics(SM_CXVSCROLL);
    RECT placed;
    GetWindowRect(window, &placed);
    PlaceOnScreen(window, placed.left, placed.top, cx, cy);
    // A narrow window's menu bar wraps onto more lines and takes from the client area.
    for (;;) {
      // Each round adds the client height still lacking: 200 image rows in a client area of 180
      // make the window 20 taller. The check for an unchanged height ends the loop when the window
      // cannot grow.
      RECT client;
      GetClientRect(window, &client);
      GetWindowRect(window, &placed);
      const int windowHeight = placed.bottom - placed.top;
      if (windowHeight >= GetSystemMetrics(SM_CYSCREEN) || client.bottom >= image.height) break;
      PlaceOnScreen(window, placed.left, placed.top, placed.right - placed.left,
                    windowHeight + image.height - client.bottom);
      GetWindowRect(window, &placed);
      if (placed.bottom - placed.top == windowHeight) break;
    }
  }
  UpdateScrollBars(window);
  InvalidateRect(window, nullptr, FALSE);
}

void ScrollDocument(HWND window, int bar, WPARAM code, LPARAM lParam) {
  RECT client;
  GetClientRect(window, &client);
  const int visible = ImagePixels(bar == SB_HORZ ? client.right : client.bottom);
  const int position = GetScrollPos(window, bar);
  const int thumb = static_cast<SHORT>(LOWORD(static_cast<std::uintptr_t>(lParam)));
  int minimum = 0;
  int maximum = 0;
  GetScrollRange(window, bar, &minimum, &maximum);
  const int moved =
      std::clamp(position + ScrollDelta(code, visible, thumb, position), minimum, std::max(minimum, maximum));
  if (moved == position) return;
  // The picture moves against the position: from 100 to 121 at zoom 2 it shifts by -42. At zoom -4
  // the same move gives -5, which is worth -20 and not -21, so everything is redrawn.
  const int shift = ScreenPixels(position - moved);
  if (ImagePixels(shift) == position - moved) {
    ScrollWindow(window, bar == SB_HORZ ? shift : 0, bar == SB_VERT ? shift : 0, nullptr, nullptr);
  } else {
    // Reduced, a move of part of a pixel group has no whole screen pixels to shift by: what is
    // there would show one image pixel off, so all of it is drawn anew.
    InvalidateRect(window, nullptr, FALSE);
  }
  SetScrollPos(window, bar, moved, TRUE);
  TrackOverview();
}
