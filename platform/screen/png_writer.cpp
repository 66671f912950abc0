/*
 * Saves a frame, or a rectangle of it, as a PNG file with or without an alpha channel. The public
 * functions lay the pixels out as raw rows, each led by a filter byte, and WritePngFile compresses
 * them and wraps them in chunks. The file is put together in memory and written in one go. FALSE
 * means an empty picture or a failure in compressing, opening or writing.
 */
#include "platform/screen/png_writer.h"

#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// PNG stores numbers with the high byte first: 0x01020304 is appended as 01 02 03 04.
void PutBig32(std::vector<unsigned char>& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<unsigned char>(value >> shift));
}

// A PNG chunk: length, type, data and the CRC of type and data (PNG, ISO/IEC 15948, section 5.3).
void PutChunk(std::vector<unsigned char>& out, const char* type, const std::vector<unsigned char>& data) {
  PutBig32(out, static_cast<std::uint32_t>(data.size()));
  // Taken after the length field, because the CRC covers the type and data but not the length.
  const std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  const uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(out.size() - start));
  PutBig32(out, static_cast<std::uint32_t>(crc));
}

// Colour types (PNG, section 11.2.2).
constexpr unsigned char kRgb = 2;
constexpr unsigned char kRgba = 6;

// The file of rows already laid out as PNG wants them: each a filter byte, then the samples.
BOOL WritePngFile(const std::string& path, int width, int height, unsigned char colourType,
                  const std::vector<unsigned char>& raw) {
  // packedSize goes in as the worst-case capacity and comes back from compress2 as the real size,
  // to which the buffer is then cut.
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  std::vector<unsigned char> packed(packedSize);
  if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 6) != Z_OK)
    return FALSE;
  packed.resize(packedSize);

  std::vector<unsigned char> header;
  PutBig32(header, static_cast<std::uint32_t>(width));
  PutBig32(header, static_cast<std::uint32_t>(height));
  header.insert(header.end(), {8, colourType, 0, 0, 0});  // 8 bits, deflate, no filter choice, no interlace

  std::vector<unsigned char> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  PutChunk(file, "IHDR", header);
  PutChunk(file, "IDAT", packed);
  PutChunk(file, "IEND", {});

  // The file is opened only now, so a failed compression leaves an existing file of that name
  // untouched.
  FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) return FALSE;
  const bool written = std::fwrite(file.data(), 1, file.size(), out) == file.size();
  // fclose stands first so that it runs even after a short write. Its result counts too, since
  // buffered bytes may fail only when flushed there.
  return std::fclose(out) == 0 && written;
}

}  // namespace

BOOL WritePng(const std::string& path, const Frame& frame, const RECT& area) {
  // Clips the area to the frame; right and bottom are exclusive. A rectangle from -5 to 10 across
  // yields the 10 columns 0 to 9.
  const int left = std::max(area.left, 0);
  const int top = std::max(area.top, 0);
  const int right = std::min(area.right, frame.width);
  const int bottom = std::min(area.bottom, frame.height);
  if (left >= right || top >= bottom) return FALSE;
  const int width = right - left;
  const int height = bottom - top;

  // Each row: filter type 0, then red, green, blue bytes.
  std::vector<unsigned char> raw;
  // Three bytes a pixel plus the filter byte: 4 rows of 10 pixels take 4 * 31 = 124 bytes.
  raw.reserve(static_cast<std::size_t>(height) * (static_cast<std::size_t>(width) * 3 + 1));
  for (int y = top; y < bottom; ++y) {
    raw.push_back(0);
    for (int x = left; x < right; ++x) {
      const std::uint32_t pixel = frame.At(x, y);
      raw.push_back(static_cast<unsigned char>(pixel >> 16));
      raw.push_back(static_cast<unsigned char>(pixel >> 8));
      raw.push_back(static_cast<unsigned char>(pixel));
    }
  }
  return WritePngFile(path, width, height, kRgb, raw);
}

BOOL WritePng(const std::string& path, const Frame& frame) {
  return WritePng(path, frame, RECT{0, 0, frame.width, frame.height});
}

// Here the top byte of each pixel is the alpha, which the frame must have filled in: a pixel left
// as 0x00RRGGBB comes out fully transparent.
BOOL WritePngWithAlpha(const std::string& path, const Frame& frame) {
  if (frame.width <= 0 || frame.height <= 0) return FALSE;
  std::vector<unsigned char> raw;
  raw.reserve(static_cast<std::size_t>(frame.height) * (static_cast<std::size_t>(frame.width) * 4 + 1));
  for (int y = 0; y < frame.height; ++y) {
    raw.push_back(0);
    for (int x = 0; x < frame.width; ++x) {
      const std::uint32_t pixel = frame.At(x, y);
      // Reorders ARGB into PNG's RGBA: 0x80112233 is written as 11 22 33 80.
      for (const int shift : {16, 8, 0, 24}) raw.push_back(static_cast<unsigned char>(pixel >> shift));
    }
  }
  return WritePngFile(path, frame.width, frame.height, kRgba, raw);
}
