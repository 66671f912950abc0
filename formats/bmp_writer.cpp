/*
 * Writes a complete image as an uncompressed bitmap file. PDF2BMP first refuses what the format
 * cannot hold, then builds the headers and colour table in memory and hands WriteImageFile a
 * callback that packs one line of planes at a time through ConvertLine. The callback reuses a
 * single line buffer, so the bytes it returns last only until its next call.
 */
#include "formats/bmp_writer.h"

#include <vector>

#include "formats/bmp_header.h"
#include "formats/file_guards.h"
#include "formats/format_results.h"
#include "formats/image_colours.h"
#include "formats/work_buffer.h"
#include "formats/writer_frame.h"
#include "image/line_packing.h"
#include "image/small_routines.h"

namespace {

ProgressProc g_progress = DefaultProgress;

// Depths between the stored sizes go up to the next one: 3 bits are stored as 4, 5 as 8, and
// anything above 8 as 24.
int OutputBitCount(int depth) { return depth == 1 ? 1 : depth <= 4 ? 4 : depth <= 8 ? 8 : 24; }

// Lines are padded to whole 32-bit words.
DWORD BitmapLineBytes(int width, int bitCount) {
  // Ten pixels of 4 bits are 40 bits: (40 + 31) / 32 * 4 = 8 bytes.
  return (static_cast<DWORD>(width) * static_cast<DWORD>(bitCount) + 31) / 32 * 4;
}

void ConvertLine(const BYTE* planes, BYTE* out, int width, int depth, int bitCount, DWORD lineBytes) {
  switch (bitCount) {
    case 1:
      PlaneToChunky1(planes, out, width);
      break;
    case 4:
      PlanesToChunky4(planes, out, width, depth, false);
      break;
    case 8:
      PlanesToChunky8(planes, out, width, depth, false);
      break;
    default:
      PlanesToBGR(planes, out, width, depth, true);
      break;
  }
  // The converters fill whole groups of 8 pixels; what lies beyond the last pixel is padding,
  // which the layout wants zero.
  const DWORD pixelBits = static_cast<DWORD>(width) * static_cast<DWORD>(bitCount);
  const DWORD pixelBytes = (pixelBits + 7) / 8;
  // Ten 1-bit pixels leave 2 bits in the second byte, so the mask 0xFF << 6 keeps its top two bits
  // and clears the other six.
  if (pixelBits % 8 != 0) out[pixelBytes - 1] &= static_cast<BYTE>(0xFF << (8 - pixelBits % 8));
  for (DWORD i = pixelBytes; i < lineBytes; ++i) out[i] = 0;
}

}  // namespace

void SetBMPWriterProgressProc(ProgressProc progress) { g_progress = progress ? progress : DefaultProgress; }

ResultCode PDF2BMP(PDFImage& image, const std::string& name, int core) {
  if (image.state != kPDFComplete) return format_result::kImageNotComplete;
  const int depth = image.bits * image.planes;
  if (depth > 24) return format_result::kTooManyBits;
  // Only RGB values are wider than a palette index; a deeper gray level has no bitmap form.
  if (image.type != kImageRGB && depth > 8) return format_result::kTooManyColours;

  const int width = image.width;
  const int height = image.height;
  const int bitCount = OutputBitCount(depth);
  const DWORD lineBytes = BitmapLineBytes(width, bitCount);
  const DWORD entries = bitCount <= 8 ? DWORD{1} << bitCount : 0;
  const DWORD entryBytes = core ? 3 : 4;

  BMPHeaders headers;
  headers.headerSize = core ? kBMPCoreHeaderBytes : kBMPInfoHeaderBytes;
  headers.dataOffset = kBMPFileHeaderBytes + headers.headerSize + entries * entryBytes;
  // The size is computed in 64 bits and checked before it is narrowed, as lines times height can
  // exceed a DWORD.
  const std::uint64_t fileSize =
      static_cast<std::uint64_t>(lineBytes) * static_cast<std::uint64_t>(height) + headers.dataOffset;
  if (fileSize > kLargestOutputFile) return format_result::kWriteFailed;
  headers.fileSize = static_cast<DWORD>(fileSize);
  headers.width = width;
  headers.height = height;
  headers.bitCount = static_cast<WORD>(bitCount);
  headers.xPelsPerMeter = PixelsPerMetre(image.xRes);
  headers.yPelsPerMeter = PixelsPerMetre(image.yRes);
  // A depth of 3 stored in 4 bits names 8 used colours, though the file still carries all 16
  // entries; 0 stands for a full table, or for none at 24 bits.
  headers.colorsUsed = bitCount <= 8 && depth < bitCount ? DWORD{1} << depth : 0;

  // The converters write whole groups of 8 pixels, so the buffer is sized for the rounded width:
  // 10 pixels of 24 bits fill 48 bytes, while the stored line has only 32.
  WorkBuffer line(BitmapLineBytes(RoundUp(width, 8), bitCount));
  if (!line) return format_result::kNoMemory;

  // Zero filling leaves unused colour entries black and the fourth byte of the longer entries 0.
  std::vector<BYTE> head(headers.dataOffset, 0);
  EncodeBMPHeaders(headers, head.data());
  const std::vector<RGBColour> colours = ImageColours(image);
  for (std::size_t i = 0; i < colours.size() && i < entries; ++i) {
    BYTE* entry = head.data() + kBMPFileHeaderBytes + headers.headerSize + i * entryBytes;
    entry[0] = colours[i].blue;
    entry[1] = colours[i].green;
    entry[2] = colours[i].red;
  }

  const ImageFile file{
      .progress = g_progress,
      .head = head,
      .row = [&](const BYTE* planes, int) -> std::span<const BYTE> {
        ConvertLine(planes, line.data(), width, depth, bitCount, lineBytes);
        return {line.data(), lineBytes};
      },
      // Bitmaps run bottom-up: each window goes to its place from its last line back to its first.
      .placedRowBytes = lineBytes,
      .bottomUp = true,
  };
  return WriteImageFile(image, name, file);
}
