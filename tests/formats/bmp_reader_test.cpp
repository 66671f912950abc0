// The bitmap reader: files of other programs, files of our writer, and files that are damaged.
#include "formats/bmp_reader.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <optional>

#include "formats/bmp_writer.h"
#include "platform/kernel/global_memory.h"
#include "tests/formats/bitmap_files.h"
#include "tests/formats/expected_bytes.h"
#include "tests/formats/test_images.h"

namespace {

class BitmapReaderTest : public ::testing::Test {
 protected:
  void SetUp() override { InitPDF(); }
};

TEST_F(BitmapReaderTest, RefusesDamagedAndUnsupportedFiles) {
  struct Case {
    const char* what;
    Bytes bytes;
    ResultCode code;
  };
  // Starts from a valid file and applies the change, so a case differs from a readable bitmap in
  // the named fields alone.
  const auto with = [](auto change) {
    BitmapFields f;
    change(f);
    return MakeBitmap(f);
  };
  // 1086 bytes: file header up to 14, information header up to 54, colour table up to 1078, then
  // two lines of 4 bytes. The cuts below are chosen from these limits.
  const Bytes valid = MakeBitmap({});
  // The core header ends at 26 and its table of 256 three-byte entries at 794, so a cut at 100
  // falls into the table.
  const Bytes core = with([](BitmapFields& f) { f.headerSize = 12; });
  const Bytes v5 = with([](BitmapFields& f) { f.headerSize = 124; });
  // A 40-byte header with bit fields has its three masks in a block from 54 to 66; the cut at 60
  // ends inside the second mask.
  const Bytes maskBlock = with([](BitmapFields& f) {
    f.bitCount = 16;
    f.compression = 3;
    f.masks = {0xF800, 0x07E0, 0x001F};
  });
  // Puts the masks inside a V5 header, so that what is refused is the masks or the bit count and
  // not the place where they stand.
  const auto masks = [&](std::uint16_t bitCount, std::vector<std::uint32_t> given) {
    return with([&](BitmapFields& f) {
      f.headerSize = 124;
      f.bitCount = bitCount;
      f.compression = 3;
      f.masks = given;
    });
  };
  // A file that ends within its 14-byte file header is a read failure. From the size field on,
  // every shortage or contradiction is a format error, even when the file simply ends too soon, as
  // with the cut at 16 inside the header size.
  const Case cases[] = {
      {"an empty file", {}, result::kReadFailed},
      {"a file ending in its file header", Bytes(valid.begin(), valid.begin() + 10), result::kReadFailed},
      {"another type", with([](BitmapFields& f) { f.type = "BA"; }), result::kFormatError},
      {"a 13-byte header", with([](BitmapFields& f) { f.headerSize = 13; }), result::kFormatError},
      {"a 65-byte header", with([](BitmapFields& f) { f.headerSize = 65; }), result::kFormatError},
      {"a 100-byte header", with([](BitmapFields& f) { f.headerSize = 100; }), result::kFormatError},
      {"a 125-byte header", with([](BitmapFields& f) { f.headerSize = 125; }), result::kFormatError},
      {"a file ending in its V5 header", Bytes(v5.begin(), v5.begin() + 100), result::kFormatError},
      {"a file ending in its header size", Bytes(valid.begin(), valid.begin() + 16), result::kFormatError},
      {"a file ending in its information header", Bytes(valid.begin(), valid.begin() + 40),
       result::kFormatError},
      {"a file ending in its colour table", Bytes(valid.begin(), valid.begin() + 60), result::kFormatError},
      {"a file ending in its last line", Bytes(valid.begin(), valid.end() - 1), result::kFormatError},
      {"pixel data past the end", with([](BitmapFields& f) {
         // MakeBitmap pads no file up to an offset this large, so the file stays small and its
         // offset points far past the end. Taken as a signed 32-bit number the offset would be
         // -16.
         f.dataOffset = 0xFFFFFFF0;
         f.dataBytes = 0;
       }),
       result::kFormatError},
      {"two planes", with([](BitmapFields& f) { f.planes = 2; }), result::kFormatError},
      {"3 bits per pixel", with([](BitmapFields& f) { f.bitCount = 3; }), result::kFormatError},
      {"12 bits per pixel", with([](BitmapFields& f) { f.bitCount = 12; }), result::kFormatError},
      {"8-bit run-length coding of 4-bit pixels", with([](BitmapFields& f) {
         // Each run-length coding belongs to one bit count: compression 1 to 8 bits, compression 2
         // to 4 bits. This case and the next swap them.
         f.bitCount = 4;
         f.compression = 1;
       }),
       result::kFormatError},
      {"4-bit run-length coding of 8-bit pixels", with([](BitmapFields& f) { f.compression = 2; }),
       result::kFormatError},
      {"a top-down run-length coding", with([](BitmapFields& f) {
         // Run-length coded lines are stored from the bottom up, so a negative height contradicts
         // the coding.
         f.height = -2;
         f.compression = 1;
       }),
       result::kFormatError},
      {"JPEG compression", with([](BitmapFields& f) { f.compression = 4; }), result::kFormatError},
      {"PNG compression", with([](BitmapFields& f) { f.compression = 5; }), result::kFormatError},
      {"bit fields of 8-bit pixels", with([](BitmapFields& f) {
         // The masks themselves are in order, without gap or overlap; it is the bit count that
         // does not allow them.
         f.compression = 3;
         f.masks = {0xE0, 0x1C, 0x03};
       }),
       result::kFormatError},
      {"bit fields of 24-bit pixels", masks(24, {0xFF0000, 0xFF00, 0xFF}), result::kFormatError},
      // Its compression 3 is a Huffman coding of 1-bit pixels.
      {"bit fields in an OS/2 2.x header", with([](BitmapFields& f) {
         f.headerSize = 64;
         f.bitCount = 16;
         f.compression = 3;
         f.masks = {0xF800, 0x07E0, 0x001F};
       }),
       result::kFormatError},
      {"a file ending in its mask block", Bytes(maskBlock.begin(), maskBlock.begin() + 60),
       result::kFormatError},
      {"masks that overlap", masks(16, {0xFC00, 0x07E0, 0x001F}), result::kFormatError},
      {"a mask with a gap", masks(16, {0xF800, 0x06E0, 0x001F}), result::kFormatError},
      {"a mask of 9 bits", masks(32, {0x1FF0000, 0xFF00, 0xFF}), result::kFormatError},
      {"a mask beyond 16 bits", masks(16, {0x1F0000, 0x07E0, 0x001F}), result::kFormatError},
      {"width 0", with([](BitmapFields& f) { f.width = 0; }), result::kFormatError},
      {"width 32768", with([](BitmapFields& f) {
         // One more than the largest signed 16-bit number. With dataBytes 0 the file does not have
         // to hold lines of that size.
         f.width = 32768;
         f.dataBytes = 0;
       }),
       result::kFormatError},
      {"width 65537 (1 in the low 16 bits)", with([](BitmapFields& f) {
         // A reader that cut the width to 16 bits before checking it would see a valid width of 1.
         f.width = 65537;
         f.dataBytes = 0;
       }),
       result::kFormatError},
      {"height 0", with([](BitmapFields& f) { f.height = 0; }), result::kFormatError},
      {"a top-down bitmap of height 32768", with([](BitmapFields& f) {
         // The limit applies to the number of lines, so the sign has to be taken off before the
         // comparison.
         f.height = -32768;
         f.dataBytes = 0;
       }),
       result::kFormatError},
      {"the most negative height", with([](BitmapFields& f) {
         // This height has no positive counterpart in 32 bits, so a reader that negates it without
         // a check overflows.
         f.height = std::numeric_limits<std::int32_t>::min();
         f.dataBytes = 0;
       }),
       result::kFormatError},
      {"height 32768", with([](BitmapFields& f) {
         f.height = 32768;
         f.dataBytes = 0;
       }),
       result::kFormatError},
      {"more colours than pixel values", with([](BitmapFields& f) {
         // The table really holds 17 entries here, so the file is consistent in length and the
         // count alone is wrong for 4-bit pixels.
         f.bitCount = 4;
         f.coloursUsed = 17;
       }),
       result::kFormatError},
      {"colours used with the top bit set", with([](BitmapFields& f) {
         // As a signed number this count is negative and would pass a plain upper limit. The 16
         // entries are given explicitly, as MakeBitmap would otherwise write a table of over two
         // billion.
         f.coloursUsed = 0x80000010;
         f.tableEntries = 16;
       }),
       result::kFormatError},
      {"a core header of width 0", with([](BitmapFields& f) {
         f.headerSize = 12;
         f.width = 0;
       }),
       result::kFormatError},
      {"a core header of 16 bits", with([](BitmapFields& f) {
         // With a core header 16 bits per pixel are refused, and so are the 2 bits of the next
         // case; the round trip further down covers 1, 4, 8 and 24.
         f.headerSize = 12;
         f.bitCount = 16;
       }),
       result::kFormatError},
      {"a core header of 2 bits", with([](BitmapFields& f) {
         f.headerSize = 12;
         f.bitCount = 2;
       }),
       result::kFormatError},
      {"a core header ending in its colour table", Bytes(core.begin(), core.begin() + 100),
       result::kFormatError},
  };
  for (const Case& c : cases) {
    WriteFileBytes(TestPath("bad.bmp"), c.bytes);
    // Reset for each case, so a code left by the case before cannot satisfy the comparison.
    // ReadBitmap also checks that the refused image is free.
    ResultCode code = 0;
    EXPECT_FALSE(ReadBitmap(TestPath("bad.bmp"), &code)) << c.what;
    EXPECT_EQ(code, c.code) << c.what;
  }
  // A missing file has a code of its own, apart from files that open but cannot be read.
  ResultCode code = 0;
  EXPECT_FALSE(ReadBitmap(TestPath("missing.bmp"), &code));
  EXPECT_EQ(code, result::kOpenFailed);
  // Nothing of the refused files stays behind: no temporary image, no buffer file.
  EXPECT_EQ(FolderEntries(TestPath("tmp")), std::vector<std::string>{});
}

TEST_F(BitmapReaderTest, ColoursUsedBelowAPowerOfTwoKeepEveryColour) {
  // Ten colours of an 8-bit file: four bits hold every index, where three would fold 8 and 9
  // onto 0 and 1.
  BitmapFields f;
  // One line of 10 bytes is padded to 12, so the pixels are the last 12 bytes of the file.
  f.width = 10;
  f.height = 1;
  f.coloursUsed = 10;
  Bytes bytes = MakeBitmap(f);
  // Replaces the pattern by the indices 0 to 9, so every entry of the table is used once; the two
  // padding bytes stay as they are.
  for (int x = 0; x < 10; ++x)
    bytes[bytes.size() - 12 + static_cast<std::size_t>(x)] = static_cast<std::uint8_t>(x);
  WriteFileBytes(TestPath("ten.bmp"), bytes);
  const auto t = ReadBitmap(TestPath("ten.bmp"));
  ASSERT_TRUE(t);
  EXPECT_EQ(t->type, kImagePalette);
  // The depth follows from the number of colours and not from the 8 bits of the file.
  EXPECT_EQ(t->depth, 4);
  for (int x = 0; x < 10; ++x)
    EXPECT_EQ(ShownColours(*t)[static_cast<std::size_t>(x)], (Colour{x * 10 + 2, x * 10 + 1, x * 10})) << x;
  // Ten colours leave six entries of the 4-bit palette without a value from the file; the first of
  // them has to be black.
  EXPECT_EQ(t->palette[10], (Colour{0, 0, 0}));
}

TEST_F(BitmapReaderTest, AColourTableBeside24BitPixelsLeavesThemRGB) {
  BitmapFields f;
  // The 256 entries lie between the header and the pixels. They must be skipped by way of the data
  // offset, and the image must not become a palette image because of them.
  f.bitCount = 24;
  f.coloursUsed = 256;
  f.tableEntries = 256;
  WriteFileBytes(TestPath("suggested.bmp"), MakeBitmap(f));
  const auto t = ReadBitmap(TestPath("suggested.bmp"));
  ASSERT_TRUE(t);
  EXPECT_EQ(t->type, kImageRGB);
  EXPECT_EQ(t->depth, 24);
}

TEST_F(BitmapReaderTest, ReadsBackWhatTheWriterWrote) {
  for (const TestImage& t : AllTestImages())
    for (int core : {0, 1}) {
      PDFImage image;
      BuildPDFImage(t, image);
      const std::string path = TestPath(t.Name() + (core ? ".bmp" : ".dib"));
      // With core 1 the writer makes the OS/2 variant and with 0 the Windows variant. The two have
      // different extensions, so neither overwrites the other.
      ASSERT_EQ(PDF2BMP(image, path, core), 0);
      ClosePDF(image);
      const auto back = ReadBitmap(path);
      ASSERT_TRUE(back) << path;
      // A core header has no resolution field, and 100 is then the value expected. In the Windows
      // variant the conversion truncates, which costs one dpi.
      EXPECT_EQ(back->xRes, core ? 100 : t.xRes - 1) << path;  // dpi -> pixels per metre -> dpi truncates
      // An image of up to 8 bits comes back as a palette image of its own depth from the Windows
      // variant (colours used), of the file's bit count from the OS/2 variant.
      const int bitCount = t.depth == 1 ? 1 : t.depth <= 4 ? 4 : t.depth <= 8 ? 8 : 24;
      // An image of depth 3 is stored with 4 bits per pixel. The Windows variant gives 3 back
      // through its count of colours, while the OS/2 variant can tell no more than 4.
      EXPECT_EQ(back->depth, core || t.depth > 8 ? bitCount : t.depth) << path;
      std::vector<Colour> expected;
      for (int y = 0; y < t.height; ++y)
        for (int x = 0; x < t.width; ++x) {
          const std::uint32_t v = t.Value(x, y);
          if (t.type == kImagePalette) {
            expected.push_back(t.palette[v]);
          } else if (t.type == kImageGray) {
            // The step between levels is a whole number, so white does not always become 255:
            // depth 4 gives 15 * 17 = 255, but depth 3 gives 7 * 36 = 252.
            const int level = static_cast<int>(v) * (255 / ((1 << t.depth) - 1));
            expected.push_back({level, level, level});
          } else {
            const int b = t.BitsPerColour();
            Colour c = t.Components(x, y);
            // Up to 8 bits per pixel the components are stretched like gray levels, 2 bits by 85.
            // Deeper images are shifted instead, so the largest 4-bit component becomes 15 << 4 =
            // 240 and not 255.
            for (int& value : c) value = t.depth <= 8 ? value * (255 / ((1 << b) - 1)) : value << (8 - b);
            expected.push_back(c);
          }
        }
      EXPECT_EQ(ShownColours(*back), expected) << path;
    }
}

TEST_F(BitmapReaderTest, AWindowedReadGivesTheWholeRead) {
  const TestImage t = MakeTestImage(kImageRGB, 24, 23, 40);
  PDFImage image;
  BuildPDFImage(t, image);
  ASSERT_EQ(PDF2BMP(image, TestPath("tall.dib"), 0), 0);
  ClosePDF(image);
  // Has to be read before the memory pool is made small, as it is what the windowed read is
  // compared with.
  const auto whole = ReadBitmap(TestPath("tall.dib"));
  ASSERT_TRUE(whole);
  // Room for a few lines only: the image goes to a buffer file, window by window from the end
  // of the file backwards.
  SetMemoryPoolSize(16384 + 20 * (24 * 4 + 64));
  const auto windowed = ReadBitmap(TestPath("tall.dib"));
  ASSERT_TRUE(windowed);
  // Lines lost, repeated or swapped where two windows meet would show here.
  EXPECT_EQ(windowed->values, whole->values);
  // Ties the comparison to the source image, so two reads that are wrong in the same way do not
  // pass.
  EXPECT_EQ(ShownColours(*whole), ShownColours(t));
}

// Lines are numbered from 0, so -1 cancels nothing.
int g_cancelAt = -1;
std::vector<std::pair<int, int>> g_reported;
// Notes the call and returns 0 at the chosen line, which makes the reader stop. The cancelled line
// is therefore in the list too.
int RecordingProgress(int line, int total) {
  g_reported.emplace_back(line, total);
  return line != g_cancelAt;
}

TEST_F(BitmapReaderTest, ReportsEveryLineAndCancelsWithNothingLeft) {
  const TestImage t = MakeTestImage(kImageGray, 8, 9, 7);
  PDFImage image;
  BuildPDFImage(t, image);
  // The uncompressed file. It and the coded one below have the same 7 lines of 9 pixels, so one
  // list of expected reports serves both.
  ASSERT_EQ(PDF2BMP(image, TestPath("seven.bmp"), 1), 0);
  ClosePDF(image);
  // The same number of lines run-length coded, each a run of 9 pixels.
  BitmapFields coded;
  // With compression 1 a pair of bytes is a count and an index.
  coded.compression = 1;
  coded.width = 9;
  coded.height = 7;
  // Nine pixels of the index line, then the pair 0, 0 that ends a line.
  for (int line = 0; line < 7; ++line)
    coded.data.insert(coded.data.end(), {9, static_cast<std::uint8_t>(line), 0, 0});
  // The pair 0, 1 ends the bitmap.
  coded.data.insert(coded.data.end(), {0, 1});
  WriteFileBytes(TestPath("coded.bmp"), MakeBitmap(coded));
  std::vector<std::pair<int, int>> all;
  // One report per line, rising from 0, each with the total of 7, whatever the order of the lines
  // in the file.
  for (int line = 0; line < 7; ++line) all.emplace_back(line, 7);

  for (const char* name : {"seven.bmp", "coded.bmp"}) {
    SetBMPReaderProgressProc(RecordingProgress);
    g_reported.clear();
    g_cancelAt = -1;
    ASSERT_TRUE(ReadBitmap(TestPath(name))) << name;
    EXPECT_EQ(g_reported, all) << name;

    // Stops in the middle, when some lines have been handled and others have not, so there is
    // something to clear away.
    g_cancelAt = 3;
    ResultCode code = 0;
    EXPECT_FALSE(ReadBitmap(TestPath(name), &code)) << name;
    // Only the last two digits say that the read was cancelled; the full code carries more in
    // front of them.
    EXPECT_EQ(code % 100, result::kCancelled) << name;
    EXPECT_EQ(FolderEntries(TestPath("tmp")), std::vector<std::string>{}) << name;
    // The procedure is a global setting, so the default goes back in before the next file and the
    // next test.
    SetBMPReaderProgressProc(DefaultProgress);
  }
}

// Files of ImageMagick and Pillow, made from pixels the test chose: every kind of file that
// holds those pixels without loss (the core and 40-byte headers; ImageMagick's own default, the
// V4 or V5 header; its run-length coding; 32-bit pixels with an alpha channel) gives back exactly
// the colours chosen.
TEST_F(BitmapReaderTest, ReadsFilesOfImageMagickAndPillow) {
  // With colours 0 every pixel gets a colour of its own.
  struct Source {
    const char* name;
    int width, height, colours;
  };
  const Source sources[] = {
      {"two", 13, 7, 2}, {"sixteen", 19, 5, 16}, {"many", 15, 10, 150}, {"rgb", 9, 4, 0}};
  std::map<std::string, std::vector<Colour>> pixels;
  for (const Source& s : sources) {
    std::vector<Colour> colours;
    for (int i = 0; i < s.width * s.height; ++i) {
      // Stepping by 7 mixes the colours along the lines. For the 150 pixels of the third source it
      // visits each of the 150 colours once, as 7 and 150 have no common factor.
      const int k = s.colours ? i * 7 % s.colours : i;
      // The source of two colours has to be black and white, because it is also saved as a bilevel
      // image, which could hold no other pair without loss.
      colours.push_back(s.colours == 2 ? Colour{k * 255, k * 255, k * 255}
                                       : Colour{k * 37 % 256, k * 11 % 256, (k * 101 + 5) % 256});
    }
    pixels[s.name] = colours;
    // A binary PPM is a short text header followed by red, green and blue bytes without padding,
    // so the test can write its pixels without any help from the code under test.
    Bytes ppm;
    PutText(ppm, "P6\n" + std::to_string(s.width) + " " + std::to_string(s.height) + "\n255\n");
    for (const Colour& c : colours)
      for (int v : c) ppm.push_back(static_cast<std::uint8_t>(v));
    WriteFileBytes(TestPath(std::string(s.name) + ".ppm"), ppm);
  }
  std::string output;
  // The prefixes BMP2 and BMP3 select the core and the 40-byte header, and BMP alone the program's
  // default. The parentheses keep the settings of one source from reaching the next. Every result
  // is saved by a write option on the way, so the final output goes to null. Error text is joined
  // to the output and shown if the command fails.
  ASSERT_EQ(
      RunCommand("cd '" + TestRoot() +
                     "' && /usr/bin/convert -respect-parentheses"
                     " \\( two.ppm -type bilevel -write BMP3:im-two-win.bmp -write BMP2:im-two-os2.bmp"
                     " -write BMP:im-two-v4.bmp -compress RLE -write BMP3:im-two-rle.bmp \\)"
                     " \\( sixteen.ppm -type palette -colors 16 -write BMP3:im-sixteen-win.bmp"
                     " -write BMP2:im-sixteen-os2.bmp -write BMP:im-sixteen-v5.bmp"
                     " -compress RLE -write BMP3:im-sixteen-rle.bmp \\)"
                     " \\( many.ppm -type palette -colors 256 -compress none -write BMP3:im-many-win.bmp"
                     " -write BMP2:im-many-os2.bmp -write BMP:im-many-v5.bmp"
                     " -compress RLE -write BMP3:im-many-rle.bmp \\)"
                     " \\( rgb.ppm -type truecolor -write BMP3:im-rgb-win.bmp -write BMP2:im-rgb-os2.bmp"
                     " -write BMP:im-rgb-v5.bmp -alpha on -channel A -fx 'i/w' -write BMP:im-rgb-argb.bmp \\)"
                     " null: 2>&1",
                 &output),
      0)
      << output;
  // The source of 36 distinct colours is also reduced to 16, which loses some, so that file is
  // missing from the list below. The half-transparent copies check that alpha changes no colour.
  ASSERT_EQ(RunCommand("cd '" + TestRoot() +
                           "' && /usr/bin/python3 -c \""
                           "from PIL import Image\n"
                           "for n in ['two', 'sixteen', 'many', 'rgb']:\n"
                           "    im = Image.open(n + '.ppm')\n"
                           "    im.save('pil-' + n + '-rgb.bmp')\n"
                           "    im.quantize(256 if n == 'many' else 16).save('pil-' + n + '-p.bmp')\n"
                           "    rgba = im.convert('RGBA')\n"
                           "    rgba.putalpha(128)\n"
                           "    rgba.save('pil-' + n + '-rgba.bmp')\n"
                           "Image.open('two.ppm').convert('1').save('pil-two-1.bmp')\n"
                           "\" 2>&1",
                       &output),
            0)
      << output;

  // What each file is, by its header size, bits per pixel and compression.
  struct File {
    const char* name;
    std::uint32_t headerSize;
    std::uint16_t bitCount;
    std::uint32_t compression;
  };
  // Confirms that the tools wrote the kinds of file meant here. Run-length coding of 1-bit and
  // 4-bit sources comes out with 8 bits per pixel, and without this check a change of a tool's
  // defaults could quietly take a header type out of the test.
  const File files[] = {
      {"im-two-win", 40, 1, 0},       {"im-two-os2", 12, 1, 0},        {"im-two-v4", 108, 1, 0},
      {"im-two-rle", 40, 8, 1},       {"im-sixteen-win", 40, 4, 0},    {"im-sixteen-os2", 12, 4, 0},
      {"im-sixteen-v5", 124, 4, 0},   {"im-sixteen-rle", 40, 8, 1},    {"im-many-win", 40, 8, 0},
      {"im-many-os2", 12, 8, 0},      {"im-many-v5", 124, 8, 0},       {"im-many-rle", 40, 8, 1},
      {"im-rgb-win", 40, 24, 0},      {"im-rgb-os2", 12, 24, 0},       {"im-rgb-v5", 124, 24, 0},
      {"im-rgb-argb", 124, 32, 3},    {"pil-two-1", 40, 1, 0},         {"pil-two-p", 40, 8, 0},
      {"pil-two-rgb", 40, 24, 0},     {"pil-two-rgba", 40, 32, 0},     {"pil-sixteen-p", 40, 8, 0},
      {"pil-sixteen-rgb", 40, 24, 0}, {"pil-sixteen-rgba", 40, 32, 0}, {"pil-many-p", 40, 8, 0},
      {"pil-many-rgb", 40, 24, 0},    {"pil-many-rgba", 40, 32, 0},    {"pil-rgb-rgb", 40, 24, 0},
      {"pil-rgb-rgba", 40, 32, 0},
  };
  for (const File& f : files) {
    const std::string file = f.name;
    const Bytes bytes = ReadFileBytes(TestPath(file + ".bmp"));
    // The last field looked at, the compression, ends at byte 34.
    ASSERT_GE(bytes.size(), 34u) << file;
    // Puts a little-endian number together from its highest byte down.
    const auto number = [&](std::size_t at, int n) {
      std::uint32_t v = 0;
      for (int i = n - 1; i >= 0; --i) v = v << 8 | bytes[at + static_cast<std::size_t>(i)];
      return v;
    };
    EXPECT_EQ(number(14, 4), f.headerSize) << file;
    // The 16-bit width and height of a core header place the bit count at 14 + 4 + 2 + 2 + 2 = 24;
    // with 32-bit fields it stands at 28.
    EXPECT_EQ(number(f.headerSize == 12 ? 24 : 28, 2), f.bitCount) << file;
    // A core header has no compression field; byte 30 already belongs to its table or pixels.
    if (f.headerSize != 12) {
      EXPECT_EQ(number(30, 4), f.compression) << file;
    }
    const auto t = ReadBitmap(TestPath(file + ".bmp"));
    ASSERT_TRUE(t) << file;
    // The source is the part between the first and the last hyphen: im-sixteen-rle gives sixteen.
    const std::string source = file.substr(file.find('-') + 1, file.rfind('-') - file.find('-') - 1);
    // A name that matches no source would give an empty list from the map and fail the comparison.
    EXPECT_EQ(ShownColours(*t), pixels[source]) << file;
  }
}

}  // namespace
