// The bytes of TIFF files, laid out as TIFF 6.0 describes them (its numbers in tiff6.h): the
// directory of 20 fields, the values that do not fit their entries from offset 254 in the
// program's order, string padding, the strip arrays and the image data.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "formats/convert_settings.h"
#include "formats/tiff_writer.h"
#include "tests/formats/expected_bytes.h"
#include "tests/formats/test_images.h"
#include "tests/formats/tiff6.h"
#include "tests/formats/tiff_rows.h"

namespace {

// The name is part of the expected bytes as well: gray and palette files store it as a text item,
// so its length moves everything that follows.
struct TiffCase {
  const char* name;  // also the file name the writer is given
  int type;
  int depth;
  int width;
  int height;
  bool singleStrip;
  bool motorola;
  bool expanded;
};

// Cases print as their name in test listings.
void PrintTo(const TiffCase& c, std::ostream* os) { *os << c.name; }

// One field of the directory: its tag, field type, count, and its values in the file's byte order.
struct Field {
  std::uint16_t tag;
  std::uint16_t type;
  std::uint32_t count;
  Bytes values;
};

// The values that do not fit in their entries follow the directory in this order, each starting
// on a word boundary (Section 2, "Value/Offset"); the strips follow them.
constexpr std::uint16_t kValueOrder[] = {tiff6::kXResolution,  tiff6::kYResolution,    tiff6::kBitsPerSample,
                                         tiff6::kPageName,     tiff6::kColorMap,       tiff6::kHostComputer,
                                         tiff6::kSoftware,     tiff6::kMake,           tiff6::kModel,
                                         tiff6::kStripOffsets, tiff6::kStripByteCounts};

// The file a case must give: the fields it must hold, then their layout.
class ExpectedTiff {
 public:
  ExpectedTiff(const TiffCase& c, const TestImage& t) : big_(c.motorola) {
    using namespace tiff6;
    const bool rgb = t.type == kImageRGB;
    const auto bits = static_cast<std::uint32_t>(rgb && c.expanded ? 8 : TiffSampleBits(t.BitsPerColour()));
    strips_ = ExpectedTiffStrips(t, c.singleStrip, c.expanded);
    std::vector<std::uint32_t> counts;
    for (const Bytes& s : strips_) counts.push_back(static_cast<std::uint32_t>(s.size()));
    // The counts are LONG unless every strip is one row that a SHORT can count.
    const bool longCounts = strips_.size() == 1 || c.singleStrip || strips_[0].size() > 0xFFFF;
    // The texts are the program's own, the same in every file (Make, Model, Software, HostComputer).
    fields_ = {
        Shorts(kSubfileType, {kFullResolutionImage}),
        Shorts(kImageWidth, {static_cast<std::uint32_t>(t.width)}),
        Shorts(kImageLength, {static_cast<std::uint32_t>(t.height)}),
        Shorts(kBitsPerSample, rgb ? std::vector{bits, bits, bits} : std::vector{bits}),
        Shorts(kCompression, {kNoCompression}),
        Shorts(kPhotometricInterpretation, {rgb                    ? kRGB
                                            : t.type == kImageGray ? kBlackIsZero
                                                                   : kPaletteColor}),
        Shorts(kFillOrder, {kHigherOrderBitsFirst}),
        Text(kMake, "unknown"),
        Text(kModel, "unknown"),
        Longs(kStripOffsets, std::vector<std::uint32_t>(strips_.size())),  // known once laid out
        Shorts(kOrientation, {kRow0TopColumn0Left}),
        Shorts(kSamplesPerPixel, {rgb ? 3u : 1u}),
        Longs(kRowsPerStrip, {c.singleStrip ? kAllRows : 1}),
        longCounts ? Longs(kStripByteCounts, counts) : Shorts(kStripByteCounts, counts),
        Rational(kXResolution, static_cast<std::uint32_t>(t.xRes)),
        Rational(kYResolution, static_cast<std::uint32_t>(t.yRes)),
        rgb ? Shorts(kPlanarConfiguration, {c.expanded ? kChunky : kPlanar}) : Text(kPageName, c.name),
        Shorts(kResolutionUnit, {kInch}),
        Text(kSoftware, "QUILLONW"),
        t.type == kImagePalette ? Shorts(kColorMap, ColorMap(t, bits)) : Text(kHostComputer, "IBM-AT"),
    };
  }

  Bytes bytes() {
    // Where each value that does not fit stands, and where the strips begin.
    std::map<std::uint16_t, std::uint32_t> at;
    auto next = static_cast<std::uint32_t>(8 + 2 + tiff6::kEntryBytes * fields_.size() + 4);
    for (const std::uint16_t tag : kValueOrder) {
      const Field* f = Find(tag);
      if (!f || f->values.size() <= 4) continue;
      at[tag] = next;
      next += static_cast<std::uint32_t>((f->values.size() + 1) / 2 * 2);
    }
    std::vector<std::uint32_t> offsets;
    for (const Bytes& s : strips_) {
      offsets.push_back(next);
      next += static_cast<std::uint32_t>(s.size());
    }
    Find(tiff6::kStripOffsets)->values = Numbers(offsets, 4);

    Bytes out;
    PutText(out, big_ ? "MM" : "II");
    PutNumber(out, tiff6::kVersion, 2, big_);
    PutNumber(out, 8, 4, big_);
    PutNumber(out, fields_.size(), 2, big_);
    for (const Field& f : fields_) {
      PutNumber(out, f.tag, 2, big_);
      PutNumber(out, f.type, 2, big_);
      PutNumber(out, f.count, 4, big_);
      if (f.values.size() > 4) {
        PutNumber(out, at.at(f.tag), 4, big_);
        continue;
      }
      // Left-justified (Section 2). Behind a single SHORT the program repeats the top bit of its
      // second byte, as every file it ever wrote has it; elsewhere the rest is zero.
      Bytes value = f.values;
      const bool singleShort = f.type == tiff6::kShort && f.count == 1;
      value.resize(4, singleShort && (value[1] & 0x80) ? 0xFF : 0x00);
      out.insert(out.end(), value.begin(), value.end());
    }
    PutNumber(out, 0, 4, big_);  // no next IFD
    for (const std::uint16_t tag : kValueOrder) {
      if (!at.contains(tag)) continue;
      const Bytes& values = Find(tag)->values;
      out.insert(out.end(), values.begin(), values.end());
      if (values.size() % 2 != 0) out.push_back(0);
    }
    for (const Bytes& s : strips_) out.insert(out.end(), s.begin(), s.end());
    return out;
  }

 private:
  Bytes Numbers(const std::vector<std::uint32_t>& values, int n) const {
    Bytes out;
    for (std::uint32_t v : values) PutNumber(out, v, n, big_);
    return out;
  }
  Field Shorts(std::uint16_t tag, const std::vector<std::uint32_t>& values) const {
    return {tag, tiff6::kShort, static_cast<std::uint32_t>(values.size()), Numbers(values, 2)};
  }
  Field Longs(std::uint16_t tag, const std::vector<std::uint32_t>& values) const {
    return {tag, tiff6::kLong, static_cast<std::uint32_t>(values.size()), Numbers(values, 4)};
  }
  // Section 2: a RATIONAL is two LONGs, numerator and denominator.
  Field Rational(std::uint16_t tag, std::uint32_t numerator) const {
    return {tag, tiff6::kRational, 1, Numbers({numerator, 1}, 4)};
  }
  // Section 2: ASCII values end with a NUL, which the count includes.
  Field Text(std::uint16_t tag, const std::string& text) const {
    Bytes values(text.begin(), text.end());
    values.push_back(0);
    return {tag, tiff6::kAscii, static_cast<std::uint32_t>(values.size()), values};
  }
  // Section 5, "ColorMap": all red values, then all green, then all blue, 65535 the brightest. The
  // program fills entries past the palette with a 3-3-2 colour cube.
  static std::vector<std::uint32_t> ColorMap(const TestImage& t, std::uint32_t bits) {
    const int n = 1 << bits;
    std::vector<std::uint32_t> map(3 * static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
      Colour colour{(i % 8) * 32, ((i / 8) % 8) * 32, (i / 64) * 64};
      if (i < (1 << t.depth)) colour = t.palette[static_cast<std::size_t>(i)];
      for (int k = 0; k < 3; ++k)
        map[static_cast<std::size_t>(k * n + i)] =
            static_cast<std::uint32_t>(colour[static_cast<std::size_t>(k)] * 257);
    }
    return map;
  }
  Field* Find(std::uint16_t tag) {
    const auto f =
        std::find_if(fields_.begin(), fields_.end(), [tag](const Field& field) { return field.tag == tag; });
    return f == fields_.end() ? nullptr : &*f;
  }

  bool big_;
  std::vector<Field> fields_;  // in the directory's order: ascending tags (Section 2)
  std::vector<Bytes> strips_;
};

class TiffLayoutTest : public ::testing::TestWithParam<TiffCase> {
 protected:
  void SetUp() override {
    InitPDF();
    ReadConvertSettings();
  }
};

TEST_P(TiffLayoutTest, FileHoldsTheLayoutBytes) {
  const TiffCase& c = GetParam();
  const TestImage t = MakeTestImage(c.type, c.depth, c.width, c.height);
  PDFImage image;
  BuildPDFImage(t, image, 3);
  ASSERT_EQ(PDF2TIF(image, c.name, c.singleStrip, c.motorola, c.expanded), 0);
  ClosePDF(image);
  const Bytes actual = ReadFileBytes(TestPath(c.name));
  const Bytes expected = ExpectedTiff(c, t).bytes();
  EXPECT_EQ(actual, expected) << FirstDifference(actual, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TiffLayoutTest,
    ::testing::Values(
        // A name of even length has two zero bytes behind it, of odd length one.
        TiffCase{"page.tif", kImageGray, 1, 13, 3, true, false, false},
        TiffCase{"pages.tif", kImageGray, 1, 13, 3, true, false, false},
        TiffCase{"planar-mm.tif", kImageRGB, 24, 5, 2, false, true, false},
        TiffCase{"chunky.tif", kImageRGB, 24, 5, 2, false, false, true},
        TiffCase{"planar-single.tif", kImageRGB, 24, 5, 2, true, false, false},
        TiffCase{"rgb9.tif", kImageRGB, 9, 7, 3, false, false, false},
        TiffCase{"palette4.tif", kImagePalette, 4, 6, 3, true, false, false},
        TiffCase{"palette5-mm.tif", kImagePalette, 5, 6, 3, false, true, false},
        TiffCase{"gray3.tif", kImageGray, 3, 7, 4, false, false, false},
        // One row in one strip per row: offset and count stand in their entries.
        TiffCase{"one-row.tif", kImageGray, 8, 9, 1, false, false, false},
        // Two rows: the two SHORT counts fit in their entry, where TIFF readers look for them.
        TiffCase{"two-rows.tif", kImageGray, 2, 11, 2, false, false, false},
        // A width whose low byte has its top bit set, in Motorola order.
        TiffCase{"wide-mm.tif", kImageGray, 2, 200, 2, false, true, false},
        // Rows of 3 x 21846 bytes: more than a SHORT count can hold.
        TiffCase{"long-rows.tif", kImageRGB, 3, 21846, 2, false, false, true}),
    [](const ::testing::TestParamInfo<TiffCase>& info) {
      // GoogleTest allows no dots or hyphens in a parameter name, so planar-mm.tif is listed as
      // planar_mm_tif. Names have to stay distinct after this replacement.
      std::string name = info.param.name;
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

}  // namespace
