// The facts of a PDF file come from its header, read by the image store; the image information
// dialog shows the same facts of the current image.
#include "formats/header_readers.h"
#include "image/pdf_image.h"

FileFacts PDFImageFacts(const PDFImage& image) {
  static constexpr UINT kKinds[] = {kRGBKindText, kGrayKindText, kPaletteKindText};
  const int depth = image.bits * image.planes;
  FileFacts facts;
  facts.width = image.width;
  facts.height = image.height;
  facts.xRes = image.xRes;
  facts.yRes = image.yRes;
  facts.colours = PowerOfTwo(static_cast<std::uint64_t>(depth));
  facts.kindText = KindText(image.type >= 0 && image.type <= 2 ? kKinds[image.type] : 0);
  facts.bitmapSize = FactProduct({(image.width + 7) / 8, image.height, image.bits, image.planes});
  return facts;
}

FactsReading ReadPDFFacts(const std::string& name) {
  PDFImage image;
  if (OpenPDF(image, name) != result::kOk) {
    ClosePDF(image);
    return FactsMessage(kOpenFailedText);
  }
  FactsReading reading{PDFImageFacts(image), 0};
  ClosePDF(image);
  return reading;
}
