/*
 * Writes an image file as head, converted rows and tail, with all that differs between formats
 * held in the ImageFile passed in. WriteImageFile opens the output and has BrowsePDF call
 * WriteWindow for each window, which seeks where rows have fixed places, then reports, converts
 * and writes row by row. Write errors are picked up through OutFailed after the writes, and Finish
 * comes last, reached only when everything before it succeeded.
 */
#include "formats/writer_frame.h"

#include <cstdint>

#include "base/options.h"
#include "base/pump_messages.h"
#include "formats/file_guards.h"
#include "formats/format_results.h"
#include "image/file_streams.h"
#include "platform/kernel/files.h"

namespace {

// Reports row of total to progress: 1009 when it asks to cancel. Yields every MultitaskFileIO rows.
ResultCode ReportRow(ProgressProc progress, int row, int total) {
  if (!progress(row, total)) return format_result::kCancelled;
  YieldEvery(row, ProgramOptions().MultitaskFileIO);
  return result::kOk;
}

// The rows of one window, every pass.
ResultCode WriteWindow(const PDFImage& window, int height, const ImageFile& file) {
  const int lines = window.lastLine - window.firstLine + 1;
  for (int pass = 0; pass < file.passes; ++pass) {
    if (file.startPass) file.startPass(pass);
    if (file.placedRowBytes != 0) {
      const int firstRow = file.bottomUp ? height - 1 - window.lastLine : window.firstLine;
      const std::uint64_t row = static_cast<std::uint64_t>(pass) * static_cast<std::uint64_t>(height) +
                                static_cast<std::uint64_t>(firstRow);
      OutSeek(static_cast<LONG>(file.head.size() + row * file.placedRowBytes));
    }
    for (int k = 0; k < lines; ++k) {
      if (const ResultCode p = ReportRow(file.progress, window.firstLine + k, height)) return p;
      const std::span<const BYTE> bytes =
          file.row(window.linePointers[file.bottomUp ? lines - 1 - k : k], pass);
      OutWrite(bytes.data(), static_cast<UINT>(bytes.size()));
      if (OutFailed()) return format_result::kWriteFailed;
    }
  }
  return result::kOk;
}

}  // namespace

ResultCode WriteImageFile(PDFImage& image, const std::string& target, const ImageFile& file) {
  // A file the user may not write is refused as a write the disk refuses, naming the target.
  if (!MayReplace(target)) return format_result::kWriteFailed;
  OutputFile out;
  if (!out.Create(target)) return format_result::kNotCreated;
  OutWrite(file.head.data(), static_cast<UINT>(file.head.size()));
  if (OutFailed()) return format_result::kWriteFailed;

  ResultCode own = result::kOk;
  const int height = image.height;
  const ResultCode walked =
      BrowsePDF(image, [&](PDFImage& window) { return own = WriteWindow(window, height, file); });
  // own keeps the code of the last window, such as a cancel; if it is still kOk, the walk itself
  // failed, which counts as an unreadable image.
  if (walked != result::kOk) return own != result::kOk ? own : format_result::kImageUnreadable;

  OutWrite(file.tail.data(), static_cast<UINT>(file.tail.size()));
  if (OutFailed()) return format_result::kWriteFailed;
  return out.Finish();
}
