#include "formats/tiff_writer.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <vector>

#include "formats/byte_order.h"
#include "formats/convert_settings.h"
#include "formats/file_guards.h"
#include "formats/format_results.h"
#include "formats/image_colours.h"
#include "formats/rgb_split.h"
#include "formats/tiff_tags.h"
#include "formats/work_buffer.h"
#include "formats/writer_frame.h"
#include "image/line_packing.h"
#include "image/small_routines.h"
#include "resources/formats_ids.h"
#include "shell/watch_box.h"

namespace {

constexpr int kEntryCount = 20;
constexpr DWORD kDirectoryOffset = tiff::kHeaderBytes;
constexpr DWORD kFirstItem = kDirectoryOffset + 2 + kEntryCount * tiff::kEntryBytes + 4;  // 254
constexpr int kPassTextStep = 10;
constexpr DWORD kLargestShort = 0xFFFF;

ProgressProc g_progress = DefaultProgress;

// Bits of a stored sample for a value of n bits: TIFF readers take 1, 2, 4 and 8.
int SampleBits(int n) { return n == 1 ? 1 : n == 2 ? 2 : n <= 4 ? 4 : 8; }

struct Entry {
  WORD tag = 0;
  WORD type = 0;
  DWORD count = 0;
  std::array<BYTE, 4> value{};
};

// The file up to its image data: header, directory and the items the entries point at, laid
// out in the order the entries are made.
class TiffHead {
 public:
  explicit TiffHead(ByteOrder order) : order_(order), bytes_(kFirstItem, 0) {}

  ByteOrder order() const { return order_; }
  DWORD size() const { return static_cast<DWORD>(bytes_.size()); }
  const std::vector<BYTE>& bytes() const { return bytes_; }

  // A SHORT of count 1 stands in the first two bytes of the value field; the last two repeat
  // the top bit of the second byte, as every file of this program has them.
  Entry Short(WORD tag, unsigned value) const {
    Entry e{tag, tiff::kShort, 1, {}};
    PutWord(e.value.data(), value, order_);
    const BYTE fill = (e.value[1] & 0x80) ? 0xFF : 0x00;
    e.value[2] = e.value[3] = fill;
    return e;
  }

  Entry Long(WORD tag, DWORD value) const {
    Entry e{tag, tiff::kLong, 1, {}};
    PutLong(e.value.data(), value, order_);
    return e;
  }

  // Values of up to four bytes stand in the entry, left-justified; larger ones become the next
  // item, padded to an even length so that every item starts on a word boundary (TIFF 6.0
  // Section 2, "Value/Offset").
  Entry Values(WORD tag, WORD type, DWORD count, const std::vector<BYTE>& values) {
    Entry e{tag, type, count, {}};
    if (values.size() <= e.value.size()) {
      std::copy(values.begin(), values.end(), e.value.begin());
      return e;
    }
    PutLong(e.value.data(), size(), order_);
    bytes_.insert(bytes_.end(), values.begin(), values.end());
    if (bytes_.size() % 2 != 0) bytes_.push_back(0);
    return e;
  }

  Entry Text(WORD tag, const std::string& text) {
    std::vector<BYTE> values(text.begin(), text.end());
    values.push_back(0);
    return Values(tag, tiff::kAscii, static_cast<DWORD>(values.size()), values);
  }

  Entry Rational(WORD tag, DWORD numerator) {
    std::vector<BYTE> values(8);
    PutLong(values.data(), numerator, order_);
    PutLong(values.data() + 4, 1, order_);
    return Values(tag, tiff::kRational, 1, values);
  }

  std::vector<BYTE> Shorts(const std::vector<DWORD>& values) const { return Numbers(values, 2); }
  std::vector<BYTE> Longs(const std::vector<DWORD>& values) const { return Numbers(values, 4); }

  // The 8-byte header and the directory, at the start of the file.
  void Finish(const std::array<Entry, kEntryCount>& entries) {
    bytes_[0] = bytes_[1] = order_ == ByteOrder::kLittleEndian ? tiff::kIntelOrder : tiff::kMotorolaOrder;
    PutWord(&bytes_[2], tiff::kVersion, order_);
    PutLong(&bytes_[4], kDirectoryOffset, order_);
    BYTE* d = &bytes_[kDirectoryOffset];
    PutWord(d, kEntryCount, order_);
    for (std::size_t i = 0; i < entries.size(); ++i) {
      BYTE* e = d + 2 + i * tiff::kEntryBytes;
      PutWord(e, entries[i].tag, order_);
      PutWord(e + 2, entries[i].type, order_);
      PutLong(e + 4, entries[i].count, order_);
      std::copy(entries[i].value.begin(), entries[i].value.end(), e + 8);
    }
    PutLong(d + 2 + kEntryCount * tiff::kEntryBytes, 0, order_);
  }

 private:
  std::vector<BYTE> Numbers(const std::vector<DWORD>& values, std::size_t width) const {
    std::vector<BYTE> out(values.size() * width);
    for (std::size_t i = 0; i < values.size(); ++i) {
      if (width == 2)
        PutWord(&out[i * width], values[i], order_);
      else
        PutLong(&out[i * width], values[i], order_);
    }
    return out;
  }

  ByteOrder order_;
  std::vector<BYTE> bytes_;
};

// The ColorMap of TIFF 6.0 Section 5: red, then green, then blue values of 16 bits. Entries past
// the image's palette take a 3-3-2 colour cube.
std::vector<DWORD> ColourMap(const PDFImage& image, int entries) {
  const std::vector<RGBColour> palette = ImagePalette(image);
  std::vector<DWORD> map(3 * static_cast<std::size_t>(entries));
  for (int i = 0; i < entries; ++i) {
    RGBColour colour{static_cast<BYTE>((i % 8) * 32), static_cast<BYTE>(((i / 8) % 8) * 32),
                     static_cast<BYTE>((i / 64) * 64)};
    if (static_cast<std::size_t>(i) < palette.size()) colour = palette[static_cast<std::size_t>(i)];
    const auto at = static_cast<std::size_t>(i);
    map[at] = colour.red * 257u;
    map[at + static_cast<std::size_t>(entries)] = colour.green * 257u;
    map[at + 2 * static_cast<std::size_t>(entries)] = colour.blue * 257u;
  }
  return map;
}

struct TiffLayout {
  bool rgb;
  bool expanded;
  bool planar;     // RGB in three planes of its own
  int passes;      // 3 for planar RGB, else 1
  int valueBits;   // bits of a value: P, or B for planar RGB
  int sampleBits;  // bits of a stored sample
  DWORD rowBytes;
};

TiffLayout LayoutOf(const PDFImage& image, int expanded) {
  TiffLayout layout{};
  const int depth = image.bits * image.planes;
  layout.rgb = image.type == kImageRGB;
  layout.expanded = layout.rgb && expanded;
  layout.planar = layout.rgb && !expanded;
  layout.passes = layout.planar ? 3 : 1;
  layout.valueBits = layout.rgb ? depth / 3 : depth;
  layout.sampleBits = layout.expanded ? 8 : SampleBits(layout.valueBits);
  const auto width = static_cast<DWORD>(image.width);
  layout.rowBytes = layout.expanded ? 3 * width : (width * static_cast<DWORD>(layout.sampleBits) + 7) / 8;
  return layout;
}

}  // namespace

void SetTIFFWriterProgressProc(ProgressProc progress) { g_progress = progress ? progress : DefaultProgress; }

ResultCode PDF2TIF(PDFImage& image, const std::string& name, int singleStrip, int motorola, int expanded) {
  if (image.state != kPDFComplete) return format_result::kImageNotComplete;
  const int depth = image.bits * image.planes;
  if (image.type != kImageRGB && depth > 8) return format_result::kTooManyColours;

  const int width = image.width;
  const int height = image.height;
  const TiffLayout layout = LayoutOf(image, expanded);
  const DWORD R = layout.rowBytes;
  const auto strips = static_cast<DWORD>(singleStrip ? layout.passes : layout.passes * height);
  // A strip of one row may be longer than a SHORT can count.
  const WORD countType = strips == 1 || singleStrip || R > kLargestShort ? tiff::kLong : tiff::kShort;
  const TiffTexts& texts = ProgramTiffTexts();

  TiffHead head(motorola ? ByteOrder::kBigEndian : ByteOrder::kLittleEndian);
  const Entry xResolution = head.Rational(tiff::kXResolution, static_cast<DWORD>(image.xRes));
  const Entry yResolution = head.Rational(tiff::kYResolution, static_cast<DWORD>(image.yRes));
  Entry bitsPerSample;
  Entry pageNameOrPlanar;
  if (layout.rgb) {
    const auto bits = static_cast<DWORD>(layout.sampleBits);
    bitsPerSample = head.Values(tiff::kBitsPerSample, tiff::kShort, 3, head.Shorts({bits, bits, bits}));
    pageNameOrPlanar =
        head.Short(tiff::kPlanarConfiguration, layout.expanded ? tiff::kChunky : tiff::kPlanar);
  } else {
    bitsPerSample = head.Short(tiff::kBitsPerSample, static_cast<unsigned>(layout.sampleBits));
    pageNameOrPlanar = head.Text(tiff::kPageName, name);
  }
  Entry hostOrColourMap;
  if (image.type == kImagePalette) {
    const int entries = 1 << layout.sampleBits;
    hostOrColourMap = head.Values(tiff::kColorMap, tiff::kShort, static_cast<DWORD>(3 * entries),
                                  head.Shorts(ColourMap(image, entries)));
  } else {
    hostOrColourMap = head.Text(tiff::kHostComputer, texts.hostComputer);
  }
  const Entry software = head.Text(tiff::kSoftware, texts.software);
  const Entry make = head.Text(tiff::kMake, texts.make);
  const Entry model = head.Text(tiff::kModel, texts.model);

  // Where the data begin follows from the sizes of the strip arrays that precede them.
  const DWORD offsetArrayBytes = strips > 1 ? 4 * strips : 0;
  const DWORD countArrayBytes = strips * (countType == tiff::kLong ? 4 : 2);
  const std::uint64_t dataOffset =
      std::uint64_t{head.size()} + offsetArrayBytes + (countArrayBytes > 4 ? countArrayBytes : 0);
  const std::uint64_t planeBytes = std::uint64_t{R} * static_cast<std::uint64_t>(height);
  if (dataOffset + static_cast<std::uint64_t>(layout.passes) * planeBytes > kLargestOutputFile)
    return format_result::kWriteFailed;
  std::vector<DWORD> offsets(strips);
  std::vector<DWORD> counts(strips);
  for (DWORD i = 0; i < strips; ++i) {
    const std::uint64_t stripBytes = singleStrip ? planeBytes : R;
    offsets[i] = static_cast<DWORD>(dataOffset + i * stripBytes);
    counts[i] = static_cast<DWORD>(stripBytes);
  }
  const Entry stripOffsets = head.Values(tiff::kStripOffsets, tiff::kLong, strips, head.Longs(offsets));
  const Entry stripByteCounts =
      head.Values(tiff::kStripByteCounts, countType, strips,
                  countType == tiff::kLong ? head.Longs(counts) : head.Shorts(counts));
  head.Finish({
      head.Short(tiff::kSubfileType, tiff::kFullResolutionImage),
      head.Short(tiff::kImageWidth, static_cast<unsigned>(width)),
      head.Short(tiff::kImageLength, static_cast<unsigned>(height)),
      bitsPerSample,
      head.Short(tiff::kCompression, tiff::kNoCompression),
      head.Short(tiff::kPhotometricInterpretation, layout.rgb                 ? tiff::kRGB
                                                   : image.type == kImageGray ? tiff::kBlackIsZero
                                                                              : tiff::kPaletteColour),
      head.Short(tiff::kFillOrder, tiff::kHighBitFirst),
      make,
      model,
      stripOffsets,
      head.Short(tiff::kOrientation, tiff::kTopLeft),
      head.Short(tiff::kSamplesPerPixel, layout.rgb ? 3 : 1),
      head.Long(tiff::kRowsPerStrip, singleStrip ? tiff::kAllRowsInOneStrip : 1),
      stripByteCounts,
      xResolution,
      yResolution,
      pageNameOrPlanar,
      head.Short(tiff::kResolutionUnit, tiff::kInch),
      software,
      hostOrColourMap,
  });

  const auto groupWidth = static_cast<DWORD>(RoundUp(width, 8));
  WorkBuffer row(std::max(layout.expanded ? 3 * groupWidth : groupWidth, R));
  std::optional<RGBSplit> split;
  if (layout.expanded) split.emplace(width, layout.valueBits, true);
  if (!row || (split && !*split)) return format_result::kNoMemory;

  // The colour groups of an RGB line lie plane after plane: blue, then green, then red.
  const int groupBytes = (layout.rgb ? layout.valueBits : 0) * PlaneBytes(width);
  const bool scaled = image.type != kImagePalette;
  const ImageFile file{
      .progress = g_progress,
      .head = head.bytes(),
      // The row of one pass: the colour group of the pass (red first) or the whole line.
      .row = [&](const BYTE* line, int pass) -> std::span<const BYTE> {
        BYTE* o = row.data();
        if (layout.expanded) {
          split->Split(line);
          const BYTE* red = split->Red();
          const BYTE* green = split->Green();
          const BYTE* blue = split->Blue();
          for (int x = 0; x < width; ++x) {
            o[3 * x] = red[x];
            o[3 * x + 1] = green[x];
            o[3 * x + 2] = blue[x];
          }
          return {o, R};
        }
        const BYTE* group = line + (layout.planar ? (2 - pass) * groupBytes : 0);
        switch (layout.sampleBits) {
          case 1:
            return {group, R};
          case 2:
            PlanesToChunky2(group, o, width);
            break;
          case 4:
            PlanesToChunky4(group, o, width, layout.valueBits, scaled);
            break;
          default:
            PlanesToChunky8(group, o, width, layout.valueBits, scaled);
            break;
        }
        return {o, R};
      },
      .placedRowBytes = R,
      .passes = layout.passes,
      .startPass =
          [&](int pass) {
            if (layout.planar) SetProgressFormat(kTIFFRedPassText + static_cast<UINT>(pass), kPassTextStep);
          },
  };
  return WriteImageFile(image, name, file);
}
