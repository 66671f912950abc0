// The buffer file: when the line buffer holds only a window of the image, the whole image lies
// in a temporary file in memory-line layout (line y at y x line bytes, no header), and the
// window is moved by reading and writing lines between the two.
#include <algorithm>

#include "image/pdf_files.h"
#include "image/pdf_image.h"
#include "platform/kernel/debug_print.h"
#include "platform/kernel/files.h"

namespace {

std::string g_failedBufferFile;

// A failed write of the buffer file: the message names that file, not the file being read or
// written, which are intact.
ResultCode BufferFileFailed(const PDFImage& image) {
  g_failedBufferFile = image.bufferFileName;
  return result::kBufferFileFailed;
}

}  // namespace

const std::string& PDFFailedBufferFile() { return g_failedBufferFile; }

ResultCode AllocPDFBitMap(PDFImage& image, int lines) {
  image.usesBufferFile = 0;
  if (lines < image.height) {
    if (!pdf::MakeTemporaryFile(image.bufferFileName)) return result::kTemporaryFolderFailed;
    image.bufferFile = _lopen(image.bufferFileName, OF_READWRITE);
    if (image.bufferFile == HFILE_ERROR) {
      RemoveFile(image.bufferFileName);
      return result::kTemporaryFolderFailed;
    }
    image.usesBufferFile = 1;
    DebugPrint("AllocPDFBitMap: creating TMP %ls\n", image.bufferFileName);
  }
  DebugPrint("AllocPDFBitMap: Buffer is %d lines of %d.\n", lines, image.height);
  image.firstLine = 0;
  image.lastLine = lines - 1;
  return result::kOk;
}

ResultCode ReadPDF(PDFImage& image, int line) {
  if (!image.lineHandles) return result::kWrongState;
  if (line < 0 || line >= image.height) return result::kCreateFailed;
  if (!image.usesBufferFile) {
    image.firstLine = 0;
    image.lastLine = image.bufferLines - 1;
    return result::kOk;
  }
  const LONG lineBytes = PDFLineBytes(image);
  if (_llseek(image.bufferFile, line * lineBytes, FILE_BEGIN) != line * lineBytes) return result::kReadFailed;
  image.firstLine = line;
  image.lastLine = std::min(line + image.bufferLines - 1, image.height - 1);
  const int count = image.lastLine - image.firstLine + 1;
  DebugPrint("ReadPDF: loading %d lines ...\n", count);
  LockPDFLines(image);
  // A short read of the buffer file gives 4: the established code, which callers map on with
  // their step offsets.
  ResultCode code = result::kOk;
  for (int k = 0; k < count && code == result::kOk; ++k) {
    if (_lread(image.bufferFile, image.linePointers[k], static_cast<UINT>(lineBytes)) !=
        static_cast<UINT>(lineBytes))
      code = result::kWriteFailed;
  }
  UnlockPDFLines(image);
  return code;
}

ResultCode WritePDF(PDFImage& image) {
  if (!image.lineHandles) return result::kWrongState;
  if (!image.usesBufferFile || image.lastLine < image.firstLine) return result::kOk;
  const int count = image.lastLine - image.firstLine + 1;
  DebugPrint("WritePDF: dumping %d lines ...\n", count);
  const LONG lineBytes = PDFLineBytes(image);
  const LONG position = image.firstLine * lineBytes;
  if (_llseek(image.bufferFile, position, FILE_BEGIN) != position) return BufferFileFailed(image);
  LockPDFLines(image);
  ResultCode code = result::kOk;
  for (int k = 0; k < count && code == result::kOk; ++k) {
    if (_lwrite(image.bufferFile, image.linePointers[k], static_cast<UINT>(lineBytes)) !=
        static_cast<UINT>(lineBytes))
      code = BufferFileFailed(image);
  }
  UnlockPDFLines(image);
  return code;
}
