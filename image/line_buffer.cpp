// The line buffer: one memory block per line, so that no block comes near the 64 KB a segment
// once held, and the arrays of their handles and of their addresses while locked.
#include <algorithm>
#include <cstdint>

#include "image/lzw_decoder.h"
#include "image/pdf_image.h"
#include "platform/kernel/debug_print.h"
#include "platform/kernel/files.h"
#include "platform/kernel/global_memory.h"

namespace {

// What the memory manager spends on each block besides the line itself.
constexpr LONG kLineOverhead = 22;

// A window needs three lines to move through an image; an image of fewer lines needs them all.
int MinimumLines(const PDFImage& image) { return std::clamp(image.height, 1, 3); }

HGLOBAL* LockHandles(const PDFImage& image) { return static_cast<HGLOBAL*>(GlobalLock(image.lineHandles)); }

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
  const int wanted = PDFMemAvail(image, maxLines, percent, maxBytes, reserve);
  const int minimum = MinimumLines(image);
  if (wanted < minimum) return result::kNoMemory;
  const auto count = static_cast<DWORD>(wanted);
  // GHND zeroes the memory as well as making it movable.
  HGLOBAL handles = GlobalAlloc(GHND, count * static_cast<DWORD>(sizeof(HGLOBAL)));
  HGLOBAL pointers = GlobalAlloc(GHND, count * static_cast<DWORD>(sizeof(BYTE*)));
  int allocated = 0;
  if (handles && pointers) {
    auto* lines = static_cast<HGLOBAL*>(GlobalLock(handles));
    const DWORD lineBytes = static_cast<DWORD>(PDFLineBytes(image));
    while (allocated < wanted && (lines[allocated] = GlobalAlloc(GHND, lineBytes))) ++allocated;
    // The figure from PDFMemAvail is only an estimate, so the loop may stop early. A shorter
    // buffer is still accepted down to the minimum; below that the blocks go back while their
    // handles can still be read.
    if (allocated < minimum) {
      for (int k = 0; k < allocated; ++k) GlobalFree(lines[k]);
      allocated = 0;
    }
    GlobalUnlock(handles);
  }
  if (allocated == 0) {
    GlobalFree(handles);
    GlobalFree(pointers);
    return result::kNoMemory;
  }
  // The image is changed only from here on, so a failed allocation leaves its fields as they were.
  image.lineHandles = handles;
  image.linePointerArray = pointers;
  image.linePointers = nullptr;
  image.bufferLines = allocated;
  return result::kOk;
}

ResultCode DeAllocPDFBuffer(PDFImage& image) {
  // Unlocking reads both arrays, so it must come before they are freed.
  if (image.linePointers) UnlockPDFLines(image);
  if (image.lineHandles) {
    HGLOBAL* lines = LockHandles(image);
    // The line blocks go first, because the array freed below holds the only handles to them.
    for (int k = 0; k < image.bufferLines; ++k) GlobalFree(lines[k]);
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
  for (int k = 0; k < image.bufferLines; ++k) pointers[k] = static_cast<BYTE*>(GlobalLock(lines[k]));
  // The handles are needed only to lock or free the blocks; the addresses stay valid because the
  // blocks themselves remain locked.
  GlobalUnlock(image.lineHandles);
  image.linePointers = pointers;
}

void UnlockPDFLines(PDFImage& image) {
  if (!image.linePointerArray) return;
  HGLOBAL* lines = LockHandles(image);
  for (int k = 0; k < image.bufferLines; ++k) GlobalUnlock(lines[k]);
  GlobalUnlock(image.lineHandles);
  // GlobalUnlock returns nonzero while locks remain, so after two nested locks the first unlock
  // keeps linePointers and the second clears it.
  if (!GlobalUnlock(image.linePointerArray)) image.linePointers = nullptr;
}
