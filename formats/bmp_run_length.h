// The run-length codings of 8- and 4-bit bitmaps. The coded lines run bottom-up like stored ones;
// a line is a sequence of runs (a count and a value: for 4 bits two values taking turns) and
// escapes: end of line, end of bitmap, a delta move right and up, and a literal run of 3 to 255
// values padded to a 16-bit boundary. Pixels that a delta or an early end of bitmap passes over
// take the value 0. A line may be coded as far as its stored form reaches (its pixels padded to
// whole 32-bit words, which ImageMagick codes too); what lies past the width is dropped.
#pragma once

#include <vector>

#include "base/result_code.h"
#include "platform/kernel/win_types.h"

// The coding from dataOffset to the end of the file in the open input stream, line by line in
// file order (the image's last line first), one byte per pixel.
class RunLengthRows {
 public:
  RunLengthRows(DWORD dataOffset, DWORD fileSize, int width, int height, int bitCount);

  // Reads the whole coding once and marks where each line begins. 10 for a coding that does not
  // describe the image: a run past the end of its stored line, pixels after the last line, a
  // delta out of the image, data ending before the end of bitmap; 3 for a failed read.
  ResultCode Check();
  // After Check: the next Read gives file line `line`.
  void Seek(int line);
  // The pixels of the next line into row, which holds RowBytes(); those past the width are 0.
  ResultCode Read(BYTE* row);
  DWORD RowBytes() const { return static_cast<DWORD>(codedWidth_); }

 private:
  // Where the coding stands: the next command, the pixel it puts next, whether it has ended.
  struct Place {
    DWORD offset = 0;  // from the start of the pixel data
    int x = 0;
    int y = 0;  // file line
    bool ended = false;
  };

  // Runs the commands of line place_.y; row null only checks them.
  ResultCode DecodeLine(BYTE* row);
  // The coded bytes, through a chunk of the file at a time; out null skips them. False at the
  // end of the data or when a read fails.
  bool Take(BYTE* out, DWORD count);
  bool TakeByte(BYTE& value) {
    if (at_ == chunkEnd_ && !Refill()) return false;
    value = chunk_[at_++ - chunkStart_];
    return true;
  }
  bool Refill();
  ResultCode Failure() const { return readFailed_ ? result::kReadFailed : result::kFormatError; }

  DWORD dataOffset_;
  DWORD dataBytes_;
  int width_;
  int codedWidth_;  // the pixels of a stored line
  int height_;
  int bitCount_;
  Place place_;
  int line_ = 0;  // the line the next Read gives
  std::vector<Place> marks_;

  std::vector<BYTE> chunk_;
  DWORD chunkStart_ = 0;  // offset of chunk_[0]
  DWORD chunkEnd_ = 0;    // offset past the last byte held
  DWORD at_ = 0;          // offset of the next byte
  bool readFailed_ = false;
};
