/*
 * Serves sequential reads from one 64 KB buffer over a file handle that it neither opens nor
 * closes. Bytes are taken between next_ and end_; when the two meet, Fill moves start_ past the
 * used bufferful and reads on from there.
 */
#include "image/pdf_input.h"

#include <algorithm>
#include <cstring>

#include "platform/kernel/files.h"

namespace pdf {

namespace {
constexpr UINT kBufferBytes = 64 * 1024;
}

PdfInput::PdfInput(HFILE file) : file_(file), buffer_(std::make_unique_for_overwrite<BYTE[]>(kBufferBytes)) {}

bool PdfInput::Seek(std::int64_t position) {
  // The end itself counts as buffered: with start_ 0 and end_ 65536, position 65536 just empties
  // the buffer, and the next Fill continues where the file already stands.
  if (end_ > 0 && position >= start_ && position <= start_ + end_) {
    next_ = static_cast<UINT>(position - start_);
    return true;
  }
  start_ = position;
  next_ = end_ = 0;
  if (position < 0 || position > 0x7FFFFFFF) return false;
  const LONG target = static_cast<LONG>(position);
  return _llseek(file_, target, FILE_BEGIN) == target;
}

bool PdfInput::Fill() {
  start_ += end_;
  next_ = end_ = 0;
  const UINT got = _lread(file_, buffer_.get(), kBufferBytes);
  if (got == static_cast<UINT>(HFILE_ERROR)) return false;
  end_ = got;
  return got > 0;
}

int PdfInput::Refill() { return Fill() ? buffer_[next_++] : -1; }

bool PdfInput::Read(void* out, UINT count) {
  auto* bytes = static_cast<BYTE*>(out);
  while (count > 0) {
    if (next_ == end_ && !Fill()) return false;
    const UINT n = std::min(count, end_ - next_);
    std::memcpy(bytes, buffer_.get() + next_, n);
    next_ += n;
    bytes += n;
    count -= n;
  }
  return true;
}

}  // namespace pdf
