// The 128-byte PCX header as the ZSoft PCX Technical Reference Manual lays it out (version 5).
// All numbers are little-endian.
#pragma once

#include <array>

#include "formats/image_colours.h"
#include "platform/kernel/win_types.h"

constexpr UINT kPCXHeaderBytes = 128;

struct PCXHeader {
  BYTE manufacturer = 10;
  BYTE version = 5;
  BYTE encoding = 1;  // run-length
  BYTE bitsPerPixel = 0;
  WORD xMin = 0;
  WORD yMin = 0;
  WORD xMax = 0;
  WORD yMax = 0;
  WORD hRes = 0;
  WORD vRes = 0;
  std::array<RGBColour, 16> colourMap{};
  BYTE planes = 0;
  WORD bytesPerLine = 0;
  WORD paletteInfo = 0;   // 0 RGB, 1 palette, 2 gray, as this program writes it
  WORD paddedHeight = 0;  // the height rounded up to 16 lines (the manual's screen size field)
};

void EncodePCXHeader(const PCXHeader& header, BYTE* out);
PCXHeader DecodePCXHeader(const BYTE* in);
