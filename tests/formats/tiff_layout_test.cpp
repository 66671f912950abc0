// The bytes of TIFF files: the directory of 20 entries, the items from offset 254 in their order,
// string padding, strip arrays and the image data.
#include <gtest/gtest.h>

#include <map>

#include "formats/convert_settings.h"
#include "formats/tiff_writer.h"
#include "tests/formats/expected_bytes.h"
#include "tests/formats/test_images.h"
#include "tests/formats/tiff_rows.h"

namespace {

// Field type codes of TIFF: a SHORT has two bytes, a LONG four, and a RATIONAL is a pair of LONGs.
constexpr int kAscii = 2, kShort = 3, kLong = 4, kRational = 5;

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

// The file as the layout describes it, built field by field.
class ExpectedTiff {
 public:
  // Items are gathered first, because the directory that precedes them in the file holds their
  // offsets. The order of the calls that reach Item is therefore the order in the file:
  // resolutions, bits per sample or name, colour map or host text, software, make, model, strip
  // arrays. Moving one of these statements changes the expected file even though the directory
  // order stays the same.
  ExpectedTiff(const TiffCase& c, const TestImage& t) : big_(c.motorola) {
    const bool rgb = t.type == kImageRGB;
    const int sampleBits = rgb && c.expanded ? 8 : TiffSampleBits(t.BitsPerColour());
    const std::vector<Bytes> strips = ExpectedTiffStrips(t, c.singleStrip, c.expanded);

    // The first item lies at 254; being 8 bytes long, it puts the second resolution at 262.
    const auto xres = Item(Rational(static_cast<std::uint32_t>(t.xRes)));
    const auto yres = Item(Rational(static_cast<std::uint32_t>(t.yRes)));
    // These entries depend on the kind of image. They are filled here, not in the directory list
    // below, because their items belong between the resolutions and the software text.
    Entry bitsPerSample, entry17, entry20;
    if (rgb) {
      // Three SHORTs take 6 bytes and cannot stand in the 4-byte value field, so they are always
      // an item.
      bitsPerSample = {
          258, kShort, 3,
          Offset(Item(Numbers({static_cast<std::uint32_t>(sampleBits), static_cast<std::uint32_t>(sampleBits),
                               static_cast<std::uint32_t>(sampleBits)},
                              2)))};
      // Tag 284 is the planar configuration: 1 keeps the three colours of a pixel together, 2
      // stores a plane for each. Other images have the page name, tag 285, in this place, which
      // keeps the tags ascending either way.
      entry17 = Short(284, c.expanded ? 1 : 2);
    } else {
      bitsPerSample = Short(258, static_cast<std::uint32_t>(sampleBits));
      entry17 = Text(285, c.name);
    }
    if (t.type == kImagePalette) {
      // The map is sized by the stored sample, not by the depth: a 5-bit palette is stored in
      // 8-bit samples and needs 256 entries, of which 32 come from the image.
      const int n = 1 << sampleBits;
      std::vector<std::uint32_t> map(3 * static_cast<std::size_t>(n));
      for (int i = 0; i < n; ++i) {
        // Entries beyond the image's own palette hold a fixed colour pattern: index 77 gives 160,
        // 32, 64.
        Colour colour{(i % 8) * 32, ((i / 8) % 8) * 32, (i / 64) * 64};
        if (i < (1 << t.depth)) colour = t.palette[static_cast<std::size_t>(i)];
        // The map holds all reds, then all greens, then all blues, hence k * n + i. Multiplying by
        // 257 stretches 8 bits to 16 exactly: 255 becomes 65535.
        for (int k = 0; k < 3; ++k)
          map[static_cast<std::size_t>(k * n + i)] =
              static_cast<std::uint32_t>(colour[static_cast<std::size_t>(k)] * 257);
      }
      entry20 = {320, kShort, static_cast<std::uint32_t>(3 * n), Offset(Item(Numbers(map, 2)))};
    } else {
      entry20 = Text(316, "IBM-AT");
    }
    const Entry software = Text(305, "QUILLONW");
    const Entry make = Text(271, "unknown");
    const Entry model = Text(272, "unknown");

    const auto count = static_cast<std::uint32_t>(strips.size());
    std::size_t stripBytes = 0;
    for (const Bytes& s : strips) stripBytes += s.size();
    // SHORT counts are used only for several one-row strips of at most 65535 bytes. Rows of one
    // image are equally long, so the first strip speaks for all.
    const bool longCounts = count == 1 || c.singleStrip || strips[0].size() > 0xFFFF;
    // The strip data follows the two arrays, so their size must be known before any strip offset
    // can be computed. An array of up to 4 bytes stands in its entry and adds nothing: two strips
    // need 8 bytes for offsets and none for SHORT counts, four strips need 16 + 8. Both sizes are
    // even, so Item adds no padding that this sum would miss.
    const std::size_t arrays =
        (count > 1 ? 4 * count : 0) + (count * (longCounts ? 4 : 2) > 4 ? count * (longCounts ? 4 : 2) : 0);
    std::uint32_t position = static_cast<std::uint32_t>(254 + items_.size() + arrays);
    std::vector<std::uint32_t> offsets, counts;
    for (const Bytes& s : strips) {
      offsets.push_back(position);
      counts.push_back(static_cast<std::uint32_t>(s.size()));
      position += static_cast<std::uint32_t>(s.size());
    }
    // These must be the last two items, offsets before counts, or the data would not begin at the
    // position computed above.
    const Entry stripOffsets = Array(273, kLong, offsets);
    const Entry stripCounts = Array(279, longCounts ? kLong : kShort, counts);
    // Strips are appended directly and not through Item, which would pad odd lengths and make the
    // offsets wrong.
    for (const Bytes& s : strips) items_.insert(items_.end(), s.begin(), s.end());

    // The file header: byte order mark, the number 42 and the offset 8 of the directory, which
    // starts with its entry count.
    PutText(bytes_, big_ ? "MM" : "II");
    Put(42, 2);
    Put(8, 4);
    Put(20, 2);
    // TIFF wants the entries sorted by ascending tag. With 20 entries of 12 bytes the directory
    // ends at 8 + 2 + 240 + 4 = 254, so adding an entry means changing the count above and the 254
    // used for offsets here and in Item.
    for (const Entry& e : {Short(255, 1),
                           Short(256, static_cast<std::uint32_t>(t.width)),
                           Short(257, static_cast<std::uint32_t>(t.height)),
                           bitsPerSample,
                           Short(259, 1),
                           Short(262, rgb                    ? 2
                                      : t.type == kImageGray ? 1
                                                             : 3),
                           Short(266, 1),
                           make,
                           model,
                           stripOffsets,
                           Short(274, 1),
                           Short(277, rgb ? 3 : 1),
                           Long(278, c.singleStrip ? 0xFFFFFFFF : 1),
                           stripCounts,
                           Rational282(xres),
                           Rational283(yres),
                           entry17,
                           Short(296, 2),
                           software,
                           entry20}) {
      Put(e.tag, 2);
      Put(static_cast<std::uint32_t>(e.type), 2);
      Put(e.count, 4);
      bytes_.insert(bytes_.end(), e.value.begin(), e.value.end());
    }
    // No further directory follows.
    Put(0, 4);
    bytes_.insert(bytes_.end(), items_.begin(), items_.end());
  }

  const Bytes& bytes() const { return bytes_; }

 private:
  struct Entry {
    std::uint32_t tag = 0;
    int type = 0;
    std::uint32_t count = 0;
    Bytes value;
  };

  void Put(std::uint64_t v, int n) { PutNumber(bytes_, v, n, big_); }
  Bytes Numbers(const std::vector<std::uint32_t>& values, int n) const {
    Bytes out;
    for (std::uint32_t v : values) PutNumber(out, v, n, big_);
    return out;
  }
  Bytes Rational(std::uint32_t numerator) const { return Numbers({numerator, 1}, 4); }
  // The next item, at an even offset.
  std::uint32_t Item(const Bytes& b) {
    // This is a position in the file, not in items_, so it can go into an entry unchanged.
    const auto at = static_cast<std::uint32_t>(254 + items_.size());
    items_.insert(items_.end(), b.begin(), b.end());
    if (items_.size() % 2) items_.push_back(0);
    return at;
  }
  Bytes Offset(std::uint32_t at) const { return Numbers({at}, 4); }
  // A SHORT in its entry: two bytes, then 0xFFFF when the second byte has its top bit set.
  Entry Short(std::uint32_t tag, std::uint32_t v) const {
    // The second byte is the low one in Motorola order: 200 is stored as 00 C8 and followed by FF
    // FF. In Intel order it is C8 00, and zeros follow.
    Bytes value = Numbers({v}, 2);
    const std::uint8_t fill = (value[1] & 0x80) ? 0xFF : 0x00;
    value.insert(value.end(), {fill, fill});
    return {tag, kShort, 1, value};
  }
  Entry Long(std::uint32_t tag, std::uint32_t v) const { return {tag, kLong, 1, Numbers({v}, 4)}; }
  Entry Rational282(std::uint32_t at) const { return {282, kRational, 1, Offset(at)}; }
  Entry Rational283(std::uint32_t at) const { return {283, kRational, 1, Offset(at)}; }
  // Values of up to four bytes stand in the entry, padded with zeros; larger ones are an item.
  Entry Fits(std::uint32_t tag, int type, std::uint32_t count, const Bytes& values) {
    // The padding goes behind the values in both byte orders, so two SHORT counts fill the field
    // exactly and a single LONG needs none.
    if (values.size() <= 4) {
      Bytes value = values;
      value.resize(4, 0);
      return {tag, type, count, value};
    }
    return {tag, type, count, Offset(Item(values))};
  }
  Entry Text(std::uint32_t tag, const std::string& text) {
    Bytes values(text.begin(), text.end());
    // The closing zero belongs to the count, so a text of 7 letters has count 8. A padding byte
    // added by Item does not.
    values.push_back(0);
    return Fits(tag, kAscii, static_cast<std::uint32_t>(values.size()), values);
  }
  Entry Array(std::uint32_t tag, int type, const std::vector<std::uint32_t>& values) {
    return Fits(tag, type, static_cast<std::uint32_t>(values.size()), Numbers(values, type == kLong ? 4 : 2));
  }

  bool big_;
  // All that follows the directory, in the end including the strip data. Its size also determines
  // the next offset.
  Bytes items_;
  // The complete file, filled only at the end of the constructor.
  Bytes bytes_;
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
