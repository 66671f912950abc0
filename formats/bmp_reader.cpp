#include "formats/bmp_reader.h"

#include <algorithm>
#include <bit>
#include <optional>
#include <vector>

#include "base/options.h"
#include "base/pump_messages.h"
#include "formats/bmp_bit_fields.h"
#include "formats/bmp_header.h"
#include "formats/bmp_run_length.h"
#include "formats/file_guards.h"
#include "formats/work_buffer.h"
#include "image/line_packing.h"
#include "image/small_routines.h"
#include "platform/kernel/global_memory.h"

namespace {

constexpr int kLargestSide = 32767;
constexpr int kCoreResolution = 100;
constexpr DWORD kRGBColours = DWORD{1} << 24;

ProgressProc g_progress = DefaultProgress;

// What the headers say about the pixels, once they have passed every check.
struct BitmapLayout {
  int width = 0;
  int height = 0;
  bool topDown = false;  // the first line in the file is the image's first (else its last)
  int bitCount = 0;
  DWORD compression = kBMPUncompressed;
  int depth = 0;           // bits per pixel of the image
  DWORD tableEntries = 0;  // colour entries in the file
  DWORD entryBytes = 0;    // 3 (core header) or 4
  DWORD dataOffset = 0;
  DWORD lineBytes = 0;              // of a stored line
  std::optional<BitFields> fields;  // 16 and 32 bits
  int xRes = 0;
  int yRes = 0;
};

// The core header of OS/2 1.x knows 1, 4, 8 and 24 bits; the others also 2, 16 and 32.
bool IsBitCount(int bitCount, bool core) {
  switch (bitCount) {
    case 1:
    case 4:
    case 8:
    case 24:
      return true;
    case 2:
    case 16:
    case 32:
      return !core;
    default:
      return false;
  }
}

DWORD BitmapLineBytes(int width, int bitCount) {
  return (static_cast<DWORD>(width) * static_cast<DWORD>(bitCount) + 31) / 32 * 4;
}

// How the pixels are stored: each compression goes with its own bit counts, and a run-length
// coding runs bottom-up only.
bool IsCoding(const BMPHeaders& h, bool topDown) {
  switch (h.compression) {
    case kBMPUncompressed:
      return true;
    case kBMPRunLength8:
      return h.bitCount == 8 && !topDown;
    case kBMPRunLength4:
      return h.bitCount == 4 && !topDown;
    case kBMPBitFields:
      return (h.bitCount == 16 || h.bitCount == 32) && h.masksGiven;
    default:
      return false;
  }
}

// The checks of the headers: anything the image cannot hold, or that would make the reader
// read where the file has nothing, is a format error.
ResultCode CheckHeaders(const BMPHeaders& h, BitmapLayout& layout) {
  const bool core = h.headerSize == kBMPCoreHeaderBytes;
  // A negative height is a bitmap stored top-down.
  const std::int64_t height = h.height < 0 ? -std::int64_t{h.height} : h.height;
  layout.topDown = h.height < 0;
  if (h.width < 1 || h.width > kLargestSide || height < 1 || height > kLargestSide)
    return result::kFormatError;
  if (h.planes != 1 || !IsBitCount(h.bitCount, core) || !IsCoding(h, layout.topDown))
    return result::kFormatError;
  layout.width = h.width;
  layout.height = static_cast<int>(height);
  layout.bitCount = h.bitCount;
  layout.compression = h.compression;
  layout.dataOffset = h.dataOffset;
  layout.lineBytes = BitmapLineBytes(h.width, h.bitCount);
  layout.entryBytes = core ? 3 : 4;

  const DWORD fullTable = h.bitCount <= 8 ? DWORD{1} << h.bitCount : 0;
  if (core) {
    layout.depth = h.bitCount;
    layout.tableEntries = fullTable;
    layout.xRes = layout.yRes = kCoreResolution;
    return result::kOk;
  }
  // Colours used counts the entries of the colour table, at most one per pixel value.
  if (h.colorsUsed > (h.bitCount <= 8 ? fullTable : kRGBColours)) return result::kFormatError;
  if (h.bitCount > 8) {
    // A table beside RGB pixels only suggests colours for a palette display.
    layout.depth = 24;
    if (h.bitCount != 24) {
      layout.fields = h.compression == kBMPBitFields ? BitFields::OfMasks(h.masks, h.bitCount)
                                                     : BitFields::Default(h.bitCount);
      if (!layout.fields) return result::kFormatError;
    }
  } else {
    layout.tableEntries = h.colorsUsed != 0 ? h.colorsUsed : fullTable;
    // Enough bits for every entry: a count that is not a power of two keeps its last colours.
    layout.depth = std::max(1, static_cast<int>(std::bit_width(layout.tableEntries - 1)));
  }
  layout.xRes = DpiOfPixelsPerMetre(h.xPelsPerMeter);
  layout.yRes = DpiOfPixelsPerMetre(h.yPelsPerMeter);
  return result::kOk;
}

bool IsRunLength(const BitmapLayout& layout) {
  return layout.compression == kBMPRunLength8 || layout.compression == kBMPRunLength4;
}

// True when the file holds every stored pixel line the headers promise.
bool HoldsAllLines(const BitmapLayout& layout) {
  const std::uint64_t end =
      layout.dataOffset + std::uint64_t{layout.lineBytes} * static_cast<std::uint64_t>(layout.height);
  if (end > kLargestOutputFile) return false;
  InSeek(static_cast<LONG>(end - 1));
  InByte();
  return !InFailed();
}

void CopyColourTable(const std::vector<BYTE>& table, const BitmapLayout& layout, PDFImage& image) {
  auto* palette = static_cast<BYTE*>(GlobalLock(image.palette));
  if (!palette) return;
  const DWORD entries = std::min<DWORD>(layout.tableEntries, static_cast<DWORD>(image.paletteSize));
  for (DWORD i = 0; i < entries; ++i) {
    const BYTE* entry = table.data() + i * layout.entryBytes;
    palette[3 * i] = entry[2];
    palette[3 * i + 1] = entry[1];
    palette[3 * i + 2] = entry[0];
  }
  GlobalUnlock(image.palette);
}

// The buffers of the line conversion: one file line (stored, or decoded at a byte a pixel), and
// the bytes or triplets that 2-, 16- and 32-bit pixels pass through (one line's worth, unused by
// the others). Sized for whole groups of 8 pixels, as the converters work.
struct LineBuffers {
  LineBuffers(const BitmapLayout& layout, const std::optional<RunLengthRows>& coded)
      : row(IsRunLength(layout) ? std::max(coded->RowBytes(), static_cast<DWORD>(RoundUp(layout.width, 8)))
                                : BitmapLineBytes(RoundUp(layout.width, 8), layout.bitCount)),
        unpacked(BitmapLineBytes(RoundUp(layout.width, 8), layout.fields ? 24 : 8)) {}
  explicit operator bool() const { return row && unpacked; }
  WorkBuffer row;
  WorkBuffer unpacked;
};

// A stored 2-bit line at a byte a pixel, first pixel in the top bits.
void Unpack2Bits(const BYTE* row, BYTE* bytes, int width) {
  for (int x = 0; x < width; ++x) bytes[x] = static_cast<BYTE>((row[x / 4] >> (6 - 2 * (x % 4))) & 3);
}

void ConvertRow(const BitmapLayout& layout, const LineBuffers& buffers, BYTE* line) {
  const BYTE* row = buffers.row.data();
  BYTE* unpacked = buffers.unpacked.data();
  const int width = layout.width;
  if (IsRunLength(layout)) {
    Chunky8ToPlanes(row, line, width, 1, layout.depth, false);
    return;
  }
  switch (layout.bitCount) {
    case 1:
      PadPlaneRows(row, line, width, 1);
      break;
    case 2:
      Unpack2Bits(row, unpacked, width);
      Chunky8ToPlanes(unpacked, line, width, 1, layout.depth, false);
      break;
    case 4:
      Chunky4ToPlanes(row, line, width, 1, layout.depth, false);
      break;
    case 8:
      Chunky8ToPlanes(row, line, width, 1, layout.depth, false);
      break;
    case 24:
      BGRToPlanes(row, line, width, layout.depth, true);
      break;
    default:
      layout.fields->ToBGR(row, unpacked, width);
      BGRToPlanes(unpacked, line, width, layout.depth, true);
      break;
  }
}

// The window of image lines a .. a + n - 1 is a run of n file lines: those from line a on for a
// top-down bitmap; for a bottom-up one the run that ends where line a - 1 begins, last image line
// first.
ResultCode FillWindow(PDFImage& image, int a, const BitmapLayout& layout, const LineBuffers& buffers,
                      std::optional<RunLengthRows>& coded) {
  const int n = std::min(image.bufferLines, layout.height - a);
  image.firstLine = a;
  image.lastLine = a + n - 1;
  const int firstFileLine = layout.topDown ? a : layout.height - a - n;
  if (coded)
    coded->Seek(firstFileLine);
  else
    InSeek(
        static_cast<LONG>(layout.dataOffset + static_cast<std::uint64_t>(firstFileLine) * layout.lineBytes));
  for (int i = 0; i < n; ++i) {
    if (!g_progress(a + i, layout.height)) return result::kCancelled;
    if (coded) {
      if (const ResultCode r = coded->Read(buffers.row.data())) return r;
    } else {
      InRead(buffers.row.data(), layout.lineBytes);
      if (InFailed()) return result::kReadFailed;
    }
    ConvertRow(layout, buffers, image.linePointers[layout.topDown ? i : n - 1 - i]);
    YieldEvery(a + i, ProgramOptions().MultitaskFileIO);
  }
  return result::kOk;
}

// The pixel data is all there: every stored line, or a coding that describes the whole image.
ResultCode CheckPixelData(const BitmapLayout& layout, std::optional<RunLengthRows>& coded) {
  if (!IsRunLength(layout)) return HoldsAllLines(layout) ? result::kOk : result::kFormatError;
  const LONG fileSize = InSize();
  if (fileSize < 0) return result::kReadFailed;
  coded.emplace(layout.dataOffset, static_cast<DWORD>(fileSize), layout.width, layout.height,
                layout.bitCount);
  return coded->Check();
}

ResultCode ReadBitmap(PDFImage& image, const std::string& name, bool& created) {
  InputFile in;
  if (!in.Open(name)) return result::kOpenFailed;
  BMPHeaders headers;
  switch (ReadBMPHeaders(headers)) {
    case BMPHeaderStatus::kOk:
      break;
    case BMPHeaderStatus::kShortFileHeader:
      return result::kReadFailed;
    default:
      return result::kFormatError;
  }
  BitmapLayout layout;
  if (const ResultCode r = CheckHeaders(headers, layout)) return r;
  std::vector<BYTE> table(layout.tableEntries * layout.entryBytes);
  if (!table.empty()) InRead(table.data(), static_cast<UINT>(table.size()));
  if (InFailed()) return result::kFormatError;
  std::optional<RunLengthRows> coded;
  if (const ResultCode r = CheckPixelData(layout, coded)) return r;

  image.width = layout.width;
  image.height = layout.height;
  image.xRes = layout.xRes;
  image.yRes = layout.yRes;
  image.bits = 1;
  image.planes = layout.depth;
  image.type = layout.depth <= 8 ? kImagePalette : kImageRGB;
  image.compression = kCompressRunLength;
  if (const ResultCode r = CreatePDF(image, "")) return r;
  created = true;
  if (image.type == kImagePalette) CopyColourTable(table, layout, image);

  const LineBuffers buffers(layout, coded);
  if (!buffers) return result::kNoMemory;
  const int lines = PDFMemAvail(image, layout.height, 50, 0, 0x4000);
  return FillPDF(image, lines, [&](PDFImage& target, int first) {
    return FillWindow(target, first, layout, buffers, coded);
  });
}

}  // namespace

void SetBMPReaderProgressProc(ProgressProc progress) { g_progress = progress ? progress : DefaultProgress; }

ResultCode BMP2PDF(PDFImage& image, const std::string& name) {
  bool created = false;
  const ResultCode r = ReadBitmap(image, name, created);
  if (r != result::kOk && created) ClosePDF(image);
  return r;
}
