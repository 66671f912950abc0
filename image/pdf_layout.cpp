/*
 * Converts chunk, block and image headers between their fields and little-endian bytes at fixed
 * offsets, and decides which image headers are acceptable. Parsing checks nothing, so
 * CheckPDFHeader has to run on the parsed fields before they size a buffer or a palette. Both
 * directions use the same offsets and must change together.
 */
#include "image/pdf_layout.h"

namespace pdf {

ChunkHeader ParseChunkHeader(const BYTE* bytes) {
  return ChunkHeader{GetWord(bytes), GetWord(bytes + 2), GetLong(bytes + 4)};
}

void EncodeChunkHeader(const ChunkHeader& header, BYTE* out) {
  PutWord(out, header.type);
  PutWord(out + 2, header.version);
  PutLong(out + 4, header.length);
}

BlockHeader ParseBlockHeader(const BYTE* bytes) {
  return BlockHeader{GetLong(bytes),      GetWord(bytes + 4),  GetWord(bytes + 6), GetWord(bytes + 8),
                     GetWord(bytes + 10), GetWord(bytes + 12), GetWord(bytes + 14)};
}

void EncodeBlockHeader(const BlockHeader& header, BYTE* out) {
  PutLong(out, header.length);
  PutWord(out + 4, header.x0);
  PutWord(out + 6, header.y0);
  PutWord(out + 8, header.x1);
  PutWord(out + 10, header.y1);
  PutWord(out + 12, header.rowBytes);
  PutWord(out + 14, header.lines);
}

void ParseImageHeader(const BYTE* bytes, PDFImage& image) {
  image.width = GetSignedWord(bytes);
  image.height = GetSignedWord(bytes + 2);
  image.xRes = GetSignedWord(bytes + 4);
  image.yRes = GetSignedWord(bytes + 6);
  image.bits = bytes[8];
  image.type = bytes[9];
  image.planes = bytes[10];
  image.compression = bytes[11];
}

void EncodeImageHeader(const PDFImage& image, int compression, BYTE* out) {
  PutWord(out, static_cast<WORD>(image.width));
  PutWord(out + 2, static_cast<WORD>(image.height));
  PutWord(out + 4, static_cast<WORD>(image.xRes));
  PutWord(out + 6, static_cast<WORD>(image.yRes));
  // An image of 8 bits and 3 planes goes out as 1 bit and 24 planes; the product, and with it the
  // colour count, is unchanged.
  out[8] = 1;
  out[9] = static_cast<BYTE>(image.type);
  out[10] = static_cast<BYTE>(image.bits * image.planes);
  out[11] = static_cast<BYTE>(compression);
  // ParseImageHeader ignores these last four bytes, but the caller writes all 16, so they need a
  // defined value.
  PutWord(out + 12, 0);
  PutWord(out + 14, 0);
}

ResultCode CheckPDFHeader(const PDFImage& image) {
  // Empty images, negative sizes, a bit depth or plane count of 0 and unknown types or codings
  // would reach divisions by the line size and branches that no part of the program has;
  // they are refused before anything is sized by them.
  const bool wellFormed = image.width >= 1 && image.height >= 1 && image.xRes >= 0 && image.yRes >= 0 &&
                          image.bits >= 1 && image.planes >= 1 && image.type >= kImageRGB &&
                          image.type <= kImagePalette && image.compression >= kCompressNone &&
                          image.compression <= kCompressLZW;
  if (!wellFormed) return result::kFormatError;
  const int bitsPerPixel = image.bits * image.planes;
  // 8 bits in 3 planes give 24 and pass; 8 bits in 4 planes give 32 and are refused.
  if (PDFLineBytes(image) > kMaxLineBytes || image.bits > 8 || bitsPerPixel > 24) return result::kFormatError;
  // The bits must divide evenly among three components: 8 x 1 leaves a remainder of 2 and fails.
  if (image.type == kImageRGB && bitsPerPixel % 3 != 0) return result::kFormatError;
  // This keeps PDFColors at 256 or less, so a palette takes at most 768 bytes.
  if (image.type == kImagePalette && bitsPerPixel > 8) return result::kFormatError;
  return result::kOk;
}

}  // namespace pdf
