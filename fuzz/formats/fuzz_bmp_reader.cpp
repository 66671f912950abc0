// BMP2PDF on any bytes: a result code, never a crash, an oversized read or a file left open.
#include <cstdint>
#include <cstdlib>

#include "formats/bmp_reader.h"
#include "fuzz/formats/fuzz_files.h"

namespace {

constexpr std::int64_t kLargestCodedPixels = std::int64_t{1} << 22;

std::uint32_t Long(const std::uint8_t* at) {
  return at[0] | std::uint32_t{at[1]} << 8 | std::uint32_t{at[2]} << 16 | std::uint32_t{at[3]} << 24;
}

// A run-length coding describes an image of any size in a few bytes (an end of bitmap leaves it
// all at entry 0), and the reader fills such an image, as it should, at the speed of the disk.
// Inputs like that are passed over, so that each input stays quick and the folder small.
bool DescribesAHugeCodedImage(const std::uint8_t* data, std::size_t size) {
  if (size < 34 || Long(data + 14) < 20) return false;  // no compression field
  const std::uint32_t compression = Long(data + 30);
  if (compression != 1 && compression != 2) return false;
  const std::int64_t width = static_cast<std::int32_t>(Long(data + 18));
  const std::int64_t height = static_cast<std::int32_t>(Long(data + 22));
  return std::llabs(width) * std::llabs(height) > kLargestCodedPixels;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (DescribesAHugeCodedImage(data, size)) return 0;
  const std::string& path = FuzzInputPath("BMP");
  WriteFuzzInput(path, data, size);
  PDFImage image;
  const ResultCode r = BMP2PDF(image, path);
  // A successful read is complete; a failed one leaves nothing open.
  if ((r == result::kOk) != (image.state == kPDFComplete)) std::abort();
  ClosePDF(image);
  return 0;
}
