// Per-format row conversion, chosen from tables by source and destination format, so that the
// blits never look at a pixel format themselves. Each converter gathers the source pixels at a
// list of columns, which serves copying and stretching alike.
#pragma once

#include <cstdint>

#include "platform/gdi/color_match.h"
#include "platform/gdi/surface.h"

struct RowContext {
  // The destination pixel of each source index (indexed sources).
  const std::uint32_t* lookup = nullptr;
  // Maps direct colours onto the palette display's indices (direct sources, indexed destination).
  ColorTranslator* translator = nullptr;
};

using RowConverter = void (*)(const std::uint8_t* source, const int* columns, int count,
                              const RowContext& context, std::uint8_t* out);

// For DIB rows of 1, 4, 8 or 24 bits; nullptr for any other bit count.
RowConverter DibRowConverter(int bitCount, PixelFormat destination);
RowConverter SurfaceRowConverter(PixelFormat source, PixelFormat destination);
