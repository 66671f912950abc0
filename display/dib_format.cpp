/*
 * Derives one DIB layout from an image's bits and planes, then builds the header, colour table and
 * pixel rows to match it. The layout comes first, because its colour count sizes the information
 * block and its bit count selects the line converter. Rows go into memory supplied by the caller,
 * so the same code fills a whole image or one band. Filling rows can move the line window held in
 * the image.
 */
#include "display/dib_format.h"

#include <algorithm>
#include <cstddef>

#include "image/line_packing.h"
#include "image/small_routines.h"
#include "platform/kernel/global_memory.h"

namespace {

// Pixels per metre from dots per inch.
constexpr double kInchesPerMetre = 39.370079;

void FillGrayTable(int m, RGBQUAD* table) {
  const int entries = 1 << m;
  // Integer division: m = 4 gives steps of 17 and ends at 255, m = 3 gives steps of 36 and ends at
  // 252. The test avoids a division by zero for a single entry.
  const int step = entries > 1 ? 255 / (entries - 1) : 0;
  for (int k = 0; k < entries; ++k) {
    const BYTE level = static_cast<BYTE>(k * step);
    table[k] = RGBQUAD{level, level, level, 0};
  }
}

// A line read across all its planes is (red << 2B) | (green << B) | blue, so the table runs with
// red slowest and blue fastest.
void FillRgbTable(int m, RGBQUAD* table) {
  // m = 6 gives 4 levels per colour, 85 apart, and so 64 entries.
  const int levels = 1 << (m / 3);
  const int step = 255 / (levels - 1);
  for (int r = 0; r < levels; ++r)
    for (int g = 0; g < levels; ++g)
      for (int b = 0; b < levels; ++b)
        table[(r * levels + g) * levels + b] =
            RGBQUAD{static_cast<BYTE>(b * step), static_cast<BYTE>(g * step), static_cast<BYTE>(r * step), 0};
}

void CopyPaletteTable(const PDFImage& image, int m, RGBQUAD* table) {
  const auto* palette = static_cast<const BYTE*>(GlobalLock(image.palette));
  if (!palette) return;
  // The smaller count keeps the copy inside both table and palette. Entries past the palette's end
  // are left as they were, which is zero in a block from MakeDIBInfo.
  const int entries = std::min(1 << m, image.paletteSize);
  for (int k = 0; k < entries; ++k) {
    const BYTE* rgb = palette + 3 * k;
    table[k] = RGBQUAD{rgb[2], rgb[1], rgb[0], 0};
  }
  GlobalUnlock(image.palette);
}

void ConvertLine(const PDFImage& image, const DIBFormat& format, const BYTE* line, BYTE* row) {
  switch (format.bitCount) {
    case 1:
      PlaneToChunky1(line, row, image.width);
      break;
    case 4:
      PlanesToChunky4(line, row, image.width, format.m, false);
      break;
    case 8:
      PlanesToChunky8(line, row, image.width, format.m, false);
      break;
    default:
      // Colours of fewer than 8 bits are widened into the top bits of each byte.
      PlanesToBGR(line, row, image.width, format.m, true);
      break;
  }
}

}  // namespace

int DIBBitsFor(int m) {
  if (m <= 1) return 1;
  if (m <= 4) return 4;
  if (m <= 8) return 8;
  return 24;
}

int SetupDIBPlanes(const PDFImage& image) { return image.bits * image.planes; }

DIBFormat PDFDIBFormat(const PDFImage& image) {
  DIBFormat format;
  format.m = SetupDIBPlanes(image);
  format.bitCount = DIBBitsFor(format.m);
  // Counted from m, not bitCount: a 3-bit image has 8 entries although its DIB uses 4 bits per
  // pixel.
  format.colors = format.bitCount <= 8 ? 1 << format.m : 0;
  // A 1-bit image 100 pixels wide takes 104 bits, padded to 128, so 16 bytes.
  format.rowBytes = RoundUp32(static_cast<LONG>(RoundUp(image.width, 8)) * format.bitCount, 32) / 8;
  return format;
}

void BuildDIBColorTable(const PDFImage& image, RGBQUAD* table) {
  const int m = SetupDIBPlanes(image);
  if (m >= 9) return;
  switch (image.type) {
    case kImageGray:
      FillGrayTable(m, table);
      break;
    case kImagePalette:
      CopyPaletteTable(image, m, table);
      break;
    default:
      FillRgbTable(m, table);
      break;
  }
}

DWORD DIBInfoBytes(const DIBFormat& format) {
  // The 40-byte header equals 10 entries of 4 bytes; 256 colours need 266 x 4 = 1064 bytes.
  return static_cast<DWORD>(format.colors + 10) * sizeof(RGBQUAD);
}

HGLOBAL MakeDIBInfo(const PDFImage& image, int height, DWORD sizeImage) {
  const DIBFormat format = PDFDIBFormat(image);
  HGLOBAL block = GlobalAlloc(GHND, DIBInfoBytes(format));
  if (!block) return nullptr;
  auto* bytes = static_cast<BYTE*>(GlobalLock(block));
  auto* header = reinterpret_cast<BITMAPINFOHEADER*>(bytes);
  header->biSize = sizeof(BITMAPINFOHEADER);
  // Must be rounded as for rowBytes, because GDI works out the row stride from this width.
  header->biWidth = RoundUp(image.width, 8);
  header->biHeight = height;
  header->biPlanes = 1;
  header->biBitCount = static_cast<WORD>(format.bitCount);
  header->biCompression = BI_RGB;
  header->biSizeImage = sizeImage;
  header->biXPelsPerMeter = RoundHalfAway(image.xRes * kInchesPerMetre);
  header->biYPelsPerMeter = RoundHalfAway(image.yRes * kInchesPerMetre);
  header->biClrUsed = static_cast<DWORD>(format.colors);
  header->biClrImportant = 0;
  BuildDIBColorTable(image, reinterpret_cast<RGBQUAD*>(bytes + sizeof(BITMAPINFOHEADER)));
  GlobalUnlock(block);
  return block;
}

BOOL FillDIBRows(PDFImage& image, const DIBFormat& format, int firstLine, int count, BYTE* bits, int rows) {
  for (int i = 0; i < count; ++i) {
    const int y = firstLine + i;
    if ((y < image.firstLine || y > image.lastLine) && ReadPDF(image, y) != 0) return FALSE;
    // With rows = 10 and count = 3 the lines land in memory rows 9, 8 and 7.
    BYTE* row = bits + static_cast<std::size_t>(rows - 1 - i) * static_cast<std::size_t>(format.rowBytes);
    // The index is taken after ReadPDF, which may have changed firstLine.
    ConvertLine(image, format, image.linePointers[y - image.firstLine], row);
  }
  return TRUE;
}
