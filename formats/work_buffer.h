// A work buffer of a reader or writer in the local heap, which draws on the program's memory
// figure: a buffer that does not fit is refused, as it would be when memory runs out.
#pragma once

#include "platform/kernel/win_types.h"

class WorkBuffer {
 public:
  // Zero-filled; empty (data() null) when the memory is not there.
  explicit WorkBuffer(DWORD bytes);
  WorkBuffer(const WorkBuffer&) = delete;
  WorkBuffer& operator=(const WorkBuffer&) = delete;
  ~WorkBuffer();

  BYTE* data() const { return data_; }
  explicit operator bool() const { return data_ != nullptr; }

 private:
  HLOCAL block_ = nullptr;
  BYTE* data_ = nullptr;
};
