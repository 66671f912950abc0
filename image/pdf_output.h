// Writing a PDF file through a buffer that holds whole blocks of lines, so that a block's length
// is filled in before the block is written and the file is written front to back without seeking
// back. The writer ends each block with EndBlock, which hands the file what the buffer holds up to
// the last whole chunk of kChunkBytes: large writes at chunk boundaries, which the page cache
// takes in large pieces. A short write marks the output as failed; the writer tests the mark at
// each block end.
#pragma once

#include <cstddef>
#include <memory>

#include "platform/kernel/win_types.h"

namespace pdf {

class PdfOutput {
 public:
  static constexpr std::size_t kChunkBytes = 1u << 18;

  // blockBytes: the most bytes that are written between two EndBlock calls (and before the first).
  PdfOutput(HFILE file, std::size_t blockBytes);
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

  // Writes what the buffer holds up to the last chunk boundary.
  void EndBlock();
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
  // Writes the first count bytes of the buffer and keeps the rest.
  void WriteOut(std::size_t count);
  bool failed_ = false;
};

}  // namespace pdf
