// Stretching by dropping and repeating pixels: destination pixel i of a span takes source pixel
// floor(i x source size / destination size), in blits between surfaces and in StretchDIBits.
#include <gtest/gtest.h>

#include "tests/gdi/gdi_test_support.h"

namespace {

// The StretchBlt test paints only the low byte, 0x56, because that value is valid both as a
// palette index and as a 32-bit pixel. The StretchDIBits test uses the whole value.
constexpr std::uint32_t kBackground = 0x00123456;

struct StretchCase {
  const char* name;
  int srcWidth, srcHeight;
  int dstWidth, dstHeight;
};

// Enlarging 3x and 4x, reducing to 1/3 and 1/4, odd factors and one axis only.
const StretchCase kCases[] = {
    {"Identity", 12, 9, 12, 9},  {"Enlarge3", 12, 9, 36, 27}, {"Enlarge4", 12, 9, 48, 36},
    {"Reduce3", 12, 9, 4, 3},    {"Reduce4", 12, 9, 3, 2},    {"OddEnlarge", 7, 5, 17, 13},
    {"OddReduce", 13, 11, 5, 4}, {"WidenOnly", 5, 9, 16, 9},  {"MixedAxes", 10, 4, 3, 13},
    {"Enlarge16", 2, 2, 32, 32}, {"Reduce16", 48, 32, 3, 2},
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of StretchCase. A failing case then prints its name instead of its raw bytes.
void PrintTo(const StretchCase& c, std::ostream* os) { *os << c.name; }

// Neighbouring pixels differ in both directions, so a mapping that is off by one column or row
// shows up. As an index, a step in x adds 7 and a step in y adds 31, modulo 256: (1, 2) gives 7 +
// 62 + 1 = 70.
std::uint32_t SourcePixel(int x, int y, PixelFormat format) {
  return format == PixelFormat::kIndex8
             ? static_cast<std::uint32_t>((x * 7 + y * 31 + 1) & 0xFF)
             : Rgb(static_cast<BYTE>(x * 5), static_cast<BYTE>(y * 9), static_cast<BYTE>(x + y));
}

// What the destination shows: the stretched source rectangle at (dx, dy), background elsewhere.
PixelFunction Stretched(const StretchCase& c, int dx, int dy, int sx, int sy, const PixelFunction& source) {
  // The capture by value copies the case and the source function, so the result may outlive the
  // arguments. Whatever the source function itself refers to must still be alive when it is
  // called.
  return [=](int x, int y) -> std::uint32_t {
    if (x < dx || y < dy || x >= dx + c.dstWidth || y >= dy + c.dstHeight) return kBackground & 0xFF;
    // Multiplying before dividing gives the floored position. For 7 pixels stretched to 17, offset
    // 5 takes 5 * 7 / 17 = 2, whereas 7 / 17 taken first would be 0 for the whole span. The check
    // above keeps the offsets from being negative, where integer division would round towards zero
    // instead.
    return source(sx + (x - dx) * c.srcWidth / c.dstWidth, sy + (y - dy) * c.srcHeight / c.dstHeight);
  };
}

class StretchBltTest : public ::testing::TestWithParam<std::tuple<StretchCase, PixelFormat>> {};

TEST_P(StretchBltTest, DestinationPixelsTakeTheFlooredSourcePixel) {
  const auto& [c, format] = GetParam();
  // The display has to be chosen before the memory DC is created, because the DC and its bitmap
  // follow it. Source and destination then share one format and pixel values can be compared
  // without conversion.
  UseDisplay(format == PixelFormat::kIndex8);
  const int sx = 1, sy = 2, dx = 3, dy = 2;
  HDC memory = CreateCompatibleDC(nullptr);
  // The source rectangle starts at (1, 2), which leaves one column to its left, two to its right
  // and two rows above and below. These are filled as well, so a read outside the rectangle brings
  // in a wrong value.
  HBITMAP bitmap = CreateCompatibleBitmap(memory, c.srcWidth + 3, c.srcHeight + 4);
  ASSERT_NE(SelectObject(memory, bitmap), nullptr);
  for (int y = 0; y < c.srcHeight + 4; ++y) {
    for (int x = 0; x < c.srcWidth + 3; ++x)
      static_cast<Bitmap*>(bitmap)->surface().SetPixel(x, y, SourcePixel(x, y, format));
  }
  // This leaves margins of 3 pixels left and right, 2 above and 3 below the destination, where a
  // write beyond the rectangle would disturb the background.
  Canvas canvas(c.dstWidth + 6, c.dstHeight + 5, format);
  canvas.Paint([](int, int) { return kBackground & 0xFF; });
  // This mode drops the surplus pixels when reducing. The default mode would combine them with a
  // bitwise AND, and the floored mapping would not hold.
  SetStretchBltMode(canvas.dc(), COLORONCOLOR);

  ASSERT_TRUE(StretchBlt(canvas.dc(), dx, dy, c.dstWidth, c.dstHeight, memory, sx, sy, c.srcWidth,
                         c.srcHeight, SRCCOPY));

  EXPECT_TRUE(PixelsAre(canvas.surface(), Stretched(c, dx, dy, sx, sy, [&](int x, int y) {
                          return SourcePixel(x, y, format);
                        })));
  // The bitmap is still selected into the memory DC, so the DC has to go first.
  DeleteDC(memory);
  DeleteObject(bitmap);
}

INSTANTIATE_TEST_SUITE_P(Factors, StretchBltTest,
                         ::testing::Combine(::testing::ValuesIn(kCases),
                                            ::testing::Values(PixelFormat::kRgb32, PixelFormat::kIndex8)),
                         [](const auto& info) {
                           // GoogleTest accepts only letters, digits and underscores here, and
                           // each name must be unique: Reduce3 on the index format becomes
                           // Reduce3Palette.
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) == PixelFormat::kIndex8 ? "Palette" : "TrueColor");
                         });

class StretchDIBitsTest : public ::testing::TestWithParam<std::tuple<StretchCase, int>> {};

TEST_P(StretchDIBitsTest, TopDownSourceRowsLandTopDown) {
  const auto& [c, bitCount] = GetParam();
  UseDisplay(false);
  // The DIB is larger than the source rectangle; ySrc counts from its bottom row.
  const int width = c.srcWidth + 3, height = c.srcHeight + 4;
  // Here sy counts from the top row. The call below converts it with height - srcHeight - sy,
  // which is always 3 since the DIB has srcHeight + 4 rows.
  const int sx = 2, sy = 1, dx = 1, dy = 3;
  std::vector<COLORREF> colors;
  // A 24-bit DIB carries its colours in the pixels and gets no table; the other depths get 2, 16
  // or 256 entries. The green part, 255 - k, makes every entry different.
  for (int k = 0; k < (bitCount == 24 ? 0 : 1 << bitCount); ++k) {
    colors.push_back(RGB(static_cast<BYTE>(k * 3), static_cast<BYTE>(255 - k), static_cast<BYTE>(k * 7)));
  }
  // The modulo keeps an index inside the colour table: at 4 bits, (5, 4) gives 17 % 16 = 1.
  const auto value = [&](int x, int y) -> std::uint32_t {
    return bitCount == 24 ? Rgb(static_cast<BYTE>(x * 9), static_cast<BYTE>(y * 13), 77)
                          : static_cast<std::uint32_t>((x + 3 * y) % (1 << bitCount));
  };
  const PackedDib dib(width, height, bitCount, colors, value);
  Canvas canvas(c.dstWidth + 4, c.dstHeight + 6, PixelFormat::kRgb32);
  canvas.Paint([](int, int) { return kBackground; });
  SetStretchBltMode(canvas.dc(), COLORONCOLOR);

  // The result is the number of source rows, not of destination rows, so it stays the same however
  // far the picture is stretched.
  EXPECT_EQ(StretchDIBits(canvas.dc(), dx, dy, c.dstWidth, c.dstHeight, sx, height - c.srcHeight - sy,
                          c.srcWidth, c.srcHeight, dib.bits(), dib.info(), DIB_RGB_COLORS, SRCCOPY),
            c.srcHeight);

  const auto source = [&](int x, int y) {
    // The canvas is true colour, so an index has to go through the table before it can be
    // compared.
    return bitCount == 24 ? value(x, y) : RgbPixelFromColor(colors[value(x, y)]);
  };
  const auto expected = Stretched(c, dx, dy, sx, sy, source);
  // The background is decided here because Stretched returns only its low byte outside the
  // rectangle.
  EXPECT_TRUE(PixelsAre(canvas.surface(), [&](int x, int y) {
    return x < dx || y < dy || x >= dx + c.dstWidth || y >= dy + c.dstHeight ? kBackground : expected(x, y);
  }));
}

INSTANTIATE_TEST_SUITE_P(Factors, StretchDIBitsTest,
                         ::testing::Combine(::testing::ValuesIn(kCases), ::testing::Values(1, 4, 8, 24)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "Bits" +
                                  std::to_string(std::get<1>(info.param));
                         });

// A drawing cut by a clip rectangle or done in bands lands exactly where the whole one does.
TEST(Stretch, ClippingDoesNotShiftTheMapping) {
  UseDisplay(false);
  const PackedDib dib(13, 11, 24, {}, [](int x, int y) {
    return Rgb(static_cast<BYTE>(x * 19), static_cast<BYTE>(y * 23), 5);
  });
  Canvas whole(40, 40, PixelFormat::kRgb32);
  Canvas clipped(40, 40, PixelFormat::kRgb32);
  ASSERT_NE(
      StretchDIBits(whole.dc(), 2, 1, 31, 37, 0, 0, 13, 11, dib.bits(), dib.info(), DIB_RGB_COLORS, SRCCOPY),
      0);
  // The clip starts inside the picture. Pixel x = 7 is offset 5 of the span and takes source
  // column 5 * 13 / 31 = 2; a mapping restarted at the clip's edge would give column 0.
  EXPECT_EQ(IntersectClipRect(clipped.dc(), 7, 9, 23, 30), SIMPLEREGION);
  ASSERT_NE(StretchDIBits(clipped.dc(), 2, 1, 31, 37, 0, 0, 13, 11, dib.bits(), dib.info(), DIB_RGB_COLORS,
                          SRCCOPY),
            0);
  EXPECT_TRUE(PixelsAre(clipped.surface(), [&](int x, int y) {
    return x >= 7 && x < 23 && y >= 9 && y < 30 ? whole.surface().Pixel(x, y) : 0u;
  }));
}

TEST(Stretch, NegativeDestinationWidthMirrors) {
  UseDisplay(false);
  const PackedDib dib(
      4, 2, 24, {}, [](int x, int y) { return Rgb(static_cast<BYTE>(10 * x + 1), static_cast<BYTE>(y), 0); });
  Canvas canvas(8, 2, PixelFormat::kRgb32);
  // The rectangle runs leftwards from x = 8: its leftmost pixels show the source's right end.
  ASSERT_NE(
      StretchDIBits(canvas.dc(), 8, 0, -8, 2, 0, 0, 4, 2, dib.bits(), dib.info(), DIB_RGB_COLORS, SRCCOPY),
      0);
  // Each source column covers two pixels, counted from the right: x = 0 shows column 3 with red
  // 31, and x = 7 shows column 0 with red 1.
  EXPECT_TRUE(PixelsAre(canvas.surface(), [](int x, int y) {
    return Rgb(static_cast<BYTE>(10 * (3 - x / 2) + 1), static_cast<BYTE>(y), 0);
  }));
}

TEST(Stretch, BitBltWithinOneSurfaceReadsThePixelsAsTheyWere) {
  UseDisplay(false);
  Canvas canvas(10, 8, PixelFormat::kRgb32);
  // Rows are 16 apart and x stays below 10, so every pixel has its own value and its origin can be
  // told.
  const auto original = [](int x, int y) { return static_cast<std::uint32_t>(x + 16 * y + 1); };
  canvas.Paint(original);
  // Moving a block down and right by (2, 1) overlaps its own source.
  ASSERT_TRUE(BitBlt(canvas.dc(), 3, 2, 6, 5, canvas.dc(), 1, 1, SRCCOPY));
  // Row 2 is both the first row written and the second row read. A plain copy from the top down
  // would read it after it had been overwritten.
  EXPECT_TRUE(PixelsAre(canvas.surface(), [&](int x, int y) {
    return x >= 3 && x < 9 && y >= 2 && y < 7 ? original(x - 2, y - 1) : original(x, y);
  }));
}

TEST(Stretch, TrueColorBitmapOntoPaletteDisplayMapsThroughThePalette) {
  UseDisplay(true);
  // A printer-compatible bitmap is true colour even when the display is not.
  Surface page(4, 1, PixelFormat::kRgb32);
  DeviceCaps printer;
  printer.technology = DT_RASPRINTER;
  HDC pageDc = CreatePageDC(page, printer);
  // Made from the page's DC rather than the display's, this yields a 32-bit bitmap, so the blit to
  // the screen has to convert.
  HDC memory = CreateCompatibleDC(pageDc);
  HBITMAP bitmap = CreateCompatibleBitmap(memory, 4, 1);
  SelectObject(memory, bitmap);
  const COLORREF colors[] = {RGB(250, 5, 0), RGB(1, 2, 3), RGB(255, 255, 250), RGB(0, 0, 140)};
  for (int x = 0; x < 4; ++x)
    static_cast<Bitmap*>(bitmap)->surface().SetPixel(x, 0, RgbPixelFromColor(colors[x]));
  Canvas screen(4, 1, PixelFormat::kIndex8);
  ASSERT_TRUE(BitBlt(screen.dc(), 0, 0, 4, 1, memory, 0, 0, SRCCOPY));
  // Through the default palette: the nearest static colours red, black, white and navy.
  const std::uint32_t indices[] = {249, 0, 255, 4};
  EXPECT_TRUE(PixelsAre(screen.surface(), [&](int x, int) { return indices[x]; }));
  DeleteDC(memory);
  DeleteDC(pageDc);
  DeleteObject(bitmap);
}

}  // namespace
