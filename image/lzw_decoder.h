// Compression 2 of the PDF format (read only): each block of lines is one LZW stream of codes
// packed most significant bit first, starting at 9 bits and one bit wider each time the next
// free code reaches a power of two; 256 clears the table, 257 ends the stream.
#pragma once

#include "base/result_code.h"
#include "image/pdf_input.h"
#include "platform/kernel/win_types.h"

namespace pdf {

class LzwDecoder {
 public:
  // The code table (a prefix code and a byte per entry) and the stack that strings are
  // unwound into. Together they are what the line buffer leaves free for an LZW image.
  static constexpr int kTableEntries = 20465;
  static constexpr DWORD kTableBytes = kTableEntries * 3;
  static constexpr DWORD kStackBytes = 3839;
  static constexpr int kLongestString = 3838;

  LzwDecoder() = default;
  LzwDecoder(const LzwDecoder&) = delete;
  LzwDecoder& operator=(const LzwDecoder&) = delete;
  ~LzwDecoder() { End(); }

  // Takes the tables and starts a new stream; kNoMemory when they cannot be had.
  ResultCode Begin();
  // Releases the tables.
  void End();
  // The next n bytes of the stream; bytes of a string beyond them are kept for the next call.
  // False for a coding error or a stream that ends first.
  bool Decode(PdfInput& input, BYTE* out, UINT n);

 private:
  void Clear();
  int ReadCode(PdfInput& input);
  bool Expand(int code);
  // Unwinds the string of code onto the stack; false when it is longer than limit.
  bool PushString(int code, int limit);

  HGLOBAL tableBlock_ = nullptr;
  HGLOBAL stackBlock_ = nullptr;
  WORD* prefix_ = nullptr;
  BYTE* suffix_ = nullptr;
  BYTE* stack_ = nullptr;
  UINT stackTop_ = 0;

  int width_ = 9;
  int limit_ = 512;
  int nextFree_ = 258;
  int previous_ = -1;  // none at the start of the stream and after a clear
  bool ended_ = false;
  DWORD bits_ = 0;
  int bitCount_ = 0;
};

}  // namespace pdf
