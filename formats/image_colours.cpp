/*
 * Gives the colours behind an image's pixel values: ImageColours picks a computed gray ramp, the
 * stored palette or a computed colour cube, and an empty list means there is nothing to index.
 * Every result is a copy, so it stays usable after the image has changed.
 */
#include "formats/image_colours.h"

#include "platform/kernel/global_memory.h"

namespace {

constexpr int kMaxIndexedBits = 8;

std::vector<RGBColour> GrayRamp(int bits) {
  const int levels = 1 << bits;
  // 2 bits give the step 85 and the levels 0, 85, 170, 255. With 3 bits the step is rounded down
  // to 36, so the last level is 252 and not 255.
  const int step = 255 / (levels - 1);
  std::vector<RGBColour> ramp(static_cast<std::size_t>(levels));
  for (int i = 0; i < levels; ++i) {
    const auto level = static_cast<BYTE>(i * step);
    ramp[static_cast<std::size_t>(i)] = {level, level, level};
  }
  return ramp;
}

std::vector<RGBColour> ColourCube(int bitsPerColour) {
  const int levels = 1 << bitsPerColour;
  const int step = 255 / (levels - 1);
  std::vector<RGBColour> cube;
  cube.reserve(static_cast<std::size_t>(levels * levels * levels));
  for (int r = 0; r < levels; ++r)
    for (int g = 0; g < levels; ++g)
      for (int b = 0; b < levels; ++b)
        cube.push_back(
            {static_cast<BYTE>(r * step), static_cast<BYTE>(g * step), static_cast<BYTE>(b * step)});
  return cube;
}

}  // namespace

std::vector<RGBColour> ImagePalette(const PDFImage& image) {
  if (image.type != kImagePalette || !image.palette || image.paletteSize <= 0) return {};
  const auto* entries = static_cast<const BYTE*>(GlobalLock(image.palette));
  if (!entries) return {};
  std::vector<RGBColour> palette(static_cast<std::size_t>(image.paletteSize));
  for (std::size_t i = 0; i < palette.size(); ++i)
    palette[i] = {entries[3 * i], entries[3 * i + 1], entries[3 * i + 2]};
  GlobalUnlock(image.palette);
  return palette;
}

std::vector<RGBColour> ImageColours(const PDFImage& image) {
  const int depth = image.bits * image.planes;
  if (depth < 1 || depth > kMaxIndexedBits) return {};
  switch (image.type) {
    case kImageGray:
      return GrayRamp(depth);
    case kImagePalette:
      return ImagePalette(image);
    default:
      // A depth of 6 means 2 bits per colour: 4 levels each and 64 entries.
      return ColourCube(depth / 3);
  }
}
