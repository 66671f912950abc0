#include "image/lzw_decoder.h"

#include <initializer_list>

#include "platform/kernel/global_memory.h"

namespace pdf {

namespace {
constexpr int kClearCode = 256;
constexpr int kEndCode = 257;
constexpr int kFirstFree = 258;
}  // namespace

ResultCode LzwDecoder::Begin() {
  End();
  tableBlock_ = GlobalAlloc(GMEM_MOVEABLE, kTableBytes);
  stackBlock_ = GlobalAlloc(GMEM_MOVEABLE, kStackBytes);
  if (!tableBlock_ || !stackBlock_) {
    End();
    return result::kNoMemory;
  }
  auto* table = static_cast<BYTE*>(GlobalLock(tableBlock_));
  prefix_ = reinterpret_cast<WORD*>(table);
  suffix_ = table + kTableEntries * sizeof(WORD);
  stack_ = static_cast<BYTE*>(GlobalLock(stackBlock_));
  stackTop_ = 0;
  ended_ = false;
  bits_ = 0;
  bitCount_ = 0;
  Clear();
  return result::kOk;
}

void LzwDecoder::End() {
  for (HGLOBAL* block : {&tableBlock_, &stackBlock_}) {
    if (!*block) continue;
    GlobalUnlock(*block);
    *block = GlobalFree(*block);
  }
  prefix_ = nullptr;
  suffix_ = nullptr;
  stack_ = nullptr;
}

void LzwDecoder::Clear() {
  width_ = 9;
  limit_ = 512;
  nextFree_ = kFirstFree;
  previous_ = -1;
}

int LzwDecoder::ReadCode(PdfInput& input) {
  while (bitCount_ < width_) {
    const int byte = input.Byte();
    if (byte < 0) return -1;
    bits_ = (bits_ << 8) | static_cast<DWORD>(byte);
    bitCount_ += 8;
  }
  bitCount_ -= width_;
  return static_cast<int>((bits_ >> bitCount_) & ((DWORD{1} << width_) - 1));
}

bool LzwDecoder::PushString(int code, int limit) {
  int pushed = 0;
  while (code >= kFirstFree) {
    if (++pushed > limit) return false;
    stack_[stackTop_++] = suffix_[code];
    code = prefix_[code];
  }
  if (++pushed > limit) return false;
  stack_[stackTop_++] = static_cast<BYTE>(code);
  return true;
}

bool LzwDecoder::Expand(int code) {
  if (previous_ < 0) {
    // The first code of a stream has no string before it to extend, so it can only be a byte.
    if (code >= kClearCode) return false;
    stack_[stackTop_++] = static_cast<BYTE>(code);
    previous_ = code;
    return true;
  }
  // A code past the next free one cannot have been made by any encoder.
  if (code > nextFree_) return false;
  if (code < nextFree_) {
    if (!PushString(code, kLongestString)) return false;
  } else {
    // The code being defined by this very step: the previous string and its own first byte,
    // which is only known once that string has been unwound below it.
    const UINT last = stackTop_++;
    if (!PushString(previous_, kLongestString - 1)) return false;
    stack_[last] = stack_[stackTop_ - 1];
  }
  if (nextFree_ >= kTableEntries) return false;
  prefix_[nextFree_] = static_cast<WORD>(previous_);
  suffix_[nextFree_] = stack_[stackTop_ - 1];
  if (++nextFree_ == limit_) {
    ++width_;
    limit_ <<= 1;
  }
  previous_ = code;
  return true;
}

bool LzwDecoder::Decode(PdfInput& input, BYTE* out, UINT n) {
  UINT done = 0;
  while (done < n) {
    if (stackTop_ > 0) {
      while (stackTop_ > 0 && done < n) out[done++] = stack_[--stackTop_];
      continue;
    }
    if (ended_) return false;
    const int code = ReadCode(input);
    if (code < 0) return false;
    if (code == kClearCode) {
      Clear();
    } else if (code == kEndCode) {
      ended_ = true;
    } else if (!Expand(code)) {
      return false;
    }
  }
  return true;
}

}  // namespace pdf
