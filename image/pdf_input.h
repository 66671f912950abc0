// Reading a PDF file through a buffer, so that headers and coded lines are never read from the
// file a few bytes at a time.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/kernel/win_types.h"

namespace pdf {

class PdfInput {
 public:
  explicit PdfInput(HFILE file);
  PdfInput(const PdfInput&) = delete;
  PdfInput& operator=(const PdfInput&) = delete;

  // Moves to an absolute position; false for a position the file cannot have. A position
  // within the buffered bytes (the next block usually starts where the last one's data ended)
  // is reached without reading again.
  bool Seek(std::int64_t position);
  // Exactly count bytes, else false (end of the file or a failed read).
  bool Read(void* out, UINT count);
  // The next byte, or -1 at the end of the data.
  int Byte() { return next_ < end_ ? buffer_[next_++] : Refill(); }

 private:
  // Reads the next bufferful; false at the end of the data.
  bool Fill();
  int Refill();

  HFILE file_;
  std::int64_t start_ = 0;  // file position of the first buffered byte
  UINT next_ = 0;
  UINT end_ = 0;
  std::unique_ptr<BYTE[]> buffer_;
};

}  // namespace pdf
