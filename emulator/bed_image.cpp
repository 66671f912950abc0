/*
 * Loads a binary PGM or PPM file into memory as 8-bit RGB and answers for single pixels of it.
 * Loading checks the signature, the header and the amount of sample data in that order, before any
 * sample is read. Gray files and 16-bit samples are converted at that point, so lookups deal with
 * one layout only. A failed load returns nullptr and puts a message naming the path into error.
 */
#include "emulator/bed_image.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>

namespace {

constexpr std::uint8_t kWhite = 255;
constexpr std::uint32_t kLargestSide = 65535;

// Reads the header fields of a Netpbm file: whitespace-separated decimal numbers, with comments
// from '#' to the end of the line between them.
class HeaderReader {
 public:
  explicit HeaderReader(const std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}

  // Leaves value untouched on failure. The position may have moved by then, so a failed read
  // cannot be retried.
  bool Number(std::uint32_t& value) {
    SkipSpaceAndComments();
    if (pos_ >= bytes_.size() || !std::isdigit(bytes_[pos_])) return false;
    std::uint64_t number = 0;
    while (pos_ < bytes_.size() && std::isdigit(bytes_[pos_])) {
      number = number * 10 + (bytes_[pos_++] - '0');
      // Testing after each digit stops long digit runs early, so number cannot overflow. The same
      // limit applies to maxval.
      if (number > kLargestSide) return false;
    }
    value = static_cast<std::uint32_t>(number);
    return true;
  }
  // The header ends with exactly one whitespace byte before the samples.
  bool EndOfHeader() {
    if (pos_ >= bytes_.size() || !std::isspace(bytes_[pos_])) return false;
    ++pos_;
    return true;
  }
  std::size_t Position() const { return pos_; }
  void Skip(std::size_t count) { pos_ += count; }

 private:
  void SkipSpaceAndComments() {
    while (pos_ < bytes_.size()) {
      if (bytes_[pos_] == '#') {
        while (pos_ < bytes_.size() && bytes_[pos_] != '\n') ++pos_;
      } else if (std::isspace(bytes_[pos_])) {
        ++pos_;
      } else {
        return;
      }
    }
  }

  // Held by reference: the file's bytes must outlive the reader.
  const std::vector<std::uint8_t>& bytes_;
  std::size_t pos_ = 0;
};

}  // namespace

BedImage::BedImage(std::uint32_t width, std::uint32_t height, std::vector<std::uint8_t> rgb)
    : width_(width), height_(height), rgb_(std::move(rgb)) {}

std::shared_ptr<const BedImage> BedImage::Load(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path + ": cannot be read";
    return nullptr;
  }
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (bytes.size() < 2 || bytes[0] != 'P' || (bytes[1] != '5' && bytes[1] != '6')) {
    error = path + ": not a binary PGM (P5) or PPM (P6) file";
    return nullptr;
  }
  const std::uint32_t channels = bytes[1] == '6' ? 3 : 1;
  HeaderReader header(bytes);
  header.Skip(2);
  std::uint32_t width = 0, height = 0, maxval = 0;
  if (!header.Number(width) || !header.Number(height) || !header.Number(maxval) || !header.EndOfHeader() ||
      width == 0 || height == 0 || maxval == 0) {
    error = path + ": bad header (width, height and maxval must be 1 to 65535)";
    return nullptr;
  }
  const std::uint32_t sampleBytes = maxval > 255 ? 2 : 1;
  // Widened before multiplying, because 65535 x 65535 x 3 does not fit in 32 bits.
  const std::size_t samples = std::size_t{width} * height * channels;
  // The position never passes the end of the file, so the subtraction cannot wrap. Extra bytes
  // after the last pixel are accepted.
  if (bytes.size() - header.Position() < samples * sampleBytes) {
    error = path + ": the file ends before its last pixel";
    return nullptr;
  }
  std::vector<std::uint8_t> rgb(std::size_t{width} * height * 3);
  const std::uint8_t* in8 = bytes.data() + header.Position();
  for (std::size_t pixel = 0; pixel < std::size_t{width} * height; ++pixel) {
    for (std::uint32_t c = 0; c < 3; ++c) {
      // A gray file has one sample per pixel, which is repeated for red, green and blue.
      const std::size_t sample = pixel * channels + (channels == 3 ? c : 0);
      // 16-bit samples are big-endian.
      const std::uint32_t value =
          sampleBytes == 2 ? (std::uint32_t{in8[2 * sample]} << 8) | in8[2 * sample + 1] : in8[sample];
      // Scales to 0..255: with maxval 15, a sample of 10 becomes 170. Samples above maxval are
      // capped, so the result fits a byte.
      rgb[pixel * 3 + c] = static_cast<std::uint8_t>(std::min(value, maxval) * 255 / maxval);
    }
  }
  return std::shared_ptr<const BedImage>(new BedImage(width, height, std::move(rgb)));
}

std::uint8_t BedImage::Value(std::uint32_t x, std::uint32_t y, BedChannel channel) const {
  // Positions beyond the image read as white, so it may be smaller than the scanned area.
  if (x >= width_ || y >= height_) return kWhite;
  const std::uint8_t* pixel = rgb_.data() + (std::size_t{y} * width_ + x) * 3;
  switch (channel) {
    case BedChannel::Red:
      return pixel[0];
    case BedChannel::Green:
      return pixel[1];
    case BedChannel::Blue:
      return pixel[2];
    case BedChannel::Gray:
      break;
  }
  // For a pixel from a gray file this gives the stored value back, as (v + 2v + v) / 4 = v.
  return GrayOf(pixel[0], pixel[1], pixel[2]);
}
