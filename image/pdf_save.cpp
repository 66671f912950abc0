// Writing an image as a PDF file: one bit per sample, raw or run-length coded, the palette
// chunk first and the image chunk second. The new file replaces the old one only once it is
// complete.
#include <algorithm>
#include <cstddef>

#include "base/options.h"
#include "base/pump_messages.h"
#include "image/pdf_image.h"
#include "image/pdf_layout.h"
#include "image/pdf_output.h"
#include "image/run_length.h"
#include "platform/kernel/files.h"
#include "platform/kernel/global_memory.h"

namespace {

class ImageWriter {
 public:
  ImageWriter(PDFImage& image, HFILE file, int compression)
      : image_(image),
        compression_(compression),
        rows_(image.bits * image.planes),
        rowBytes_(static_cast<UINT>((image.width + 7) / 8)),
        codedRowBytes_(compression == kCompressRunLength ? pdf::RunLengthWorstCase(rowBytes_) : rowBytes_),
        blockLines_(std::max<LONG>(1, pdf::kBlockLineBudget / PDFLineBytes(image))),
        out_(file, HeaderBytes() + pdf::kBlockHeaderBytes +
                       static_cast<std::size_t>(blockLines_ * rows_) * codedRowBytes_ + pdf::kRunLengthSlack) {}

  ResultCode Write() {
    out_.Word(pdf::kMagic);
    out_.Word(pdf::kVersion);
    out_.Long(0);
    if (image_.palette) WritePalette();
    WriteChunkHeader(pdf::kImageChunk, 0);
    const LONG chunkData = out_.Tell();
    BYTE header[pdf::kImageHeaderBytes];
    pdf::EncodeImageHeader(image_, compression_, header);
    out_.Write(header, sizeof header);

    const ProgressProc progress = PDFProgressProc();
    const int interval = ProgramOptions().MultitaskFileIO;
    int linesLeft = 0;
    for (int y = 0; y < image_.height; ++y) {
      if (y < image_.firstLine || y > image_.lastLine) {
        if (const ResultCode code = ReadPDF(image_, y)) return code;
      }
      if (linesLeft == 0) {
        linesLeft = std::min(blockLines_, image_.height - y);
        BeginBlock(y, linesLeft);
      }
      WriteLine(image_.linePointers[y - image_.firstLine]);
      if (--linesLeft == 0) {
        EndBlock();
        if (out_.Failed()) return result::kWriteFailed;
      }
      if (!progress(y, image_.height)) return result::kCancelled;
      YieldEvery(y, interval);
    }
    const LONG end = out_.Tell();
    out_.Seek(chunkData - 4);
    out_.Long(static_cast<DWORD>(end - chunkData + pdf::kChunkHeaderBytes));
    out_.Flush();
    return out_.Failed() ? result::kWriteFailed : result::kOk;
  }

 private:
  // The file header, the palette chunk and the image chunk's headers, all before the first block.
  std::size_t HeaderBytes() const {
    const std::size_t palette = image_.palette ? pdf::kChunkHeaderBytes + pdf::kPaletteRangeBytes +
                                                     3u * static_cast<std::size_t>(image_.paletteSize)
                                               : 0;
    return pdf::kFileHeaderBytes + palette + pdf::kChunkHeaderBytes + pdf::kImageHeaderBytes;
  }

  void WriteChunkHeader(WORD type, DWORD length) {
    BYTE bytes[pdf::kChunkHeaderBytes];
    pdf::EncodeChunkHeader({type, pdf::kVersion, length}, bytes);
    out_.Write(bytes, sizeof bytes);
  }

  void WritePalette() {
    const int count = image_.paletteSize;
    WriteChunkHeader(pdf::kPaletteChunk,
                     static_cast<DWORD>(pdf::kChunkHeaderBytes + pdf::kPaletteRangeBytes + 3 * count));
    out_.Word(0);
    out_.Word(static_cast<unsigned>(count - 1));
    out_.Write(GlobalLock(image_.palette), static_cast<UINT>(count) * 3);
    GlobalUnlock(image_.palette);
  }

  void BeginBlock(int y, int lines) {
    blockStart_ = out_.Tell();
    BYTE bytes[pdf::kBlockHeaderBytes];
    pdf::EncodeBlockHeader(
        {0, 0, static_cast<WORD>(y), static_cast<WORD>(image_.width - 1), static_cast<WORD>(y + lines - 1),
         static_cast<WORD>(rowBytes_), static_cast<WORD>(lines)},
        bytes);
    out_.Write(bytes, sizeof bytes);
  }

  void EndBlock() {
    out_.PatchLong(blockStart_, static_cast<DWORD>(out_.Tell() - blockStart_));
    out_.EndBlock();
  }

  // Each bit-plane row by itself: the first R bytes of its M-byte row in memory.
  void WriteLine(const BYTE* line) {
    const int planeBytes = PDFRowBytes(image_);
    for (int p = 0; p < rows_; ++p) {
      const BYTE* row = line + p * planeBytes;
      if (compression_ == kCompressRunLength) {
        out_.Commit(pdf::RunLengthEncodeRow(row, rowBytes_, out_.End()));
      } else {
        out_.Write(row, rowBytes_);
      }
    }
  }

  PDFImage& image_;
  const int compression_;
  const int rows_;
  const UINT rowBytes_;
  const UINT codedRowBytes_;  // the most that one row can take in the file
  const int blockLines_;
  pdf::PdfOutput out_;
  LONG blockStart_ = 0;
};

}  // namespace

ResultCode SavePDF(PDFImage& image) {
  if (image.state != kPDFComplete) return result::kWrongState;
  // Lines read from an LZW file are written run-length coded: the writer has no LZW coder, and
  // the header must name the coding that the lines really have.
  const int compression = image.compression == kCompressNone ? kCompressNone : kCompressRunLength;
  Replacement target;
  if (!BeginReplacement(image.name, target)) return result::kCreateFailed;
  LockPDFLines(image);
  const ResultCode code = ImageWriter(image, target.file, compression).Write();
  UnlockPDFLines(image);
  if (code != result::kOk) {
    AbandonReplacement(target);
    return code;
  }
  return CommitReplacement(target) ? result::kOk : result::kCloseTargetFailed;
}
