// Loading the lines of an opened PDF file into the line buffer, and through it into the buffer
// file when the image does not fit.
#include <algorithm>
#include <cstdint>

#include "base/options.h"
#include "base/pump_messages.h"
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
  switch (PDFStorageBits(image)) {
    case 1:
      PadPlaneRows(fileLine, line, image.width, image.planes);
      break;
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

class LineDecoder {
 public:
  explicit LineDecoder(const PDFImage& image) : image_(image), input_(image.file), next_(image.dataOffset) {}

  // Decodes the next line of the file; at a block start it first reads the block's header.
  ResultCode Next(BYTE* fileLine) {
    if (linesLeft_ == 0) {
      if (const ResultCode code = StartBlock()) return code;
    }
    const UINT bytes = static_cast<UINT>(PDFFileLineBytes(image_));
    bool decoded = false;
    switch (image_.compression) {
      case kCompressNone:
        decoded = input_.Read(fileLine, bytes);
        break;
      case kCompressRunLength:
        decoded = pdf::RunLengthDecode(input_, fileLine, bytes);
        break;
      default:
        decoded = lzw_.Decode(input_, fileLine, bytes);
        break;
    }
    if (!decoded) return result::kCodingError;
    if (--linesLeft_ == 0) lzw_.End();
    return result::kOk;
  }

 private:
  ResultCode StartBlock() {
    BYTE bytes[pdf::kBlockHeaderBytes];
    if (!input_.Seek(next_) || !input_.Read(bytes, sizeof bytes)) return result::kReadFailed;
    const pdf::BlockHeader block = pdf::ParseBlockHeader(bytes);
    // A block must hold a line: one without any would leave the walk where it is for good.
    if (block.y1 < block.y0) return result::kCodingError;
    linesLeft_ = block.y1 - block.y0 + 1;
    next_ += block.length;
    return image_.compression == kCompressLZW ? lzw_.Begin() : result::kOk;
  }

  const PDFImage& image_;
  pdf::PdfInput input_;
  pdf::LzwDecoder lzw_;
  std::int64_t next_;  // start of the next block
  int linesLeft_ = 0;  // in the current block
};

ResultCode LoadLines(PDFImage& image, BYTE* fileLine) {
  LineDecoder decoder(image);
  const ProgressProc progress = PDFProgressProc();
  const int interval = ProgramOptions().MultitaskFileIO;
  int slot = 0;
  image.firstLine = 0;
  for (int y = 0; y < image.height; ++y) {
    if (const ResultCode code = decoder.Next(fileLine)) return code;
    FileLineToPlanes(image, fileLine, image.linePointers[slot]);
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
  if (AllocPDFBuffer(image, std::min(lines, image.height), 0, 0, 2 * (fileLineBytes + 8192)))
    return result::kNoMemory;
  if (const ResultCode code = AllocPDFBitMap(image, image.bufferLines)) {
    ReleasePDFBuffer(image);
    return code;
  }
  HLOCAL decodeBlock = LocalAlloc(LMEM_FIXED, static_cast<UINT>(fileLineBytes));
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
