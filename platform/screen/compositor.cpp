/*
 * Paints the layers over one another in list order, within one clipped rectangle of the frame, and
 * can invert a rectangle of the result. Surfaces of 32 bits are copied row by row. Others are
 * looked up in a table of the system palette's colours, which is made at most once per call.
 */
#include "platform/screen/compositor.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "platform/gdi/color.h"

namespace {

RECT Clip(const RECT& a, const RECT& b) {
  return RECT{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
              std::min(a.bottom, b.bottom)};
}

// Clipping two rectangles that do not meet gives left beyond right or top beyond bottom, which
// counts as empty too.
bool Empty(const RECT& r) { return r.left >= r.right || r.top >= r.bottom; }

}  // namespace

void ComposeFrame(Frame& frame, std::span<const Layer> layers, const SystemPalette& palette,
                  const RECT& area) {
  const RECT target = Clip(area, RECT{0, 0, frame.width, frame.height});
  if (Empty(target)) return;
  std::array<std::uint32_t, SystemPalette::kSize> colors{};
  bool colorsMade = false;
  for (const Layer& layer : layers) {
    const Surface& surface = *layer.surface;
    const RECT place =
        Clip(target, RECT{layer.x, layer.y, layer.x + surface.width(), layer.y + surface.height()});
    if (Empty(place)) continue;
    const int count = place.right - place.left;
    for (int y = place.top; y < place.bottom; ++y) {
      std::uint32_t* out = &frame.At(place.left, y);
      const std::uint8_t* row = surface.Row(y - layer.y);
      // A layer at x = -10 on a target that starts at 0 has place.left 0, so sx = 10 skips its ten
      // hidden columns.
      const int sx = place.left - layer.x;
      if (surface.format() == PixelFormat::kRgb32) {
        std::memcpy(out, row + static_cast<std::size_t>(sx) * 4, static_cast<std::size_t>(count) * 4);
        continue;
      }
      // The table waits for the first visible indexed row, so a picture of 32-bit surfaces alone
      // never pays for it.
      if (!colorsMade) {
        for (int i = 0; i < SystemPalette::kSize; ++i)
          colors[static_cast<std::size_t>(i)] = RgbPixelFromColor(palette.Color(i));
        colorsMade = true;
      }
      for (int i = 0; i < count; ++i) out[i] = colors[row[sx + i]];
    }
  }
}

void InvertFrameRect(Frame& frame, const RECT& rect) {
  const RECT r = Clip(rect, RECT{0, 0, frame.width, frame.height});
  // A second call with the same rectangle restores the pixels; the unused top byte is left alone.
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) frame.At(x, y) ^= 0x00FFFFFF;
}
