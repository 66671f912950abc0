// The bytes of TGA files: the header, the colour map and the rows, with bit replication.
#include <gtest/gtest.h>

#include "formats/tga_writer.h"
#include "tests/formats/expected_bytes.h"
#include "tests/formats/test_images.h"

namespace {

// The n-bit value repeated from the top bit down, cut to c bits (3 bits 101 to 8: 10110110).
int Replicate(int v, int n, int c) {
  int out = 0;
  // Bit i of the result comes from bit n - 1 - i % n of v, so the pattern restarts after n bits.
  // For v = 2 (10), n = 2 and c = 5 this gives 10101, which is 21; the largest v always gives all
  // ones.
  for (int i = 0; i < c; ++i) out = (out << 1) | ((v >> (n - 1 - i % n)) & 1);
  return out;
}

struct TGACase {
  const char* name;
  int type;
  int depth;
  int width;
  // Writes the colour map entries red first instead of blue first; it affects palette images only.
  bool paletteRGB;
  // Forces 3 bytes per RGB pixel whatever the depth; gray and palette images stay at 1 byte.
  bool expanded;
};

// Cases print as their name in test listings.
void PrintTo(const TGACase& c, std::ostream* os) { *os << c.name; }

// Builds the whole file in order: an 18-byte header, for palette images a map of 768 bytes, then
// the pixels from the top row down without padding.
Bytes ExpectedTGA(const TestImage& t, bool paletteRGB, bool expanded) {
  const bool rgb = t.type == kImageRGB;
  const int b = t.BitsPerColour();
  // Unexpanded RGB goes by bits per colour: up to 5 fit into 2 bytes, from 6 up the pixel takes 4.
  // So 15-bit images use 2 bytes and 18-bit ones 4.
  const int bytesPerPixel = !rgb ? 1 : expanded ? 3 : b >= 6 ? 4 : 2;
  const int colourBits = rgb && !expanded && b <= 5 ? 5 : 8;
  // The bits of a pixel that its three colours leave over: 32 - 3 x 8 = 8, 16 - 3 x 5 = 1, and
  // none in 24 bits.
  const int attributes = bytesPerPixel == 4 ? 8 : bytesPerPixel == 2 ? 1 : 0;
  const bool mapped = t.type == kImagePalette;
  Bytes out{0, static_cast<std::uint8_t>(mapped ? 1 : 0),
            static_cast<std::uint8_t>(mapped ? 1
                                      : rgb  ? 2
                                             : 3)};
  PutNumber(out, 0, 2);
  // The map has 256 entries whatever the depth; a 2-bit palette fills 4 of them and the other 252
  // are black.
  PutNumber(out, mapped ? 256 : 0, 2);
  out.push_back(mapped ? 24 : 0);
  PutNumber(out, 0, 4);
  PutNumber(out, static_cast<std::uint64_t>(t.width), 2);
  PutNumber(out, static_cast<std::uint64_t>(t.height), 2);
  out.push_back(static_cast<std::uint8_t>(8 * bytesPerPixel));
  // 0x20 marks the first row as the top one, which is why the rows below are written from y = 0
  // upwards.
  out.push_back(static_cast<std::uint8_t>(attributes | 0x20));
  if (mapped)
    for (int i = 0; i < 256; ++i) {
      const Colour c = i < (1 << t.depth) ? t.palette[static_cast<std::size_t>(i)] : Colour{0, 0, 0};
      for (int k : paletteRGB ? std::array<int, 3>{0, 1, 2} : std::array<int, 3>{2, 1, 0})
        out.push_back(static_cast<std::uint8_t>(c[static_cast<std::size_t>(k)]));
    }
  for (int y = 0; y < t.height; ++y)
    for (int x = 0; x < t.width; ++x) {
      if (!rgb) {
        const auto v = static_cast<int>(t.Value(x, y));
        // A palette index is stored as it is, because widening it would select another map entry.
        // A gray level is widened to the full range: level 5 of 3 bits becomes 182.
        out.push_back(static_cast<std::uint8_t>(mapped ? v : Replicate(v, t.depth, 8)));
        continue;
      }
      const Colour c = t.Components(x, y);
      // Red lands in the highest bits and blue in the lowest. The left-over bits stay 0, although
      // the descriptor counts them as attribute bits.
      const std::uint64_t pixel =
          (static_cast<std::uint64_t>(Replicate(c[0], b, colourBits)) << (2 * colourBits)) |
          (static_cast<std::uint64_t>(Replicate(c[1], b, colourBits)) << colourBits) |
          static_cast<std::uint64_t>(Replicate(c[2], b, colourBits));
      // The low byte goes out first, so with 8 bits per colour blue leads, and a 4-byte pixel ends
      // with the zero byte.
      PutNumber(out, pixel, bytesPerPixel);
    }
  return out;
}

class TGALayoutTest : public ::testing::TestWithParam<TGACase> {
 protected:
  void SetUp() override { InitPDF(); }
};

// The same TestImage feeds both sides: the writer gets it through the image store, ExpectedTGA
// reads its values directly. A fault in the writer therefore cannot hide in the expected bytes.
TEST_P(TGALayoutTest, FileHoldsTheLayoutBytes) {
  const TGACase& c = GetParam();
  const TestImage t = MakeTestImage(c.type, c.depth, c.width, 5);
  PDFImage image;
  // A buffer of 3 lines is smaller than the 5 rows, so the writer has to cross from one window of
  // the image to the next.
  BuildPDFImage(t, image, 3);
  ASSERT_EQ(PDF2TGA(image, "out.tga", c.paletteRGB, c.expanded), 0);
  ClosePDF(image);
  const Bytes actual = ReadFileBytes(TestPath("out.tga"));
  const Bytes expected = ExpectedTGA(t, c.paletteRGB, c.expanded);
  EXPECT_EQ(actual, expected) << FirstDifference(actual, expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, TGALayoutTest,
                         ::testing::Values(
                             // 32 bits per pixel, descriptor 0x28: blue, green, red, 0.
                             TGACase{"rgb24_fit", kImageRGB, 24, 7, false, false},
                             TGACase{"rgb24_expanded", kImageRGB, 24, 7, false, true},
                             // 16 bits, descriptor 0x21: (red << 10) | (green << 5) | blue.
                             TGACase{"rgb15_fit", kImageRGB, 15, 6, false, false},
                             // Colours 0 or 31 in 16 bits, 0 or 255 in 24 bits.
                             TGACase{"rgb3_fit", kImageRGB, 3, 5, false, false},
                             TGACase{"rgb3_expanded", kImageRGB, 3, 5, false, true},
                             TGACase{"rgb18_fit", kImageRGB, 18, 4, false, false},
                             // Black-and-white type 3: bytes 0 and 255.
                             TGACase{"gray1", kImageGray, 1, 9, false, false},
                             TGACase{"gray3", kImageGray, 3, 9, false, false},
                             TGACase{"palette2_rgb_order", kImagePalette, 2, 4, true, false},
                             TGACase{"palette8_bgr_order", kImagePalette, 8, 11, false, false},
                             // Rows of 3, 6, 9 or 12 bytes, nothing between them.
                             TGACase{"width3_gray", kImageGray, 8, 3, false, false},
                             TGACase{"width3_rgb16", kImageRGB, 12, 3, false, false},
                             TGACase{"width3_rgb24", kImageRGB, 24, 3, false, true},
                             TGACase{"width3_rgb32", kImageRGB, 21, 3, false, false},
                             // Rows made 16 pixels at a time, and the pixels that are left.
                             TGACase{"width37_rgb32", kImageRGB, 24, 37, false, false},
                             TGACase{"width37_rgb24", kImageRGB, 24, 37, false, true},
                             TGACase{"width37_rgb18", kImageRGB, 18, 37, false, false},
                             TGACase{"width32_rgb9_expanded", kImageRGB, 9, 32, false, true}),
                         [](const ::testing::TestParamInfo<TGACase>& info) {
                           // GoogleTest accepts only letters, digits and underscores here, and
                           // each name must be unique within the suite.
                           return std::string(info.param.name);
                         });

}  // namespace
