#include "filters/filter_frame.h"

#include <algorithm>
#include <cstring>

#include "base/options.h"
#include "base/pump_messages.h"
#include "platform/kernel/global_memory.h"

namespace {

// Never null, because SetFilterProgressProc puts DefaultProgress in for a null argument;
// ReportProgress therefore calls it unchecked.
ProgressProc g_progress = DefaultProgress;

// The reserve and share of free memory that a filter leaves for everything else.
constexpr int kBufferPercent = 50;
constexpr LONG kBufferReserve = 16384;

// A failure of the line procedure inside FillPDF; only its being non-zero matters.
constexpr ResultCode kLineFailed = result::kWriteFailed;

// A failure of the image store's temporary files keeps its own code, whose message names the
// temporary folder or the buffer file rather than the filter's source or target.
bool InTemporaryFiles(ResultCode code) {
  const ResultCode plain = static_cast<ResultCode>(code % 100);
  return plain == result::kTemporaryFolderFailed || plain == result::kBufferFileFailed;
}

// The output record starts from the input's (size, resolution, compression) but shares none of
// its buffers, palette or display cache.
PDFImage OutputRecordFrom(const PDFImage& input, const FilterOutput& output) {
  PDFImage record;
  record.width = input.width;
  record.height = input.height;
  record.xRes = input.xRes;
  record.yRes = input.yRes;
  record.compression = input.compression;
  record.type = output.type;
  // Depth is expressed in planes alone: an 8-bit gray output has 1 bit x 8 planes, so PixelBits
  // gives 8.
  record.bits = 1;
  record.planes = output.pixelBits;
  return record;
}

// Needs the palette block to exist already, so it runs after CreatePDF. The source must hold
// paletteSize entries of 3 bytes, 768 bytes for 256 entries.
void CopyPalette(PDFImage& image, const BYTE* palette) {
  auto* entries = static_cast<BYTE*>(GlobalLock(image.palette));
  std::memcpy(entries, palette, static_cast<std::size_t>(image.paletteSize) * 3);
  GlobalUnlock(image.palette);
}

}  // namespace

ResultCode AcceptImage(FilterKind kind, const PDFImage& image) {
  const int bits = PixelBits(image);
  const bool rgb = image.type == kImageRGB;
  // Work lines give each component one byte, hence at most 8 bits per component. RGB with 15 bits
  // passes as 5 per component; 16 fails because 16 % 3 is 1. This test precedes the type tests, so
  // a bad layout wins over a wrong type.
  if (rgb ? bits % 3 != 0 || bits > 24 : bits > 8) return filter_result::kBadLayout;
  switch (kind) {
    case FilterKind::kPalette:
      return image.type == kImagePalette ? filter_result::kNoPalette : result::kOk;
    case FilterKind::kPal2RGBGray:
      return image.type == kImagePalette ? result::kOk : filter_result::kOnlyPalette;
    case FilterKind::kGray:
    case FilterKind::kColourSeparation:
      return image.type == kImageGray ? filter_result::kNoGray : result::kOk;
    case FilterKind::kMatrix:
      return image.type == kImagePalette ? filter_result::kNoPalette : result::kOk;
    case FilterKind::kHalftone:
      return image.type == kImageGray ? result::kOk : filter_result::kOnlyGray;
    case FilterKind::kColourDepth:
    case FilterKind::kBright:
      return result::kOk;
  }
  return result::kOk;
}

void SetFilterProgressProc(ProgressProc proc) { g_progress = proc ? proc : DefaultProgress; }

bool ReportProgress(int step, int total) { return g_progress(step, total) != 0; }

int PixelBits(const PDFImage& image) { return image.bits * image.planes; }

int ComponentBits(const PDFImage& image) {
  return image.type == kImageRGB ? std::max(1, PixelBits(image) / 3) : PixelBits(image);
}

int ColourGroups(const PDFImage& image) { return image.type == kImageRGB ? 3 : 1; }

WorkLines::~WorkLines() {
  if (!block_) return;
  LocalUnlock(block_);
  LocalFree(block_);
}

ResultCode WorkLines::Allocate(int count, int width) {
  // A width of 13 gives 20 / 8 * 8 = 16 bytes.
  lineBytes_ = (width + 7) / 8 * 8;
  const DWORD total = static_cast<DWORD>(count) * static_cast<DWORD>(lineBytes_);
  if (LocalCompact(total) < total) return filter_result::kNoMemory;
  block_ = LocalAlloc(LHND, total);
  if (!block_) return filter_result::kNoMemory;
  // Blocks never move on this platform, so the lines stay locked for the whole run, also while
  // messages are dispatched.
  data_ = static_cast<BYTE*>(LocalLock(block_));
  return result::kOk;
}

GlobalTable::~GlobalTable() {
  if (!block_) return;
  GlobalUnlock(block_);
  GlobalFree(block_);
}

bool GlobalTable::Allocate(DWORD bytes) {
  if (GlobalCompact(bytes) < bytes) return false;
  block_ = GlobalAlloc(GHND, bytes);
  if (!block_) return false;
  data_ = GlobalLock(block_);
  return true;
}

// Only lines of three groups give the table their component bits; a single group gives 0, while
// the converters still receive the real depth through bits_.
LineCodec::LineCodec(int groups, int componentBits, int width)
    : table_(MakePlaneTable(groups == 3 ? componentBits : 0, PlaneBytes(width))),
      groups_(groups),
      bits_(componentBits),
      width_(width) {}

void LineCodec::Unpack(const BYTE* line, int group, BYTE* out) const {
  ColourPlanesToBytes(line, table_, group, out, width_, bits_, false);
}

void LineCodec::Pack(BYTE* line, int group, const BYTE* in) const {
  BytesToColourPlanes(line, table_, group, in, width_, bits_, false);
}

const BYTE* FilterInput::Line(int y) {
  if (!Hold(y, y)) return nullptr;
  // A large image's lines come from memory, not the caches: the line after next is asked for while
  // this one is worked on, so that it is at hand when its turn comes.
  if (y + 2 <= image_.lastLine) {
    const BYTE* next = image_.linePointers[y + 2 - image_.firstLine];
    const LONG bytes = PDFLineBytes(image_);
    for (LONG at = 0; at < bytes; at += 64) __builtin_prefetch(next + at);
  }
  return image_.linePointers[y - image_.firstLine];
}

bool FilterInput::Hold(int first, int last) {
  if (first >= image_.firstLine && last <= image_.lastLine) return true;
  // A successful read is not enough: when the buffer holds fewer lines than the span, last still
  // lies outside the window and the call fails.
  return ReadPDF(image_, first) == result::kOk && last <= image_.lastLine;
}

ResultCode RunLineFilter(PDFImage& image, const FilterOutput& format, const LineProcedure& line) {
  PDFImage output = OutputRecordFrom(image, format);
  const ResultCode created = CreatePDF(output, "");
  if (InTemporaryFiles(created)) return created;
  if (created != result::kOk)
    return created == result::kNoMemory ? filter_result::kNoMemory : filter_result::kCreateFailed;
  if (format.type == kImagePalette) CopyPalette(output, format.palette);

  const auto fail = [&output](ResultCode code) {
    ClosePDF(output);
    return code;
  };
  const int lines = PDFMemAvail(output, output.height, kBufferPercent, 0, kBufferReserve);
  if (lines <= 0) return fail(filter_result::kNoMemory);

  FilterInput input(image);
  bool cancelled = false;
  const LONG lineBytes = PDFLineBytes(output);
  const int interval = ProgramOptions().MultitaskFilter;
  const auto producer = [&](PDFImage& out, int first) -> ResultCode {
    if (first < 0 || first >= out.height) return result::kOk;
    out.firstLine = first;
    out.lastLine = std::min(first + out.bufferLines - 1, out.height - 1);
    for (int y = first; y <= out.lastLine; ++y) {
      if (cancelled || !ReportProgress(y, out.height)) {
        cancelled = true;
        return kLineFailed;
      }
      BYTE* target = out.linePointers[y - first];
      // The buffer's lines come zero-filled; a window over a buffer file uses them again.
      if (out.usesBufferFile) std::memset(target, 0, static_cast<std::size_t>(lineBytes));
      if (!line(input, y, target)) return kLineFailed;
      YieldEvery(y, interval);
    }
    return result::kOk;
  };

  LockPDFLines(image);
  const ResultCode filled = FillPDF(output, lines, producer);
  UnlockPDFLines(image);
  if (filled != result::kOk) {
    if (cancelled) return fail(filter_result::kCancelled);
    if (InTemporaryFiles(filled)) return fail(static_cast<ResultCode>(filled % 100));
    return fail(filled == result::kNoMemory ? filter_result::kNoMemory : filter_result::kWriteFailed);
  }
  if (ClosePDF(image) != result::kOk) return fail(filter_result::kCloseFailed);
  image = output;
  return result::kOk;
}

ResultCode FinishPaletteOnly(PDFImage& image) {
  const ResultCode renamed = RenamePDF(image, "");
  if (InTemporaryFiles(renamed)) return renamed;
  if (renamed != result::kOk) return filter_result::kRenameFailed;
  FreePDFDisplay(image);
  return result::kOk;
}
