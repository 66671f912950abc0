/*
 * Works out what a scan of the chart should hold and compares it with a finished image.
 * MatchesChart gets the wanted value from ExpectedSample, which maps an area pixel to the bed and
 * reads ChartValue there, and the stored one from ImagePlanes. ImagePlanes copies the lines when
 * it is built, so comparing needs no further browsing of the image.
 */
#include "tests/scanner/scan_pixels.h"

#include <algorithm>
#include <string>

int ChartValue(std::uint32_t x, std::uint32_t y, Channel channel) {
  const std::uint32_t cx = x % 256, cy = y % 256;
  // The black grid, four pixels wide at the start of each 256-pixel cell, wins over the colours in
  // every channel.
  if (cx < 4 || cy < 4) return 0;
  const int red = static_cast<int>(cx), green = static_cast<int>(cy);
  const int blue = x % 64 < y % 64 ? 255 : 0;
  switch (channel) {
    case Channel::kRed:
      return red;
    case Channel::kGreen:
      return green;
    case Channel::kBlue:
      return blue;
    case Channel::kGray:
      return (red + 2 * green + blue) / 4;
  }
  return 0;
}

int ExpectedSample(const ScanGeometry& g, Channel channel, int bits, int i, int j, Halftone halftone) {
  const auto bed = [&g](int position, int resolution, int zoom) {
    // Pixel 25 at 100 dpi and 100 % on a 400 dpi bed is 25 * 400 * 100 / (100 * 100) = 100.
    // Widening comes first so that the product can't overflow an int.
    return static_cast<std::uint32_t>(static_cast<long long>(position) * g.bedDpi * 100 /
                                      (resolution * zoom));
  };
  const std::uint32_t x = bed(g.offsetX + i, g.resolutionX, g.zoomX);
  const std::uint32_t y = bed(g.offsetY + j, g.resolutionY, g.zoomY);
  const int value = ChartValue(x, y, channel);
  if (halftone == Halftone::kOff) return value >> (8 - bits);
  static constexpr int kMatrix[2][2] = {{0, 2}, {3, 1}};
  const int highest = (1 << bits) - 1;
  // With 1 bit and value 128, matrix entries 0 and 1 give 512 / 1020 and 767 / 1020, both 0, while
  // 2 and 3 give 1: half the dots are set.
  return std::min(highest, (value * highest * 4 + 255 * kMatrix[j % 2][i % 2]) / (255 * 4));
}

ImagePlanes::ImagePlanes(PDFImage& image) : width_(image.width), rowBytes_(PDFRowBytes(image)) {
  lines_.resize(static_cast<std::size_t>(image.height));
  const LONG lineBytes = PDFLineBytes(image);
  BrowsePDF(image, [&](PDFImage& window) {
    for (int line = window.firstLine; line <= window.lastLine; ++line) {
      const BYTE* data = window.linePointers[line - window.firstLine];
      lines_[static_cast<std::size_t>(line)].assign(data, data + lineBytes);
    }
    return result::kOk;
  });
}

int ImagePlanes::Value(int x, int y, int first, int count) const {
  const std::vector<BYTE>& line = lines_[static_cast<std::size_t>(y)];
  int value = 0;
  for (int k = 0; k < count; ++k) {
    // Planes lie one after another in a line, leftmost pixel in the top bit: x = 10 of plane 3 is
    // bit 5 of byte 3 * rowBytes_ + 1.
    const BYTE byte = line[static_cast<std::size_t>((first + k) * rowBytes_ + x / 8)];
    value |= ((byte >> (7 - x % 8)) & 1) << k;
  }
  return value;
}

::testing::AssertionResult MatchesChart(const ImagePlanes& planes, const ScanGeometry& g, Channel channel,
                                        int bits, int first, Halftone halftone) {
  for (int j = 0; j < g.height; ++j)
    for (int i = 0; i < g.width; ++i) {
      const int expected = ExpectedSample(g, channel, bits, i, j, halftone);
      const int actual = planes.Value(i, j, first, bits);
      if (actual != expected)
        return ::testing::AssertionFailure()
               << "pixel (" << i << ", " << j << ") is " << actual << ", expected " << expected;
    }
  return ::testing::AssertionSuccess();
}
