/*
 * Builds test images in two ways and reads them back for comparison. One path draws random samples
 * into a fixture, encodes it to a file and checks a loaded image against those samples; the other
 * has the store create an image and fills it from a line formula. Reading goes through BrowsePDF,
 * which hands over one window of lines at a time, and each slot is copied out before the window
 * moves on. The remaining helpers list folders, so that tests can see what was left behind.
 */
#include "tests/image/image_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <random>

void SetHeader(PDFImage& image, const Header& header) {
  image.width = header.width;
  image.height = header.height;
  image.bits = header.bits;
  image.planes = header.planes;
  image.type = header.type;
  image.compression = header.compression;
  image.xRes = header.xRes;
  image.yRes = header.yRes;
}

// The same seed gives the same fixture. Samples are drawn before the palette, so for a given size,
// depth and seed they don't depend on the image type.
PdfFixture RandomFixture(const Header& header, unsigned seed) {
  std::mt19937 random(seed);
  PdfFixture fixture;
  fixture.width = header.width;
  fixture.height = header.height;
  fixture.xRes = header.xRes;
  fixture.yRes = header.yRes;
  fixture.bits = header.bits;
  fixture.type = header.type;
  fixture.planes = header.planes;
  fixture.compression = header.compression;
  fixture.samples.assign(
      static_cast<std::size_t>(header.height),
      std::vector<std::vector<int>>(static_cast<std::size_t>(header.planes),
                                    std::vector<int>(static_cast<std::size_t>(header.width))));
  for (auto& line : fixture.samples)
    for (auto& row : line) {
      // Runs as well as noise, so that run-length and LZW streams have both to code.
      int value = 0;
      for (int& sample : row) {
        // Three draws in four pick a new value and the fourth repeats the last one, which makes
        // the runs.
        if (random() % 4 != 0) value = static_cast<int>(random() % (1u << header.bits));
        sample = value;
      }
    }
  if (header.type == kImagePalette) {
    // One entry for each value that a pixel can take over its planes: 1 bit and 4 planes give 16.
    fixture.palette.resize(std::size_t{1} << (header.bits * header.planes));
    for (auto& entry : fixture.palette)
      for (auto& c : entry) c = static_cast<std::uint8_t>(random());
  }
  return fixture;
}

std::string WriteFixture(const std::string& name, const PdfFixture& fixture) {
  const std::string path = TestPath(name);
  WriteFileBytes(path, EncodePdfFixture(fixture));
  return path;
}

// The ASSERTs end only this function, so a caller goes on after a failure. The line count is
// checked first because the loop indexes by it.
void ExpectFixtureLines(PDFImage& image, const PdfFixture& fixture) {
  const std::vector<Bytes> lines = BrowseLines(image);
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(fixture.height));
  for (int y = 0; y < fixture.height; ++y) {
    const Bytes& line = lines[static_cast<std::size_t>(y)];
    for (int p = 0; p < fixture.planes; ++p)
      for (int x = 0; x < fixture.width; ++x)
        ASSERT_EQ(SampleAt(line, image, p, x),
                  fixture.samples[static_cast<std::size_t>(y)][static_cast<std::size_t>(p)]
                                 [static_cast<std::size_t>(x)])
            << "line " << y << " plane " << p << " pixel " << x;
    // The samples were compared one by one to name the failing pixel; this also covers the
    // padding.
    ASSERT_EQ(line, PdfFixtureMemoryLine(fixture, y)) << "line " << y;
  }
}

// The leftmost pixel is the high bit: x = 10 reads byte 1, shifted right by 5.
int PlaneBit(const Bytes& line, int planeBytes, int row, int x) {
  return (line[static_cast<std::size_t>(row * planeBytes + x / 8)] >> (7 - x % 8)) & 1;
}

int SampleAt(const Bytes& line, const PDFImage& image, int p, int x) {
  int value = 0;
  for (int j = 0; j < image.bits; ++j)
    value |= PlaneBit(line, PDFRowBytes(image), p * image.bits + j, x) << j;
  return value;
}

std::vector<Bytes> BrowseLines(PDFImage& image) {
  std::vector<Bytes> lines;
  const ResultCode code = BrowsePDF(image, [&](PDFImage& im) {
    for (int k = 0; k <= im.lastLine - im.firstLine; ++k) lines.push_back(SlotBytes(im, k));
    return ResultCode{0};
  });
  EXPECT_EQ(code, 0);
  return lines;
}

// k counts from the window's first line, not from the top of the image. The result is a copy and
// outlives the lock.
Bytes SlotBytes(const PDFImage& image, int k) {
  const BYTE* line = image.linePointers[k];
  return Bytes(line, line + PDFLineBytes(image));
}

Bytes PatternLine(const PDFImage& image, int y) {
  const int planeBytes = PDFRowBytes(image);
  // Only whole bytes past the width stay zero. At width 20 three bytes carry pixels, and the low
  // four bits of the third can be set.
  const int carrying = (image.width + 7) / 8;
  Bytes line(static_cast<std::size_t>(PDFLineBytes(image)), 0);
  for (int row = 0; row < image.bits * image.planes; ++row)
    for (int b = 0; b < carrying; ++b)
      line[static_cast<std::size_t>(row * planeBytes + b)] =
          static_cast<std::uint8_t>((y * 37 + row * 11 + b * 5) ^ (b / 3));
  return line;
}

void MakeFilledImage(PDFImage& image, const Header& header, const std::string& name, int lines,
                     const LineMaker& maker) {
  SetHeader(image, header);
  ASSERT_EQ(CreatePDF(image, name), 0);
  const ResultCode code = FillPDF(image, lines, [&](PDFImage& im, int first) {
    for (int y = first; y <= im.lastLine; ++y) {
      // The whole vector is copied into the slot, so a maker must return no more than PDFLineBytes
      // bytes.
      const Bytes line = maker(im, y);
      std::memcpy(im.linePointers[y - first], line.data(), line.size());
    }
    return ResultCode{0};
  });
  ASSERT_EQ(code, 0);
}

int OpenDescriptors() { return static_cast<int>(FolderEntries("/proc/self/fd").size()); }

// TMPDIR must be set, since getenv gives a null pointer otherwise.
std::vector<std::string> TemporaryFiles() { return FolderEntries(std::getenv("TMPDIR")); }

std::vector<std::string> TestFolderFiles() {
  std::vector<std::string> names;
  for (const std::string& name : FolderEntries(TestRoot()))
    if (name != "tmp" && name != "run" && name != "bin" && name != "config") names.push_back(name);
  return names;
}
