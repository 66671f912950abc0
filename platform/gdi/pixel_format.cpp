/*
 * Supplies the row access, fill, inversion and colour conversion for each pixel format as a table
 * of functions. Callers fetch a format's row through FormatOps and work with 32-bit pixel values
 * whatever the storage size.
 */
#include "platform/gdi/pixel_format.h"

#include <algorithm>

namespace {

// x counts pixels, not bytes, and narrower pixels are widened to 32 bits.
template <class Pixel>
std::uint32_t Read(const std::uint8_t* row, int x) {
  return reinterpret_cast<const Pixel*>(row)[x];
}

template <class Pixel>
void Write(std::uint8_t* row, int x, std::uint32_t value) {
  reinterpret_cast<Pixel*>(row)[x] = static_cast<Pixel>(value);
}

template <class Pixel>
void Fill(std::uint8_t* row, int count, std::uint32_t value) {
  auto* pixels = reinterpret_cast<Pixel*>(row);
  std::fill(pixels, pixels + count, static_cast<Pixel>(value));
}

// Applying it twice restores the row. On true colour the mask spares the top byte: 0x00FF0000
// becomes 0x0000FFFF.
template <class Pixel, std::uint32_t kMask>
void Invert(std::uint8_t* row, int count) {
  auto* pixels = reinterpret_cast<Pixel*>(row);
  for (int i = 0; i < count; ++i) pixels[i] = static_cast<Pixel>(pixels[i] ^ kMask);
}

std::uint32_t IndexFromColor(COLORREF color) { return StaticIndexForColor(color); }

// Takes the palette only to match the signature the table needs.
COLORREF ColorOfRgb(std::uint32_t pixel, const SystemPalette& /*palette*/) {
  return ColorFromRgbPixel(pixel);
}

COLORREF ColorOfIndex(std::uint32_t pixel, const SystemPalette& palette) {
  return palette.Color(static_cast<int>(pixel));
}

constexpr std::uint32_t kRgbMask = 0x00FFFFFF;
constexpr std::uint32_t kIndexMask = 0xFF;

// The rows must stay in the order of the PixelFormat enumerators, whose values index this array.
constexpr PixelFormatOps kOps[] = {
    {4, kRgbMask, 0x00FFFFFF, Read<std::uint32_t>, Write<std::uint32_t>, Fill<std::uint32_t>,
     Invert<std::uint32_t, kRgbMask>, RgbPixelFromColor, ColorOfRgb},
    {1, kIndexMask, 255, Read<std::uint8_t>, Write<std::uint8_t>, Fill<std::uint8_t>,
     Invert<std::uint8_t, kIndexMask>, IndexFromColor, ColorOfIndex},
};

}  // namespace

const PixelFormatOps& FormatOps(PixelFormat format) { return kOps[static_cast<int>(format)]; }
