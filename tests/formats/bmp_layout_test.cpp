// The bytes of bitmap files: headers, colour tables, bottom-up lines and their padding.
#include <gtest/gtest.h>

#include "formats/bmp_writer.h"
#include "tests/formats/expected_bytes.h"
#include "tests/formats/test_images.h"

namespace {

// Checks bitmap files byte for byte. ExpectedBitmap builds the whole file from a test image, field
// by field, while PDF2BMP writes the same image to disk, and the parameterised test compares the
// two results. Everything in the expected file follows from the bit count, which is the image
// depth rounded up to 1, 4, 8 or 24: it sets the size of the colour table, the length of a line
// and the way pixels are packed. Each case runs with both header kinds.
int BitCount(int depth) { return depth == 1 ? 1 : depth <= 4 ? 4 : depth <= 8 ? 8 : 24; }

// The file the BMP layout describes for an image: 14-byte file header, 12- or 40-byte header,
// 2^bitCount colour entries of 3 or 4 bytes, lines bottom-up padded to 4 bytes.
Bytes ExpectedBitmap(const TestImage& t, bool core) {
  const int bitCount = BitCount(t.depth);
  const int entries = bitCount <= 8 ? 1 << bitCount : 0;
  const int entryBytes = core ? 3 : 4;
  const int headerSize = core ? 12 : 40;
  // Bits are rounded up to whole 32-bit units. Width 13 at 1 bit gives (13 + 31) / 32 * 4 = 4
  // bytes, width 17 at 8 bits gives (136 + 31) / 32 * 4 = 20.
  const int lineBytes = (t.width * bitCount + 31) / 32 * 4;
  const int dataOffset = 14 + headerSize + entries * entryBytes;
  Bytes out;
  PutText(out, "BM");
  PutNumber(out, static_cast<std::uint64_t>(lineBytes * t.height + dataOffset), 4);
  PutNumber(out, 0, 4);
  PutNumber(out, static_cast<std::uint64_t>(dataOffset), 4);
  PutNumber(out, static_cast<std::uint64_t>(headerSize), 4);
  if (core) {
    for (int field : {t.width, t.height, 1, bitCount}) PutNumber(out, static_cast<std::uint64_t>(field), 2);
  } else {
    PutNumber(out, static_cast<std::uint64_t>(t.width), 4);
    PutNumber(out, static_cast<std::uint64_t>(t.height), 4);
    PutNumber(out, 1, 2);
    PutNumber(out, static_cast<std::uint64_t>(bitCount), 2);
    PutNumber(out, 0, 8);
    // Dots per inch become pixels per metre with the fraction cut off: 300 dpi gives 3000000 / 254
    // = 11811.
    PutNumber(out, static_cast<std::uint64_t>(t.xRes * 10000 / 254), 4);
    PutNumber(out, static_cast<std::uint64_t>(t.yRes * 10000 / 254), 4);
    // Colours used is given only when the image has fewer colours than the bit count allows. Depth
    // 2 in a 4-bit file gives 4; depth 4 fills its table and gives 0.
    PutNumber(out, bitCount <= 8 && t.depth < bitCount ? 1u << t.depth : 0, 4);
    PutNumber(out, 0, 4);
  }
  for (int i = 0; i < entries; ++i) {
    Colour c{0, 0, 0};
    // Entries from 2^depth up stay black, but they are still written because the data offset
    // counts the full table.
    if (i < (1 << t.depth)) {
      if (t.type == kImagePalette) {
        c = t.palette[static_cast<std::size_t>(i)];
      } else if (t.type == kImageGray) {
        // The integer step spreads the levels evenly. Depth 2 has step 85 and ends at 255, depth 6
        // has step 4 and ends at 63 * 4 = 252.
        const int level = i * (255 / ((1 << t.depth) - 1));
        c = {level, level, level};
      } else {
        // The index holds three fields of b bits with red on top. At depth 3, b is 1 and the step
        // is 255, so index 4 is pure red and index 1 pure blue.
        const int b = t.depth / 3, levels = 1 << b, step = 255 / (levels - 1);
        c = {(i >> (2 * b)) * step, ((i >> b) & (levels - 1)) * step, (i & (levels - 1)) * step};
      }
    }
    // Bitmap files store blue, green, red, the reverse of the order in Colour.
    out.insert(out.end(), {static_cast<std::uint8_t>(c[2]), static_cast<std::uint8_t>(c[1]),
                           static_cast<std::uint8_t>(c[0])});
    if (!core) out.push_back(0);
  }
  for (int y = t.height - 1; y >= 0; --y) {
    Bytes line(static_cast<std::size_t>(lineBytes), 0);
    for (int x = 0; x < t.width; ++x) {
      const std::uint32_t v = t.Value(x, y);
      if (bitCount == 24) {
        const Colour c = t.Components(x, y);
        // Colours of fewer than 8 bits move to the top of their byte and leave the low bits zero:
        // 15 of 4 bits becomes 240.
        const int shift = 8 - t.BitsPerColour();
        for (int k = 0; k < 3; ++k)
          line[static_cast<std::size_t>(3 * x + k)] =
              static_cast<std::uint8_t>(c[static_cast<std::size_t>(2 - k)] << shift);
      } else {
        // The leftmost pixel takes the highest bits of a byte. At 4 bits, pixel 0 is shifted by 4
        // and pixel 1 by 0, so both share byte 0.
        const int bit = x * bitCount;
        line[static_cast<std::size_t>(bit / 8)] |= static_cast<std::uint8_t>(v << (8 - bitCount - bit % 8));
      }
    }
    out.insert(out.end(), line.begin(), line.end());
  }
  return out;
}

struct BitmapCase {
  int type;
  int depth;
  int width;
  int height;
  const char* what;
};

// Cases print as their description in test listings.
void PrintTo(const BitmapCase& c, std::ostream* os) { *os << c.what; }

class BitmapLayoutTest : public ::testing::TestWithParam<BitmapCase> {
 protected:
  void SetUp() override { InitPDF(); }
};

TEST_P(BitmapLayoutTest, FileHoldsTheLayoutBytes) {
  const BitmapCase& c = GetParam();
  TestImage t = MakeTestImage(c.type, c.depth, c.width, c.height);
  for (int core : {0, 1}) {
    PDFImage image;
    BuildPDFImage(t, image, 3);
    const std::string path = TestPath(core ? "core.bmp" : "info.dib");
    ASSERT_EQ(PDF2BMP(image, path, core), 0);
    ClosePDF(image);
    const Bytes actual = ReadFileBytes(path);
    const Bytes expected = ExpectedBitmap(t, core);
    // A mismatch does not end the test here, so the second header kind is still checked after the
    // first one differs.
    EXPECT_EQ(actual, expected) << c.what << (core ? ", OS/2 header: " : ", Windows header: ")
                                << FirstDifference(actual, expected);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BitmapLayoutTest,
    ::testing::Values(
        BitmapCase{kImageGray, 1, 13, 5, "1-bit gray: two entries, colours used 0"},
        BitmapCase{kImageGray, 2, 5, 3, "2-bit gray: 4-bit file, 4 of 16 entries, colours used 4"},
        BitmapCase{kImageGray, 6, 9, 4, "6-bit gray: 8-bit file, lines padded"},
        BitmapCase{kImagePalette, 8, 17, 20, "8-bit palette: every entry"},
        BitmapCase{kImageRGB, 3, 7, 4, "3-bit RGB: the cube corners, blue fastest"},
        BitmapCase{kImageRGB, 12, 5, 3, "12-bit RGB: 24-bit file, each colour shifted left by 4"},
        BitmapCase{kImageRGB, 24, 6, 7, "24-bit RGB: no colour table"},
        BitmapCase{kImageGray, 1, 1, 3, "width 1: 4-byte lines"},
        BitmapCase{kImageRGB, 24, 1, 2, "width 1 at 24 bits: 4-byte lines"}),
    [](const ::testing::TestParamInfo<BitmapCase>& info) {
      const BitmapCase& c = info.param;
      // Test names must be unique within the suite. The size is appended because 1-bit gray and
      // 24-bit RGB each occur with two sizes; the 1 x 1 image is built just for its Name().
      return MakeTestImage(c.type, c.depth, 1, 1).Name() + "_" + std::to_string(c.width) + "x" +
             std::to_string(c.height);
    });

}  // namespace
