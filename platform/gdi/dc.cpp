/*
 * Creates, looks up and deletes device contexts, and places logical rectangles and colours on
 * their surfaces. Every DC starts in NewDC, which registers it and selects the stock objects; the
 * creating function then adds a surface, a device or a bitmap as its kind needs. Calls that take a
 * handle from the program pass it through LiveDC before reading it. Selections go through
 * SwapSelection, and DeleteDC gives back what is still selected, so that the selection counts stay
 * balanced.
 */
#include "platform/gdi/dc.h"

#include <algorithm>
#include <unordered_set>

#include "platform/gdi/bitmap.h"
#include "platform/gdi/brush.h"
#include "platform/gdi/display.h"
#include "platform/gdi/font.h"
#include "platform/gdi/gdi_object.h"
#include "platform/gdi/gdi_rect.h"
#include "platform/gdi/logical_palette.h"
#include "platform/gdi/pen.h"
#include "platform/gdi/pixel_format.h"
#include "platform/gdi/stock_objects.h"
#include "platform/kernel/debug_print.h"

namespace {

std::unordered_set<HDC>& LiveDCs() {
  static std::unordered_set<HDC> dcs;
  return dcs;
}

HDC NewDC(DcKind kind, const DeviceCaps& caps, PixelFormat format) {
  HDC dc = new HDC__;
  LiveDCs().insert(dc);
  dc->kind = kind;
  dc->caps = caps;
  dc->format = format;
  // The slots start out as nullptr, so these swaps release nothing and only count the stock
  // objects as selected.
  SwapSelection(dc->pen, static_cast<Pen*>(GetStockObject(BLACK_PEN)));
  SwapSelection(dc->brush, static_cast<Brush*>(GetStockObject(WHITE_BRUSH)));
  SwapSelection(dc->font, static_cast<Font*>(GetStockObject(SYSTEM_FONT)));
  SwapSelection(dc->palette, static_cast<LogicalPalette*>(GetStockObject(DEFAULT_PALETTE)));
  return dc;
}

void AttachBitmap(HDC dc, Bitmap* bitmap) {
  dc->surface = &bitmap->surface();
  dc->visible = dc->surface->Bounds();
  // A clip rectangle set for the previous bitmap does not carry over; selecting the same bitmap
  // again clears it too.
  dc->clipped = false;
}

HGDIOBJ SelectBitmap(HDC dc, Bitmap* bitmap) {
  if (dc->kind != DcKind::kMemory || bitmap->surface().format() != dc->format) return nullptr;
  // A bitmap already in this DC may be selected again, and a stock bitmap may sit in several DCs;
  // any other bitmap with a selection count above zero is refused.
  if (bitmap != dc->bitmap && !IsStockObject(bitmap) && SelectionCount(bitmap) > 0) return nullptr;
  Bitmap* previous = SwapSelection(dc->bitmap, bitmap);
  AttachBitmap(dc, bitmap);
  return previous;
}

}  // namespace

HDC__* LiveDC(HDC dc, std::string_view call) {
  // The handle is looked up by its pointer value and not dereferenced, which is what allows a
  // deleted one to be tested.
  if (LiveDCs().count(dc)) return dc;
  if (dc) TraceInvalidHandle(call, dc);
  return nullptr;
}

void NoteSelectionChange(HGDIOBJ selected, HGDIOBJ released) {
  // Selecting comes first for the case where both are the same object: its count rises before it
  // falls, so it does not pass through zero while still in use.
  NoteSelected(selected);
  NoteDeselected(released);
}

HDC CreateSurfaceDC(Surface& surface, int originX, int originY, const RECT& clip) {
  HDC dc = NewDC(DcKind::kWindow, DisplayCaps(), surface.format());
  dc->surface = &surface;
  dc->origin = POINT{originX, originY};
  dc->visible = RectIntersection(clip, surface.Bounds());
  return dc;
}

HDC CreatePageDC(Surface& page, const DeviceCaps& caps) {
  HDC dc = NewDC(DcKind::kPage, caps, page.format());
  dc->surface = &page;
  dc->visible = page.Bounds();
  return dc;
}

HDC CreateDeviceDC(std::unique_ptr<PageDevice> device, const DeviceCaps& caps) {
  HDC dc = NewDC(DcKind::kPage, caps, PixelFormat::kRgb32);
  dc->device = std::move(device);
  return dc;
}

HDC CreateDisplayInfoDC() { return NewDC(DcKind::kInformation, DisplayCaps(), DisplayPixelFormat()); }

HDC CreateCompatibleDC(HDC dc) {
  // A nullptr stands for the display, but a handle that names no live DC fails instead of falling
  // back to it.
  if (dc && !LiveDC(dc, "CreateCompatibleDC")) return nullptr;
  HDC memory = dc ? NewDC(DcKind::kMemory, dc->caps, dc->format)
                  : NewDC(DcKind::kMemory, DisplayCaps(), DisplayPixelFormat());
  auto* bitmap = static_cast<Bitmap*>(DefaultBitmap(memory->format));
  SwapSelection(memory->bitmap, bitmap);
  AttachBitmap(memory, bitmap);
  return memory;
}

HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height) {
  return LiveDC(dc, "CreateCompatibleBitmap") ? MakeBitmap(width, height, dc->format) : nullptr;
}

int GetDeviceCaps(HDC dc, int index) {
  return LiveDC(dc, "GetDeviceCaps") ? DeviceCapsValue(dc->caps, index) : 0;
}

BOOL DeleteDC(HDC dc) {
  if (!LiveDC(dc, "DeleteDC")) return FALSE;
  for (HGDIOBJ object :
       {static_cast<HGDIOBJ>(dc->pen), static_cast<HGDIOBJ>(dc->brush), static_cast<HGDIOBJ>(dc->font),
        static_cast<HGDIOBJ>(dc->palette), static_cast<HGDIOBJ>(dc->bitmap)}) {
    // The slots have to be read before the DC is freed below. Outside memory DCs the bitmap slot
    // is nullptr.
    NoteDeselected(object);
  }
  LiveDCs().erase(dc);
  delete dc;
  return TRUE;
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
  if (!LiveDC(dc, "SelectObject") || !IsGdiObjectFor(object, "SelectObject")) return nullptr;
  if (auto* pen = dynamic_cast<Pen*>(object)) return SwapSelection(dc->pen, pen);
  if (auto* brush = dynamic_cast<Brush*>(object)) return SwapSelection(dc->brush, brush);
  if (auto* font = dynamic_cast<Font*>(object)) return SwapSelection(dc->font, font);
  if (auto* bitmap = dynamic_cast<Bitmap*>(object)) return SelectBitmap(dc, bitmap);
  return nullptr;
}

RECT SurfaceClip(HDC dc) {
  if (!dc || !dc->surface) return RECT{};
  RECT area = RectIntersection(dc->visible, dc->surface->Bounds());
  // The clip is in device pixels and the rest in surface pixels: with the origin at (10, 20), a
  // clip of (0, 0, 50, 50) covers (10, 20, 60, 70).
  if (dc->clipped) area = RectIntersection(area, RectOffset(dc->clip, dc->origin));
  return area;
}

RECT DeviceToSurface(HDC dc, const RECT& device) { return RectOffset(device, dc->origin); }

Placement PlaceOnSurface(HDC dc, int x, int y, int width, int height) {
  // Both corners are mapped, not the extents, so rectangles that share a logical edge share the
  // device edge too. With a one-to-one mapping, x = 100 and width = -10 give an area from 90 to
  // 100 with flipX set.
  const POINT a = dc->mapping.ToDevice(POINT{x, y});
  const POINT b = dc->mapping.ToDevice(POINT{x + width, y + height});
  const RECT device{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
  return Placement{DeviceToSurface(dc, device), b.x < a.x, b.y < a.y};
}

std::uint32_t LogicalColorPixel(HDC dc, COLORREF color) { return FormatOps(dc->format).fromColor(color); }

COLORREF PixelColor(HDC dc, std::uint32_t pixel) {
  return FormatOps(dc->format).toColor(pixel, DisplaySystemPalette());
}
