#include "image/file_streams.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/kernel/files.h"

namespace {

// Large enough that a converted image leaves in few system calls; a short write is still caught
// at the latest by the flush before the close.
constexpr UINT kStreamBufferBytes = 256 * 1024;

struct InputStream {
  HFILE file = HFILE_ERROR;
  UINT next = 0;
  UINT end = 0;
  bool failed = false;
  BYTE buffer[kStreamBufferBytes];

  bool Fill() {
    next = end = 0;
    const UINT got = _lread(file, buffer, kStreamBufferBytes);
    if (got == static_cast<UINT>(HFILE_ERROR) || got == 0) return false;
    end = got;
    return true;
  }
};

struct OutputStream {
  Replacement replacement;
  bool open = false;
  bool failed = false;
  LONG position = 0;  // of the first buffered byte
  UINT used = 0;
  BYTE buffer[kStreamBufferBytes];
};

InputStream g_in;
OutputStream g_out;

}  // namespace

BOOL InOpen(std::string_view path) {
  InClose();
  g_in.next = g_in.end = 0;
  g_in.file = _lopen(path, OF_READ);
  g_in.failed = g_in.file == HFILE_ERROR;
  return !g_in.failed;
}

BYTE InByte() {
  BYTE value = 0;
  InRead(&value, 1);
  return value;
}

void InRead(void* buffer, UINT count) {
  auto* bytes = static_cast<BYTE*>(buffer);
  while (count > 0 && !g_in.failed) {
    if (g_in.next < g_in.end) {
      const UINT n = std::min(count, g_in.end - g_in.next);
      std::memcpy(bytes, g_in.buffer + g_in.next, n);
      g_in.next += n;
      bytes += n;
      count -= n;
    } else if (count >= kStreamBufferBytes) {
      // A buffer's worth or more goes straight to the caller: through the buffer it would cost
      // a copy and a system call per bufferful.
      const UINT got = _lread(g_in.file, bytes, count);
      if (got == static_cast<UINT>(HFILE_ERROR) || got == 0) {
        g_in.failed = true;
      } else {
        bytes += got;
        count -= got;
      }
    } else if (!g_in.Fill()) {
      g_in.failed = true;
    }
  }
  std::memset(bytes, 0, count);
}

void InSeek(LONG position) {
  g_in.next = g_in.end = 0;
  if (g_in.file == HFILE_ERROR || _llseek(g_in.file, position, FILE_BEGIN) != position) g_in.failed = true;
}

LONG InSize() {
  const LONG here = g_in.file == HFILE_ERROR ? -1 : _llseek(g_in.file, 0, FILE_CURRENT);
  const LONG size = here < 0 ? -1 : _llseek(g_in.file, 0, FILE_END);
  if (size < 0 || _llseek(g_in.file, here, FILE_BEGIN) != here) {
    g_in.failed = true;
    return -1;
  }
  return size;
}

void InClose() {
  if (g_in.file == HFILE_ERROR) return;
  if (_lclose(g_in.file) != 0) g_in.failed = true;
  g_in.file = HFILE_ERROR;
}

BOOL InFailed() { return g_in.failed; }

BOOL OutCreate(std::string_view target) {
  if (g_out.open) OutAbandon();
  g_out.position = 0;
  g_out.used = 0;
  g_out.open = BeginReplacement(target, g_out.replacement);
  g_out.failed = !g_out.open;
  return g_out.open;
}

void OutFlush() {
  if (!g_out.open || g_out.failed || g_out.used == 0) return;
  if (_lwrite(g_out.replacement.file, g_out.buffer, g_out.used) != g_out.used) g_out.failed = true;
  g_out.position += static_cast<LONG>(g_out.used);
  g_out.used = 0;
}

// Through the buffer alone, a write would pass to the file all the waiting bytes and its own but
// the last 1 to kStreamBufferBytes. Those go at once, the waiting ones and then the caller's without a copy:
// the file holds the same bytes after every call, so a failure shows at the same call, at a
// system call or two per call instead of one per bufferful.
void OutWrite(const void* buffer, UINT count) {
  if (!g_out.open || g_out.failed || count == 0) return;
  const auto* bytes = static_cast<const BYTE*>(buffer);
  const std::uint64_t total = std::uint64_t{g_out.used} + count;
  const auto passed = static_cast<UINT>((total - 1) / kStreamBufferBytes * kStreamBufferBytes);
  if (passed > 0) {
    const UINT direct = passed - g_out.used;
    OutFlush();
    if (direct > 0 && !g_out.failed) {
      if (_lwrite(g_out.replacement.file, bytes, direct) != direct) g_out.failed = true;
      g_out.position += static_cast<LONG>(direct);
    }
    if (g_out.failed) return;
    bytes += direct;
    count -= direct;
  }
  std::memcpy(g_out.buffer + g_out.used, bytes, count);
  g_out.used += count;
}

void OutByte(BYTE value) { OutWrite(&value, 1); }

void OutSeek(LONG position) {
  OutFlush();
  if (!g_out.open || g_out.failed) return;
  if (_llseek(g_out.replacement.file, position, FILE_BEGIN) != position) g_out.failed = true;
  g_out.position = position;
}

LONG OutTell() { return g_out.position + static_cast<LONG>(g_out.used); }

BOOL OutClose() {
  if (!g_out.open) return FALSE;
  OutFlush();
  g_out.open = false;
  if (g_out.failed) {
    AbandonReplacement(g_out.replacement);
    return FALSE;
  }
  if (!CommitReplacement(g_out.replacement)) g_out.failed = true;
  return !g_out.failed;
}

void OutAbandon() {
  if (g_out.open) AbandonReplacement(g_out.replacement);
  g_out.open = false;
  g_out.used = 0;
}

BOOL OutFailed() { return g_out.failed; }
