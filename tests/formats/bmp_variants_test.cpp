// The bitmap reader on the kinds of file that other programs write and our writers do not: the
// longer headers, top-down lines, run-length codings, 16- and 32-bit pixels, 2-bit palettes.
// The fixtures are built here from the format's description; files of ImageMagick are compared
// with what ImageMagick's own reader shows of them.
#include <gtest/gtest.h>

#include <map>

#include "formats/bmp_reader.h"
#include "platform/kernel/global_memory.h"
#include "tests/formats/bitmap_files.h"
#include "tests/formats/expected_bytes.h"
#include "tests/formats/outside_readers.h"

namespace {

using Rows = std::vector<std::vector<std::uint32_t>>;  // pixel values, the image's first line first

// The stored lines of rows, each padded to whole 32-bit words: bottom-up (the last row first)
// unless topDown. Values of up to 8 bits are packed first pixel highest; 16, 24 and 32 bits are
// little-endian numbers (24 bits: blue, green, red).
Bytes StoredLines(int bitCount, const Rows& rows, bool topDown = false) {
  Bytes out;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto& row = rows[topDown ? i : rows.size() - 1 - i];
    const std::size_t start = out.size();
    if (bitCount <= 8) {
      const std::size_t bytes = (row.size() * static_cast<std::size_t>(bitCount) + 7) / 8;
      out.resize(start + bytes, 0);
      for (std::size_t x = 0; x < row.size(); ++x) {
        const std::size_t bit = x * static_cast<std::size_t>(bitCount);
        out[start + bit / 8] |=
            static_cast<std::uint8_t>(row[x] << (8 - static_cast<std::size_t>(bitCount) - bit % 8));
      }
    } else {
      for (const std::uint32_t v : row) PutNumber(out, v, bitCount / 8);
    }
    while ((out.size() - start) % 4) out.push_back(0);
  }
  return out;
}

// The colours of palette entries, row by row, of MakeBitmap's colour table.
std::vector<Colour> TableColours(const Rows& rows) {
  std::vector<Colour> colours;
  for (const auto& row : rows)
    for (const std::uint32_t v : row) colours.push_back(TableColour(static_cast<int>(v)));
  return colours;
}

class BitmapVariantsTest : public ::testing::Test {
 protected:
  void SetUp() override { InitPDF(); }
  void TearDown() override {
    // Nothing of any file read or refused stays behind: no temporary image, no buffer file.
    EXPECT_EQ(FolderEntries(TestPath("tmp")), std::vector<std::string>{});
  }
  static std::optional<TestImage> Read(const Bytes& bytes, ResultCode* code = nullptr) {
    WriteFileBytes(TestPath("variant.bmp"), bytes);
    return ReadBitmap(TestPath("variant.bmp"), code);
  }
};

TEST_F(BitmapVariantsTest, EveryHeaderKindGivesTheSamePixels) {
  const Rows rows = {{0, 1, 2, 3, 4}, {250, 251, 252, 253, 254}, {9, 8, 7, 6, 5}};
  struct Case {
    std::uint32_t headerSize;
    int resolution;  // dots per inch; the shortest OS/2 2.x headers end before the resolution
  } cases[] = {{16, 0},  {20, 0},  {24, 0},  {32, 96}, {36, 96},  {40, 96},
               {52, 96}, {56, 96}, {60, 96}, {64, 96}, {108, 96}, {124, 96}};
  for (const Case& c : cases) {
    BitmapFields f;
    f.headerSize = c.headerSize;
    f.width = 5;
    f.height = 3;
    f.data = StoredLines(8, rows);
    const auto t = Read(MakeBitmap(f));
    ASSERT_TRUE(t) << c.headerSize;
    EXPECT_EQ(t->type, kImagePalette) << c.headerSize;
    EXPECT_EQ(t->depth, 8) << c.headerSize;
    EXPECT_EQ(t->xRes, c.resolution) << c.headerSize;
    EXPECT_EQ(ShownColours(*t), TableColours(rows)) << c.headerSize;
  }
}

// The same lines stored top-down give the image that they give bottom-up, in every bit count.
TEST_F(BitmapVariantsTest, TopDownBitmapsOfEveryBitCount) {
  struct Case {
    std::uint16_t bitCount;
    Rows rows;
  } cases[] = {
      {1, {{1, 0, 1, 1, 0, 0, 1, 0, 1}, {0, 0, 0, 1, 1, 1, 0, 0, 0}}},
      {2, {{0, 1, 2, 3, 3, 2, 1}, {3, 3, 0, 0, 1, 1, 2}, {2, 0, 2, 0, 2, 0, 2}}},
      {4, {{15, 0, 7, 8, 1}, {2, 3, 4, 5, 6}}},
      {8, {{200, 1, 2}, {3, 4, 255}, {17, 18, 19}, {0, 0, 1}}},
      {16, {{0x7FFF, 0x0000, 0x7C00}, {0x03E0, 0x001F, 0x4210}}},
      {24, {{0xFF0000, 0x00FF00, 0x0000FF, 0x123456}, {0xABCDEF, 0, 1, 2}}},
      {32, {{0xFF123456, 0x00FFFFFF}, {0x80000000, 0x00ABCDEF}}},
  };
  for (const Case& c : cases) {
    BitmapFields f;
    f.bitCount = c.bitCount;
    f.width = static_cast<std::int32_t>(c.rows[0].size());
    f.height = static_cast<std::int32_t>(c.rows.size());
    f.data = StoredLines(c.bitCount, c.rows);
    const auto bottomUp = Read(MakeBitmap(f));
    ASSERT_TRUE(bottomUp) << c.bitCount;
    f.height = -f.height;
    f.data = StoredLines(c.bitCount, c.rows, true);
    const auto topDown = Read(MakeBitmap(f));
    ASSERT_TRUE(topDown) << c.bitCount;
    EXPECT_EQ(topDown->height, static_cast<int>(c.rows.size())) << c.bitCount;
    EXPECT_EQ(ShownColours(*topDown), ShownColours(*bottomUp)) << c.bitCount;
    if (c.bitCount <= 8) {
      EXPECT_EQ(ShownColours(*topDown), TableColours(c.rows)) << c.bitCount;
    }
  }
}

// Each colour field becomes 8 bits by repeating its bits from the top: abcde gives abcdeabc, so
// that 0 stays 0 and the largest value becomes 255.
TEST_F(BitmapVariantsTest, BitFieldsOfAnyWidthUpToEightBits) {
  struct Case {
    const char* what;
    std::uint16_t bitCount;
    std::uint32_t headerSize;
    std::vector<std::uint32_t> masks;  // empty: no bit fields, the default fields
    std::uint32_t pixel;
    Colour colour;
  } cases[] = {
      {"the default 5-5-5", 16, 40, {}, 0b0'10110'00001'11111, {0b10110101, 0b00001000, 255}},
      {"the default 8-8-8, the top byte unused", 32, 40, {}, 0xAB123456, {0x12, 0x34, 0x56}},
      {"5-6-5 in the mask block",
       16,
       40,
       {0xF800, 0x07E0, 0x001F},
       0b10110'100001'00011,
       {0b10110101, 0b10000110, 0b00011000}},
      {"5-6-5 in a V3 header", 16, 56, {0xF800, 0x07E0, 0x001F}, 0xFFFF, {255, 255, 255}},
      {"4-4-4 in a V5 header", 16, 124, {0x0F00, 0x00F0, 0x000F}, 0xFA51, {0xAA, 0x55, 0x11}},
      {"3-3-2", 16, 124, {0xE0, 0x1C, 0x03}, 0b101'011'01, {0b10110110, 0b01101101, 0b01010101}},
      {"1-bit fields", 16, 108, {0x4, 0x2, 0x1}, 0b101, {255, 0, 255}},
      {"7-bit fields",
       32,
       52,
       {0x7F00000, 0x3F800, 0x7F},
       0b1000000u << 20 | 0b0000001u << 11 | 0b1111111u,
       {0b10000001, 0b00000010, 255}},
      {"blue missing", 16, 124, {0xF800, 0x07E0, 0}, 0xFFFF, {255, 255, 0}},
      {"blue-green-red order, top byte first",
       32,
       124,
       {0xFF00, 0xFF0000, 0xFF000000},
       0x12345678,
       {0x56, 0x34, 0x12}},
      // Uncompressed pixels keep the default fields whatever masks a V5 header carries.
      {"masks of an uncompressed V5 header", 16, 124, {0}, 0x7C00, {255, 0, 0}},
  };
  for (const Case& c : cases) {
    BitmapFields f;
    f.headerSize = c.headerSize;
    f.bitCount = c.bitCount;
    f.width = 1;
    f.height = 1;
    if (!c.masks.empty() && c.masks[0] != 0) f.compression = 3;
    f.masks = c.masks.size() == 3 ? c.masks : std::vector<std::uint32_t>{0xF800, 0x07E0, 0x001F};
    f.data = StoredLines(c.bitCount, {{c.pixel}});
    const auto t = Read(MakeBitmap(f));
    ASSERT_TRUE(t) << c.what;
    EXPECT_EQ(t->type, kImageRGB) << c.what;
    EXPECT_EQ(t->depth, 24) << c.what;
    EXPECT_EQ(ShownColours(*t), std::vector<Colour>{c.colour}) << c.what;
  }
}

TEST_F(BitmapVariantsTest, TwoBitPalettes) {
  const Rows rows = {{0, 1, 2, 3, 2, 1, 0}, {3, 3, 2, 2, 1, 1, 0}};
  for (const std::uint32_t coloursUsed : {0u, 4u, 3u}) {
    BitmapFields f;
    f.bitCount = 2;
    f.width = 7;
    f.height = 2;
    f.coloursUsed = coloursUsed;
    f.data = StoredLines(2, rows);
    const auto t = Read(MakeBitmap(f));
    ASSERT_TRUE(t) << coloursUsed;
    EXPECT_EQ(t->type, kImagePalette);
    EXPECT_EQ(t->depth, 2);
    std::vector<Colour> expected = TableColours(rows);
    // Entries the table does not hold are black.
    for (std::size_t i = 0; i < expected.size(); ++i)
      if (coloursUsed == 3 && rows[i / 7][i % 7] == 3) expected[i] = {0, 0, 0};
    EXPECT_EQ(ShownColours(*t), expected) << coloursUsed;
  }
  // Two colours need one bit.
  BitmapFields f;
  f.bitCount = 2;
  f.width = 3;
  f.height = 1;
  f.coloursUsed = 2;
  f.data = StoredLines(2, {{1, 0, 1}});
  const auto t = Read(MakeBitmap(f));
  ASSERT_TRUE(t);
  EXPECT_EQ(t->depth, 1);
  EXPECT_EQ(ShownColours(*t), TableColours({{1, 0, 1}}));
}

// A coded bitmap: its stream and the palette entries it gives, the image's first line first.
struct Coding {
  const char* what;
  std::uint16_t bitCount;
  int width;
  Bytes stream;
  Rows pixels;
};

Bytes CodedBitmap(const Coding& c, int height) {
  BitmapFields f;
  f.bitCount = c.bitCount;
  f.compression = c.bitCount == 8 ? 1 : 2;
  f.width = c.width;
  f.height = height;
  f.data = c.stream;
  if (c.stream.empty()) f.dataBytes = 0;
  return MakeBitmap(f);
}

// Lines are coded bottom-up: the first line of a stream is the image's last.
TEST_F(BitmapVariantsTest, RunLengthCodings) {
  const Coding cases[] = {
      {"runs and ends of line",
       8,
       4,
       {3, 1, 1, 2, 0, 0, 4, 5, 0, 0, 2, 7, 2, 8, 0, 0, 0, 1},
       {{7, 7, 8, 8}, {5, 5, 5, 5}, {1, 1, 1, 2}}},
      {"a literal run of odd length and its padding byte",
       8,
       4,
       {0, 3, 9, 8, 7, 0, 1, 6, 0, 0, 0, 4, 1, 2, 3, 4, 0, 0, 4, 3, 0, 1},
       {{3, 3, 3, 3}, {1, 2, 3, 4}, {9, 8, 7, 6}}},
      {"an early end of bitmap leaves entry 0",
       8,
       4,
       {2, 3, 0, 1},
       {{0, 0, 0, 0}, {0, 0, 0, 0}, {3, 3, 0, 0}}},
      {"a delta along the line",
       8,
       4,
       {1, 4, 0, 2, 2, 0, 1, 5, 0, 1},
       {{0, 0, 0, 0}, {0, 0, 0, 0}, {4, 0, 0, 5}}},
      {"a delta up two lines",
       8,
       4,
       {1, 4, 0, 2, 1, 2, 1, 6, 0, 1},
       {{0, 0, 6, 0}, {0, 0, 0, 0}, {4, 0, 0, 0}}},
      {"a delta first, to the end of a line",
       8,
       4,
       {0, 2, 4, 1, 0, 0, 1, 9, 0, 1},
       {{9, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}},
      {"end of bitmap in place of the last end of line",
       8,
       4,
       {4, 1, 0, 0, 4, 2, 0, 0, 4, 3, 0, 1},
       {{3, 3, 3, 3}, {2, 2, 2, 2}, {1, 1, 1, 1}}},
      // ImageMagick codes the padding of every line too.
      {"runs into the padding of the stored line",
       8,
       3,
       {4, 1, 0, 0, 0, 3, 2, 2, 7, 0, 1, 5, 0, 0, 0, 1},
       {{0, 0, 0}, {2, 2, 7}, {1, 1, 1}}},
      {"4-bit runs take the two halves in turn",
       4,
       5,
       {5, 0x12, 0, 0, 2, 0xF0, 0, 0, 1, 0xAB, 0, 1},
       {{10, 0, 0, 0, 0}, {15, 0, 0, 0, 0}, {1, 2, 1, 2, 1}}},
      {"4-bit literal runs and their padding",
       4,
       5,
       {0, 5, 0x12, 0x34, 0x50, 0, 0, 0, 0, 4, 0xAB, 0xCD, 0, 0, 0, 3, 0x98, 0x70, 0, 1},
       {{9, 8, 7, 0, 0}, {10, 11, 12, 13, 0}, {1, 2, 3, 4, 5}}},
      {"a 4-bit delta",
       4,
       5,
       {2, 0x11, 0, 2, 1, 1, 2, 0x22, 0, 1},
       {{0, 0, 0, 0, 0}, {0, 0, 0, 2, 2}, {1, 1, 0, 0, 0}}},
  };
  for (const Coding& c : cases) {
    ResultCode code = 0;
    const auto t = Read(CodedBitmap(c, static_cast<int>(c.pixels.size())), &code);
    ASSERT_TRUE(t) << c.what << ": " << code;
    EXPECT_EQ(t->depth, c.bitCount) << c.what;
    EXPECT_EQ(ShownColours(*t), TableColours(c.pixels)) << c.what;
  }
}

TEST_F(BitmapVariantsTest, CodingsThatDoNotDescribeTheImageAreFormatErrors) {
  const Coding cases[] = {
      {"a run past the stored line", 8, 4, {5, 1, 0, 1}, {}},
      {"a run past it after others", 8, 4, {2, 1, 3, 1, 0, 1}, {}},
      {"a literal run past it", 8, 4, {1, 1, 0, 4, 1, 2, 3, 4, 0, 1}, {}},
      {"a 4-bit run past it", 4, 5, {9, 0x11, 0, 1}, {}},
      {"pixels after the last line", 8, 4, {0, 0, 0, 0, 0, 0, 1, 1, 0, 1}, {}},
      {"an end of line after the last line", 8, 4, {0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, {}},
      {"a delta past the right edge", 8, 4, {2, 1, 0, 2, 3, 0, 0, 1}, {}},
      {"a delta past the last line", 8, 4, {0, 2, 0, 3, 0, 1}, {}},
      {"no end of bitmap", 8, 4, {4, 1, 0, 0, 4, 1, 0, 0, 4, 1, 0, 0}, {}},
      {"a stream ending in a command", 8, 4, {4, 1, 0}, {}},
      {"a stream ending in a literal run", 8, 4, {0, 4, 1, 2}, {}},
      {"a stream ending before the padding of a literal run", 8, 4, {0, 3, 1, 2, 3}, {}},
      {"a stream ending in a delta", 8, 4, {0, 2, 1}, {}},
      {"no stream at all", 8, 4, {}, {}},
  };
  for (const Coding& c : cases) {
    ResultCode code = 0;
    EXPECT_FALSE(Read(CodedBitmap(c, 3), &code)) << c.what;
    EXPECT_EQ(code, result::kFormatError) << c.what;
  }
  BitmapFields f;
  f.compression = 1;
  f.dataOffset = 5000;
  f.dataBytes = 0;
  ResultCode code = 0;
  EXPECT_FALSE(Read(MakeBitmap(f), &code)) << "a stream past the end of the file";
  EXPECT_EQ(code, result::kFormatError);
}

// A tall coded image with long skips, read with room for a few lines at a time: each window
// starts where its first line begins, also inside a delta or after the end of bitmap.
TEST_F(BitmapVariantsTest, ACodedImageReadWindowByWindow) {
  constexpr int kWidth = 37;
  constexpr int kHeight = 60;
  Rows pixels(kHeight, std::vector<std::uint32_t>(kWidth, 0));
  Bytes stream;
  int line = 0;  // file line: the image's line kHeight - 1 - line
  const auto put = [&](int x, std::uint32_t v) {
    pixels[static_cast<std::size_t>(kHeight - 1 - line)][static_cast<std::size_t>(x)] = v;
  };
  for (; line < 50; ++line) {
    if (line % 7 == 3) {
      // Three pixels, then a move 5 right and 4 lines up to two more.
      for (int x = 0; x < 3; ++x) put(x, 200);
      stream.insert(stream.end(), {3, 200, 0, 2, 5, 4});
      line += 4;
      put(8, 201);
      put(9, 201);
      stream.insert(stream.end(), {2, 201, 0, 0});
      continue;
    }
    // A literal run of the whole line, then nothing: a run-length line.
    stream.insert(stream.end(), {0, static_cast<std::uint8_t>(kWidth)});
    for (int x = 0; x < kWidth; ++x) {
      const auto v = static_cast<std::uint32_t>((x * 3 + line * 11) % 256);
      put(x, v);
      stream.push_back(static_cast<std::uint8_t>(v));
    }
    stream.insert(stream.end(), {0, 0, 0});
  }
  stream.insert(stream.end(), {0, 1});  // the last ten lines stay at entry 0
  BitmapFields f;
  f.compression = 1;
  f.width = kWidth;
  f.height = kHeight;
  f.data = stream;
  const Bytes bytes = MakeBitmap(f);
  const auto whole = Read(bytes);
  ASSERT_TRUE(whole);
  EXPECT_EQ(ShownColours(*whole), TableColours(pixels));
  // Windows of 9 and of 6 lines: they begin in the middle of a line after a delta, on lines a
  // delta passes over, and after the end of bitmap.
  for (const DWORD lineBytes : {128u, 96u}) {
    SetMemoryPoolSize(16384 + 20 * lineBytes);
    const auto windowed = Read(bytes);
    ASSERT_TRUE(windowed) << lineBytes;
    EXPECT_EQ(windowed->values, whole->values) << lineBytes;
  }
}

// ImageMagick's 16-bit subtypes hold fewer bits than the picture: what our reader makes of them
// is what ImageMagick's reader shows, pixel for pixel.
TEST_F(BitmapVariantsTest, SixteenBitFilesOfImageMagickShowWhatItsReaderShows) {
  // Every 8-bit value in each colour, so that every 5- and 6-bit value occurs.
  constexpr int kWidth = 64;
  constexpr int kHeight = 12;
  const std::string header = "P6\n" + std::to_string(kWidth) + " " + std::to_string(kHeight) + "\n255\n";
  Bytes ppm(header.begin(), header.end());
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const int v = (y % 4) * 64 + x;
      for (const int c : {v, 255 - v, v * 7 % 256}) ppm.push_back(static_cast<std::uint8_t>(c));
    }
  WriteFileBytes(TestPath("ramp.ppm"), ppm);
  std::string output;
  ASSERT_EQ(RunCommand("cd '" + TestRoot() +
                           "' && /usr/bin/convert -respect-parentheses"
                           " \\( ramp.ppm -define bmp:subtype=RGB565 -write BMP:im-565.bmp \\)"
                           " \\( ramp.ppm -define bmp:subtype=RGB555 -write BMP:im-555.bmp \\)"
                           " \\( ramp.ppm -alpha on -define bmp:subtype=ARGB1555 -write BMP:im-1555.bmp \\)"
                           " null: 2>&1",
                       &output),
            0)
      << output;
  const std::vector<std::string> paths = {TestPath("im-565.bmp"), TestPath("im-555.bmp"),
                                          TestPath("im-1555.bmp")};
  const std::map<std::string, ReaderView> views = ReadWithImageMagick(paths);
  for (const std::string& path : paths) {
    const Bytes bytes = ReadFileBytes(path);
    ASSERT_GT(bytes.size(), 30u) << path;
    EXPECT_EQ(bytes[28], 16) << path << ": not 16 bits per pixel";
    const ReaderView& view = views.at(path);
    ASSERT_TRUE(view.error.empty()) << view.error;
    const auto t = ReadBitmap(path);
    ASSERT_TRUE(t) << path;
    EXPECT_EQ(ShownColours(*t), view.pixels) << path;
  }
}

}  // namespace
