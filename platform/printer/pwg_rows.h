// Rows of a PWG raster page from the page surface's pixels (0x00RRGGBB): srgb_8 takes them as
// they are, sgray_8 their luminance, black_1 that luminance through an 8 x 8 ordered dither, so
// that gray images keep their tones on a printer that prints black only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/printer/destination.h"

// "black_1", "sgray_8" or "srgb_8".
const char* PwgDocumentType(ColorMode mode);
// Bytes of a raster row of width pixels.
std::size_t PwgRowBytes(ColorMode mode, int width);
// The luminance of a pixel, 0 black to 255 white (ITU-R BT.601 weights, rounded).
std::uint8_t PixelGray(std::uint32_t pixel);
// Whether black_1 prints pixel (x, y) of the sheet black for a luminance.
bool DitherBlack(std::uint8_t gray, int x, int y);

// A row of the sheet: white, with the pixels of a surface row placed from column x on.
class PwgRowEncoder {
 public:
  PwgRowEncoder(ColorMode mode, int width);
  // The row for sheet row y: count pixels starting at column x, the rest white.
  const std::uint8_t* Encode(const std::uint32_t* pixels, int x, int count, int y);
  const std::uint8_t* White() const { return white_.data(); }
  std::size_t bytes() const { return white_.size(); }

 private:
  ColorMode mode_;
  std::vector<std::uint8_t> white_;
  std::vector<std::uint8_t> row_;
};
