#include "formats/bmp_info_header.h"

#include <bit>

#include "formats/byte_order.h"
#include "platform/kernel/format_text.h"
#include "resources/formats_ids.h"
#include "resources/program_text.h"

namespace {

constexpr DWORD kOS2SmallestHeaderBytes = 16;
constexpr DWORD kOS2LargestHeaderBytes = 64;
constexpr DWORD kV2HeaderBytes = 52;
constexpr DWORD kV3HeaderBytes = 56;
constexpr DWORD kV4HeaderBytes = 108;
constexpr DWORD kMasksAt = 40;

constexpr int kLongestText = 80;

bool CarriesMasks(BMPHeaderKind kind) {
  return kind == BMPHeaderKind::kV2 || kind == BMPHeaderKind::kV3 || kind == BMPHeaderKind::kV4 ||
         kind == BMPHeaderKind::kV5;
}

void DecodeMasks(const BYTE* masks, BMPHeaders& h) {
  for (int c = 0; c < 3; ++c) h.masks[c] = GetLong(masks + 4 * c);
  h.masksGiven = true;
}

}  // namespace

BMPHeaderKind HeaderKindOf(DWORD headerSize) {
  switch (headerSize) {
    case kBMPCoreHeaderBytes:
      return BMPHeaderKind::kCore;
    case kBMPInfoHeaderBytes:
      return BMPHeaderKind::kWindows;
    case kV2HeaderBytes:
      return BMPHeaderKind::kV2;
    case kV3HeaderBytes:
      return BMPHeaderKind::kV3;
    case kV4HeaderBytes:
      return BMPHeaderKind::kV4;
    case kBMPLargestHeaderBytes:
      return BMPHeaderKind::kV5;
    default:
      return headerSize >= kOS2SmallestHeaderBytes && headerSize <= kOS2LargestHeaderBytes
                 ? BMPHeaderKind::kOS2
                 : BMPHeaderKind::kUnknown;
  }
}

void DecodeInfoHeader(const BYTE* header, DWORD headerSize, BMPHeaders& h) {
  // The fields of the 40-byte layout; a short OS/2 2.x header ends among them, and a field it
  // holds only part of counts as 0 too (they are 4 bytes wide from byte 16 on).
  BYTE fields[kBMPInfoHeaderBytes] = {};
  for (DWORD i = 0; i < kBMPInfoHeaderBytes && i < headerSize / 4 * 4; ++i) fields[i] = header[i];
  h.width = static_cast<LONG>(GetLong(fields + 4));
  h.height = static_cast<LONG>(GetLong(fields + 8));
  h.planes = GetWord(fields + 12);
  h.bitCount = GetWord(fields + 14);
  h.compression = GetLong(fields + 16);
  h.imageSize = GetLong(fields + 20);
  h.xPelsPerMeter = GetLong(fields + 24);
  h.yPelsPerMeter = GetLong(fields + 28);
  h.colorsUsed = GetLong(fields + 32);
  h.colorsImportant = GetLong(fields + 36);
  // An OS/2 2.x header has no bit fields: its compression 3 is a Huffman coding of its own.
  h.masksGiven = false;
  if (h.compression == kBMPBitFields && CarriesMasks(HeaderKindOf(headerSize)))
    DecodeMasks(header + kMasksAt, h);
}

bool HasMaskBlock(const BMPHeaders& h) {
  return h.compression == kBMPBitFields && h.headerSize == kBMPInfoHeaderBytes;
}

void DecodeMaskBlock(const BYTE* block, BMPHeaders& h) { DecodeMasks(block, h); }

std::string BMPCodingText(const BMPHeaders& h) {
  const BMPHeaderKind kind = HeaderKindOf(h.headerSize);
  // The texts of the header kinds, and of the compressions known by name, follow in order.
  const std::string header = ProgramText(
      kCoreHeaderText + static_cast<UINT>(kind) - static_cast<UINT>(BMPHeaderKind::kCore), kLongestText);
  std::string compression;
  if (h.compression == kBMPBitFields && h.masksGiven)
    compression = FormatText(ProgramText(kBitFieldsText, kLongestText), std::popcount(h.masks[0]),
                             std::popcount(h.masks[1]), std::popcount(h.masks[2]));
  else if (h.compression < kBMPBitFields)
    compression = ProgramText(kUncompressedText + h.compression, kLongestText);
  else
    compression = FormatText(ProgramText(kCompressionNumberText, kLongestText), h.compression);
  return FormatText(ProgramText(kCodingText, kLongestText), header, compression, h.bitCount);
}
