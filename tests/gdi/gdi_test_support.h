// Helpers for the GDI tests: a surface with a DC on it, DIBs built from a pixel function, and a
// pixel comparison that names the pixels that are wrong.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/gdi/display.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/surface.h"

// Sets the display up as true colour or as the 256-colour palette device, with a fresh system
// palette.
void UseDisplay(bool paletteDevice);

// A window-like surface with a DC covering all of it.
class Canvas {
 public:
  Canvas(int width, int height, PixelFormat format);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  Surface& surface() { return surface_; }
  HDC dc() const { return dc_; }
  // Paints every pixel from a function of its position (raw pixel values).
  void Paint(const std::function<std::uint32_t(int x, int y)>& pixel);

 private:
  Surface surface_;
  HDC dc_;
};

using PixelFunction = std::function<std::uint32_t(int x, int y)>;

// Checks every pixel of the surface against expected(x, y) and names the first wrong ones.
::testing::AssertionResult PixelsAre(const Surface& surface, const PixelFunction& expected);

// A packed DIB: information header, colour table, then rows padded to 4 bytes, bottom row first.
class PackedDib {
 public:
  // value(x, y) gives the pixel value at top-down row y: an index into the colour table, or
  // 0x00RRGGBB for 24 bits. colorsUsed is written to biClrUsed (0: the full table).
  PackedDib(int width, int height, int bitCount, const std::vector<COLORREF>& colors,
            const std::function<std::uint32_t(int x, int y)>& value, DWORD colorsUsed = 0);

  const BITMAPINFO* info() const { return reinterpret_cast<const BITMAPINFO*>(block_.data()); }
  const BITMAPINFOHEADER* header() const { return &info()->bmiHeader; }
  const std::uint8_t* bits() const { return block_.data() + bitsOffset_; }
  // The address of bottom-up scan `scan`, for calls that get only some rows.
  const std::uint8_t* scan(int scan) const { return bits() + static_cast<std::size_t>(scan) * stride_; }
  std::size_t stride() const { return stride_; }

 private:
  std::vector<std::uint8_t> block_;
  std::size_t bitsOffset_ = 0;
  std::size_t stride_ = 0;
};

// Packs a colour as a true-colour pixel, for expectations.
inline std::uint32_t Rgb(BYTE r, BYTE g, BYTE b) { return RgbPixelFromColor(RGB(r, g, b)); }
