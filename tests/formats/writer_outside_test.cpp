// Every image kind and depth the writers take, with every option, written and read back by other
// people's readers, pixel by pixel.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "formats/bmp_writer.h"
#include "formats/convert_settings.h"
#include "formats/pcx_writer.h"
#include "formats/tga_writer.h"
#include "formats/tiff_writer.h"
#include "tests/formats/outside_readers.h"
#include "tests/formats/test_images.h"
#include "tests/formats/tiff_rows.h"

namespace {

using Stored = std::function<Colour(int x, int y)>;

struct WrittenFile {
  std::string path;
  TestImage image;
  int bits;       // bits of each stored sample
  Stored stored;  // the samples the file holds for each pixel
};

// The colour a bitmap or PCX file gives a pixel: its colour table entry, or for deep RGB images
// each colour in the top bits of its byte.
Colour IndexedColour(const TestImage& t, int x, int y) {
  const std::uint32_t v = t.Value(x, y);
  if (t.type == kImagePalette) return t.palette[v];
  if (t.type == kImageGray) {
    const int level = static_cast<int>(v) * (255 / ((1 << t.depth) - 1));
    return {level, level, level};
  }
  const int b = t.BitsPerColour();
  Colour c = t.Components(x, y);
  for (int& value : c) value = t.depth <= 8 ? value * (255 / ((1 << b) - 1)) : value << (8 - b);
  return c;
}

// The value repeated bit pattern by bit pattern from the top down, cut to c bits.
int Replicate(int v, int n, int c) {
  int out = 0;
  for (int i = 0; i < c; ++i) out = (out << 1) | ((v >> (n - 1 - i % n)) & 1);
  return out;
}

// Which files a reader is asked about: each reader in turn shows every file it applies to.
using Applies = std::function<bool(const WrittenFile&)>;
const Applies kEveryFile = [](const WrittenFile&) { return true; };

std::vector<std::string> PathsOf(const std::vector<WrittenFile>& files) {
  std::vector<std::string> paths;
  for (const WrittenFile& f : files) paths.push_back(f.path);
  return paths;
}

void ExpectReaderShows(const std::string& reader, const std::map<std::string, ReaderView>& views,
                       const std::vector<WrittenFile>& files, const Applies& applies) {
  for (const WrittenFile& f : files)
    if (applies(f)) ExpectStoredSamples(views.at(f.path), f.image, f.bits, f.stored, reader + " " + f.path);
}

class OutsideReadersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitPDF();
    ReadConvertSettings();
  }

  // Writes every image of the list with write, named after the image and the variant.
  template <class Write>
  void WriteAll(const std::vector<TestImage>& images, const std::string& variant,
                const std::string& extension, Write write,
                const std::function<WrittenFile(const TestImage&)>& expect) {
    for (const TestImage& t : images) {
      PDFImage image;
      BuildPDFImage(t, image);
      WrittenFile file = expect(t);
      file.path = TestPath(t.Name() + variant + "." + extension);
      file.image = t;
      ASSERT_EQ(write(image, file.path), 0) << file.path;
      ClosePDF(image);
      files_.push_back(file);
    }
  }

  std::vector<WrittenFile> files_;
};

TEST_F(OutsideReadersTest, BitmapsOfBothHeaderKindsShowEveryPixel) {
  const auto expect = [](const TestImage& t) {
    return WrittenFile{"", t, 8, [t](int x, int y) { return IndexedColour(t, x, y); }};
  };
  for (int core : {0, 1})
    WriteAll(
        AllTestImages(), core ? "-os2" : "-win", "bmp",
        [core](PDFImage& image, const std::string& path) { return PDF2BMP(image, path, core); }, expect);
  ExpectReaderShows("Pillow", ReadWithPillow(PathsOf(files_)), files_, kEveryFile);
  ExpectReaderShows("ImageMagick", ReadWithImageMagick(PathsOf(files_)), files_, kEveryFile);
}

TEST_F(OutsideReadersTest, PCXFilesShowEveryPixel) {
  // Odd sizes, with filler rows and bytes per line beyond the least even count, and a size of
  // whole 16-pixel groups that has neither.
  for (const auto& [width, height] : {std::pair{37, 11}, std::pair{48, 16}}) {
    std::vector<TestImage> images;
    for (int type : {kImageGray, kImagePalette, kImageRGB})
      for (int depth = type == kImageRGB ? 3 : 1; depth <= 8; depth += type == kImageRGB ? 3 : 1)
        images.push_back(MakeTestImage(type, depth, width, height));
    WriteAll(images, "-" + std::to_string(width), "pcx", PDF2PCX, [](const TestImage& t) {
      return WrittenFile{"", t, 8, [t](int x, int y) { return IndexedColour(t, x, y); }};
    });
  }

  // netpbm keeps the colours of a 1-bit file and finds the 256-colour palette only directly
  // after the last image row, so not behind filler rows.
  ExpectReaderShows("pcxtoppm", ReadWithNetpbm("pcxtoppm", PathsOf(files_)), files_,
                    [](const WrittenFile& f) { return f.image.depth <= 4 || f.image.height % 16 == 0; });
  // Pillow shows a 1-bit file in black and white whatever its colours, and takes bytes per line
  // as the least even count (it unpacks four planes of wider rows wrongly and overruns 8-bit rows).
  ExpectReaderShows("Pillow", ReadWithPillow(PathsOf(files_)), files_, [](const WrittenFile& f) {
    return f.image.depth == 1 ? f.image.type == kImageGray : f.image.width % 16 == 0;
  });
  // ImageMagick shows 1-bit files inverted, and also looks for the palette behind the last row.
  ExpectReaderShows("ImageMagick", ReadWithImageMagick(PathsOf(files_)), files_, [](const WrittenFile& f) {
    return f.image.depth > 1 && (f.image.depth <= 4 || f.image.height % 16 == 0);
  });
}

TEST_F(OutsideReadersTest, TIFFFilesOfEveryOptionShowEveryPixel) {
  const auto expect = [](bool expanded) {
    return [expanded](const TestImage& t) {
      const int valueBits = t.BitsPerColour();
      const int bits = t.type == kImagePalette           ? 8
                       : expanded && t.type == kImageRGB ? 8
                                                         : TiffSampleBits(valueBits);
      return WrittenFile{"", t, bits, [t, bits](int x, int y) -> Colour {
                           if (t.type == kImagePalette) return t.palette[t.Value(x, y)];
                           const int shift = bits - t.BitsPerColour();
                           if (t.type == kImageGray) {
                             const int s = static_cast<int>(t.Value(x, y)) << shift;
                             return {s, s, s};
                           }
                           Colour c = t.Components(x, y);
                           for (int& value : c) value <<= shift;
                           return c;
                         }};
    };
  };
  std::vector<TestImage> rgb;
  for (const TestImage& t : AllTestImages())
    if (t.type == kImageRGB) rgb.push_back(t);
  for (int singleStrip : {0, 1})
    for (int motorola : {0, 1}) {
      const std::string variant =
          std::string(singleStrip ? "-single" : "-multi") + (motorola ? "-mm" : "-ii");
      WriteAll(
          AllTestImages(), variant, "tif",
          [=](PDFImage& image, const std::string& path) {
            return PDF2TIF(image, path, singleStrip, motorola, 0);
          },
          expect(false));
      WriteAll(
          rgb, variant + "-expanded", "tif",
          [=](PDFImage& image, const std::string& path) {
            return PDF2TIF(image, path, singleStrip, motorola, 1);
          },
          expect(true));
    }
  // libtiff finds every strip through the strip arrays and reads the samples exactly as stored.
  const auto strips = ReadTiffStrips(PathsOf(files_));
  for (const WrittenFile& f : files_) {
    const bool single = f.path.find("-single") != std::string::npos;
    const bool expanded = f.path.find("-expanded") != std::string::npos;
    EXPECT_EQ(strips.at(f.path), ExpectedTiffStrips(f.image, single, expanded)) << "tiffinfo " << f.path;
  }
  ExpectReaderShows("ImageMagick", ReadWithImageMagick(PathsOf(files_)), files_, kEveryFile);
  // Pillow reads planar RGB only with 8 bits per sample.
  ExpectReaderShows("Pillow", ReadWithPillow(PathsOf(files_)), files_, [](const WrittenFile& f) {
    return f.image.type != kImageRGB || f.path.find("-expanded") != std::string::npos || f.bits == 8;
  });
}

TEST_F(OutsideReadersTest, TGAFilesOfEveryOptionShowEveryPixel) {
  const auto expect = [](bool expanded, bool paletteRGB) {
    return [=](const TestImage& t) {
      const int bits = t.type == kImageRGB && !expanded && t.BitsPerColour() <= 5 ? 5 : 8;
      return WrittenFile{"", t, bits, [=](int x, int y) -> Colour {
                           if (t.type == kImagePalette) {
                             // Entries stored red first are read as blue first, as the format has them.
                             const Colour c = t.palette[t.Value(x, y)];
                             return paletteRGB ? Colour{c[2], c[1], c[0]} : c;
                           }
                           if (t.type == kImageGray) {
                             const int level = Replicate(static_cast<int>(t.Value(x, y)), t.depth, 8);
                             return {level, level, level};
                           }
                           Colour c = t.Components(x, y);
                           for (int& value : c) value = Replicate(value, t.BitsPerColour(), bits);
                           return c;
                         }};
    };
  };
  for (int expanded : {0, 1})
    for (int paletteRGB : {0, 1})
      WriteAll(
          AllTestImages(), std::string(expanded ? "-24bit" : "-fit") + (paletteRGB ? "-rgb" : "-bgr"), "tga",
          [=](PDFImage& image, const std::string& path) {
            return PDF2TGA(image, path, paletteRGB, expanded);
          },
          expect(expanded, paletteRGB));
  ExpectReaderShows("Pillow", ReadWithPillow(PathsOf(files_)), files_, kEveryFile);
  ExpectReaderShows("ImageMagick", ReadWithImageMagick(PathsOf(files_)), files_, kEveryFile);
}

}  // namespace
