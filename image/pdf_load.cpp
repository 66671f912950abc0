// Loading the lines of an opened PDF file into the line buffer, and through it into the buffer
// file when the image does not fit.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "base/options.h"
#include "base/pump_messages.h"
#include "image/line_buffer.h"
#include "image/line_packing.h"
#include "image/lzw_decoder.h"
#include "image/pdf_image.h"
#include "image/pdf_input.h"
#include "image/pdf_layout.h"
#include "image/run_length.h"
#include "platform/kernel/files.h"
#include "platform/kernel/global_memory.h"

namespace {

// Sample row p of a file line becomes plane rows p x bits .. p x bits + bits - 1 of the memory
// line. Samples narrower than their storage sit in its top bits, hence the scaled converters.
void FileLineToPlanes(const PDFImage& image, const BYTE* fileLine, BYTE* line) {
  const int storageBits = PDFStorageBits(image);
  if (storageBits == 1) {
    PadPlaneRows(fileLine, line, image.width, image.planes);
    return;
  }
  // The other converters leave the bytes after each plane's last group as they are; the lines
  // are not cleared before loading.
  std::memset(line, 0, static_cast<std::size_t>(PDFLineBytes(image)));
  switch (storageBits) {
    case 2:
      Chunky2ToPlanes(fileLine, line, image.width, image.planes);
      break;
    case 4:
      Chunky4ToPlanes(fileLine, line, image.width, image.planes, image.bits, true);
      break;
    default:
      Chunky8ToPlanes(fileLine, line, image.width, image.planes, image.bits, true);
      break;
  }
}

// The fewest bytes that the coding of a block's lines can take: raw lines are as long as they
// are; a run-length packet makes at most 128 bytes of two; an LZW code of at least 9 bits makes
// a string of at most the longest string's length.
std::int64_t SmallestCoding(int compression, int lines, int lineBytes) {
  const std::int64_t bytes = static_cast<std::int64_t>(lines) * lineBytes;
  switch (compression) {
    case kCompressNone:
      return bytes;
    case kCompressRunLength:
      return lines * 2 * ((static_cast<std::int64_t>(lineBytes) + 127) / 128);
    default:
      return (9 * ((bytes + pdf::LzwDecoder::kLongestString - 1) / pdf::LzwDecoder::kLongestString) + 7) / 8;
  }
}

class LineDecoder {
 public:
  explicit LineDecoder(const PDFImage& image, BYTE* decoded)
      : image_(image),
        lineBytes_(static_cast<UINT>(PDFFileLineBytes(image))),
        decoded_(decoded),
        input_(image.file),
        next_(image.dataOffset) {}

  // Line y of the file into the memory line; at a block start the block's header is read first.
  ResultCode Next(int y, BYTE* line) {
    if (linesLeft_ == 0) {
      if (const ResultCode code = StartBlock(y)) return code;
    }
    if (image_.compression == kCompressNone) {
      // Raw lines are converted where they lie in the input's buffer.
      UINT available = 0;
      const BYTE* raw = input_.Span(lineBytes_, available);
      if (available < lineBytes_) return result::kCodingError;
      FileLineToPlanes(image_, raw, line);
      input_.Skip(lineBytes_);
    } else if (image_.compression == kCompressRunLength && PDFStorageBits(image_) == 1) {
      if (!DecodeRunLengthRows(line)) return result::kCodingError;
    } else {
      const bool decoded = image_.compression == kCompressRunLength
                               ? pdf::RunLengthDecode(input_, decoded_, lineBytes_)
                               : lzw_.Decode(input_, decoded_, lineBytes_);
      if (!decoded) return result::kCodingError;
      FileLineToPlanes(image_, decoded_, line);
    }
    if (--linesLeft_ == 0) lzw_.End();
    return result::kOk;
  }

 private:
  // A run-length line of one bit per sample, its rows decoded where they go in the memory line
  // rather than copied there: the bytes that the decoder stores past a row land in its padding,
  // cleared after it, and in the next row, decoded after it. The last row, after which the line's
  // block of memory may end, and the rows from a packet that crosses a row's end on (the format
  // allows it, this program's coder never does it) are decoded together and copied, so that a
  // line decodes to the same bytes, or fails, as it would in one piece.
  bool DecodeRunLengthRows(BYTE* line) {
    const int rows = image_.planes;
    const auto rowBytes = static_cast<UINT>((image_.width + 7) / 8);
    const auto planeBytes = static_cast<UINT>(PDFRowBytes(image_));
    int row = 0;
    if (planeBytes >= pdf::kRunLengthSlack) {
      for (; row + 1 < rows; ++row) {
        BYTE* const to = line + static_cast<std::size_t>(row) * planeBytes;
        if (!pdf::RunLengthDecode(input_, to, rowBytes)) break;
        std::memset(to + rowBytes, 0, planeBytes - rowBytes);
      }
    }
    const int rest = rows - row;
    if (!pdf::RunLengthDecode(input_, decoded_, static_cast<UINT>(rest) * rowBytes)) return false;
    PadPlaneRows(decoded_, line + static_cast<std::size_t>(row) * planeBytes, image_.width, rest);
    return true;
  }

  // y: the line the block must start with.
  ResultCode StartBlock(int y) {
    BYTE bytes[pdf::kBlockHeaderBytes];
    if (!input_.Seek(next_) || !input_.Read(bytes, sizeof bytes)) return result::kReadFailed;
    const pdf::BlockHeader block = pdf::ParseBlockHeader(bytes);
    // A block must hold a line: one without any would leave the walk where it is for good.
    if (block.y1 < block.y0) return result::kCodingError;
    const int lines = block.y1 - block.y0 + 1;
    // A block must end within the image and leave room for its lines: with a length too short
    // the next block would be read from within this one's lines (with 0, this block again).
    if (lines > image_.height - y ||
        block.length <
            pdf::kBlockHeaderBytes + SmallestCoding(image_.compression, lines, static_cast<int>(lineBytes_)))
      return result::kFormatError;
    // The lines are decoded from the block's own bytes.
    input_.LimitTo(next_ + block.length);
    linesLeft_ = lines;
    next_ += block.length;
    return image_.compression == kCompressLZW ? lzw_.Begin() : result::kOk;
  }

  const PDFImage& image_;
  const UINT lineBytes_;
  BYTE* const decoded_;  // a coded line is decoded here
  pdf::PdfInput input_;
  pdf::LzwDecoder lzw_;
  std::int64_t next_;  // start of the next block
  int linesLeft_ = 0;  // in the current block
};

ResultCode LoadLines(PDFImage& image, BYTE* decoded) {
  LineDecoder decoder(image, decoded);
  const ProgressProc progress = PDFProgressProc();
  const int interval = ProgramOptions().MultitaskFileIO;
  int slot = 0;
  image.firstLine = 0;
  for (int y = 0; y < image.height; ++y) {
    if (const ResultCode code = decoder.Next(y, image.linePointers[slot])) return code;
    ++slot;
    if (!progress(y, image.height)) return result::kCancelled;
    YieldEvery(y, interval);
    if (slot == image.bufferLines) {
      image.lastLine = image.firstLine + image.bufferLines - 1;
      if (const ResultCode code = WritePDF(image)) return code;
      slot = 0;
      image.firstLine = image.lastLine + 1;
    }
  }
  image.lastLine = image.height - 1;
  return WritePDF(image);
}

ResultCode LoadIntoBuffer(PDFImage& image, int lines) {
  if (_llseek(image.file, image.dataOffset, FILE_BEGIN) != image.dataOffset) return result::kReadFailed;
  const int fileLineBytes = PDFFileLineBytes(image);
  if (pdf::AllocateLineBuffer(image, std::min(lines, image.height), 0, 0, 2 * (fileLineBytes + 8192), false))
    return result::kNoMemory;
  if (const ResultCode code = AllocPDFBitMap(image, image.bufferLines)) {
    ReleasePDFBuffer(image);
    return code;
  }
  HLOCAL decodeBlock = LocalAlloc(LMEM_FIXED, static_cast<UINT>(fileLineBytes) + pdf::kRunLengthSlack);
  if (!decodeBlock) {
    ReleasePDFBuffer(image);
    return result::kNoMemory;
  }
  LockPDFLines(image);
  const ResultCode code = LoadLines(image, static_cast<BYTE*>(LocalLock(decodeBlock)));
  LocalUnlock(decodeBlock);
  LocalFree(decodeBlock);
  UnlockPDFLines(image);
  if (code != result::kOk) ReleasePDFBuffer(image);
  return code;
}

}  // namespace

ResultCode LoadPDF(PDFImage& image, int lines) {
  if (image.state != kPDFOpened) return result::kWrongState;
  image.file = _lopen(image.name, OF_READ);
  if (image.file == HFILE_ERROR) return result::kOpenFailed;
  const ResultCode code = LoadIntoBuffer(image, lines);
  _lclose(image.file);
  image.file = HFILE_ERROR;
  if (code == result::kOk) image.state = kPDFComplete;
  return code;
}
