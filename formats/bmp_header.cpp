/*
 * Writes and reads the headers at the start of a bitmap file, field by field at fixed offsets, and
 * derives the file facts from them. ReadBMPHeaders takes the open input stream in file order and
 * on success leaves it just behind the headers and any mask block, where a colour table would
 * begin. ReadBMPFacts opens the file itself, reads it the same way and reports figures from the
 * headers alone, without looking at the pixel data.
 */
#include "formats/bmp_header.h"

#include <bit>

#include "formats/bmp_bit_fields.h"
#include "formats/bmp_info_header.h"
#include "formats/byte_order.h"
#include "formats/file_guards.h"
#include "formats/header_readers.h"
#include "image/small_routines.h"

namespace {

constexpr DWORD kTopBit = 0x80000000;

}  // namespace

void EncodeBMPHeaders(const BMPHeaders& h, BYTE* out) {
  // Fields are placed singly because the 4-byte ones stand at offsets 2 and 10, where an ordinary
  // struct would have padding.
  PutWord(out + 0, h.type);
  PutLong(out + 2, h.fileSize);
  PutWord(out + 6, 0);
  PutWord(out + 8, 0);
  PutLong(out + 10, h.dataOffset);
  BYTE* header = out + kBMPFileHeaderBytes;
  PutLong(header + 0, h.headerSize);
  // The core header stores its sides in 16 bits and ends after the bit count, so compression,
  // resolutions and colour counts are not written.
  if (h.headerSize == kBMPCoreHeaderBytes) {
    PutWord(header + 4, static_cast<unsigned>(h.width));
    PutWord(header + 6, static_cast<unsigned>(h.height));
    PutWord(header + 8, h.planes);
    PutWord(header + 10, h.bitCount);
    return;
  }
  PutLong(header + 4, static_cast<DWORD>(h.width));
  PutLong(header + 8, static_cast<DWORD>(h.height));
  PutWord(header + 12, h.planes);
  PutWord(header + 14, h.bitCount);
  PutLong(header + 16, h.compression);
  PutLong(header + 20, h.imageSize);
  PutLong(header + 24, h.xPelsPerMeter);
  PutLong(header + 28, h.yPelsPerMeter);
  PutLong(header + 32, h.colorsUsed);
  PutLong(header + 36, h.colorsImportant);
}

BMPHeaderStatus ReadBMPHeaders(BMPHeaders& h) {
  BYTE bytes[kBMPFileHeaderBytes + kBMPLargestHeaderBytes];
  InRead(bytes, kBMPFileHeaderBytes);
  if (InFailed()) return BMPHeaderStatus::kShortFileHeader;
  h.type = GetWord(bytes + 0);
  h.fileSize = GetLong(bytes + 2);
  h.dataOffset = GetLong(bytes + 10);
  if (h.type != kBMPType) return BMPHeaderStatus::kNotBitmap;

  BYTE* header = bytes + kBMPFileHeaderBytes;
  InRead(header, 4);
  if (InFailed()) return BMPHeaderStatus::kShortHeader;
  h.headerSize = GetLong(header);
  // This must come before the next read: the known sizes run from 12 to 124, so headerSize - 4
  // cannot wrap around and the rest fits into bytes.
  if (HeaderKindOf(h.headerSize) == BMPHeaderKind::kUnknown) return BMPHeaderStatus::kUnknownHeader;
  InRead(header + 4, h.headerSize - 4);
  if (InFailed()) return BMPHeaderStatus::kShortHeader;
  // The sides are unsigned here, so a core bitmap never has a negative height. The fields that
  // only the information header has keep the values the caller passed in.
  if (h.headerSize == kBMPCoreHeaderBytes) {
    h.width = GetWord(header + 4);
    h.height = GetWord(header + 6);
    h.planes = GetWord(header + 8);
    h.bitCount = GetWord(header + 10);
    return BMPHeaderStatus::kOk;
  }
  DecodeInfoHeader(header, h.headerSize, h);
  if (HasMaskBlock(h)) {
    BYTE block[kBMPMaskBlockBytes];
    InRead(block, kBMPMaskBlockBytes);
    if (InFailed()) return BMPHeaderStatus::kShortHeader;
    DecodeMaskBlock(block, h);
  }
  return BMPHeaderStatus::kOk;
}

// The product is formed in 64 bits, since dpi x 10000 exceeds 32 bits from 429497 on.
DWORD PixelsPerMetre(int dpi) { return static_cast<DWORD>(static_cast<std::uint64_t>(dpi) * 10000 / 254); }

// Both divisions round down, so a resolution can come back one lower: 96 dpi is stored as 3779,
// and 3779 x 254 / 10000 gives 95.
int DpiOfPixelsPerMetre(DWORD pixelsPerMetre) {
  return FactResolution(static_cast<std::uint64_t>(pixelsPerMetre) * 254 / 10000);
}

FactsReading ReadBMPFacts(const std::string& name) {
  InputFile in;
  if (!in.Open(name)) return FactsMessage(kOpenFailedText);
  BMPHeaders h;
  switch (ReadBMPHeaders(h)) {
    case BMPHeaderStatus::kOk:
      break;
    case BMPHeaderStatus::kShortFileHeader:
    case BMPHeaderStatus::kShortHeader:
      return FactsMessage(kReadFailedText);
    case BMPHeaderStatus::kNotBitmap:
    case BMPHeaderStatus::kUnknownHeader:
      return FactsMessage(kUnknownFormatText);
  }
  const bool info = h.headerSize != kBMPCoreHeaderBytes;
  // A count of colours with its top bit set has no number of bits to go with it.
  if (info && (h.colorsUsed & kTopBit)) return FactsMessage(kUnknownFormatText);

  FactsReading reading;
  FileFacts& facts = reading.facts;
  // Both sides are reported by their low 16 bits. The height is widened before its sign is
  // dropped, because the lowest LONG has no positive counterpart.
  facts.width = h.width & 0xFFFF;
  // A negative height is a bitmap stored top-down.
  facts.height = (h.height < 0 ? -std::int64_t{h.height} : h.height) & 0xFFFF;
  std::uint64_t colourBits = static_cast<std::uint64_t>(h.planes) * h.bitCount;
  facts.colours = PowerOfTwo(colourBits);
  // Bits outside the fields make no colours: 16-bit pixels without masks count 5 + 5 + 5 = 15
  // bits, masks of 5-6-5 count 16. colourBits becomes 24 because the size below is that of the
  // converted image.
  if (info && (h.bitCount == 16 || h.bitCount == 32)) {
    // Read as RGB of 8 bits a colour: as many colours as the three fields can tell apart.
    const int bits = h.compression == kBMPBitFields && h.masksGiven
                         ? std::popcount(h.masks[0] | h.masks[1] | h.masks[2])
                         : BitFields::Default(h.bitCount).ColourBits();
    facts.colours = PowerOfTwo(static_cast<std::uint64_t>(bits));
    colourBits = 24;
  } else if (info && h.colorsUsed != 0) {
    facts.colours = h.colorsUsed;
    // The cast cannot turn negative, as counts with the top bit set have already been refused.
    colourBits = static_cast<std::uint64_t>(HighestBit(static_cast<LONG>(h.colorsUsed)));
  }
  if (info) {
    facts.xRes = DpiOfPixelsPerMetre(h.xPelsPerMeter);
    facts.yRes = DpiOfPixelsPerMetre(h.yPelsPerMeter);
  }
  facts.kindText = KindText(facts.colours > 256 ? kRGBKindText : kPaletteKindText);
  // The size is reckoned in bit planes whose lines are rounded up to whole bytes: 8 bits at 100 x
  // 50 pixels give 8 x 13 x 50 = 5200.
  facts.bitmapSize =
      FactProduct({static_cast<std::int64_t>(colourBits), (facts.width + 7) / 8, facts.height});
  facts.coding = BMPCodingText(h);
  return reading;
}
