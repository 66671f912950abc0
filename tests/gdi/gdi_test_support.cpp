/*
 * Builds the drawing targets and source images of the GDI tests and compares the pixels that
 * result. A test configures the display, draws on a Canvas through its DC, often from a PackedDib,
 * and hands the surface to PixelsAre. Paint and PixelsAre go straight to the surface, so clipping
 * and mapping modes set on the DC don't affect them.
 */
#include "tests/gdi/gdi_test_support.h"

#include <cstring>
#include <sstream>

void UseDisplay(bool paletteDevice) {
  DisplayConfig config;
  config.paletteDevice = paletteDevice;
  ConfigureDisplay(config);
}

Canvas::Canvas(int width, int height, PixelFormat format)
    : surface_(width, height, format), dc_(CreateSurfaceDC(surface_, 0, 0, surface_.Bounds())) {}

// The DC is deleted while surface_, which it draws on, still exists; members are destroyed only
// after this body.
Canvas::~Canvas() { DeleteDC(dc_); }

void Canvas::Paint(const std::function<std::uint32_t(int x, int y)>& pixel) {
  for (int y = 0; y < surface_.height(); ++y) {
    for (int x = 0; x < surface_.width(); ++x) surface_.SetPixel(x, y, pixel(x, y));
  }
}

::testing::AssertionResult PixelsAre(const Surface& surface, const PixelFunction& expected) {
  constexpr int kReported = 8;
  int wrong = 0;
  std::ostringstream report;
  for (int y = 0; y < surface.height(); ++y) {
    for (int x = 0; x < surface.width(); ++x) {
      const std::uint32_t want = expected(x, y);
      const std::uint32_t got = surface.Pixel(x, y);
      if (want == got) continue;
      // Every mismatch is counted but only the first eight are printed, so the total stays true
      // and the message short.
      if (wrong++ < kReported) {
        report << "\n  pixel (" << x << ", " << y << "): 0x" << std::hex << got << ", expected 0x" << want
               << std::dec;
      }
    }
  }
  if (wrong == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << wrong << " wrong pixels of " << surface.width() << " x " << surface.height() << report.str();
}

PackedDib::PackedDib(int width, int height, int bitCount, const std::vector<COLORREF>& colors,
                     const std::function<std::uint32_t(int x, int y)>& value, DWORD colorsUsed) {
  // Rounds up to whole 32-bit words: 13 pixels of 4 bits are 52 bits, (52 + 31) / 32 = 2 words, 8
  // bytes.
  stride_ = (static_cast<std::size_t>(width) * static_cast<std::size_t>(bitCount) + 31) / 32 * 4;
  bitsOffset_ = sizeof(BITMAPINFOHEADER) + colors.size() * sizeof(RGBQUAD);
  // The zero fill matters: the 1-bit and 4-bit cases below OR their pixels into the bytes.
  block_.assign(bitsOffset_ + stride_ * static_cast<std::size_t>(height), 0);
  BITMAPINFOHEADER header{};
  header.biSize = sizeof header;
  header.biWidth = width;
  header.biHeight = height;
  header.biPlanes = 1;
  header.biBitCount = static_cast<WORD>(bitCount);
  header.biCompression = BI_RGB;
  header.biClrUsed = colorsUsed;
  std::memcpy(block_.data(), &header, sizeof header);
  for (std::size_t k = 0; k < colors.size(); ++k) {
    const RGBQUAD quad{GetBValue(colors[k]), GetGValue(colors[k]), GetRValue(colors[k]), 0};
    std::memcpy(block_.data() + sizeof header + k * sizeof quad, &quad, sizeof quad);
  }
  for (int y = 0; y < height; ++y) {
    std::uint8_t* row = block_.data() + bitsOffset_ + static_cast<std::size_t>(height - 1 - y) * stride_;
    for (int x = 0; x < width; ++x) {
      const std::uint32_t v = value(x, y);
      switch (bitCount) {
        case 1:
          // The leftmost pixel takes the highest bit: x = 10 sets bit 5 of byte 1.
          row[x / 8] = static_cast<std::uint8_t>(row[x / 8] | ((v & 1) << (7 - x % 8)));
          break;
        case 4:
          row[x / 2] = static_cast<std::uint8_t>(row[x / 2] | ((v & 15) << (x % 2 ? 0 : 4)));
          break;
        case 8:
          row[x] = static_cast<std::uint8_t>(v);
          break;
        default:
          // Blue, the lowest byte of 0x00RRGGBB, is stored first.
          row[3 * x] = static_cast<std::uint8_t>(v);
          row[3 * x + 1] = static_cast<std::uint8_t>(v >> 8);
          row[3 * x + 2] = static_cast<std::uint8_t>(v >> 16);
          break;
      }
    }
  }
}
