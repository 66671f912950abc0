// Device contexts. A DC draws into a surface: a window's backing store (window DCs, made by the
// window layer), the bitmap selected into a memory DC, or a printer page. An information DC has
// the display's capabilities and no pixels. All of them are deleted with DeleteDC.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/gdi/color.h"
#include "platform/gdi/dc_modes.h"
#include "platform/gdi/device_caps.h"
#include "platform/gdi/mapping.h"
#include "platform/gdi/page_device.h"
#include "platform/gdi/surface.h"
#include "platform/kernel/win_types.h"

class Bitmap;
class Brush;
class Font;
class LogicalPalette;
class Pen;

enum class DcKind : std::uint8_t { kWindow, kMemory, kPage, kInformation };

struct HDC__ {
  DcKind kind = DcKind::kInformation;
  DeviceCaps caps;
  // The format of the device's pixels, and so of bitmaps compatible with the DC.
  PixelFormat format = PixelFormat::kRgb32;
  Surface* surface = nullptr;
  // Where device pixel (0, 0) lies on the surface, and the part of the surface the DC may touch
  // (surface coordinates).
  POINT origin{};
  RECT visible{};
  // IntersectClipRect's rectangle, in device coordinates.
  bool clipped = false;
  RECT clip{};
  Mapping mapping;

  Pen* pen = nullptr;
  Brush* brush = nullptr;
  Font* font = nullptr;
  LogicalPalette* palette = nullptr;
  Bitmap* bitmap = nullptr;  // memory DCs only
  bool paletteBackground = false;

  COLORREF textColor = RGB(0, 0, 0);
  COLORREF bkColor = RGB(255, 255, 255);
  int bkMode = OPAQUE;
  UINT textAlign = TA_LEFT | TA_TOP;
  int stretchMode = BLACKONWHITE;
  POINT position{};

  // Printer DCs made by CreateDC: the driver's device, which keeps the page.
  std::unique_ptr<PageDevice> device;
};

// Every call that takes a DC refuses a handle that names none (deleted, never made) with a trace
// (TraceInvalidHandle), as LiveDC does for the calls of the other layers: the live DC, or
// nullptr.
HDC__* LiveDC(HDC dc, std::string_view call);

// A DC on a window's surface for the window layer: device (0, 0) is the client area's corner at
// (originX, originY) of the surface, and nothing outside clip (surface coordinates) is touched.
// It has the display's capabilities and the stock pen, brush, font and palette.
HDC CreateSurfaceDC(Surface& surface, int originX, int originY, const RECT& clip);
// A DC with a printer's capabilities on a page the caller holds, without a device behind it (the
// tests draw on a printer's page with it).
HDC CreatePageDC(Surface& page, const DeviceCaps& caps);
// A printer DC for CreateDC: without a surface until the device gives it its page.
HDC CreateDeviceDC(std::unique_ptr<PageDevice> device, const DeviceCaps& caps);
// The display's information DC: capabilities, compatible bitmaps and DIB conversion, no pixels.
HDC CreateDisplayInfoDC();
// A memory DC for the device of dc (the display when dc is nullptr), holding a 1 x 1 bitmap until
// the program selects one of its own.
HDC CreateCompatibleDC(HDC dc);
// A bitmap in the pixel format of the DC's device (the display's, or a printer page's), black.
// nullptr for a size below 1 x 1 or when memory runs out.
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);
// A figure of the DC's device capabilities (device_caps.h names the indices).
int GetDeviceCaps(HDC dc, int index);
// Deletes a DC of any kind; objects selected into it are let go (and deleted if DeleteObject
// asked for that while they were selected).
BOOL DeleteDC(HDC dc);

// Selects a pen, brush, font or bitmap and returns the one it replaces; nullptr on failure. A
// bitmap goes only into a memory DC, only in the DC's pixel format, and only into one DC at a
// time. Palettes are selected with SelectPalette.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);

// Inside GDI:

// The part of the DC's surface that drawing may change (empty when there is none).
RECT SurfaceClip(HDC dc);
// The surface pixels of a logical rectangle given by a corner and extents, and whether the
// mapping or a negative extent turned either axis around.
struct Placement {
  RECT area;
  bool flipX;
  bool flipY;
};
Placement PlaceOnSurface(HDC dc, int x, int y, int width, int height);
// A rectangle in device pixels as surface coordinates.
RECT DeviceToSurface(HDC dc, const RECT& device);
// The pixel value that stands for a logical colour (of a pen, brush or text) on the DC's surface.
std::uint32_t LogicalColorPixel(HDC dc, COLORREF color);
// The colour a pixel value of the DC's surface shows.
COLORREF PixelColor(HDC dc, std::uint32_t pixel);
// Replaces the object in a selection slot, keeping the selection counts.
template <class Object>
Object* SwapSelection(Object*& slot, Object* object);
void NoteSelectionChange(HGDIOBJ selected, HGDIOBJ released);

template <class Object>
Object* SwapSelection(Object*& slot, Object* object) {
  Object* previous = slot;
  slot = object;
  NoteSelectionChange(object, previous);
  return previous;
}
