// The DIB form of images: bit counts, row sizes, colour tables, the information header, and the
// rows that lines become.
#include "display/dib_format.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "platform/kernel/global_memory.h"
#include "tests/display/display_test_support.h"

namespace {

// Compares the DIB form of small test images with values worked out here or by the display test
// support, not by the code under test. PDFDIBFormat turns an image into a bit count, a number of
// colours and a row size, and both DIBInfoBytes and FillDIBRows work from that result. Memory is
// filled with marker values before a call wherever a write past the end has to show. FillDIBRows
// is called between LockPDFLines and UnlockPDFLines, also when it is expected to fail.
std::vector<RGBQUAD> ColorTable(const PDFImage& image, int entries) {
  // One entry more than the table, to see that nothing is written past it.
  std::vector<RGBQUAD> table(static_cast<std::size_t>(entries) + 1, RGBQUAD{1, 2, 3, 4});
  // An entry that was not written keeps 4 in rgbReserved, while a built entry has 0 there; the
  // tests tell them apart by that.
  BuildDIBColorTable(image, table.data());
  return table;
}

COLORREF EntryColor(const RGBQUAD& entry) { return RGB(entry.rgbRed, entry.rgbGreen, entry.rgbBlue); }

// For the 16 x 12 image it is used with, the largest value is 15 * 7 + 11 * 13 = 248, which still
// fits 8 bits.
std::uint32_t Pattern(int x, int y) { return static_cast<std::uint32_t>(x * 7 + y * 13); }

TEST(DIBFormat, BitCountsAndRowSizesFollowTheLineDepth) {
  // Each depth goes up to the next of the counts 1, 4, 8 and 24: 2 becomes 4, 5 becomes 8, and
  // everything tested above 8 becomes 24.
  EXPECT_EQ(DIBBitsFor(1), 1);
  EXPECT_EQ(DIBBitsFor(2), 4);
  EXPECT_EQ(DIBBitsFor(4), 4);
  EXPECT_EQ(DIBBitsFor(5), 8);
  EXPECT_EQ(DIBBitsFor(8), 8);
  EXPECT_EQ(DIBBitsFor(9), 24);
  EXPECT_EQ(DIBBitsFor(24), 24);
  // The row sizes follow from a width rounded up before the bytes are counted: 29 pixels count as
  // 32, so a 24-bit row has 32 * 3 = 96 bytes, where 29 * 3 = 87 padded to four bytes would give
  // 88. In the same way 37 counts as 40 and gives 120.
  struct Case {
    ImageKind kind;
    int width;
    int bitCount, colors;
    LONG rowBytes;
  } cases[] = {
      {{"Gray1", kImageGray, 1}, 29, 1, 2, 4},  {{"Gray1", kImageGray, 1}, 33, 1, 2, 8},
      {{"Gray2", kImageGray, 2}, 29, 4, 4, 16}, {{"Palette8", kImagePalette, 8}, 29, 8, 256, 32},
      {{"Rgb3", kImageRGB, 3}, 29, 4, 8, 16},   {{"Rgb6", kImageRGB, 6}, 29, 8, 64, 32},
      {{"Rgb9", kImageRGB, 9}, 29, 24, 0, 96},  {{"Rgb24", kImageRGB, 24}, 37, 24, 0, 120},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind.name) + " of width " + std::to_string(c.width));
    TestImage test(c.kind, c.width, 2, 2, [](int, int) { return 0u; });
    EXPECT_EQ(SetupDIBPlanes(test.image()), c.kind.m);
    const DIBFormat format = PDFDIBFormat(test.image());
    EXPECT_EQ(format.m, c.kind.m);
    EXPECT_EQ(format.bitCount, c.bitCount);
    // The number of colours can be smaller than the bit count allows: "Rgb3" has 8 colours in a
    // 4-bit DIB, which could address 16.
    EXPECT_EQ(format.colors, c.colors);
    EXPECT_EQ(format.rowBytes, c.rowBytes);
    // A header of 40 bytes and 4 bytes for each colour: 72 for 8 colours, and 40 alone for a
    // 24-bit image.
    EXPECT_EQ(DIBInfoBytes(format), static_cast<DWORD>(40 + 4 * c.colors));
  }
}

TEST(BuildDIBColorTable, FillsTheEntriesOfEachKind) {
  const ImageKind kinds[] = {{"Gray1", kImageGray, 1},       {"Gray2", kImageGray, 2},
                             {"Gray3", kImageGray, 3},       {"Gray8", kImageGray, 8},
                             {"Palette4", kImagePalette, 4}, {"Palette8", kImagePalette, 8},
                             {"Rgb3", kImageRGB, 3},         {"Rgb6", kImageRGB, 6}};
  for (const ImageKind& kind : kinds) {
    SCOPED_TRACE(kind.name);
    TestImage test(kind, 9, 2, 2, [](int, int) { return 0u; });
    const int entries = 1 << kind.m;
    const std::vector<RGBQUAD> table = ColorTable(test.image(), entries);
    const std::vector<COLORREF> expected = KindPalette(kind);
    for (int k = 0; k < entries; ++k) {
      EXPECT_EQ(EntryColor(table[static_cast<std::size_t>(k)]), expected[static_cast<std::size_t>(k)]) << k;
      // The marker had 4 here, so a 0 also proves that the entry was written.
      EXPECT_EQ(table[static_cast<std::size_t>(k)].rgbReserved, 0) << k;
    }
    EXPECT_EQ(table.back().rgbReserved, 4) << "written past the table";
  }
}

TEST(BuildDIBColorTable, KeepsTheDocumentedLevels) {
  TestImage gray3({"Gray3", kImageGray, 3}, 9, 2, 2, [](int, int) { return 0u; });
  const std::vector<RGBQUAD> grays = ColorTable(gray3.image(), 8);
  for (std::size_t k = 0; k < 8; ++k) {
    // The steps are exactly 36, so the brightest of the eight grays is 252 and not 255.
    const auto level = static_cast<BYTE>(36 * k);
    EXPECT_EQ(EntryColor(grays[k]), RGB(level, level, level));
  }

  TestImage rgb6({"Rgb6", kImageRGB, 6}, 9, 2, 2, [](int, int) { return 0u; });
  const std::vector<RGBQUAD> colours = ColorTable(rgb6.image(), 64);
  // Blue lies in the lowest bits of the index and red starts at bit 4. One step of a colour is 85,
  // a third of 255.
  EXPECT_EQ(EntryColor(colours[1]), RGB(0, 0, 85));
  EXPECT_EQ(EntryColor(colours[16]), RGB(85, 0, 0));

  TestImage rgb24({"Rgb24", kImageRGB, 24}, 9, 2, 2, [](int, int) { return 0u; });
  // With no entries asked for, the vector holds just the marker, which has to survive.
  EXPECT_EQ(ColorTable(rgb24.image(), 0)[0].rgbReserved, 4) << "a 24-bit image has no table";
}

TEST(BuildDIBColorTable, UnlocksThePaletteAgain) {
  TestImage test({"Palette4", kImagePalette, 4}, 9, 2, 2, [](int, int) { return 0u; });
  ColorTable(test.image(), 16);
  // GlobalUnlock returns nonzero while locks remain. The lock taken one line above is released
  // here, so TRUE would mean that building the table had left one of its own.
  GlobalLock(test.image().palette);
  EXPECT_FALSE(GlobalUnlock(test.image().palette)) << "the palette stayed locked";
}

TEST(MakeDIBInfo, FillsTheHeaderForTheImage) {
  // Height and image size are the caller's and go into the header as given: the second case puts 7
  // and 0 there although the image has 22 lines.
  struct Case {
    ImageKind kind;
    int height;
    DWORD sizeImage;
    int bitCount;
    DWORD colorsUsed;
  } cases[] = {
      {{"Gray2", kImageGray, 2}, 22, 22 * 16, 4, 4},
      {{"Palette8", kImagePalette, 8}, 7, 0, 8, 256},
      {{"Rgb24", kImageRGB, 24}, 22, 22 * 96, 24, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind.name);
    TestImage test(c.kind, 29, 22, 22, [](int, int) { return 0u; });
    HGLOBAL info = MakeDIBInfo(test.image(), c.height, c.sizeImage);
    ASSERT_NE(info, nullptr);
    const auto* header = static_cast<const BITMAPINFOHEADER*>(GlobalLock(info));
    EXPECT_EQ(header->biSize, 40u);
    // The header has the rounded width, 32 for an image of 29 pixels, in agreement with the row
    // size.
    EXPECT_EQ(header->biWidth, 32);
    EXPECT_EQ(header->biHeight, c.height);
    EXPECT_EQ(header->biPlanes, 1);
    EXPECT_EQ(header->biBitCount, c.bitCount);
    EXPECT_EQ(header->biCompression, 0u);
    EXPECT_EQ(header->biSizeImage, c.sizeImage);
    // Dots per inch divided by 0.0254 metres: 300 gives 11811 and 200 gives 7874. The two differ,
    // so swapped axes would show.
    EXPECT_EQ(header->biXPelsPerMeter, 11811);  // 300 dpi
    EXPECT_EQ(header->biYPelsPerMeter, 7874);   // 200 dpi
    EXPECT_EQ(header->biClrUsed, c.colorsUsed);
    EXPECT_EQ(header->biClrImportant, 0u);
    const auto* table = reinterpret_cast<const RGBQUAD*>(header + 1);
    // The 24-bit case expects no table, so its loop compares nothing.
    const std::vector<COLORREF> expected = c.colorsUsed ? KindPalette(c.kind) : std::vector<COLORREF>{};
    for (std::size_t k = 0; k < expected.size(); ++k) EXPECT_EQ(EntryColor(table[k]), expected[k]) << k;
    GlobalUnlock(info);
    GlobalFree(info);
  }
}

// The DIB row bytes of a pixel value, packed as the bit count says.
void PackPixel(const ImageKind& kind, int bitCount, int x, std::uint32_t value, std::vector<BYTE>& row) {
  // The cases for 1 and 4 bits add their pixel with OR, so the row has to be zeroed before the
  // first call.
  switch (bitCount) {
    case 1:
      // The leftmost pixel is the highest bit: x = 9 goes to byte 1, shifted left by 6.
      row[static_cast<std::size_t>(x / 8)] |= static_cast<BYTE>(value << (7 - x % 8));
      break;
    case 4:
      // An even x takes the high half of the byte: x = 2 and x = 3 share byte 1, the first in the
      // upper four bits.
      row[static_cast<std::size_t>(x / 2)] |= static_cast<BYTE>(value << (x % 2 ? 0 : 4));
      break;
    case 8:
      row[static_cast<std::size_t>(x)] = static_cast<BYTE>(value);
      break;
    default: {
      // A 24-bit DIB has no table to look the value up in, so the colour itself is stored, blue
      // first.
      const COLORREF color = KindColor(kind, value);
      row[static_cast<std::size_t>(3 * x)] = GetBValue(color);
      row[static_cast<std::size_t>(3 * x + 1)] = GetGValue(color);
      row[static_cast<std::size_t>(3 * x + 2)] = GetRValue(color);
    }
  }
}

TEST(FillDIBRows, PutsTheFirstLineIntoTheTopRow) {
  const ImageKind kinds[] = {{"Gray1", kImageGray, 1},       {"Gray3", kImageGray, 3},
                             {"Palette8", kImagePalette, 8}, {"Rgb6", kImageRGB, 6},
                             {"Rgb9", kImageRGB, 9},         {"Rgb24", kImageRGB, 24}};
  for (const ImageKind& kind : kinds) {
    SCOPED_TRACE(kind.name);
    // Three lines in the buffer, so that lines 4 to 8 need the window moved.
    TestImage test(kind, 21, 12, 3, [&kind](int x, int y) { return Noise(x, y, kind.m); });
    PDFImage& image = test.image();
    const DIBFormat format = PDFDIBFormat(image);
    constexpr int kRowsInBand = 7;
    // The band has two rows more than the five lines need, and the filling shows whether they are
    // touched.
    std::vector<BYTE> bits(static_cast<std::size_t>(format.rowBytes * kRowsInBand), 0xEE);
    LockPDFLines(image);
    ASSERT_TRUE(FillDIBRows(image, format, 4, 5, bits.data(), kRowsInBand));
    UnlockPDFLines(image);
    for (int i = 0; i < 5; ++i) {
      std::vector<BYTE> expected(static_cast<std::size_t>(format.rowBytes), 0);
      for (int x = 0; x < image.width; ++x)
        PackPixel(kind, format.bitCount, x, test.Value(x, 4 + i), expected);
      const auto row = bits.begin() + (kRowsInBand - 1 - i) * format.rowBytes;
      // The pixels of the row; what lies beyond them is padding.
      const std::size_t pixelBytes = static_cast<std::size_t>((image.width * format.bitCount + 7) / 8);
      // For "Gray1" this compares 3 of the 4 bytes of a row.
      EXPECT_TRUE(std::equal(expected.begin(), expected.begin() + static_cast<long>(pixelBytes), row))
          << "row of line " << 4 + i;
    }
    EXPECT_TRUE(std::all_of(bits.begin(), bits.begin() + 2 * format.rowBytes, [](BYTE b) {
      return b == 0xEE;
    })) << "rows below the lines were written";
  }
}

TEST(FillDIBRows, FailsWhenALineCannotBeRead) {
  TestImage test({"Gray8", kImageGray, 8}, 16, 12, 3, Pattern);
  PDFImage& image = test.image();
  // The buffer holds 3 of the 12 lines, so the others have to come from the file, which is now
  // empty.
  std::filesystem::resize_file(image.bufferFileName, 0);
  const DIBFormat format = PDFDIBFormat(image);
  std::vector<BYTE> bits(static_cast<std::size_t>(format.rowBytes * 12));
  LockPDFLines(image);
  EXPECT_FALSE(FillDIBRows(image, format, 0, 12, bits.data(), 12));
  UnlockPDFLines(image);
}

}  // namespace
