// Colour-table sizes, palettes from colour tables, and drawing DIB blocks and device bitmaps.
#include "display/dib_utilities.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/kernel/global_memory.h"
#include "platform/user/cursor.h"
#include "tests/display/display_test_support.h"

namespace {

// A Windows header (or, with core, a core header) of a bit count and colours-used field, followed
// by zeroed room for the table it declares.
std::vector<BYTE> Header(bool core, int bitCount, DWORD colorsUsed = 0) {
  // 4400 bytes are ample for the largest table declared in these tests, 40 + 300 * 4 = 1240 bytes.
  std::vector<BYTE> block(1100 * 4);
  if (core) {
    // A core header has no field for the colours used, so colorsUsed is ignored here.
    BITMAPCOREHEADER header{sizeof(BITMAPCOREHEADER), 8, 8, 1, static_cast<WORD>(bitCount)};
    std::memcpy(block.data(), &header, sizeof header);
  } else {
    BITMAPINFOHEADER header{};
    header.biSize = sizeof(BITMAPINFOHEADER);
    header.biWidth = 8;
    header.biHeight = 8;
    header.biPlanes = 1;
    header.biBitCount = static_cast<WORD>(bitCount);
    header.biClrUsed = colorsUsed;
    std::memcpy(block.data(), &header, sizeof header);
  }
  return block;
}

// Fits only a Windows header, whose table starts after 40 bytes; a core header has 12. The pointer
// leads into the vector and is good only as long as that keeps its memory.
RGBQUAD* Table(std::vector<BYTE>& header) { return reinterpret_cast<RGBQUAD*>(header.data() + 40); }

std::vector<PALETTEENTRY> Entries(HPALETTE palette) {
  const auto* logical = GdiObjectAs<LogicalPalette>(palette, "test");
  // A handle that is no palette gives an empty list, so the size check in the caller fails before
  // any entry is read.
  if (!logical) return {};
  return {logical->entries().begin(), logical->entries().end()};
}

// A block of an 8-bit DIB whose colour table is the gray ramp: its pixel at column x of the
// bottom-up row r has the value value(x, r).
HGLOBAL GrayDIB(int width, int height, const std::function<BYTE(int x, int bottomRow)>& value) {
  // Rows are padded to a multiple of four bytes: a width of 5 takes 8, and a width of 8 stays 8.
  const int stride = (width + 3) / 4 * 4;
  const DWORD bytes = 40 + 256 * 4 + static_cast<DWORD>(stride * height);
  // GHND gives movable, zeroed memory: it has to be locked to get an address, and padding bytes
  // stay 0.
  HGLOBAL block = GlobalAlloc(GHND, bytes);
  auto* data = static_cast<BYTE*>(GlobalLock(block));
  BITMAPINFOHEADER header{};
  header.biSize = 40;
  header.biWidth = width;
  header.biHeight = height;
  header.biPlanes = 1;
  header.biBitCount = 8;
  std::memcpy(data, &header, sizeof header);
  auto* table = reinterpret_cast<RGBQUAD*>(data + 40);
  // Entry k is the gray of level k, so the value of a pixel is also the brightness to expect on
  // the screen.
  for (int k = 0; k < 256; ++k)
    table[k] = RGBQUAD{static_cast<BYTE>(k), static_cast<BYTE>(k), static_cast<BYTE>(k), 0};
  BYTE* rows = data + 40 + 256 * 4;
  for (int r = 0; r < height; ++r)
    for (int x = 0; x < width; ++x) rows[r * stride + x] = value(x, r);
  // The block is handed over unlocked, and the caller has to free it with GlobalFree.
  GlobalUnlock(block);
  return block;
}

std::uint32_t GrayPixel(int level) {
  const BYTE v = static_cast<BYTE>(level);
  return RgbPixelFromColor(RGB(v, v, v));
}

constexpr int kRows = 100;
// Neighbours differ by 37 across and by 1 up or down, so a picture shifted by one pixel does not
// match. The sum wraps at 256: column 7 of row 99 gives 358, kept as 102.
BYTE RowValue(int x, int bottomRow) { return static_cast<BYTE>(bottomRow + 37 * x); }

// Gives each test its own 8 x 100 gray DIB and frees it afterwards; bitmaps that a test makes from
// it are deleted by the test itself.
class DIBDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    UseDisplay(false);
    dib_ = GrayDIB(8, kRows, RowValue);
  }
  void TearDown() override { GlobalFree(dib_); }

  HGLOBAL dib_ = nullptr;
};

TEST(DIBNumColors, CountsTheTableEachHeaderDeclares) {
  struct Case {
    bool core;
    int bitCount;
    DWORD colorsUsed;
    DWORD colors;
    DWORD tableBytes;
  } cases[] = {
      {false, 1, 0, 2, 8},    {false, 4, 0, 16, 64},  {false, 8, 0, 256, 1024}, {false, 24, 0, 0, 0},
      {false, 8, 17, 17, 68}, {false, 4, 4, 4, 16},   {false, 16, 0, 0, 0},     {true, 1, 0, 2, 6},
      {true, 4, 0, 16, 48},   {true, 8, 0, 256, 768}, {true, 24, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.core ? "core" : "Windows") + " header of " + std::to_string(c.bitCount) +
                 " bits, colours used " + std::to_string(c.colorsUsed));
    const std::vector<BYTE> header = Header(c.core, c.bitCount, c.colorsUsed);
    // A nonzero colours-used field decides, as with 17 colours at 8 bits; with 0 the bit count
    // does, 4 bits giving 16. Neither 16 nor 24 bits have a table by default.
    EXPECT_EQ(DIBNumColors(header.data()), c.colors);
    // An entry takes 4 bytes after a Windows header but 3 after a core header: 16 colours need 64
    // or 48 bytes.
    EXPECT_EQ(DIBPaletteSize(header.data()), c.tableBytes);
    // The pixels start right behind the table: at byte 40 + 68 = 108 for 17 colours in a Windows
    // header.
    EXPECT_EQ(DIBBits(header.data()), header.data() + (c.core ? 12 : 40) + c.tableBytes);
  }
}

TEST(CreateDIBPalette, CopiesExactlyTheEntriesOfTheTable) {
  std::vector<BYTE> header = Header(false, 8, 17);
  for (int k = 0; k < 17; ++k)
    Table(header)[k] = RGBQUAD{static_cast<BYTE>(k), static_cast<BYTE>(2 * k), static_cast<BYTE>(3 * k), 0};
  HPALETTE palette = CreateDIBPalette(header.data());
  const std::vector<PALETTEENTRY> entries = Entries(palette);
  ASSERT_EQ(entries.size(), 17u);
  for (std::size_t k = 0; k < 17; ++k) {
    // RGBQUAD lists blue, green, red, so the k, 2k and 3k put in above come out as blue, green and
    // red. Three different factors make any exchange of channels visible.
    EXPECT_EQ(entries[k].peRed, 3 * k) << k;
    EXPECT_EQ(entries[k].peGreen, 2 * k) << k;
    EXPECT_EQ(entries[k].peBlue, k) << k;
    EXPECT_EQ(entries[k].peFlags, 0) << k;
  }
  DeleteObject(palette);
}

TEST(CreateDIBPalette, GivesA24BitDIBTheColourCube) {
  const std::vector<BYTE> header = Header(false, 24);
  HPALETTE palette = CreateDIBPalette(header.data());
  const std::vector<PALETTEENTRY> entries = Entries(palette);
  ASSERT_EQ(entries.size(), 256u);
  // Eight steps from 0 to 255, rounded to the nearest: 2 * 255 / 7 = 72.9 gives 73.
  const int levels[8] = {0, 36, 73, 109, 146, 182, 219, 255};
  const int blues[4] = {0, 85, 170, 255};
  for (int r = 0; r < 8; ++r)
    for (int g = 0; g < 8; ++g)
      for (int b = 0; b < 4; ++b) {
        // Red changes slowest and blue fastest. Eight reds, eight greens and four blues fill
        // exactly 256 entries, and entry 4 is the first step of green.
        const PALETTEENTRY& entry = entries[static_cast<std::size_t>(32 * r + 4 * g + b)];
        EXPECT_EQ(entry.peRed, levels[r]) << 32 * r + 4 * g + b;
        EXPECT_EQ(entry.peGreen, levels[g]) << 32 * r + 4 * g + b;
        EXPECT_EQ(entry.peBlue, blues[b]) << 32 * r + 4 * g + b;
      }
  EXPECT_EQ(RGB(entries[255].peRed, entries[255].peGreen, entries[255].peBlue), RGB(255, 255, 255));
  EXPECT_EQ(RGB(entries[4].peRed, entries[4].peGreen, entries[4].peBlue), RGB(0, 36, 0));
  DeleteObject(palette);
}

TEST(CreateDIBPalette, RefusesHeadersWithoutAUsableTable) {
  const std::vector<BYTE> core = Header(true, 8);
  const std::vector<BYTE> sixteenBits = Header(false, 16);
  // An 8-bit pixel can address 256 entries at most, so a header that claims 300 is refused.
  const std::vector<BYTE> tooMany = Header(false, 8, 300);
  EXPECT_EQ(CreateDIBPalette(nullptr), nullptr);
  EXPECT_EQ(CreateDIBPalette(core.data()), nullptr);
  EXPECT_EQ(CreateDIBPalette(sixteenBits.data()), nullptr);
  EXPECT_EQ(CreateDIBPalette(tooMany.data()), nullptr);
}

TEST_F(DIBDrawing, DrawDIBCountsSourceRowsFromTheTop) {
  struct Case {
    int sourceX, sourceY;
  } cases[] = {{0, 0}, {3, 30}, {0, 90}};
  for (const Case& c : cases) {
    SCOPED_TRACE("source " + std::to_string(c.sourceX) + ", " + std::to_string(c.sourceY));
    Screen target(12, 14);
    // The rectangle always stays inside the DIB: the width shrinks as sourceX grows, and the last
    // case ends exactly at row 100.
    EXPECT_TRUE(DrawDIB(target.dc(), 2, 1, 8 - c.sourceX, 10, dib_, c.sourceX, c.sourceY, DIB_RGB_COLORS));
    // The top row of the rectangle is DIB row 99 - sourceY, counted from the bottom.
    const ExpectedPaint paint{2, 1, StretchAxis(c.sourceX, 8 - c.sourceX, 8 - c.sourceX),
                              StretchAxis(c.sourceY, 10, 10)};
    // For sourceY = 30 the top row shown is DIB row 69 and the last of the ten is row 60.
    EXPECT_TRUE(PaintMatches(target.surface(), paint,
                             [](int x, int y) { return GrayPixel(RowValue(x, kRows - 1 - y)); }));
  }
}

TEST_F(DIBDrawing, StretchDIBStretchesTheRectangleCountedFromTheTop) {
  Screen target(12, 24);
  // Columns 2 to 5 and rows 5 to 14 from the top, which are DIB rows 94 down to 85, are drawn at
  // twice their size.
  EXPECT_TRUE(StretchDIB(target.dc(), 1, 2, 8, 20, dib_, 2, 5, 4, 10, DIB_RGB_COLORS));
  const ExpectedPaint paint{1, 2, StretchAxis(2, 4, 8), StretchAxis(5, 10, 20)};
  EXPECT_TRUE(PaintMatches(target.surface(), paint,
                           [](int x, int y) { return GrayPixel(RowValue(x, kRows - 1 - y)); }));
}

TEST_F(DIBDrawing, WithoutADIBTheRectangleTurnsWhite) {
  const std::function<bool(HDC)> draws[] = {
      [](HDC dc) { return DrawDIB(dc, 2, 3, 5, 4, nullptr, 0, 0, DIB_RGB_COLORS) != 0; },
      [](HDC dc) { return StretchDIB(dc, 2, 3, 5, 4, nullptr, 0, 0, 10, 8, DIB_RGB_COLORS) != 0; },
  };
  for (const auto& draw : draws) {
    Screen target(10, 10);
    EXPECT_TRUE(draw(target.dc()));
    // The vectors only give the size of the rectangle, 5 x 4; the colour expected is the same for
    // every pixel, so their zeros do not matter.
    const ExpectedPaint paint{2, 3, std::vector<int>(5), std::vector<int>(4)};
    EXPECT_TRUE(PaintMatches(target.surface(), paint, [](int, int) { return GrayPixel(255); }));
  }
}

TEST_F(DIBDrawing, DeviceBitmapsCopyAndStretchTopDown) {
  HBITMAP bitmap = BitmapFromDIB(dib_, nullptr);
  ASSERT_NE(bitmap, nullptr);
  // The device bitmap counts its rows from the top, so its row y is DIB row 99 - y.
  const auto shown = [](int x, int y) { return GrayPixel(RowValue(x, kRows - 1 - y)); };
  {
    Screen target(12, 10);
    EXPECT_TRUE(DrawBitmap(target.dc(), 2, 3, 5, 4, bitmap, 1, 20, SRCCOPY));
    EXPECT_TRUE(PaintMatches(target.surface(),
                             ExpectedPaint{2, 3, StretchAxis(1, 5, 5), StretchAxis(20, 4, 4)}, shown));
  }
  {
    Screen target(20, 12);
    // The factors differ, 2 across and 3 down, so that an exchange of the axes cannot pass.
    EXPECT_TRUE(StretchBitmap(target.dc(), 1, 1, 16, 9, bitmap, 0, 40, 8, 3, SRCCOPY));
    EXPECT_TRUE(PaintMatches(target.surface(),
                             ExpectedPaint{1, 1, StretchAxis(0, 8, 16), StretchAxis(40, 3, 9)}, shown));
  }
  Screen target(4, 4);
  // A missing device context or bitmap makes the call return false.
  EXPECT_FALSE(DrawBitmap(nullptr, 0, 0, 4, 4, bitmap, 0, 0, SRCCOPY));
  EXPECT_FALSE(DrawBitmap(target.dc(), 0, 0, 4, 4, nullptr, 0, 0, SRCCOPY));
  EXPECT_FALSE(StretchBitmap(target.dc(), 0, 0, 4, 4, nullptr, 0, 0, 2, 2, SRCCOPY));
  DeleteObject(bitmap);
}

TEST_F(DIBDrawing, BitmapFromDIBPutsTheCursorBack) {
  HCURSOR arrow = LoadCursor(nullptr, IDC_ARROW);
  // A known cursor is set first, to have something to compare with after the conversions.
  SetCursor(arrow);
  HBITMAP bitmap = BitmapFromDIB(dib_, nullptr);
  EXPECT_NE(bitmap, nullptr);
  EXPECT_EQ(BitmapFromDIB(nullptr, nullptr), nullptr);
  // SetCursor returns the cursor it replaces, so this reads what was set after both calls, the one
  // without a DIB included.
  EXPECT_EQ(SetCursor(nullptr), arrow);
  DeleteObject(bitmap);
}

}  // namespace
