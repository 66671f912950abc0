// The colour groups of an RGB line as one byte per pixel each, as the TIFF and TGA writers lay
// them out again: in the line the groups lie plane after plane, blue first, then green, then red.
#pragma once

#include "formats/work_buffer.h"
#include "platform/kernel/win_types.h"

class RGBSplit {
 public:
  // scaled: every value stretched to 8 bits (else kept in the low bits of its byte).
  RGBSplit(int width, int bitsPerColour, bool scaled);
  // False when the work buffer is not there.
  explicit operator bool() const { return static_cast<bool>(buffer_); }

  void Split(const BYTE* line);
  const BYTE* Red() const { return buffer_.data() + 2 * groupWidth_; }
  const BYTE* Green() const { return buffer_.data() + groupWidth_; }
  const BYTE* Blue() const { return buffer_.data(); }

 private:
  int width_;
  int bits_;
  bool scaled_;
  int groupBytes_;    // bytes of one colour group in the line
  DWORD groupWidth_;  // the converters fill whole groups of 8 pixels
  WorkBuffer buffer_;
};
