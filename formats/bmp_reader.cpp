#include "formats/bmp_reader.h"

#include <algorithm>
#include <bit>
#include <vector>

#include "base/options.h"
#include "base/pump_messages.h"
#include "formats/bmp_header.h"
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
  int bitCount = 0;
  int depth = 0;           // bits per pixel of the image
  DWORD tableEntries = 0;  // colour entries in the file
  DWORD entryBytes = 0;    // 3 (core header) or 4
  DWORD dataOffset = 0;
  DWORD lineBytes = 0;
  int xRes = 0;
  int yRes = 0;
};

bool IsBitCount(int bitCount) { return bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 24; }

DWORD BitmapLineBytes(int width, int bitCount) {
  return (static_cast<DWORD>(width) * static_cast<DWORD>(bitCount) + 31) / 32 * 4;
}

// The checks of the headers: anything the image cannot hold, or that would make the reader
// read where the file has nothing, is a format error.
ResultCode CheckHeaders(const BMPHeaders& h, BitmapLayout& layout) {
  const bool info = h.headerSize == kBMPInfoHeaderBytes;
  if (h.width < 1 || h.width > kLargestSide || h.height < 1 || h.height > kLargestSide)
    return result::kFormatError;
  if (h.planes != 1 || !IsBitCount(h.bitCount) || (info && h.compression != 0)) return result::kFormatError;
  layout.width = h.width;
  layout.height = h.height;
  layout.bitCount = h.bitCount;
  layout.dataOffset = h.dataOffset;
  layout.lineBytes = BitmapLineBytes(h.width, h.bitCount);
  layout.entryBytes = info ? 4 : 3;

  const DWORD fullTable = h.bitCount <= 8 ? DWORD{1} << h.bitCount : 0;
  if (!info) {
    layout.depth = h.bitCount;
    layout.tableEntries = fullTable;
    layout.xRes = layout.yRes = kCoreResolution;
    return result::kOk;
  }
  // Colours used counts the entries of the colour table, at most one per pixel value.
  if (h.colorsUsed > (h.bitCount <= 8 ? fullTable : kRGBColours)) return result::kFormatError;
  if (h.bitCount == 24) {
    // A table beside 24-bit pixels only suggests colours for a palette display.
    layout.depth = 24;
  } else {
    layout.tableEntries = h.colorsUsed != 0 ? h.colorsUsed : fullTable;
    // Enough bits for every entry: a count that is not a power of two keeps its last colours.
    layout.depth = std::max(1, static_cast<int>(std::bit_width(layout.tableEntries - 1)));
  }
  layout.xRes = DpiOfPixelsPerMetre(h.xPelsPerMeter);
  layout.yRes = DpiOfPixelsPerMetre(h.yPelsPerMeter);
  return result::kOk;
}

// True when the file holds every pixel line the headers promise.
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

void ConvertRow(const BYTE* row, BYTE* line, const BitmapLayout& layout) {
  switch (layout.bitCount) {
    case 1:
      PadPlaneRows(row, line, layout.width, 1);
      break;
    case 4:
      Chunky4ToPlanes(row, line, layout.width, 1, layout.depth, false);
      break;
    case 8:
      Chunky8ToPlanes(row, line, layout.width, 1, layout.depth, false);
      break;
    default:
      BGRToPlanes(row, line, layout.width, layout.depth, true);
      break;
  }
}

// Bitmaps run bottom-up: the window of lines a .. a + n - 1 is the run of n file lines that
// ends where line a - 1 begins, last image line first.
ResultCode FillWindow(PDFImage& image, int a, const BitmapLayout& layout, BYTE* row) {
  const int n = std::min(image.bufferLines, layout.height - a);
  image.firstLine = a;
  image.lastLine = a + n - 1;
  InSeek(static_cast<LONG>(layout.dataOffset +
                           static_cast<std::uint64_t>(layout.height - a - n) * layout.lineBytes));
  for (int i = 0; i < n; ++i) {
    if (!g_progress(a + i, layout.height)) return result::kCancelled;
    InRead(row, layout.lineBytes);
    if (InFailed()) return result::kReadFailed;
    ConvertRow(row, image.linePointers[n - 1 - i], layout);
    YieldEvery(a + i, ProgramOptions().MultitaskFileIO);
  }
  return result::kOk;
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
  if (InFailed() || !HoldsAllLines(layout)) return result::kFormatError;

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

  WorkBuffer row(BitmapLineBytes(RoundUp(layout.width, 8), layout.bitCount));
  if (!row) return result::kNoMemory;
  const int lines = PDFMemAvail(image, layout.height, 50, 0, 0x4000);
  return FillPDF(image, lines,
                 [&](PDFImage& target, int first) { return FillWindow(target, first, layout, row.data()); });
}

}  // namespace

void SetBMPReaderProgressProc(ProgressProc progress) { g_progress = progress ? progress : DefaultProgress; }

ResultCode BMP2PDF(PDFImage& image, const std::string& name) {
  bool created = false;
  const ResultCode r = ReadBitmap(image, name, created);
  if (r != result::kOk && created) ClosePDF(image);
  return r;
}
