/*
 * Gathers output in a buffer of fixed capacity and hands it to the file on Flush or Seek. Callers
 * must flush before the waiting bytes exceed that capacity. Once failed_ is set it stays set, and
 * later flushes discard their bytes while position_ still advances.
 */
#include "image/pdf_output.h"

#include <cstring>

#include "image/pdf_layout.h"
#include "platform/kernel/files.h"

namespace pdf {

PdfOutput::PdfOutput(HFILE file, std::size_t capacity)
    : file_(file), buffer_(std::make_unique_for_overwrite<BYTE[]>(capacity)) {}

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
  // With position_ at 1000, patching position 1016 overwrites buffer bytes 16 to 19.
  PutLong(buffer_.get() + (position - position_), value);
}

void PdfOutput::Flush() {
  if (used_ == 0) return;
  if (!failed_) {
    const auto count = static_cast<UINT>(used_);
    if (_lwrite(file_, buffer_.get(), count) != count) failed_ = true;
  }
  position_ += static_cast<LONG>(used_);
  used_ = 0;
}

void PdfOutput::Seek(LONG position) {
  Flush();
  if (failed_) return;
  if (_llseek(file_, position, FILE_BEGIN) != position) failed_ = true;
  position_ = position;
}

}  // namespace pdf
