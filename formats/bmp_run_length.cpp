/*
 * Decodes run-length coded bitmap lines into one byte per pixel, holding 64 KiB of the file at a
 * time. Check walks the whole coding with a null row and marks where each line begins; Seek goes
 * back to such a mark, and Read decodes from there and moves on by one line. They share the
 * position in place_, line_ and at_, so Check has to come before Seek, which indexes the marks.
 */
#include "formats/bmp_run_length.h"

#include <algorithm>
#include <cstring>

#include "image/file_streams.h"

namespace {

constexpr DWORD kChunkBytes = 64 * 1024;

// The escapes: a count of 0 followed by one of these, or by the length of a literal run.
constexpr BYTE kEndOfLine = 0;
constexpr BYTE kEndOfBitmap = 1;
constexpr BYTE kDelta = 2;

constexpr DWORD kLongestLiteralBytes = 255;

// Pixel i of a 4-bit run or literal is the high half of its byte when i is even.
void PutNibbles(BYTE* row, const BYTE* packed, int count) {
  for (int i = 0; i < count; ++i)
    row[i] = static_cast<BYTE>(i % 2 ? packed[i / 2] & 0x0F : packed[i / 2] >> 4);
}

}  // namespace

// The coded width rounds the line up to whole 32-bit words: width 5 at 8 bits gives (40 + 31) / 32
// * 32 / 8 = 8 pixels. A data offset at or past the file size leaves 0 data bytes, so the first
// refill fails.
RunLengthRows::RunLengthRows(DWORD dataOffset, DWORD fileSize, int width, int height, int bitCount)
    : dataOffset_(dataOffset),
      dataBytes_(fileSize > dataOffset ? fileSize - dataOffset : 0),
      width_(width),
      codedWidth_(static_cast<int>((static_cast<DWORD>(width) * static_cast<DWORD>(bitCount) + 31) / 32 * 32 /
                                   static_cast<DWORD>(bitCount))),
      height_(height),
      bitCount_(bitCount),
      chunk_(kChunkBytes) {}

ResultCode RunLengthRows::Check() {
  marks_.assign(static_cast<std::size_t>(height_), Place{});
  place_ = Place{};
  line_ = 0;
  at_ = chunkStart_ = chunkEnd_ = 0;
  for (int line = 0; line < height_; ++line) {
    // DecodeLine advances at_ but not place_.offset, so the offset has to be stored before the
    // mark is copied.
    place_.offset = at_;
    marks_[static_cast<std::size_t>(line)] = place_;
    if (const ResultCode r = Read(nullptr)) return r;
  }
  if (place_.ended) return result::kOk;
  // Behind the last line's end only the end of bitmap may come.
  BYTE escape = 0, code = 0;
  if (!TakeByte(escape) || !TakeByte(code)) return Failure();
  return escape == 0 && code == kEndOfBitmap ? result::kOk : result::kFormatError;
}

void RunLengthRows::Seek(int line) {
  place_ = marks_[static_cast<std::size_t>(line)];
  line_ = line;
  at_ = place_.offset;
  // A target within the held chunk needs no new read; otherwise the chunk is emptied at at_, which
  // makes the next byte taken refill from there.
  if (at_ < chunkStart_ || at_ > chunkEnd_) chunkStart_ = chunkEnd_ = at_;
}

ResultCode RunLengthRows::Read(BYTE* row) {
  if (row) std::memset(row, 0, RowBytes());
  // A line that a delta has passed over, or one after the end of bitmap, stays 0.
  if (!place_.ended && place_.y == line_)
    if (const ResultCode r = DecodeLine(row)) return r;
  if (row) std::memset(row + width_, 0, static_cast<std::size_t>(codedWidth_ - width_));
  ++line_;
  return result::kOk;
}

ResultCode RunLengthRows::DecodeLine(BYTE* row) {
  for (;;) {
    BYTE count = 0, code = 0;
    if (!TakeByte(count) || !TakeByte(code)) return Failure();
    if (count != 0) {
      // Comparing with the room left bounds the writes below; x never passes codedWidth_, so the
      // difference is not negative.
      if (count > codedWidth_ - place_.x) return result::kFormatError;
      if (row && bitCount_ == 8) {
        std::memset(row + place_.x, code, count);
      } else if (row) {
        const BYTE pair[2] = {static_cast<BYTE>(code >> 4), static_cast<BYTE>(code & 0x0F)};
        // For 4 bits the two halves alternate: code 0x3A with count 5 puts 3, 10, 3, 10, 3.
        for (int i = 0; i < count; ++i) row[place_.x + i] = pair[i % 2];
      }
      place_.x += count;
      continue;
    }
    if (code == kEndOfLine) {
      ++place_.y;
      place_.x = 0;
      return result::kOk;
    }
    if (code == kEndOfBitmap) {
      place_.ended = true;
      return result::kOk;
    }
    if (code == kDelta) {
      BYTE right = 0, up = 0;
      if (!TakeByte(right) || !TakeByte(up)) return Failure();
      if (right > width_ - place_.x || up >= height_ - place_.y) return result::kFormatError;
      place_.x += right;
      place_.y += up;
      // A move up ends this line. place_.y is now ahead of line_, so Read gives zero lines until
      // line_ catches up, and decoding then resumes at the column kept in place_.x.
      if (up != 0) return result::kOk;
      continue;
    }
    // A literal run of `code` pixels.
    if (code > codedWidth_ - place_.x) return result::kFormatError;
    // Five 4-bit pixels take (5 + 1) / 2 = 3 bytes, and 3 % 2 = 1 padding byte is skipped after
    // them.
    const DWORD bytes = bitCount_ == 8 ? code : (code + 1u) / 2;
    BYTE packed[kLongestLiteralBytes];
    BYTE* to = !row ? nullptr : bitCount_ == 8 ? row + place_.x : packed;
    if (!Take(to, bytes) || !Take(nullptr, bytes % 2)) return Failure();
    if (row && bitCount_ == 4) PutNibbles(row + place_.x, packed, code);
    place_.x += code;
  }
}

bool RunLengthRows::Take(BYTE* out, DWORD count) {
  while (count > 0) {
    if (at_ == chunkEnd_ && !Refill()) return false;
    const DWORD n = std::min(count, chunkEnd_ - at_);
    if (out) {
      std::memcpy(out, chunk_.data() + (at_ - chunkStart_), n);
      out += n;
    }
    at_ += n;
    count -= n;
  }
  return true;
}

bool RunLengthRows::Refill() {
  // A failed read stays on record, so later refills fail too and Failure can tell it from data
  // that merely ran out.
  if (readFailed_ || at_ >= dataBytes_) return false;
  const DWORD count = std::min(kChunkBytes, dataBytes_ - at_);
  InSeek(static_cast<LONG>(dataOffset_ + at_));
  InRead(chunk_.data(), count);
  if (InFailed()) {
    readFailed_ = true;
    return false;
  }
  chunkStart_ = at_;
  chunkEnd_ = at_ + count;
  return true;
}
