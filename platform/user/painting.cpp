// Invalid parts of windows, WM_PAINT, window DCs, and scrolling a window's picture. Each
// top-level window keeps its picture in a surface of its own; children draw into their top-level
// window's surface, clipped to what their ancestors leave visible.
#include "platform/user/painting.h"

#include <algorithm>
#include <cstring>
#include <map>

#include "platform/gdi/dc.h"
#include "platform/gdi/display.h"
#include "platform/gdi/pixel_format.h"
#include "platform/gdi/shapes.h"
#include "platform/kernel/debug_print.h"
#include "platform/user/message_queue.h"
#include "platform/user/painting_internal.h"
#include "platform/user/rect.h"
#include "platform/user/session_internal.h"
#include "platform/user/window.h"
#include "platform/user/window_list.h"

namespace {

// Turns changes to windows into painting and keeps track of the DCs that do it. InvalidateRect and
// InvalidateNonClient only record what is stale; TakePaintMessage or UpdateWindow later finds
// those records and sends or returns the paint messages. BeginPaint takes the record over, clears
// it and opens a DC clipped to it. Window DCs are made in MakeWindowDc, which enters them in one
// shared table, and must go back through ReleaseDC, which removes the entry and deletes the DC.
// ScrollWindow moves pixels that are still good and invalidates the rest.
struct WindowDc {
  HWND window;
  RECT screen;                      // what drawing through the DC may have changed
  std::uint64_t paletteGeneration;  // the system palette when the DC was made
};

std::map<HDC, WindowDc>& WindowDcs() {
  static std::map<HDC, WindowDc> dcs;
  return dcs;
}

// The desktop has a surface of its own; any other window uses that of its top-level window. The
// pointer is borrowed and goes stale when ResizeSurface replaces the surface. Null when the window
// is gone or has no surface yet.
Surface* SurfaceOf(HWND window) {
  HWND top = window == GetDesktopWindow() ? window : TopLevelOf(window);
  HWND__* t = Live(top);
  return t ? t->surface.get() : nullptr;
}

RECT ClientBounds(const HWND__* w) {
  return RECT{0, 0, w->client.right - w->client.left, w->client.bottom - w->client.top};
}

// A DC on the window's surface with device (0, 0) at the client's (or the whole window's)
// corner, clipped to clip (surface coordinates).
HDC MakeWindowDc(HWND window, bool whole, const RECT& clip) {
  Surface* surface = SurfaceOf(window);
  if (!surface) return nullptr;
  POINT origin = SurfaceOffset(window);
  if (!whole) {
    // A window at (10, 30) on the surface whose client area starts at (1, 1) gets the origin (11,
    // 31). The callers have already checked that the window is live.
    origin.x += Live(window)->client.left;
    origin.y += Live(window)->client.top;
  }
  HDC dc = CreateSurfaceDC(*surface, origin.x, origin.y, clip);
  const RECT top = window == GetDesktopWindow() ? RECT{} : ScreenWindowRect(TopLevelOf(window));
  const RECT screen = Offset(clip, top.left, top.top);
  // ReleaseDC accepts only DCs found in this table, so a DC left out of it would never be deleted
  // there.
  WindowDcs()[dc] = WindowDc{window, screen, DisplaySystemPalette().Generation()};
  if (IsReallyVisible(window)) HoldScreenArea(dc, screen);
  return dc;
}

// Lists a window before its children, since children draw over their parent on the same surface.
// The window must be live.
void PaintOrder(HWND window, std::vector<HWND>& order) {
  order.push_back(window);
  HWND__* w = Live(window);
  // Siblings paint from the bottom of their Z order up, so the top one shows.
  for (auto it = w->children.rbegin(); it != w->children.rend(); ++it) PaintOrder(*it, order);
}

// A pending erase counts even when the update rectangle is empty.
bool NeedsPaint(const HWND__* w) { return !IsRectEmpty(&w->update) || w->updateErase; }

// Moves a block of the surface's pixels by dx, dy; src lies inside the surface.
void MovePixels(Surface& surface, const RECT& src, int dx, int dy) {
  const int bytes = FormatOps(surface.format()).bytesPerPixel;
  const std::size_t count = static_cast<std::size_t>(src.right - src.left) * static_cast<std::size_t>(bytes);
  // memmove copes with the overlap inside a row when dy is 0; the order of the rows copes with
  // overlap between rows.
  auto copyRow = [&](int y) {
    std::memmove(
        surface.Row(y + dy) + static_cast<std::size_t>(src.left + dx) * static_cast<std::size_t>(bytes),
        surface.Row(y) + static_cast<std::size_t>(src.left) * static_cast<std::size_t>(bytes), count);
  };
  // Moving down starts at the bottom: for rows 0 to 2 and dy = 1 the copies run 2 to 3, 1 to 2, 0
  // to 1. From the top, row 0 would overwrite row 1 before it was read.
  if (dy > 0) {
    for (int y = src.bottom - 1; y >= src.top; --y) copyRow(y);
  } else {
    for (int y = src.top; y < src.bottom; ++y) copyRow(y);
  }
}

}  // namespace

// Adds to what is already invalid; a null rect means the whole client area, a null window the
// desktop. Nothing is painted here.
void InvalidateRect(HWND window, const RECT* rect, BOOL erase) {
  if (!window) window = GetDesktopWindow();
  HWND__* w = LiveFor(window, "InvalidateRect");
  if (!w) return;
  const RECT bounds = ClientBounds(w);
  const RECT area = rect ? Intersection(*rect, bounds) : bounds;
  if (IsRectEmpty(&area)) return;
  // One rectangle holds the whole update, so two small areas in opposite corners also make
  // everything between them invalid.
  w->update = Union(w->update, area);
  // Once asked for, the erase stays pending until BeginPaint, even if later calls pass FALSE.
  w->updateErase = w->updateErase || erase;
  // A parent's background covers its children, so they paint again where it does.
  for (HWND child : w->children) {
    HWND__* c = Live(child);
    if (!(c->style & WS_VISIBLE)) continue;
    const RECT overlap = Intersection(area, c->rect);
    if (IsRectEmpty(&overlap)) continue;
    InvalidateNonClient(child);
    // From the parent's client coordinates to the child's: for a child at (20, 10) with its client
    // area at (1, 1), the point (25, 15) becomes (4, 4). The call below clips to the child's
    // client area, so an overlap with its frame alone goes no further.
    const RECT inChild = Offset(overlap, -(c->rect.left + c->client.left), -(c->rect.top + c->client.top));
    InvalidateRect(child, &inChild, erase);
  }
}

void InvalidateNonClient(HWND window) {
  HWND__* w = Live(window);
  if (!w) return;
  w->nonClientDirty = true;
}

// Only looks: the update rectangle stays pending. A pending erase with an empty rectangle gives
// FALSE here, although NeedsPaint counts it.
BOOL GetUpdateRect(HWND window, RECT* rect, BOOL /*erase*/) {
  HWND__* w = LiveFor(window, "GetUpdateRect");
  if (!w) return FALSE;
  if (rect) *rect = w->update;
  return !IsRectEmpty(&w->update);
}

// Starts a repaint by taking over the window's update rectangle. Until this clears it,
// TakePaintMessage goes on finding the window in need of WM_PAINT. For a dead window the structure
// is left zeroed, and EndPaint then does nothing.
HDC BeginPaint(HWND window, PAINTSTRUCT* paint) {
  HWND__* w = LiveFor(window, "BeginPaint");
  *paint = PAINTSTRUCT{};
  if (!w) return nullptr;
  if (w->nonClientDirty) SendMessage(window, WM_NCPAINT, 0, 0);
  // Clipped again because the client area may have shrunk since the rectangle was recorded.
  paint->rcPaint = Intersection(w->update, ClientBounds(w));
  const bool erase = w->updateErase;
  // Cleared before WM_ERASEBKGND goes out, so anything the handler invalidates is kept for the
  // next paint.
  w->update = RECT{};
  w->updateErase = false;
  const POINT origin = SurfaceOffset(window);
  const RECT inSurface = Offset(paint->rcPaint, origin.x + w->client.left, origin.y + w->client.top);
  paint->hdc = MakeWindowDc(window, false, Intersection(VisibleSurfaceRect(window, false), inSurface));
  // fErase ends up TRUE when the handler returned 0, which tells the painter that the background
  // is still to be filled.
  if (erase && paint->hdc)
    paint->fErase =
        SendMessage(window, WM_ERASEBKGND, reinterpret_cast<WPARAM>(paint->hdc), 0) ? FALSE : TRUE;
  return paint->hdc;
}

void EndPaint(HWND window, const PAINTSTRUCT* paint) {
  if (paint->hdc) ReleaseDC(window, paint->hdc);
}

// Clipped to what is visible, not to the update rectangle, and it leaves that rectangle pending,
// unlike BeginPaint.
HDC GetDC(HWND window) {
  if (!window) window = GetDesktopWindow();
  if (!LiveFor(window, "GetDC")) return nullptr;
  return MakeWindowDc(window, false, VisibleSurfaceRect(window, false));
}

HDC GetWindowDC(HWND window) {
  if (!window) window = GetDesktopWindow();
  if (!LiveFor(window, "GetWindowDC")) return nullptr;
  return MakeWindowDc(window, true, VisibleSurfaceRect(window, true));
}

// Goes by the DC alone. An unknown DC is traced and gives 0; a null one gives 0 silently.
int ReleaseDC(HWND /*window*/, HDC dc) {
  auto& dcs = WindowDcs();
  const auto found = dcs.find(dc);
  if (found == dcs.end()) {
    if (dc) TraceInvalidHandle("ReleaseDC", dc);
    return 0;
  }
  // Copied out because the entry is erased before its window and palette generation are used
  // below.
  const WindowDc released = found->second;
  LetGoScreenArea(dc);
  dcs.erase(found);
  DeleteDC(dc);
  // A palette realised through the DC changed the system palette: every top-level window hears
  // of it, with the window that did it.
  if (DisplaySystemPalette().Generation() != released.paletteGeneration && Live(released.window)) {
    HWND realiser = TopLevelOf(released.window);
    // A copy of the list, since a handler may create or destroy windows while the messages go out.
    const std::vector<HWND> tops = TopLevelWindows();
    for (HWND top : tops) SendMessage(top, WM_PALETTECHANGED, reinterpret_cast<WPARAM>(realiser), 0);
  }
  return 1;
}

// Paints at once by sending the messages directly, parent first and then the children, without
// waiting for the queue to run empty.
void UpdateWindow(HWND window) {
  HWND__* w = LiveFor(window, "UpdateWindow");
  if (!w || !IsReallyVisible(window)) return;
  if (NeedsPaint(w)) {
    SendMessage(window, WM_PAINT, 0, 0);
  } else if (w->nonClientDirty) {
    SendMessage(window, WM_NCPAINT, 0, 0);
  }
  // The handler may have destroyed the window, so w is not touched before this check.
  if (!Live(window)) return;
  const std::vector<HWND> children = w->children;
  for (HWND child : children) UpdateWindow(child);
}

// Makes WM_PAINT from the windows' state, one window per call. The search restarts from the back
// each time, so a window that stays invalid is found again. A range of 0 to 0 lets every message
// through.
bool TakePaintMessage(MSG& message, HWND window, UINT first, UINT last) {
  if (!(first == 0 && last == 0) && (WM_PAINT < first || WM_PAINT > last)) return false;
  std::vector<HWND> order;
  if (HWND desktop = GetDesktopWindow()) order.push_back(desktop);
  const std::vector<HWND> tops = TopLevelWindows();
  for (auto it = tops.rbegin(); it != tops.rend(); ++it) PaintOrder(*it, order);
  for (HWND candidate : order) {
    HWND__* w = Live(candidate);
    // Checked afresh for each window, because a WM_NCPAINT sent earlier in this loop may have
    // destroyed or hidden it. Its update is left pending when it is skipped.
    if (!w || !w->redraw || !IsReallyVisible(candidate)) continue;
    if (window && candidate != window && !IsChild(window, candidate)) continue;
    // A stale frame alone is painted on the spot and yields no message, so the search goes on.
    if (w->nonClientDirty && !NeedsPaint(w)) {
      SendMessage(candidate, WM_NCPAINT, 0, 0);
      continue;
    }
    if (!NeedsPaint(w)) continue;
    message = MSG{};
    message.hwnd = candidate;
    message.message = WM_PAINT;
    message.time = GetTickCount();
    return true;
  }
  return false;
}

void ScrollWindow(HWND window, int dx, int dy, const RECT* rect, const RECT* clip) {
  HWND__* w = LiveFor(window, "ScrollWindow");
  if (!w || (dx == 0 && dy == 0)) return;
  RECT area = ClientBounds(w);
  if (rect) area = Intersection(area, *rect);
  if (clip) area = Intersection(area, *clip);
  if (IsRectEmpty(&area)) return;
  // The part of the area that still holds old picture after the move: for an area 80 high and dy =
  // -10 it is rows 0 to 69, and rows 70 to 79 need painting.
  const RECT kept = Intersection(Offset(area, dx, dy), area);
  Surface* surface = SurfaceOf(window);
  if (surface && !IsRectEmpty(&kept) && IsReallyVisible(window)) {
    const POINT origin = SurfaceOffset(window);
    const POINT shift{origin.x + w->client.left, origin.y + w->client.top};
    // Only pixels the window really shows can move; whatever else comes in is painted afresh.
    const RECT visible = Offset(VisibleSurfaceRect(window, false), -shift.x, -shift.y);
    const RECT source = Intersection(Offset(kept, -dx, -dy), visible);
    // Clipping both ends to the visible part, then shifting back, keeps the source and the target
    // inside the surface, as MovePixels needs.
    const RECT target = Intersection(Offset(source, dx, dy), visible);
    const RECT from = Offset(target, -dx, -dy);
    if (!IsRectEmpty(&from)) MovePixels(*surface, Offset(from, shift.x, shift.y), dx, dy);
    const RECT top = ScreenWindowRect(TopLevelOf(window));
    MarkScreenDirty(Offset(area, top.left + shift.x, top.top + shift.y));
  }
  // What was invalid moves along; what the move uncovered becomes invalid.
  if (!IsRectEmpty(&w->update)) w->update = Intersection(Offset(w->update, dx, dy), ClientBounds(w));
  // A direction that did not move gives an empty strip, because kept then shares that edge with
  // area.
  const RECT strips[] = {
      dx > 0 ? RECT{area.left, area.top, kept.left, area.bottom}
             : RECT{kept.right, area.top, area.right, area.bottom},
      dy > 0 ? RECT{area.left, area.top, area.right, kept.top}
             : RECT{area.left, kept.bottom, area.right, area.bottom},
  };
  // The move was at least as long as the area, so no old picture is left and the strips would have
  // no meaning.
  if (IsRectEmpty(&kept)) {
    InvalidateRect(window, &area, TRUE);
  } else {
    for (const RECT& strip : strips)
      if (!IsRectEmpty(&strip)) InvalidateRect(window, &strip, TRUE);
  }
}

void ResizeSurface(HWND window) {
  HWND__* w = Live(window);
  if (!w) return;
  // At least one pixel each way, so an empty window still has a surface.
  const int width = std::max(1, w->rect.right - w->rect.left);
  const int height = std::max(1, w->rect.bottom - w->rect.top);
  if (w->surface && w->surface->width() == width && w->surface->height() == height) return;
  auto surface = std::make_unique<Surface>(width, height, DisplayPixelFormat());
  if (w->surface) {
    const int bytes = FormatOps(surface->format()).bytesPerPixel;
    // Going from 100 x 80 to 120 x 60 copies 100 pixels in each of 60 rows, so neither surface is
    // overrun.
    const int keepWidth = std::min(width, w->surface->width());
    for (int y = 0; y < std::min(height, w->surface->height()); ++y)
      std::memcpy(surface->Row(y), w->surface->Row(y),
                  static_cast<std::size_t>(keepWidth) * static_cast<std::size_t>(bytes));
  }
  w->surface = std::move(surface);
}

// Drawing the same rectangle a second time inverts the same pixels back and removes it.
void DrawFocusRect(HDC dc, const RECT* area) {
  const RECT& rect = *area;
  // Every other pixel of the border, inverted.
  for (int x = rect.left; x < rect.right; x += 2) {
    const RECT top{x, rect.top, x + 1, rect.top + 1};
    const RECT bottom{x, rect.bottom - 1, x + 1, rect.bottom};
    InvertRect(dc, &top);
    // In a rectangle one row high, top and bottom are the same pixel, and inverting it twice would
    // undo it. The sides have the same guard.
    if (rect.bottom - 1 > rect.top) InvertRect(dc, &bottom);
  }
  // The corners belong to the rows above. Starting at top + 2 keeps the alternation: a 5 x 5
  // rectangle gets columns 0, 2 and 4 at top and bottom, and row 2 at the sides.
  for (int y = rect.top + 2; y < rect.bottom - 1; y += 2) {
    const RECT left{rect.left, y, rect.left + 1, y + 1};
    const RECT right{rect.right - 1, y, rect.right, y + 1};
    InvertRect(dc, &left);
    if (rect.right - 1 > rect.left) InvertRect(dc, &right);
  }
}
