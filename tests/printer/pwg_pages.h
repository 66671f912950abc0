// The pages of a PWG raster document, read back by libcups' raster reader.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct PwgPage {
  unsigned width = 0;
  unsigned height = 0;
  unsigned xDpi = 0;
  unsigned yDpi = 0;
  unsigned colorSpace = 0;  // CUPS_CSPACE_...
  unsigned bitsPerPixel = 0;
  std::string mediaName;  // cupsPageSizeName
  std::vector<std::vector<std::uint8_t>> rows;

  // The pixel as 0x00RRGGBB: sRGB as it is, a gray level on all three, black_1 black or white.
  std::uint32_t Pixel(int x, int y) const;
};

// Every page of the file; empty when it cannot be read.
std::vector<PwgPage> ReadPwgPages(const std::string& path);

// Where a page differs from an expected one (at most a few places), empty when it does not.
std::string PageDifferences(const PwgPage& page, const std::vector<std::uint32_t>& expected);
