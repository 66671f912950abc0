// The pixels a scan of the emulator's test chart must give, computed from the chart's published
// formula (never through the emulator's sampler), and the pixels an image holds.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "image/pdf_image.h"

enum class Channel { kRed, kGreen, kBlue, kGray };

// The chart at bed pixel (x, y), 0 black to 255 white.
int ChartValue(std::uint32_t x, std::uint32_t y, Channel channel);

// Where a scan's area lies on the bed: offsets and size in pixels at the effective resolution.
struct ScanGeometry {
  int offsetX, offsetY, width, height;
  int resolutionX, resolutionY;
  int zoomX, zoomY;
  int bedDpi = 400;
};

// The d-bit sample the scanner sends for pixel (i, j) of the area at neutral settings, or with
// its ordered dither of type A (a 2 x 2 matrix, as the emulator's header gives it).
enum class Halftone { kOff, kTypeA };
int ExpectedSample(const ScanGeometry& geometry, Channel channel, int bits, int i, int j,
                   Halftone halftone = Halftone::kOff);

// The value of pixel (x, y) of a complete image in its stored form (one bit per plane), made of
// planes first .. first + count - 1, plane first the least significant bit.
class ImagePlanes {
 public:
  explicit ImagePlanes(PDFImage& image);
  int Value(int x, int y, int first, int count) const;

 private:
  int width_;
  int rowBytes_;
  std::vector<std::vector<BYTE>> lines_;
};

// Every pixel of the image's planes first .. first + bits - 1 against the chart.
::testing::AssertionResult MatchesChart(const ImagePlanes& planes, const ScanGeometry& geometry,
                                        Channel channel, int bits, int first,
                                        Halftone halftone = Halftone::kOff);
