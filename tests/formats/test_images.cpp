/*
 * Makes deterministic pixel patterns, spreads them over the bit planes of an image store and
 * gathers them up again. A TestImage keeps one integer per pixel, while the store keeps bit k of
 * that integer in plane k, with the leftmost pixel in the top bit of a byte. BuildPDFImage and
 * ReadPDFImage are opposites, so both must agree on this layout and on the row size from RowBytes.
 * Both work through windows of lines, so neither may assume that the whole image is in memory at
 * once.
 */
#include "tests/formats/test_images.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/kernel/global_memory.h"

namespace {

// One plane's row is rounded up to whole 32-bit words: a width of 37 takes two words, so 8 bytes.
int RowBytes(int width) { return (width + 31) / 32 * 4; }

// Unsigned arithmetic wraps by definition, so the pattern is the same on every platform. The salt
// is simply added to y, so salts that differ by one give the same pattern moved by one row.
std::uint32_t Hash(std::uint32_t x, std::uint32_t y, std::uint32_t salt) {
  std::uint32_t h = x * 0x9E3779B1u ^ (y + salt) * 0x85EBCA77u;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  return h;
}

}  // namespace

Colour TestImage::Components(int x, int y) const {
  const int b = BitsPerColour();
  const std::uint32_t v = Value(x, y);
  // With depth 24, b is 8 and the mask 0xFF, so the value 0x123456 splits into 0x12, 0x34 and
  // 0x56.
  const std::uint32_t mask = (1u << b) - 1;
  return {static_cast<int>((v >> (2 * b)) & mask), static_cast<int>((v >> b) & mask),
          static_cast<int>(v & mask)};
}

std::string TestImage::Name() const {
  // The type is the index, so this order has to follow the values of the kImage constants.
  const char* kinds[] = {"rgb", "gray", "palette"};
  return kinds[type] + std::to_string(depth);
}

TestImage MakeTestImage(int type, int depth, int width, int height) {
  TestImage t;
  t.type = type;
  t.depth = depth;
  t.width = width;
  t.height = height;
  const std::uint32_t count = std::uint32_t{1} << depth;
  t.values.resize(static_cast<std::size_t>(width * height));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // The default 37 x 11 gives 407 pixels: at depth 8 the first 256 count upwards and the rest
      // are hashed, at depth 9 the 512 values do not fit and every pixel is hashed.
      const auto i = static_cast<std::uint32_t>(y * width + x);
      // Every value once in order while there are values left, then a scattered pattern.
      t.values[i] = i < count && count <= t.values.size()
                        ? i
                        : Hash(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y), 1) % count;
    }
  // The first two pixels are pinned so that a hashed pattern holds both extremes too. At least one
  // pixel is required.
  t.values[0] = 0;
  if (t.values.size() > 1) t.values[1] = count - 1;
  if (type == kImagePalette)
    for (std::uint32_t i = 0; i < count; ++i) {
      // The colours depend on the index alone, so images of different sizes share the same
      // palette.
      const std::uint32_t h = Hash(i, 7, 3);
      t.palette.push_back({static_cast<int>(h & 0xFF), static_cast<int>((h >> 8) & 0xFF),
                           static_cast<int>((h >> 16) & 0xFF)});
    }
  return t;
}

void BuildPDFImage(const TestImage& t, PDFImage& image, int lines) {
  image = PDFImage{};
  image.width = t.width;
  image.height = t.height;
  image.xRes = t.xRes;
  image.yRes = t.yRes;
  // One bit in each of depth planes; ReadPDFImage multiplies the two to get the depth back.
  image.bits = 1;
  image.planes = t.depth;
  image.type = t.type;
  image.compression = kCompressRunLength;
  ASSERT_EQ(CreatePDF(image, ""), 0) << t.Name();
  if (t.type == kImagePalette) {
    auto* palette = static_cast<BYTE*>(GlobalLock(image.palette));
    ASSERT_NE(palette, nullptr);
    for (std::size_t i = 0; i < t.palette.size(); ++i)
      for (std::size_t c = 0; c < 3; ++c) palette[3 * i + c] = static_cast<BYTE>(t.palette[i][c]);
    GlobalUnlock(image.palette);
  }
  const int planeBytes = RowBytes(t.width);
  // Line pointers count from the start of the window, pixel rows from the top of the image, hence
  // y - first.
  const auto producer = [&](PDFImage& target, int first) -> ResultCode {
    for (int y = first; y <= target.lastLine; ++y) {
      BYTE* line = target.linePointers[y - first];
      // Bits are only ever ORed in below, so whatever the buffer held before has to be cleared
      // first.
      std::fill(line, line + t.depth * planeBytes, BYTE{0});
      // Pixel 9 in plane 2 of a 37-pixel row is byte 2 * 8 + 1 = 17, mask 0x40.
      for (int x = 0; x < t.width; ++x)
        for (int k = 0; k < t.depth; ++k)
          if ((t.Value(x, y) >> k) & 1) line[k * planeBytes + x / 8] |= static_cast<BYTE>(0x80 >> (x % 8));
    }
    return 0;
  };
  // With lines at 0 the buffer takes the full height.
  ASSERT_EQ(FillPDF(image, lines > 0 ? lines : t.height, producer), 0) << t.Name();
}

TestImage ReadPDFImage(PDFImage& image) {
  TestImage t;
  t.type = image.type;
  t.depth = image.bits * image.planes;
  t.width = image.width;
  t.height = image.height;
  t.xRes = image.xRes;
  t.yRes = image.yRes;
  t.values.assign(static_cast<std::size_t>(t.width * t.height), 0);
  if (image.type == kImagePalette) {
    const auto* palette = static_cast<const BYTE*>(GlobalLock(image.palette));
    for (int i = 0; i < image.paletteSize; ++i)
      t.palette.push_back({palette[3 * i], palette[3 * i + 1], palette[3 * i + 2]});
    GlobalUnlock(image.palette);
  }
  const int planeBytes = RowBytes(t.width);
  const ResultCode r = BrowsePDF(image, [&](PDFImage& window) -> ResultCode {
    for (int y = window.firstLine; y <= window.lastLine; ++y) {
      const BYTE* line = window.linePointers[y - window.firstLine];
      for (int x = 0; x < t.width; ++x)
        for (int k = 0; k < t.depth; ++k)
          if (line[k * planeBytes + x / 8] & (0x80 >> (x % 8)))
            t.values[static_cast<std::size_t>(y * t.width + x)] |= 1u << k;
    }
    return 0;
  });
  // ASSERT_EQ needs a void function, so a failed walk is recorded and the values gathered so far
  // are returned.
  EXPECT_EQ(r, 0);
  return t;
}

std::vector<TestImage> AllTestImages() {
  std::vector<TestImage> images;
  for (int depth = 1; depth <= 8; ++depth) images.push_back(MakeTestImage(kImageGray, depth));
  for (int depth = 1; depth <= 8; ++depth) images.push_back(MakeTestImage(kImagePalette, depth));
  // RGB depths go up in threes because the three colours share the bits equally.
  for (int depth = 3; depth <= 24; depth += 3) images.push_back(MakeTestImage(kImageRGB, depth));
  return images;
}
