// The facts of a TIFF file, from the walk of its chain of image file directories (TIFF 6.0
// Section 2); a later directory overrides what an earlier one set.
#include <unordered_set>
#include <vector>

#include "formats/byte_order.h"
#include "formats/drive_routines.h"
#include "formats/file_guards.h"
#include "formats/header_readers.h"
#include "formats/tiff_tags.h"
#include "image/small_routines.h"

namespace {

constexpr double kResolutionLimit = 65536.0;

struct TiffFields {
  std::int64_t width = 0;
  std::int64_t height = 0;
  double xResolution = 0.0;
  double yResolution = 0.0;
  int resolutionUnit = tiff::kInch;
  int bitsPerSample = 1;
  int perSampleBits[3] = {0, 0, 0};
  int samplesPerPixel = 1;
  int photometric = tiff::kBlackIsZero;
};

class DirectoryWalk {
 public:
  DirectoryWalk(ByteOrder order, std::int64_t fileLength) : order_(order), length_(fileLength) {}

  // Reads the directory at offset; false when its count, entries or next offset cannot be read.
  bool Read(DWORD offset, TiffFields& fields, DWORD& next) {
    if (length_ < 6 || offset > length_ - 6) return false;
    InSeek(static_cast<LONG>(offset));
    BYTE count[2];
    InRead(count, 2);
    if (InFailed()) return false;
    std::vector<BYTE> entries(GetWord(count, order_) * std::size_t{tiff::kEntryBytes});
    if (!entries.empty()) InRead(entries.data(), static_cast<UINT>(entries.size()));
    BYTE nextOffset[4];
    InRead(nextOffset, 4);
    if (InFailed()) return false;
    next = GetLong(nextOffset, order_);
    for (std::size_t at = 0; at < entries.size(); at += tiff::kEntryBytes) Take(&entries[at], fields);
    return true;
  }

 private:
  // Values stored elsewhere are read only where the file holds them, so a stray offset leaves
  // the value as it was and the stream fit for the rest of the walk.
  bool ReadAt(DWORD offset, BYTE* out, UINT count) {
    if (std::int64_t{offset} + count > length_) return false;
    InSeek(static_cast<LONG>(offset));
    InRead(out, count);
    return !InFailed();
  }

  // A zero denominator gives no resolution, like a file without the entry.
  void ReadRational(DWORD offset, double& value) {
    BYTE rational[8];
    if (!ReadAt(offset, rational, 8)) return;
    const DWORD denominator = GetLong(rational + 4, order_);
    value = denominator == 0 ? 0.0 : static_cast<double>(GetLong(rational, order_)) / denominator;
  }

  void Take(const BYTE* entry, TiffFields& f) {
    const WORD tag = GetWord(entry, order_);
    const WORD type = GetWord(entry + 2, order_);
    const DWORD count = GetLong(entry + 4, order_);
    const BYTE* value = entry + 8;
    const WORD shortValue = GetWord(value, order_);
    const DWORD longValue = GetLong(value, order_);
    const bool single = count == 1;
    switch (tag) {
      case tiff::kImageWidth:
      case tiff::kImageLength:
        if (single && (type == tiff::kShort || type == tiff::kLong))
          (tag == tiff::kImageWidth ? f.width : f.height) = type == tiff::kShort ? shortValue : longValue;
        break;
      case tiff::kBitsPerSample:
        if (type == tiff::kShort && single) f.bitsPerSample = shortValue;
        if (type == tiff::kShort && count == 3) {
          BYTE bits[6];
          if (ReadAt(longValue, bits, 6))
            for (int i = 0; i < 3; ++i) f.perSampleBits[i] = GetWord(bits + 2 * i, order_);
        }
        break;
      case tiff::kPhotometricInterpretation:
        if (single && type == tiff::kShort) f.photometric = shortValue;
        break;
      case tiff::kSamplesPerPixel:
        if (single && type == tiff::kShort) f.samplesPerPixel = shortValue;
        break;
      case tiff::kXResolution:
      case tiff::kYResolution:
        if (single && type == tiff::kRational)
          ReadRational(longValue, tag == tiff::kXResolution ? f.xResolution : f.yResolution);
        break;
      case tiff::kResolutionUnit:
        if (single && type == tiff::kShort) f.resolutionUnit = shortValue;
        break;
    }
  }

  ByteOrder order_;
  std::int64_t length_;
};

int Dpi(double value, int unit) {
  const double dpi = unit == tiff::kCentimetre ? value * 2.54 : value;
  if (!(dpi < kResolutionLimit)) return 0;
  return FactResolution(
      static_cast<std::uint64_t>(unit == tiff::kCentimetre ? RoundHalfAway(dpi) : TruncToInt(dpi)));
}

}  // namespace

FactsReading ReadTIFFFacts(const std::string& name) {
  const std::int64_t length = GetFileSize(name);
  InputFile in;
  if (!in.Open(name)) return FactsMessage(kOpenFailedText);
  BYTE header[tiff::kHeaderBytes];
  InRead(header, tiff::kHeaderBytes);
  if (InFailed()) return FactsMessage(kReadFailedText);
  ByteOrder order;
  if (header[0] == tiff::kIntelOrder && header[1] == tiff::kIntelOrder)
    order = ByteOrder::kLittleEndian;
  else if (header[0] == tiff::kMotorolaOrder && header[1] == tiff::kMotorolaOrder)
    order = ByteOrder::kBigEndian;
  else
    return FactsMessage(kNotTIFFText);
  DWORD offset = GetLong(header + 4, order);
  if (offset == 0) return FactsMessage(kNoTIFFImagesText);

  TiffFields f;
  DirectoryWalk walk(order, length);
  // A chain that leads back to a directory already read has shown all it holds: the walk ends
  // there as it would at a next offset of 0.
  std::unordered_set<DWORD> seen;
  while (offset != 0 && seen.insert(offset).second) {
    if (!walk.Read(offset, f, offset)) return FactsMessage(kTIFFUnreadableText);
  }

  const int colourBits =
      f.samplesPerPixel == 3 ? f.perSampleBits[0] + f.perSampleBits[1] + f.perSampleBits[2] : f.bitsPerSample;
  FactsReading reading;
  FileFacts& facts = reading.facts;
  facts.width = f.width;
  facts.height = f.height;
  facts.xRes = Dpi(f.xResolution, f.resolutionUnit);
  facts.yRes = Dpi(f.yResolution, f.resolutionUnit);
  facts.colours = PowerOfTwo(static_cast<std::uint64_t>(colourBits));
  facts.kindText = KindText(f.samplesPerPixel == 3                  ? kRGBKindText
                            : f.photometric == tiff::kPaletteColour ? kPaletteKindText
                                                                    : kGrayKindText);
  facts.bitmapSize = FactProduct({(facts.width + 7) / 8, colourBits, facts.height});
  return reading;
}
