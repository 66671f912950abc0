// The bytes of PCX files: the header and its colour map, the run-length coding of each plane
// row, the filler rows and the 256-colour palette.
#include <gtest/gtest.h>

#include "formats/pcx_writer.h"
#include "tests/formats/expected_bytes.h"
#include "tests/formats/test_images.h"

namespace {

// Runs of 2 to 63 equal bytes as 0xC0 + count and the byte; a single byte below 0xC0 as itself,
// from 0xC0 up as 0xC1 and the byte.
Bytes RunLengthCoded(const Bytes& row) {
  Bytes out;
  for (std::size_t i = 0; i < row.size();) {
    std::size_t n = 1;
    while (i + n < row.size() && row[i + n] == row[i] && n < 63) ++n;
    if (n > 1 || row[i] >= 0xC0) out.push_back(static_cast<std::uint8_t>(0xC0 + n));
    out.push_back(row[i]);
    i += n;
  }
  return out;
}

Colour ImageColour(const TestImage& t, int i) {
  if (t.type == kImagePalette) return t.palette[static_cast<std::size_t>(i)];
  if (t.type == kImageGray) {
    const int level = i * (255 / ((1 << t.depth) - 1));
    return {level, level, level};
  }
  const int b = t.depth / 3, levels = 1 << b, step = 255 / (levels - 1);
  return {(i >> (2 * b)) * step, ((i >> b) & (levels - 1)) * step, (i & (levels - 1)) * step};
}

Bytes ExpectedPCX(const TestImage& t) {
  const int bits = t.depth <= 4 ? 1 : 8;
  const int planes = t.depth == 1 ? 1 : t.depth <= 4 ? 4 : 1;
  const int bytesPerLine = bits == 1 ? (t.width + 15) / 16 * 2 : (t.width + 7) / 8 * 8;
  const int paddedHeight = (t.height + 15) / 16 * 16;
  const int colours = 1 << t.depth;
  Bytes out{10, 5, 1, static_cast<std::uint8_t>(bits)};
  for (int v : {0, 0, t.width - 1, t.height - 1, t.xRes, t.yRes})
    PutNumber(out, static_cast<std::uint64_t>(v), 2);
  for (int i = 0; i < 16; ++i) {
    const int intensity = (i >> 3) & 1;
    Colour c{(2 * ((i >> 2) & 1) + intensity) * 85, (2 * ((i >> 1) & 1) + intensity) * 85,
             (2 * (i & 1) + intensity) * 85};
    if (colours <= 16 && i < colours) c = ImageColour(t, i);
    for (int v : c) out.push_back(static_cast<std::uint8_t>(v));
  }
  out.push_back(0);
  out.push_back(static_cast<std::uint8_t>(planes));
  PutNumber(out, static_cast<std::uint64_t>(bytesPerLine), 2);
  PutNumber(out, t.type == kImageRGB ? 0 : t.type == kImageGray ? 2 : 1, 2);
  PutNumber(out, static_cast<std::uint64_t>(paddedHeight), 2);
  out.resize(128, 0);

  for (int y = 0; y < t.height; ++y)
    for (int p = 0; p < planes; ++p) {
      Bytes row(static_cast<std::size_t>(bytesPerLine), 0);
      for (int x = 0; x < t.width; ++x) {
        if (bits == 8)
          row[static_cast<std::size_t>(x)] = static_cast<std::uint8_t>(t.Value(x, y));
        else if ((t.Value(x, y) >> p) & 1)
          row[static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
      }
      const Bytes coded = RunLengthCoded(row);
      out.insert(out.end(), coded.begin(), coded.end());
    }
  for (int y = t.height; y < paddedHeight; ++y) {
    const int n = planes * bytesPerLine;
    for (int i = 0; i < n / 63; ++i) out.insert(out.end(), {0xFF, 0xFF});
    if (n % 63) out.insert(out.end(), {static_cast<std::uint8_t>(0xC0 + n % 63), 0xFF});
  }
  if (colours > 16) {
    out.push_back(0x0C);
    for (int i = 0; i < 256; ++i)
      for (int v : i < colours ? ImageColour(t, i) : Colour{0, 0, 0})
        out.push_back(static_cast<std::uint8_t>(v));
  }
  return out;
}

struct PCXCase {
  const char* name;
  TestImage image;
};

// Cases print as their name in test listings.
void PrintTo(const PCXCase& c, std::ostream* os) { *os << c.name; }

TestImage WithValues(TestImage t, std::vector<std::uint32_t> values) {
  t.values = std::move(values);
  return t;
}

class PCXLayoutTest : public ::testing::TestWithParam<PCXCase> {
 protected:
  void SetUp() override { InitPDF(); }
};

TEST_P(PCXLayoutTest, FileHoldsTheLayoutBytes) {
  const TestImage& t = GetParam().image;
  PDFImage image;
  BuildPDFImage(t, image, 3);
  ASSERT_EQ(PDF2PCX(image, "out.pcx"), 0);
  ClosePDF(image);
  const Bytes actual = ReadFileBytes(TestPath("out.pcx"));
  const Bytes expected = ExpectedPCX(t);
  EXPECT_EQ(actual, expected) << FirstDifference(actual, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PCXLayoutTest,
    ::testing::Values(
        // 14 bytes per line, padded height 112, 12 filler rows of 0xCE 0xFF.
        PCXCase{"gray1_100x100", MakeTestImage(kImageGray, 1, 100, 100)},
        // Four planes, the fourth all zero; the cube corners, then the default colours.
        PCXCase{"rgb3", MakeTestImage(kImageRGB, 3, 21, 5)},
        // Sixteen colours fill the header map; no palette follows.
        PCXCase{"palette4", MakeTestImage(kImagePalette, 4, 19, 6)},
        // 8 bits per pixel: 64 colours and 192 zero entries behind 0x0C.
        PCXCase{"rgb6", MakeTestImage(kImageRGB, 6, 13, 9)},
        PCXCase{"gray8", MakeTestImage(kImageGray, 8, 37, 11)},
        PCXCase{"palette7_16_rows", MakeTestImage(kImagePalette, 7, 23, 16)},
        // 200 equal bytes: runs of 63, 63, 63 and 11.
        PCXCase{"run_of_200",
                WithValues(MakeTestImage(kImageGray, 8, 200, 2), std::vector<std::uint32_t>(400, 0x41))},
        // A lone 0xC5 between other bytes: 0xC1 0xC5.
        PCXCase{"lone_high_byte", WithValues(MakeTestImage(kImageGray, 8, 5, 1), {3, 3, 0xC5, 3, 3})}),
    [](const ::testing::TestParamInfo<PCXCase>& info) { return std::string(info.param.name); });

}  // namespace
