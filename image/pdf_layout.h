// The bytes of a PDF file: its headers, little-endian numbers and the rules a header must meet.
// A file is an 8-byte file header and then chunks (image, palette, or unknown and skipped),
// each found from the previous one by its length field.
#pragma once

#include "base/result_code.h"
#include "image/pdf_image.h"
#include "platform/kernel/win_types.h"

namespace pdf {

constexpr WORD kMagic = 0x129B;
constexpr WORD kVersion = 100;
constexpr WORD kImageChunk = 1;
constexpr WORD kPaletteChunk = 2;

constexpr int kFileHeaderBytes = 8;
constexpr int kChunkHeaderBytes = 8;
constexpr int kImageHeaderBytes = 16;
constexpr int kBlockHeaderBytes = 16;
constexpr int kPaletteRangeBytes = 4;  // first and last entry stored

// A block holds as many lines as fit into this many memory-line bytes (at least one line).
constexpr LONG kBlockLineBudget = 32744;
// No line may be larger, so that each line stays one block of memory below 32 KB.
constexpr LONG kMaxLineBytes = 32767;

inline WORD GetWord(const BYTE* p) { return static_cast<WORD>(p[0] | (p[1] << 8)); }
inline SHORT GetSignedWord(const BYTE* p) { return static_cast<SHORT>(GetWord(p)); }
inline DWORD GetLong(const BYTE* p) {
  return static_cast<DWORD>(p[0]) | (static_cast<DWORD>(p[1]) << 8) | (static_cast<DWORD>(p[2]) << 16) |
         (static_cast<DWORD>(p[3]) << 24);
}
inline void PutWord(BYTE* p, unsigned value) {
  p[0] = static_cast<BYTE>(value);
  p[1] = static_cast<BYTE>(value >> 8);
}
inline void PutLong(BYTE* p, DWORD value) {
  PutWord(p, value & 0xFFFF);
  PutWord(p + 2, value >> 16);
}

struct ChunkHeader {
  WORD type = 0;
  WORD version = 0;
  DWORD length = 0;  // of the whole chunk, this header included
};
ChunkHeader ParseChunkHeader(const BYTE* bytes);
void EncodeChunkHeader(const ChunkHeader& header, BYTE* out);

struct BlockHeader {
  DWORD length = 0;  // of the whole block, this header included
  WORD x0 = 0;
  WORD y0 = 0;
  WORD x1 = 0;
  WORD y1 = 0;
  WORD rowBytes = 0;
  WORD lines = 0;
};
BlockHeader ParseBlockHeader(const BYTE* bytes);
void EncodeBlockHeader(const BlockHeader& header, BYTE* out);

// The 16-byte image header into the eight header fields of an image. The words are signed; the
// bytes are widened without sign.
void ParseImageHeader(const BYTE* bytes, PDFImage& image);
// The image header as this program writes it: one bit per sample, so each of the image's
// bits x planes bit planes is a sample plane of the file.
void EncodeImageHeader(const PDFImage& image, int compression, BYTE* out);

// 0 when the header fields describe an image that the store can hold, else kFormatError.
ResultCode CheckPDFHeader(const PDFImage& image);

}  // namespace pdf
