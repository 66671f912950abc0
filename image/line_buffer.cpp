// The line buffer: a block of memory for each line, or for a run of consecutive lines, and the
// arrays of the blocks' handles (one entry per line) and of the lines' addresses while locked.
// Runs of lines are one block: a line of a 5000-pixel RGB image is 15 KB, and 7000 blocks would
// each be placed and faulted in by themselves. A large block is backed by huge pages where the
// system offers them, so that filling it costs one page fault per 2 MB instead of per 4 KB.
#include "image/line_buffer.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "image/lzw_decoder.h"
#include "image/pdf_image.h"
#include "platform/kernel/debug_print.h"
#include "platform/kernel/files.h"
#include "platform/kernel/global_memory.h"

namespace {

// What the memory manager spends on each block besides the line itself.
constexpr LONG kLineOverhead = 22;
// Blocks smaller than this gain nothing from huge pages.
constexpr DWORD kHugePageHintBytes = 4u << 20;

// A window needs three lines to move through an image; an image of fewer lines needs them all.
int MinimumLines(const PDFImage& image) { return std::clamp(image.height, 1, 3); }

HGLOBAL* LockHandles(const PDFImage& image) { return static_cast<HGLOBAL*>(GlobalLock(image.lineHandles)); }

// A block for `lines` lines. The hint must come before the block is first touched.
HGLOBAL AllocateLines(int lines, DWORD lineBytes, bool zeroed) {
  const DWORD bytes = static_cast<DWORD>(lines) * lineBytes;
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes);
  if (!block) return nullptr;
  auto* data = static_cast<BYTE*>(GlobalLock(block));
  if (bytes >= kHugePageHintBytes) {
    const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const std::uintptr_t first = (reinterpret_cast<std::uintptr_t>(data) + page - 1) / page * page;
    const std::uintptr_t last = (reinterpret_cast<std::uintptr_t>(data) + bytes) / page * page;
    if (last > first) ::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
  }
  if (zeroed) std::memset(data, 0, bytes);
  GlobalUnlock(block);
  return block;
}

// Frees each block once: the lines of a block follow one another in the handle array.
void FreeLines(HGLOBAL* lines, int count) {
  for (int k = 0; k < count; ++k)
    if (k + 1 == count || lines[k + 1] != lines[k]) GlobalFree(lines[k]);
}

}  // namespace

// The limits apply in a fixed order: reserve, decoder tables, maxBytes, then percent of the
// resulting lines, and maxLines last. With 128-byte lines each costs 150 bytes, so 15000 usable
// bytes give 100 lines, 50 percent leaves 50, and a maxLines of 30 makes it 30.
int PDFMemAvail(const PDFImage& image, int maxLines, int percent, LONG maxBytes, LONG reserve) {
  const std::int64_t cost = PDFLineBytes(image) + kLineOverhead;
  // Signed 64-bit arithmetic lets a reserve larger than the free memory go negative instead of
  // wrapping to a huge figure.
  std::int64_t free = static_cast<std::int64_t>(GetFreeSpace(0)) - reserve;
  DebugPrint("PDFMemAvail: Free Space is %ld bytes.\n", free);
  if (image.compression == kCompressLZW) free -= pdf::LzwDecoder::kTableBytes + pdf::LzwDecoder::kStackBytes;
  if (maxBytes > 0 && free > maxBytes) free = maxBytes;
  std::int64_t lines = free / cost;
  if (percent > 0) lines = lines * percent / 100;
  if (maxLines > 0 && lines > maxLines) lines = maxLines;
  // A negative count becomes 0, and the upper bound keeps the result within a signed 16-bit value.
  return static_cast<int>(std::clamp<std::int64_t>(lines, 0, 32767));
}

ResultCode AllocPDFBuffer(PDFImage& image, int maxLines, int percent, LONG maxBytes, LONG reserve) {
  return pdf::AllocateLineBuffer(image, maxLines, percent, maxBytes, reserve, true);
}

ResultCode pdf::AllocateLineBuffer(PDFImage& image, int maxLines, int percent, LONG maxBytes, LONG reserve,
                                   bool zeroed) {
  const int wanted = PDFMemAvail(image, maxLines, percent, maxBytes, reserve);
  const int minimum = MinimumLines(image);
  if (wanted < minimum) return result::kNoMemory;
  const auto count = static_cast<DWORD>(wanted);
  HGLOBAL handles = GlobalAlloc(GHND, count * static_cast<DWORD>(sizeof(HGLOBAL)));
  HGLOBAL pointers = GlobalAlloc(GHND, count * static_cast<DWORD>(sizeof(BYTE*)));
  int allocated = 0;
  if (handles && pointers) {
    auto* lines = static_cast<HGLOBAL*>(GlobalLock(handles));
    const DWORD lineBytes = static_cast<DWORD>(PDFLineBytes(image));
    // All lines in one block if the memory gives it, else runs half as long, down to single
    // lines; the buffer takes what it gets until a single line fails.
    for (int run = wanted; allocated < wanted && run > 0;) {
      const int lineCount = std::min(run, wanted - allocated);
      if (HGLOBAL block = AllocateLines(lineCount, lineBytes, zeroed)) {
        std::fill_n(lines + allocated, lineCount, block);
        allocated += lineCount;
      } else {
        run /= 2;
      }
    }
    if (allocated < minimum) {
      FreeLines(lines, allocated);
      allocated = 0;
    }
    GlobalUnlock(handles);
  }
  if (allocated == 0) {
    GlobalFree(handles);
    GlobalFree(pointers);
    return result::kNoMemory;
  }
  image.lineHandles = handles;
  image.linePointerArray = pointers;
  image.linePointers = nullptr;
  image.bufferLines = allocated;
  return result::kOk;
}

ResultCode DeAllocPDFBuffer(PDFImage& image) {
  if (image.linePointers) UnlockPDFLines(image);
  if (image.lineHandles) {
    FreeLines(LockHandles(image), image.bufferLines);
    GlobalUnlock(image.lineHandles);
    GlobalFree(image.lineHandles);
    GlobalFree(image.linePointerArray);
  }
  image.lineHandles = nullptr;
  image.linePointerArray = nullptr;
  image.linePointers = nullptr;
  image.bufferLines = 0;
  if (image.usesBufferFile) {
    _lclose(image.bufferFile);
    RemoveFile(image.bufferFileName);
    DebugPrint("DeAllocPDFBuffer: removing TMP %ls\n", image.bufferFileName);
    image.bufferFile = HFILE_ERROR;
  }
  image.usesBufferFile = 0;
  return result::kOk;
}

ResultCode ReleasePDFBuffer(PDFImage& image) {
  DeAllocPDFBuffer(image);
  image.state = kPDFOpened;
  return result::kOk;
}

void LockPDFLines(PDFImage& image) {
  if (!image.linePointerArray) return;
  auto** pointers = static_cast<BYTE**>(GlobalLock(image.linePointerArray));
  HGLOBAL* lines = LockHandles(image);
  const LONG lineBytes = PDFLineBytes(image);
  for (int k = 0; k < image.bufferLines; ++k) {
    // Each block is locked once, at its first line; its other lines follow in it.
    pointers[k] = k > 0 && lines[k] == lines[k - 1] ? pointers[k - 1] + lineBytes
                                                    : static_cast<BYTE*>(GlobalLock(lines[k]));
  }
  GlobalUnlock(image.lineHandles);
  image.linePointers = pointers;
}

void UnlockPDFLines(PDFImage& image) {
  if (!image.linePointerArray) return;
  HGLOBAL* lines = LockHandles(image);
  for (int k = 0; k < image.bufferLines; ++k)
    if (k == 0 || lines[k] != lines[k - 1]) GlobalUnlock(lines[k]);
  GlobalUnlock(image.lineHandles);
  if (!GlobalUnlock(image.linePointerArray)) image.linePointers = nullptr;
}
