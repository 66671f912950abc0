/*
 * Collects a file's bytes in memory and writes them out in order; position_, the file offset of
 * the buffer's first byte, is what turns file positions into buffer offsets.
 */
#include "image/pdf_output.h"

#include <cstring>

#include "image/pdf_layout.h"
#include "platform/kernel/files.h"

namespace pdf {

// EndBlock leaves less than kChunkBytes waiting, so one more block of blockBytes still fits.
PdfOutput::PdfOutput(HFILE file, std::size_t blockBytes)
    : file_(file), buffer_(std::make_unique_for_overwrite<BYTE[]>(kChunkBytes + blockBytes)) {}

void PdfOutput::Write(const void* data, UINT count) {
  std::memcpy(End(), data, count);
  used_ += count;
}

void PdfOutput::Word(unsigned value) {
  BYTE bytes[2];
  PutWord(bytes, value);
  Write(bytes, 2);
}

void PdfOutput::Long(DWORD value) {
  BYTE bytes[4];
  PutLong(bytes, value);
  Write(bytes, 4);
}

void PdfOutput::PatchLong(LONG position, DWORD value) {
  // The long must not have been written out yet, so patch a block before its EndBlock.
  PutLong(buffer_.get() + (position - position_), value);
}

void PdfOutput::WriteOut(std::size_t count) {
  if (count == 0) return;
  // After a failure nothing more is written here, but the counters still advance, so Tell stays
  // consistent.
  if (!failed_ && _lwrite(file_, buffer_.get(), static_cast<UINT>(count)) != count) failed_ = true;
  position_ += static_cast<LONG>(count);
  used_ -= count;
  // What is left is less than a block.
  std::memmove(buffer_.get(), buffer_.get() + count, used_);
}

void PdfOutput::EndBlock() {
  // With position_ 0 and 300000 bytes waiting, boundary is 262144 and 37856 bytes stay.
  const LONG boundary = Tell() / static_cast<LONG>(kChunkBytes) * static_cast<LONG>(kChunkBytes);
  if (boundary > position_) WriteOut(static_cast<std::size_t>(boundary - position_));
}

void PdfOutput::Flush() { WriteOut(used_); }

void PdfOutput::Seek(LONG position) {
  Flush();
  if (failed_) return;
  if (_llseek(file_, position, FILE_BEGIN) != position) failed_ = true;
  position_ = position;
}

}  // namespace pdf
