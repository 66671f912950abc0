/*
 * Builds test images bit by bit and reads their pixels and palettes back, so that expected values
 * do not depend on the filters under test. MakeImage hands FillPDF a producer that fills one
 * window of lines at a time; PixelOf reverses the same plane layout. Failures of the image store
 * are thrown as exceptions.
 */
#include "tests/filters/filter_images.h"

#include <algorithm>
#include <stdexcept>

#include "image/line_packing.h"
#include "platform/kernel/global_memory.h"

namespace {

int g_cancelLine = -1;
// Nothing resets this count, so a test has to compare it before and after a run.
int g_calls = 0;

// RGB planes lie group after group, lowest bit first: with 4 bits per group, bit 1 of group 2 is
// plane 9.
int PlaneOf(const PDFImage& image, int group, int bit) {
  return image.type == kImageRGB ? group * BitsPerGroup(image) + bit : bit;
}

// Only sets bits, so the line must be zeroed first; bits of the value above the group's depth are
// dropped. Pixel 10 is mask 0x20 in byte 1 of each plane.
void SetPixelBits(const PDFImage& image, BYTE* line, int x, int group, int value) {
  const int rowBytes = PlaneBytes(image.width);
  for (int bit = 0; bit < BitsPerGroup(image); ++bit)
    if ((value >> bit) & 1)
      line[PlaneOf(image, group, bit) * rowBytes + x / 8] |= static_cast<BYTE>(0x80 >> (x % 8));
}

}  // namespace

int Groups(const PDFImage& image) { return image.type == kImageRGB ? 3 : 1; }

int BitsPerGroup(const PDFImage& image) { return image.bits * image.planes / Groups(image); }

PDFImage MakeImage(int type, int componentBits, int width, int height, const PixelValue& value,
                   const std::vector<Rgb>& palette) {
  PDFImage image;
  image.width = width;
  image.height = height;
  image.xRes = image.yRes = 300;
  image.type = type;
  image.bits = 1;
  image.planes = componentBits * (type == kImageRGB ? 3 : 1);
  if (CreatePDF(image, "") != 0) throw std::runtime_error("CreatePDF failed");
  if (type == kImagePalette) {
    // The palette is filled after CreatePDF, since the handle and paletteSize are read from the
    // created image.
    auto* entries = static_cast<BYTE*>(GlobalLock(image.palette));
    for (std::size_t k = 0; k < static_cast<std::size_t>(image.paletteSize); ++k)
      for (std::size_t c = 0; c < 3; ++c)
        entries[3 * k + c] = k < palette.size() ? static_cast<BYTE>(palette[k][c]) : 0;
    GlobalUnlock(image.palette);
  }
  const auto producer = [&value](PDFImage& out, int first) -> ResultCode {
    out.firstLine = first;
    out.lastLine = std::min(first + out.bufferLines, out.height) - 1;
    for (int y = first; y <= out.lastLine; ++y) {
      BYTE* line = out.linePointers[y - first];
      for (LONG i = 0; i < PDFLineBytes(out); ++i) line[i] = 0;
      for (int x = 0; x < out.width; ++x)
        for (int g = 0; g < Groups(out); ++g) SetPixelBits(out, line, x, g, value(x, y, g));
    }
    return 0;
  };
  if (FillPDF(image, image.height, producer) != 0) throw std::runtime_error("FillPDF failed");
  return image;
}

// May load another window, which is why the image is not const. Line pointers count from
// firstLine, so the index is taken only after that read.
int PixelOf(PDFImage& image, int x, int y, int group) {
  if (y < image.firstLine || y > image.lastLine) {
    if (ReadPDF(image, y) != 0) throw std::runtime_error("ReadPDF failed");
  }
  LockPDFLines(image);
  const BYTE* line = image.linePointers[y - image.firstLine];
  const int rowBytes = PlaneBytes(image.width);
  int value = 0;
  for (int bit = 0; bit < BitsPerGroup(image); ++bit)
    if (line[PlaneOf(image, group, bit) * rowBytes + x / 8] & (0x80 >> (x % 8))) value |= 1 << bit;
  UnlockPDFLines(image);
  return value;
}

std::vector<int> GroupValues(PDFImage& image, int group) {
  std::vector<int> values;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) values.push_back(PixelOf(image, x, y, group));
  return values;
}

std::vector<Rgb> PaletteOf(const PDFImage& image) {
  std::vector<Rgb> palette;
  const auto* entries = static_cast<const BYTE*>(GlobalLock(image.palette));
  for (int k = 0; k < image.paletteSize; ++k)
    palette.push_back({entries[3 * k], entries[3 * k + 1], entries[3 * k + 2]});
  GlobalUnlock(image.palette);
  return palette;
}

// The same arguments give the same value, so tests recompute their input instead of storing it.
// Unsigned arithmetic lets the products wrap without undefined behaviour.
int Noise(int x, int y, int group, int bits) {
  unsigned h = static_cast<unsigned>(x) * 73856093u ^ static_cast<unsigned>(y) * 19349663u ^
               static_cast<unsigned>(group + 1) * 83492791u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return static_cast<int>(h % (1u << bits));
}

int CancelAtLine(int line, int /*total*/) { return line == g_cancelLine ? 0 : 1; }
void SetCancelLine(int line) { g_cancelLine = line; }

int CountingProgress(int /*line*/, int /*total*/) {
  ++g_calls;
  return 1;
}
int ProgressCalls() { return g_calls; }
