/*
 * Makes the shared GDI objects on first request and hands out the same handle from then on.
 * GetStockObject and DefaultBitmap each keep a static table of handles, and an empty slot is
 * filled by passing a new object to AdoptStockObject. SystemFontBaseUnits goes through the same
 * table, so asking for the units also creates the system font if nothing has yet.
 */
#include "platform/gdi/stock_objects.h"

#include <array>
#include <memory>

#include "platform/gdi/bitmap.h"
#include "platform/gdi/brush.h"
#include "platform/gdi/font.h"
#include "platform/gdi/gdi_object.h"
#include "platform/gdi/logical_palette.h"
#include "platform/gdi/pen.h"

namespace {

// Indices run from 0 to 16, which makes 17 slots; those of the unused numbers 9 to 12 and 14 stay
// null.
constexpr int kStockCount = SYSTEM_FIXED_FONT + 1;

HGDIOBJ MakeStock(int index) {
  switch (index) {
    case WHITE_BRUSH:
      return AdoptStockObject(std::make_unique<Brush>(BS_SOLID, RGB(255, 255, 255)));
    case LTGRAY_BRUSH:
      return AdoptStockObject(std::make_unique<Brush>(BS_SOLID, RGB(192, 192, 192)));
    case GRAY_BRUSH:
      return AdoptStockObject(std::make_unique<Brush>(BS_SOLID, RGB(128, 128, 128)));
    case DKGRAY_BRUSH:
      return AdoptStockObject(std::make_unique<Brush>(BS_SOLID, RGB(64, 64, 64)));
    case BLACK_BRUSH:
      return AdoptStockObject(std::make_unique<Brush>(BS_SOLID, RGB(0, 0, 0)));
    case NULL_BRUSH:
      return AdoptStockObject(std::make_unique<Brush>(BS_NULL, RGB(0, 0, 0)));
    case WHITE_PEN:
      return AdoptStockObject(std::make_unique<Pen>(PS_SOLID, 0, RGB(255, 255, 255)));
    case BLACK_PEN:
      return AdoptStockObject(std::make_unique<Pen>(PS_SOLID, 0, RGB(0, 0, 0)));
    case NULL_PEN:
      return AdoptStockObject(std::make_unique<Pen>(PS_NULL, 0, RGB(0, 0, 0)));
    case SYSTEM_FONT:
      return AdoptStockObject(std::make_unique<Font>(SystemFontFiles()));
    case SYSTEM_FIXED_FONT:
      return AdoptStockObject(std::make_unique<Font>(SystemFixedFontFiles()));
    case DEFAULT_PALETTE:
      return AdoptStockObject(LogicalPalette::MakeDefault());
    default:
      return nullptr;
  }
}

}  // namespace

HGDIOBJ GetStockObject(int index) {
  static std::array<HGDIOBJ, kStockCount> stock{};
  if (index < 0 || index >= kStockCount) return nullptr;
  HGDIOBJ& object = stock[static_cast<std::size_t>(index)];
  // MakeStock gives null for an unused number, so such a slot stays empty and the next request
  // tries again.
  if (!object) object = MakeStock(index);
  return object;
}

HBITMAP DefaultBitmap(PixelFormat format) {
  static std::array<HBITMAP, 2> bitmaps{};
  // The format's numeric value is the index, so the table needs a slot for each PixelFormat.
  HBITMAP& bitmap = bitmaps[static_cast<std::size_t>(format)];
  if (!bitmap) bitmap = AdoptStockObject(std::make_unique<Bitmap>(Surface(1, 1, format)));
  return bitmap;
}

BaseUnits SystemFontBaseUnits() {
  // The cast holds because MakeStock puts a Font in this slot.
  const FontMetrics& metrics = static_cast<Font*>(GetStockObject(SYSTEM_FONT))->Metrics();
  return BaseUnits{metrics.aveCharWidth, metrics.height};
}
