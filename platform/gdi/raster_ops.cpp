/*
 * Turns a raster code into a RasterOp and carries out the ones that need no source.
 * ClassifyRasterOp yields the value the other two functions take: NeedsSource tells a source copy
 * apart, and ApplyToArea writes the rest row by row through the format's table.
 */
#include "platform/gdi/raster_ops.h"

#include "platform/gdi/pixel_format.h"

RasterOp ClassifyRasterOp(DWORD rop) {
  switch (rop) {
    case SRCCOPY:
      return RasterOp::kSource;
    case PATCOPY:
      return RasterOp::kPattern;
    case DSTINVERT:
      return RasterOp::kInvert;
    case BLACKNESS:
      return RasterOp::kBlack;
    case WHITENESS:
      return RasterOp::kWhite;
    default:
      return RasterOp::kUnsupported;
  }
}

bool NeedsSource(RasterOp op) { return op == RasterOp::kSource; }

void ApplyToArea(Surface& surface, const RECT& area, RasterOp op, std::uint32_t pattern) {
  const PixelFormatOps& ops = FormatOps(surface.format());
  const int width = area.right - area.left;
  if (width <= 0) return;
  // Fill and invert start at the pointer they get, so the left edge becomes a byte offset: left 10
  // at 4 bytes per pixel gives 40.
  const std::size_t offset =
      static_cast<std::size_t>(area.left) * static_cast<std::size_t>(ops.bytesPerPixel);
  for (int y = area.top; y < area.bottom; ++y) {
    std::uint8_t* row = surface.Row(y) + offset;
    switch (op) {
      case RasterOp::kInvert:
        ops.invert(row, width);
        break;
      case RasterOp::kPattern:
        ops.fill(row, width, pattern);
        break;
      case RasterOp::kBlack:
        ops.fill(row, width, 0);
        break;
      case RasterOp::kWhite:
        ops.fill(row, width, ops.white);
        break;
      // These leave the surface untouched.
      case RasterOp::kSource:
      case RasterOp::kUnsupported:
        return;
    }
  }
}
