#include "formats/image_formats.h"

#include <iterator>

#include "platform/kernel/text.h"

namespace {

// Opening a PDF file: the buffer takes half of the free memory after a reserve for the display.
ResultCode ReadPDFFile(PDFImage& image, const std::string& path) {
  const ResultCode r = OpenPDF(image, path);
  if (r != result::kOk) return r;
  return LoadPDF(image, PDFMemAvail(image, image.height, 50, 0, 49152));
}

ResultCode WritePDFFile(PDFImage& image, const std::string& target, const ConvertSettings& settings) {
  image.compression = settings.ConvertCompressed ? kCompressRunLength : kCompressNone;
  const ResultCode r = RenamePDF(image, target);
  return r != result::kOk ? r : SavePDF(image);
}

constexpr ImageFormat kFormats[] = {
    {kFormatPDF, "PDF", ReadPDFFile, WritePDFFile, SetPDFProgressProc},
};

}  // namespace

const ImageFormat* FormatOfName(std::string_view name) {
  const auto dot = name.rfind('.');
  const auto slash = name.find_last_of("/\\:");
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return nullptr;
  const std::string extension = AnsiUpper(name.substr(dot + 1));
  for (const ImageFormat& format : kFormats)
    if (extension == format.extension) return &format;
  return nullptr;
}

const ImageFormat* FormatOfIndex(int index) {
  for (const ImageFormat& format : kFormats)
    if (format.index == index) return &format;
  return nullptr;
}
