// Reading a PDF file through a large buffer, so that headers and coded lines are never read from
// the file a few bytes at a time, and a line is decoded from the buffer where it lies.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/kernel/win_types.h"

namespace pdf {

class PdfInput {
 public:
  // Large enough for the longest coded line twice over, small enough for the CPU's second-level
  // cache, where the lines are taken from again as soon as the file has put them there.
  static constexpr UINT kDefaultBufferBytes = 1u << 18;

  // bufferBytes: at least the largest span that Span is asked for.
  explicit PdfInput(HFILE file, UINT bufferBytes = kDefaultBufferBytes);
  PdfInput(const PdfInput&) = delete;
  PdfInput& operator=(const PdfInput&) = delete;

  // Moves to an absolute position and lifts the limit; false for a position the file cannot
  // have. A position within the buffered bytes (the next block usually starts where the last
  // one's data ended) is reached without reading again.
  bool Seek(std::int64_t position);
  // The data ends at this position, as at the end of the file: a line block is decoded from its
  // own bytes only.
  void LimitTo(std::int64_t end);
  // Exactly count bytes, else false (the end of the data or a failed read).
  bool Read(void* out, UINT count);
  // The next byte, or -1 at the end of the data.
  int Byte() { return next_ < stop_ ? buffer_[next_++] : Refill(); }
  // The bytes from the current position on, as many as count or as the data still has, in one
  // piece; `available` tells how many, and 48 bytes more may be read (their values undefined),
  // so that a decoder may load whole pieces past a packet. Skip then moves past those that were used.
  const BYTE* Span(UINT count, UINT& available);
  void Skip(UINT count) { next_ += count; }

 private:
  // Makes the buffer hold at least count unread bytes where the data has them, keeping the
  // unread ones; false when nothing more could be read.
  bool Fill(UINT count);
  int Refill();
  void SetStop();

  HFILE file_;
  UINT capacity_;
  std::int64_t start_ = 0;  // file position of the first buffered byte
  std::int64_t limit_;      // end of the data
  UINT next_ = 0;           // first unread byte
  UINT end_ = 0;            // end of the buffered bytes
  UINT stop_ = 0;           // end of the buffered bytes that lie before the limit
  std::unique_ptr<BYTE[]> buffer_;
};

}  // namespace pdf
