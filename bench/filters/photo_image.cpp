/*
 * Computes a test photo from a formula and puts it into the image store. PhotoValue depends on its
 * arguments alone, so the order of the pixels does not matter. MakePhotoImage hands FillPDF a
 * producer that fills one buffer of lines at a time, and throws when a step fails.
 */
#include "bench/filters/photo_image.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "image/line_packing.h"

int PhotoValue(int x, int y, int group) {
  const double fx = x / 700.0, fy = y / 900.0;
  const double shape =
      std::sin(fx * (2.1 + 0.4 * group) + std::cos(fy * 1.7)) * std::cos(fy * (1.3 + 0.3 * group) - fx);
  const double light = 0.55 + 0.35 * shape + 0.1 * std::sin((x + 2 * y) / 37.0);
  unsigned h = static_cast<unsigned>(x) * 2654435761u ^ static_cast<unsigned>(y) * 40503u ^
               static_cast<unsigned>(group);
  h ^= h >> 15;
  h *= 0x2c1b3c6du;
  h ^= h >> 12;
  // The remainder is 0 to 12, so the grain lies between -6 and 6. With light between about 0.1 and
  // 1.0 the sum can reach 261, which the limit below brings back to 255.
  const int grain = static_cast<int>(h % 13) - 6;
  const int value = static_cast<int>(light * 255.0) + grain;
  return value < 0 ? 0 : value > 255 ? 255 : value;
}

PDFImage MakePhotoImage(int width, int height, bool rgb, const char* name) {
  PDFImage image;
  image.width = width;
  image.height = height;
  image.xRes = image.yRes = 300;
  image.type = rgb ? kImageRGB : kImageGray;
  image.bits = 8;
  image.planes = rgb ? 3 : 1;
  if (CreatePDF(image, name) != 0) throw std::runtime_error("CreatePDF failed");
  const int groups = rgb ? 3 : 1;
  const PlaneTable table = MakePlaneTable(rgb ? 8 : 0, PlaneBytes(width));
  const auto producer = [&](PDFImage& out, int first) -> ResultCode {
    out.firstLine = first;
    out.lastLine = std::min(first + out.bufferLines, out.height) - 1;
    // Rounded up to whole groups of eight pixels: a width of 2001 gives 2008 values, the last
    // seven staying 0.
    std::vector<BYTE> values(static_cast<std::size_t>((width + 7) / 8 * 8));
    for (int y = first; y <= out.lastLine; ++y)
      for (int g = 0; g < groups; ++g) {
        for (int x = 0; x < width; ++x)
          values[static_cast<std::size_t>(x)] = static_cast<BYTE>(PhotoValue(x, y, rgb ? g : 1));
        BytesToColourPlanes(out.linePointers[y - first], table, g, values.data(), width, 8, false);
      }
    return 0;
  };
  if (FillPDF(image, height, producer) != 0) throw std::runtime_error("FillPDF failed");
  return image;
}
