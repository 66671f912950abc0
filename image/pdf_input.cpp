/*
 * Serves a file's bytes from a buffer to readers that mostly move forward. Seek and LimitTo set
 * the position and the end of the data, and Byte, Read and Span call on Fill when the buffered
 * bytes run short. After a successful Seek the file pointer stays at start_ + end_, so Fill reads
 * on without seeking.
 */
#include "image/pdf_input.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "platform/kernel/files.h"

namespace pdf {

namespace {
constexpr std::int64_t kNoLimit = std::numeric_limits<std::int64_t>::max();
// Past the buffer's end, for the pieces that a decoder loads beyond the data.
constexpr UINT kReadSlack = 48;
}  // namespace

PdfInput::PdfInput(HFILE file, UINT bufferBytes)
    : file_(file),
      capacity_(bufferBytes),
      limit_(kNoLimit),
      buffer_(std::make_unique<BYTE[]>(bufferBytes + kReadSlack)) {}

void PdfInput::SetStop() {
  const std::int64_t room = limit_ - start_;
  // With start_ 1000, end_ 500 and limit_ 1200, room is 200, so stop_ is 200.
  stop_ = room <= 0 ? 0 : room < end_ ? static_cast<UINT>(room) : end_;
}

bool PdfInput::Seek(std::int64_t position) {
  limit_ = kNoLimit;
  // The exact end of the buffer counts too, as the next read continues there; an empty buffer says
  // nothing about the file pointer.
  if (end_ > 0 && position >= start_ && position <= start_ + end_) {
    next_ = static_cast<UINT>(position - start_);
    SetStop();
    return true;
  }
  start_ = position;
  next_ = end_ = stop_ = 0;
  if (position < 0 || position > 0x7FFFFFFF) return false;
  const LONG target = static_cast<LONG>(position);
  return _llseek(file_, target, FILE_BEGIN) == target;
}

void PdfInput::LimitTo(std::int64_t end) {
  limit_ = end;
  SetStop();
}

bool PdfInput::Fill(UINT count) {
  if (stop_ > next_ && stop_ - next_ >= count) return true;
  // The limit lies within the buffered bytes: there is no more data.
  if (limit_ - start_ <= end_) return stop_ > next_;
  if (next_ == end_) {
    start_ += end_;
    next_ = end_ = 0;
  } else if (capacity_ - next_ < count || end_ == capacity_) {
    // With next_ 90 and end_ 100, ten unread bytes move to the front and start_ grows by 90.
    std::memmove(buffer_.get(), buffer_.get() + next_, end_ - next_);
    start_ += next_;
    end_ -= next_;
    next_ = 0;
  }
  while (end_ - next_ < count && end_ < capacity_) {
    const UINT got = _lread(file_, buffer_.get() + end_, capacity_ - end_);
    if (got == static_cast<UINT>(HFILE_ERROR) || got == 0) break;
    end_ += got;
  }
  SetStop();
  return stop_ > next_;
}

int PdfInput::Refill() { return Fill(1) ? buffer_[next_++] : -1; }

bool PdfInput::Read(void* out, UINT count) {
  auto* bytes = static_cast<BYTE*>(out);
  while (count > 0) {
    // Asking for one byte lets count exceed the capacity.
    if (!Fill(1)) return false;
    const UINT n = std::min(count, stop_ - next_);
    std::memcpy(bytes, buffer_.get() + next_, n);
    next_ += n;
    bytes += n;
    count -= n;
  }
  return true;
}

const BYTE* PdfInput::Span(UINT count, UINT& available) {
  available = Fill(count) ? std::min(count, stop_ - next_) : 0;
  // Valid until the next Fill, which may move or overwrite the bytes.
  return buffer_.get() + next_;
}

}  // namespace pdf
