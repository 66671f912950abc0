/*
 * Reads a PWG raster file through libcups into PwgPage values and compares them with expected
 * pixels. ReadPwgPages keeps the rows in the file's own pixel format, and Pixel converts one pixel
 * at a time to 0x00RRGGBB. PageDifferences checks the sizes first and then goes through Pixel, so
 * tests can compare colour, gray and black pages alike.
 */
#include "tests/printer/pwg_pages.h"

#include <cups/raster.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

// Does not check its arguments: x must be below width and y below the number of rows actually
// read.
std::uint32_t PwgPage::Pixel(int x, int y) const {
  const std::vector<std::uint8_t>& row = rows[static_cast<std::size_t>(y)];
  const auto ux = static_cast<std::size_t>(x);
  switch (bitsPerPixel) {
    case 24:
      return (std::uint32_t{row[3 * ux]} << 16) | (std::uint32_t{row[3 * ux + 1]} << 8) | row[3 * ux + 2];
    case 8:
      return std::uint32_t{row[ux]} * 0x010101u;
    default:
      // One bit per pixel, leftmost in the highest bit, and a set bit is black. x = 10 is in byte
      // 1 under the mask 0x20.
      return (row[ux / 8] & (0x80 >> (ux % 8))) ? 0x000000u : 0xFFFFFFu;
  }
}

std::vector<PwgPage> ReadPwgPages(const std::string& path) {
  std::vector<PwgPage> pages;
  const int fd = ::open(path.c_str(), O_RDONLY);
  if (fd < 0) return pages;
  cups_raster_t* raster = cupsRasterOpen(fd, CUPS_RASTER_READ);
  cups_page_header2_t header;
  while (raster && cupsRasterReadHeader2(raster, &header)) {
    PwgPage page;
    page.width = header.cupsWidth;
    page.height = header.cupsHeight;
    page.xDpi = header.HWResolution[0];
    page.yDpi = header.HWResolution[1];
    page.colorSpace = header.cupsColorSpace;
    page.bitsPerPixel = header.cupsBitsPerPixel;
    page.mediaName = header.cupsPageSizeName;
    std::vector<std::uint8_t> row(header.cupsBytesPerLine);
    for (unsigned y = 0; y < header.cupsHeight; ++y) {
      // A short read ends the page but keeps it with the rows so far, which PageDifferences then
      // reports.
      if (cupsRasterReadPixels(raster, row.data(), header.cupsBytesPerLine) != header.cupsBytesPerLine) break;
      page.rows.push_back(row);
    }
    pages.push_back(std::move(page));
  }
  // cupsRasterClose leaves the descriptor open, so it is closed separately, also when no raster
  // could be opened.
  if (raster) cupsRasterClose(raster);
  ::close(fd);
  return pages;
}

std::string PageDifferences(const PwgPage& page, const std::vector<std::uint32_t>& expected) {
  // Has to come first, because the loops below index the rows and the expected pixels unchecked.
  if (page.rows.size() != page.height ||
      expected.size() != static_cast<std::size_t>(page.width) * page.height)
    return "the page has " + std::to_string(page.rows.size()) + " of " + std::to_string(page.height) +
           " rows";
  std::string differences;
  int shown = 0;
  long total = 0;
  for (unsigned y = 0; y < page.height; ++y) {
    for (unsigned x = 0; x < page.width; ++x) {
      const std::uint32_t want = expected[static_cast<std::size_t>(y) * page.width + x];
      const std::uint32_t got = page.Pixel(static_cast<int>(x), static_cast<int>(y));
      if (want == got) continue;
      ++total;
      // Only the first five places are written out, but all are counted: twelve differences give
      // five lines and a total of 12.
      if (shown++ < 5) {
        char text[96];
        std::snprintf(text, sizeof text, "(%u, %u): %06X instead of %06X\n", x, y, got, want);
        differences += text;
      }
    }
  }
  if (total > 0) differences += std::to_string(total) + " pixels differ";
  return differences;
}
