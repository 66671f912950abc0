/*
 * Keeps one zero-filled local-heap block locked from construction to destruction; a failed
 * allocation leaves data_ null.
 */
#include "formats/work_buffer.h"

#include "platform/kernel/global_memory.h"

WorkBuffer::WorkBuffer(DWORD bytes) {
  block_ = LocalAlloc(LMEM_FIXED | LMEM_ZEROINIT, bytes);
  if (block_) data_ = static_cast<BYTE*>(LocalLock(block_));
}

WorkBuffer::~WorkBuffer() {
  if (!block_) return;
  LocalUnlock(block_);
  LocalFree(block_);
}
