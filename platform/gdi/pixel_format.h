// What differs between the pixel formats, gathered in one table so that the drawing code never
// asks which format it has.
#pragma once

#include <cstdint>

#include "platform/gdi/color.h"
#include "platform/gdi/system_palette.h"

// True-colour pixels are 0x00RRGGBB in 32 bits; indexed pixels are indices into the system
// palette of the 256-colour display, one byte each.
enum class PixelFormat : std::uint8_t { kRgb32, kIndex8 };

struct PixelFormatOps {
  int bytesPerPixel;
  // XOR with this inverts a pixel: the colour's complement on true colour, index ^ 255 on the
  // palette display, whose static colours sit so that the complement index is the inverse colour.
  std::uint32_t invertMask;
  // Black is 0 on both; white is the last static colour on the palette display.
  std::uint32_t white;
  std::uint32_t (*read)(const std::uint8_t* row, int x);
  void (*write)(std::uint8_t* row, int x, std::uint32_t value);
  void (*fill)(std::uint8_t* row, int count, std::uint32_t value);
  void (*invert)(std::uint8_t* row, int count);
  // A logical colour (of a pen, brush or text) as a pixel: the colour itself on true colour, the
  // nearest static colour on the palette display; and the colour a pixel shows through the
  // device's system palette (which true colour does not look at).
  std::uint32_t (*fromColor)(COLORREF color);
  COLORREF (*toColor)(std::uint32_t pixel, const SystemPalette& palette);
};

const PixelFormatOps& FormatOps(PixelFormat format);
