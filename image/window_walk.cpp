// Walking a complete image window by window: filling a created image from a producer, and
// passing every window to a modifier (written back) or a reader.
#include <algorithm>

#include "image/pdf_image.h"

ResultCode FillPDF(PDFImage& image, int lines, const PDFProducer& producer) {
  if (image.state != kPDFOpened) return result::kWrongState;
  if (AllocPDFBuffer(image, std::min(lines, image.height), 0, 0, 16384)) return result::kNoMemory;
  if (const ResultCode code = AllocPDFBitMap(image, image.bufferLines)) {
    ReleasePDFBuffer(image);
    return code;
  }
  LockPDFLines(image);
  for (int y = 0; y < image.height; y = image.lastLine + 1) {
    // The window is set before the producer runs, so that a producer may rely on it.
    image.firstLine = y;
    image.lastLine = y + std::min(image.bufferLines, image.height - y) - 1;
    if (const ResultCode code = producer(image, y)) {
      ReleasePDFBuffer(image);
      return static_cast<ResultCode>(code + result::kStep1);
    }
    if (const ResultCode code = WritePDF(image)) {
      ReleasePDFBuffer(image);
      return static_cast<ResultCode>(code + result::kStep2);
    }
  }
  UnlockPDFLines(image);
  image.state = kPDFComplete;
  return result::kOk;
}

namespace {

// writeBack: whether each window goes back to the buffer file after the callback.
ResultCode WalkWindows(PDFImage& image, const std::function<ResultCode(PDFImage&)>& callback,
                       bool writeBack) {
  LockPDFLines(image);
  ResultCode code = result::kOk;
  for (int a = 0; a < image.height && code == result::kOk; a = image.lastLine + 1) {
    if ((code = ReadPDF(image, a))) {
      code = static_cast<ResultCode>(code + result::kStep1);
    } else if ((code = callback(image))) {
      code = static_cast<ResultCode>(code + result::kStep2);
    } else if (writeBack && (code = WritePDF(image))) {
      code = static_cast<ResultCode>(code + result::kStep3);
    }
  }
  UnlockPDFLines(image);
  return code;
}

}  // namespace

ResultCode UpdatePDF(PDFImage& image, const PDFModifier& modifier) {
  // A walk that writes back reports an image that is not complete as not opened (1), where
  // BrowsePDF reports the wrong state (11).
  if (image.state != kPDFComplete) return result::kOpenFailed;
  return WalkWindows(image, modifier, true);
}

ResultCode BrowsePDF(PDFImage& image, const PDFReader& reader) {
  if (image.state != kPDFComplete) return result::kWrongState;
  return WalkWindows(image, reader, false);
}
