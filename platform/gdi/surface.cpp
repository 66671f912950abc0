/*
 * Sizes the pixel store and passes single pixels to the read and write operations of the surface's
 * format.
 */
#include "platform/gdi/surface.h"

// Rows are packed without padding, and the total is rounded up to whole words: 5 bytes take (5 +
// 3) / 4 = 2.
Surface::Surface(int width, int height, PixelFormat format)
    : width_(width > 0 ? width : 0),
      height_(height > 0 ? height : 0),
      format_(format),
      stride_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(FormatOps(format).bytesPerPixel)),
      data_((stride_ * static_cast<std::size_t>(height_) + 3) / 4) {}

std::uint32_t Surface::Pixel(int x, int y) const { return FormatOps(format_).read(Row(y), x); }

void Surface::SetPixel(int x, int y, std::uint32_t value) { FormatOps(format_).write(Row(y), x, value); }
