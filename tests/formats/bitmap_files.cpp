/*
 * Builds bitmap files from single field values, valid or deliberately inconsistent, and turns what
 * the bitmap reader makes of a file into plain values for comparison. Sizes and offsets are worked
 * out first, since the file header at the front needs them; then come the headers, masks, colour
 * table and pixel data in file order. Fields left at their defaults are derived from the others,
 * so a test can change one field and keep the rest consistent.
 */
#include "tests/formats/bitmap_files.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "formats/bmp_reader.h"
#include "tests/formats/expected_bytes.h"

namespace {

constexpr std::uint32_t kCoreHeader = 12;
constexpr std::uint32_t kInfoHeader = 40;
constexpr std::uint32_t kV2Header = 52;
constexpr std::uint32_t kBitFields = 3;

// The 40-byte layout after the size field, cut to the header's size for a short OS/2 2.x one.
void PutInfoFields(Bytes& out, const BitmapFields& f) {
  Bytes fields;
  // The cast keeps the bit pattern, so a negative height reaches the file as the sign of a
  // top-down bitmap.
  PutNumber(fields, static_cast<std::uint32_t>(f.width), 4);
  PutNumber(fields, static_cast<std::uint32_t>(f.height), 4);
  PutNumber(fields, f.planes, 2);
  PutNumber(fields, f.bitCount, 2);
  PutNumber(fields, f.compression, 4);
  PutNumber(fields, 0, 4);
  PutNumber(fields, f.pixelsPerMetre, 4);
  PutNumber(fields, f.pixelsPerMetre, 4);
  PutNumber(fields, f.coloursUsed, 4);
  PutNumber(fields, 0, 4);
  // The fields take 36 bytes. A header size of 16 keeps 12 of them, up to the bit count; sizes
  // above 40 keep all.
  fields.resize(std::min<std::size_t>(fields.size(), f.headerSize - 4));
  out.insert(out.end(), fields.begin(), fields.end());
}

}  // namespace

// Red, green, blue. The values wrap at 256, so entry 26 is {6, 5, 4}, and the colours repeat from
// entry 128 on.
Colour TableColour(int i) { return {(i * 10 + 2) % 256, (i * 10 + 1) % 256, i * 10 % 256}; }

Bytes MakeBitmap(const BitmapFields& f) {
  const bool core = f.headerSize == kCoreHeader;
  const std::int64_t fullTable = f.bitCount <= 8 ? std::int64_t{1} << f.bitCount : 0;
  const std::int64_t entries = f.tableEntries >= 0      ? f.tableEntries
                               : f.coloursUsed && !core ? f.coloursUsed
                                                        : fullTable;
  const std::int64_t entryBytes = core ? 3 : 4;
  const std::int64_t maskBlock = f.headerSize == kInfoHeader && f.compression == kBitFields ? 12 : 0;
  // The default file has its pixels at 14 + 40 + 256 * 4 = 1078.
  const std::int64_t offset =
      f.dataOffset >= 0 ? f.dataOffset : 14 + f.headerSize + maskBlock + entries * entryBytes;
  // Lines are padded to 4 bytes: 3 pixels of 8 bits take (24 + 31) / 32 * 4 = 4. The 64-bit
  // arithmetic also holds for the extreme widths and heights of the refusal tests.
  const std::int64_t lineBytes = (std::int64_t{f.width} * f.bitCount + 31) / 32 * 4;
  const std::int64_t dataBytes = !f.data.empty() ? static_cast<std::int64_t>(f.data.size())
                                 : f.dataBytes >= 0
                                     ? f.dataBytes
                                     : lineBytes * (f.height < 0 ? -std::int64_t{f.height} : f.height);
  Bytes out;
  PutText(out, f.type);
  PutNumber(out, static_cast<std::uint64_t>(offset + dataBytes), 4);
  PutNumber(out, 0, 4);
  PutNumber(out, static_cast<std::uint64_t>(offset), 4);
  const std::size_t header = out.size();
  PutNumber(out, f.headerSize, 4);
  if (core) {
    for (int v : {f.width, f.height, int{f.planes}, int{f.bitCount}})
      PutNumber(out, static_cast<std::uint64_t>(v), 2);
  } else {
    PutInfoFields(out, f);
    if (f.headerSize >= kV2Header || maskBlock)
      for (const std::uint32_t mask : f.masks) PutNumber(out, mask, 4);
    // A V2 header and later end where the masks fill them; a mask block stands behind.
    if (f.headerSize >= kV2Header) out.resize(std::max(out.size(), header + f.headerSize), 0);
    out.resize(std::max(out.size(), header + f.headerSize + static_cast<std::size_t>(maskBlock)), 0);
  }
  for (std::int64_t i = 0; i < entries; ++i) {
    const Colour c = TableColour(static_cast<int>(i));
    // The file stores blue first, and a fourth byte of 0 follows except in core tables.
    for (int k = 2; k >= 0; --k) out.push_back(static_cast<std::uint8_t>(c[static_cast<std::size_t>(k)]));
    if (!core) out.push_back(0);
  }
  // An offset far past the end stays a promise the file does not keep.
  if (offset < (1 << 20))
    out.resize(
        static_cast<std::size_t>(std::max<std::int64_t>(offset, static_cast<std::int64_t>(out.size()))), 0);
  // The pattern repeats 0, 1, 2, which are valid indices of an 8-bit image with at least three
  // colours.
  if (!f.data.empty())
    out.insert(out.end(), f.data.begin(), f.data.end());
  else
    for (std::int64_t i = 0; i < dataBytes; ++i) out.push_back(static_cast<std::uint8_t>(i * 7 % 3));
  return out;
}

std::optional<TestImage> ReadBitmap(const std::string& path, ResultCode* code) {
  PDFImage image;
  const ResultCode r = BMP2PDF(image, path);
  if (code) *code = r;
  if (r != 0) {
    // A failed read must not leave an image open, since the caller gets nothing it could close.
    EXPECT_EQ(image.state, kPDFFree) << path;
    return std::nullopt;
  }
  TestImage t = ReadPDFImage(image);
  ClosePDF(image);
  return t;
}

std::vector<Colour> ShownColours(const TestImage& t) {
  std::vector<Colour> colours;
  for (int y = 0; y < t.height; ++y)
    for (int x = 0; x < t.width; ++x)
      colours.push_back(t.type == kImagePalette ? t.palette[t.Value(x, y)] : t.Components(x, y));
  return colours;
}
