// BMP2PDF on any bytes: a result code, never a crash, an oversized read or a file left open.
#include <cstdint>
#include <cstdlib>

#include "formats/bmp_reader.h"
#include "fuzz/formats/fuzz_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string& path = FuzzInputPath("BMP");
  WriteFuzzInput(path, data, size);
  PDFImage image;
  const ResultCode r = BMP2PDF(image, path);
  // A successful read is complete; a failed one leaves nothing open.
  if ((r == result::kOk) != (image.state == kPDFComplete)) std::abort();
  ClosePDF(image);
  return 0;
}
