// Writing a PDF file a block at a time. The writer flushes at the end of each block of lines,
// so the buffer holds one block and whatever headers precede it, and the block's length is
// filled in before the block is written: one write per block and no seeking back. A short
// write marks the output as failed; the writer tests the mark at each block end.
#pragma once

#include <cstddef>
#include <memory>

#include "platform/kernel/win_types.h"

namespace pdf {

class PdfOutput {
 public:
  // capacity: the most bytes that are ever waiting between two flushes.
  PdfOutput(HFILE file, std::size_t capacity);
  PdfOutput(const PdfOutput&) = delete;
  PdfOutput& operator=(const PdfOutput&) = delete;

  void Write(const void* data, UINT count);
  void Word(unsigned value);
  void Long(DWORD value);
  // The end of the buffer, to be filled in place; Commit takes the bytes filled in.
  BYTE* End() { return buffer_.get() + used_; }
  void Commit(UINT count) { used_ += count; }
  // Overwrites a long at a file position that is still in the buffer.
  void PatchLong(LONG position, DWORD value);

  void Flush();
  // Flushes, then moves to an absolute position.
  void Seek(LONG position);
  // The file position plus the bytes waiting in the buffer.
  LONG Tell() const { return position_ + static_cast<LONG>(used_); }
  bool Failed() const { return failed_; }

 private:
  HFILE file_;
  LONG position_ = 0;  // of the first buffered byte
  std::unique_ptr<BYTE[]> buffer_;
  std::size_t used_ = 0;
  bool failed_ = false;
};

}  // namespace pdf
