/*
 * Converts 32-bit surface pixels into the bytes of one raster row at a time, in colour, gray or
 * one-bit black. The encoder keeps a ready white row, copies it into its working row, and
 * overwrites the part that the pixels cover. Gray and black share PixelGray; black then passes the
 * result to DitherBlack.
 */
#include "platform/printer/pwg_rows.h"

#include <algorithm>
#include <cstring>

namespace {

// The 8 x 8 Bayer matrix: thresholds 0..63 spread evenly over every 2 x 2, 4 x 4 and 8 x 8 block.
constexpr std::uint8_t kBayer[8][8] = {
    {0, 32, 8, 40, 2, 34, 10, 42},    {48, 16, 56, 24, 50, 18, 58, 26}, {12, 44, 4, 36, 14, 46, 6, 38},
    {60, 28, 52, 20, 62, 30, 54, 22}, {3, 35, 11, 43, 1, 33, 9, 41},    {51, 19, 59, 27, 49, 17, 57, 25},
    {15, 47, 7, 39, 13, 45, 5, 37},   {63, 31, 55, 23, 61, 29, 53, 21},
};

std::uint8_t Red(std::uint32_t p) { return static_cast<std::uint8_t>(p >> 16); }
std::uint8_t Green(std::uint32_t p) { return static_cast<std::uint8_t>(p >> 8); }
std::uint8_t Blue(std::uint32_t p) { return static_cast<std::uint8_t>(p); }

}  // namespace

const char* PwgDocumentType(ColorMode mode) {
  switch (mode) {
    case ColorMode::kColor:
      return "srgb_8";
    case ColorMode::kGray:
      return "sgray_8";
    default:
      return "black_1";
  }
}

std::size_t PwgRowBytes(ColorMode mode, int width) {
  const auto w = static_cast<std::size_t>(std::max(width, 0));
  switch (mode) {
    case ColorMode::kColor:
      return 3 * w;
    case ColorMode::kGray:
      return w;
    default:
      // Eight pixels share a byte and a partial byte counts whole: 10 pixels take (10 + 7) / 8 = 2
      // bytes.
      return (w + 7) / 8;
  }
}

std::uint8_t PixelGray(std::uint32_t pixel) {
  return static_cast<std::uint8_t>((299 * Red(pixel) + 587 * Green(pixel) + 114 * Blue(pixel) + 500) / 1000);
}

// Example: gray 128 gives 8192, which is below k * 255 + 128 for k from 32 up, so 32 of the 64
// cells print black.
bool DitherBlack(std::uint8_t gray, int x, int y) {
  // Thresholds at the middle of each of the 64 steps, so that 0 is always black and 255 never.
  return gray * 64 < kBayer[y & 7][x & 7] * 255 + 128;
}

// White is all zero bits in black_1, where a set bit is ink, but 0xFF in the other modes, where
// samples are brightness.
PwgRowEncoder::PwgRowEncoder(ColorMode mode, int width)
    : mode_(mode),
      white_(PwgRowBytes(mode, width), mode == ColorMode::kBlack ? 0x00 : 0xFF),
      row_(white_.size()) {}

// The caller keeps x at 0 or more and x + count within the width; neither is checked here. The
// returned row is overwritten by the next call.
const std::uint8_t* PwgRowEncoder::Encode(const std::uint32_t* pixels, int x, int count, int y) {
  std::memcpy(row_.data(), white_.data(), row_.size());
  std::uint8_t* out = row_.data();
  switch (mode_) {
    case ColorMode::kColor:
      out += 3 * static_cast<std::size_t>(x);
      for (int i = 0; i < count; ++i) {
        *out++ = Red(pixels[i]);
        *out++ = Green(pixels[i]);
        *out++ = Blue(pixels[i]);
      }
      break;
    case ColorMode::kGray:
      out += x;
      for (int i = 0; i < count; ++i) out[i] = PixelGray(pixels[i]);
      break;
    default:
      for (int i = 0; i < count; ++i) {
        // The dither uses the sheet column, not the index i, so the pattern does not shift with
        // the bounds. The leftmost pixel is the high bit: column 10 sets 0x20 in byte 1.
        const int column = x + i;
        if (DitherBlack(PixelGray(pixels[i]), column, y))
          out[column >> 3] = static_cast<std::uint8_t>(out[column >> 3] | (0x80 >> (column & 7)));
      }
      break;
  }
  return row_.data();
}
