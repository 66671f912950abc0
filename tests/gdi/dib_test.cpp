// SetDIBitsToDevice, SetDIBits and CreateDIBitmap with bottom-up DIBs of every depth: rows,
// colour tables, bands and scan ranges, and the headers that are refused.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/kernel/global_memory.h"
#include "tests/gdi/gdi_test_support.h"

namespace {

constexpr std::uint32_t kUntouched = 0x00ABCDEF;

struct DepthCase {
  int bitCount;
  int tableEntries;  // written as biClrUsed, 0 for the full table
};

void PrintTo(const DepthCase& c, std::ostream* os) {
  *os << c.bitCount << " bits, " << c.tableEntries << " colours";
}

std::vector<COLORREF> Table(int entries) {
  std::vector<COLORREF> colors;
  for (int k = 0; k < entries; ++k) {
    colors.push_back(RGB(static_cast<BYTE>(40 + k), static_cast<BYTE>(200 - k), static_cast<BYTE>(k * 5)));
  }
  return colors;
}

// The image every DIB here holds, by top-down row: a table index (or a colour for 24 bits).
std::uint32_t Value(const DepthCase& c, int x, int y) {
  if (c.bitCount == 24)
    return Rgb(static_cast<BYTE>(x * 17), static_cast<BYTE>(y * 29), static_cast<BYTE>(x ^ y));
  const int entries = c.tableEntries ? c.tableEntries : 1 << c.bitCount;
  return static_cast<std::uint32_t>((x * 3 + y) % entries);
}

std::uint32_t Shown(const DepthCase& c, const std::vector<COLORREF>& table, int x, int y) {
  return c.bitCount == 24 ? Value(c, x, y) : RgbPixelFromColor(table[Value(c, x, y)]);
}

class SetDIBitsToDeviceTest : public ::testing::TestWithParam<DepthCase> {
 protected:
  void SetUp() override { UseDisplay(false); }
};

// One band of the image, drawn whole and then its partial last part, as a paint by bands does.
TEST_P(SetDIBitsToDeviceTest, BandsLandTopRowFirst) {
  const DepthCase c = GetParam();
  const int width = 13, band = 8, partial = 3, dx = 2, dy = 1, xSrc = 4;
  const auto table = Table(c.tableEntries ? c.tableEntries : (c.bitCount == 24 ? 0 : 1 << c.bitCount));
  const PackedDib dib(
      width, band, c.bitCount, table, [&](int x, int y) { return Value(c, x, y); },
      static_cast<DWORD>(c.tableEntries));
  Canvas canvas(16, 16, PixelFormat::kRgb32);
  canvas.Paint([](int, int) { return kUntouched; });
  const int w = width - xSrc;

  EXPECT_EQ(SetDIBitsToDevice(canvas.dc(), dx, dy, w, band, xSrc, 0, 0, band, dib.bits(), dib.info(),
                              DIB_RGB_COLORS),
            band);
  // The last partial band: its top rows, from source row band - partial.
  EXPECT_EQ(SetDIBitsToDevice(canvas.dc(), dx, dy + band, w, partial, xSrc, band - partial, 0, band,
                              dib.bits(), dib.info(), DIB_RGB_COLORS),
            band);

  EXPECT_TRUE(PixelsAre(canvas.surface(), [&](int x, int y) {
    if (x < dx || x >= dx + w || y < dy || y >= dy + band + partial) return kUntouched;
    const int row = y - dy < band ? y - dy : y - dy - band;
    return Shown(c, table, x - dx + xSrc, row);
  }));
}

// Only the scans the call was given are drawn, each where the whole DIB would put it.
TEST_P(SetDIBitsToDeviceTest, AScanRangeDrawsOnlyItsRows) {
  const DepthCase c = GetParam();
  const int width = 11, height = 10, startScan = 3, numScans = 4;
  const auto table = Table(c.tableEntries ? c.tableEntries : (c.bitCount == 24 ? 0 : 1 << c.bitCount));
  const PackedDib dib(
      width, height, c.bitCount, table, [&](int x, int y) { return Value(c, x, y); },
      static_cast<DWORD>(c.tableEntries));
  Canvas canvas(width, height, PixelFormat::kRgb32);
  canvas.Paint([](int, int) { return kUntouched; });

  EXPECT_EQ(SetDIBitsToDevice(canvas.dc(), 0, 0, width, height, 0, 0, startScan, numScans,
                              dib.scan(startScan), dib.info(), DIB_RGB_COLORS),
            numScans);

  EXPECT_TRUE(PixelsAre(canvas.surface(), [&](int x, int y) {
    const int scan = height - 1 - y;
    return scan >= startScan && scan < startScan + numScans ? Shown(c, table, x, y) : kUntouched;
  }));
}

INSTANTIATE_TEST_SUITE_P(Depths, SetDIBitsToDeviceTest,
                         ::testing::Values(DepthCase{1, 0}, DepthCase{4, 0}, DepthCase{4, 4}, DepthCase{8, 0},
                                           DepthCase{8, 32}, DepthCase{24, 0}),
                         [](const auto& info) {
                           return "Bits" + std::to_string(info.param.bitCount) + "Colors" +
                                  std::to_string(info.param.tableEntries);
                         });

// The source rectangle's ySrc counts from the bottom row: rows sy .. sy + h - 1 from the top are
// drawn with ySrc = H - sy - h.
TEST(SetDIBitsToDevice, SourceRowsCountFromTheBottom) {
  UseDisplay(false);
  const auto table = Table(256);
  const int width = 9, height = 100, sy = 0, h = 10;
  const PackedDib dib(width, height, 8, table,
                      [&](int x, int y) { return static_cast<std::uint32_t>(y * 2 + x); });
  Canvas canvas(width, h, PixelFormat::kRgb32);
  ASSERT_NE(SetDIBitsToDevice(canvas.dc(), 0, 0, width, h, 0, height - sy - h, 0, height, dib.bits(),
                              dib.info(), DIB_RGB_COLORS),
            0);
  EXPECT_TRUE(PixelsAre(canvas.surface(), [&](int x, int y) {
    return RgbPixelFromColor(table[static_cast<std::size_t>((sy + y) * 2 + x)]);
  }));
}

// An information block of just the header and its biClrUsed entries, the rows elsewhere: exactly
// those entries are read, and values past them draw black.
TEST(SetDIBitsToDevice, ReadsExactlyTheUsedColorEntries) {
  UseDisplay(false);
  const std::vector<COLORREF> table = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), RGB(9, 9, 9)};
  const PackedDib dib(
      6, 1, 4, table, [](int x, int) { return static_cast<std::uint32_t>(x); }, 4);
  std::vector<std::uint8_t> info(sizeof(BITMAPINFOHEADER) + 4 * sizeof(RGBQUAD));
  std::memcpy(info.data(), dib.info(), info.size());
  const std::vector<std::uint8_t> rows(dib.bits(), dib.bits() + dib.stride());
  Canvas canvas(6, 1, PixelFormat::kRgb32);
  canvas.Paint([](int, int) { return kUntouched; });
  ASSERT_NE(SetDIBitsToDevice(canvas.dc(), 0, 0, 6, 1, 0, 0, 0, 1, rows.data(),
                              reinterpret_cast<const BITMAPINFO*>(info.data()), DIB_RGB_COLORS),
            0);
  EXPECT_TRUE(PixelsAre(canvas.surface(), [&](int x, int) {
    return x < 4 ? RgbPixelFromColor(table[static_cast<std::size_t>(x)]) : 0u;
  }));
}

TEST(SetDIBitsToDevice, TakesTheCoreHeader) {
  UseDisplay(false);
  struct {
    BITMAPCOREHEADER header;
    RGBTRIPLE colors[2];
  } info{{sizeof(BITMAPCOREHEADER), 3, 2, 1, 1}, {{10, 20, 30}, {200, 100, 50}}};
  // Bottom row first: 1 0 1, then 0 1 1.
  const std::uint8_t rows[8] = {0xA0, 0, 0, 0, 0x60, 0, 0, 0};
  Canvas canvas(3, 2, PixelFormat::kRgb32);
  ASSERT_EQ(SetDIBitsToDevice(canvas.dc(), 0, 0, 3, 2, 0, 0, 0, 2, rows,
                              reinterpret_cast<const BITMAPINFO*>(&info), DIB_RGB_COLORS),
            2);
  const std::uint32_t zero = Rgb(30, 20, 10), one = Rgb(50, 100, 200);
  const std::uint32_t expected[2][3] = {{zero, one, one}, {one, zero, one}};
  EXPECT_TRUE(PixelsAre(canvas.surface(), [&](int x, int y) { return expected[y][x]; }));
}

TEST(SetDIBitsToDevice, RefusesWhatItCannotRead) {
  UseDisplay(false);
  struct Refused {
    const char* what;
    void (*spoil)(BITMAPINFOHEADER&);
    UINT usage;
  };
  const Refused cases[] = {
      {"header size", [](BITMAPINFOHEADER& h) { h.biSize = 64; }, DIB_RGB_COLORS},
      {"compression", [](BITMAPINFOHEADER& h) { h.biCompression = 1; }, DIB_RGB_COLORS},
      {"bit count 16", [](BITMAPINFOHEADER& h) { h.biBitCount = 16; }, DIB_RGB_COLORS},
      {"bit count 2", [](BITMAPINFOHEADER& h) { h.biBitCount = 2; }, DIB_RGB_COLORS},
      {"two planes", [](BITMAPINFOHEADER& h) { h.biPlanes = 2; }, DIB_RGB_COLORS},
      {"top-down rows", [](BITMAPINFOHEADER& h) { h.biHeight = -4; }, DIB_RGB_COLORS},
      {"no width", [](BITMAPINFOHEADER& h) { h.biWidth = 0; }, DIB_RGB_COLORS},
      {"palette indices", [](BITMAPINFOHEADER&) {}, DIB_PAL_COLORS},
  };
  for (const Refused& c : cases) {
    PackedDib dib(4, 4, 8, Table(256), [](int, int) { return 1u; });
    BITMAPINFOHEADER& header = *const_cast<BITMAPINFOHEADER*>(dib.header());
    c.spoil(header);
    Canvas canvas(4, 4, PixelFormat::kRgb32);
    canvas.Paint([](int, int) { return kUntouched; });
    EXPECT_EQ(SetDIBitsToDevice(canvas.dc(), 0, 0, 4, 4, 0, 0, 0, 4, dib.bits(), dib.info(), c.usage), 0)
        << c.what;
    EXPECT_EQ(StretchDIBits(canvas.dc(), 0, 0, 4, 4, 0, 0, 4, 4, dib.bits(), dib.info(), c.usage, SRCCOPY), 0)
        << c.what;
    EXPECT_TRUE(PixelsAre(canvas.surface(), [](int, int) { return kUntouched; })) << c.what;
  }
}

// The device-bitmap path: a packed DIB in a global block becomes a bitmap compatible with the
// screen, and a blit from it shows the same pixels as the DIB drawn directly.
TEST(CreateDIBitmap, MakesADeviceBitmapOfTheDib) {
  UseDisplay(false);
  const auto table = Table(16);
  const PackedDib dib(7, 5, 4, table,
                      [](int x, int y) { return static_cast<std::uint32_t>((x + 2 * y) % 16); });
  const std::size_t infoBytes = sizeof(BITMAPINFOHEADER) + 16 * sizeof(RGBQUAD);
  const std::size_t bytes = infoBytes + 5 * dib.stride();
  HGLOBAL block = GlobalAlloc(GHND, static_cast<DWORD>(bytes));
  ASSERT_NE(block, nullptr);
  auto* packed = static_cast<std::uint8_t*>(GlobalLock(block));
  std::memcpy(packed, dib.info(), bytes);
  const auto* info = reinterpret_cast<const BITMAPINFO*>(packed);

  HDC screen = CreateDisplayInfoDC();
  HBITMAP bitmap =
      CreateDIBitmap(screen, &info->bmiHeader, CBM_INIT, packed + infoBytes, info, DIB_RGB_COLORS);
  ASSERT_NE(bitmap, nullptr);
  HDC memory = CreateCompatibleDC(screen);
  ASSERT_NE(SelectObject(memory, bitmap), nullptr);
  Canvas canvas(7, 5, PixelFormat::kRgb32);
  ASSERT_TRUE(BitBlt(canvas.dc(), 0, 0, 7, 5, memory, 0, 0, SRCCOPY));
  EXPECT_TRUE(PixelsAre(canvas.surface(), [&](int x, int y) {
    return RgbPixelFromColor(table[static_cast<std::size_t>((x + 2 * y) % 16)]);
  }));

  DeleteDC(memory);
  DeleteDC(screen);
  DeleteObject(bitmap);
  GlobalUnlock(block);
  GlobalFree(block);
}

// SetDIBits fills a bitmap's rows counted from its bottom, as the printer path copies a range of
// rows into a bitmap of that height.
TEST(SetDIBits, WritesScansFromTheBitmapsBottom) {
  UseDisplay(false);
  const PackedDib dib(5, 6, 24, {},
                      [](int x, int y) { return Rgb(static_cast<BYTE>(x), static_cast<BYTE>(y), 1); });
  HDC memory = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateCompatibleBitmap(memory, 5, 6);
  EXPECT_EQ(SetDIBits(memory, bitmap, 1, 2, dib.scan(1), dib.info(), DIB_RGB_COLORS), 2);
  // Scans 1 and 2 are top-down rows 4 and 3.
  EXPECT_TRUE(PixelsAre(static_cast<Bitmap*>(bitmap)->surface(), [](int x, int y) {
    return y == 3 || y == 4 ? Rgb(static_cast<BYTE>(x), static_cast<BYTE>(y), 1) : 0u;
  }));
  DeleteDC(memory);
  DeleteObject(bitmap);
}

}  // namespace
