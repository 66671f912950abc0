// The bitmap reader: files of other programs, files of our writer, and files that are damaged.
#include "formats/bmp_reader.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "formats/bmp_writer.h"
#include "platform/kernel/global_memory.h"
#include "tests/formats/expected_bytes.h"
#include "tests/formats/test_images.h"

namespace {

// The colour of each pixel of an image read back: its palette entry, or its RGB components
// (24-bit images only come out of the reader).
std::vector<Colour> ShownColours(const TestImage& t) {
  std::vector<Colour> colours;
  for (int y = 0; y < t.height; ++y)
    for (int x = 0; x < t.width; ++x)
      colours.push_back(t.type == kImagePalette ? t.palette[t.Value(x, y)] : t.Components(x, y));
  return colours;
}

// Runs the reader and copies the image out before closing it. A refusal gives nullopt, and the
// image must then be in state kPDFFree, so there is nothing to close. The result code goes to code
// in both cases.
std::optional<TestImage> Read(const std::string& path, ResultCode* code = nullptr) {
  PDFImage image;
  const ResultCode r = BMP2PDF(image, path);
  if (code) *code = r;
  if (r != 0) {
    EXPECT_EQ(image.state, kPDFFree) << path;
    return std::nullopt;
  }
  TestImage t = ReadPDFImage(image);
  ClosePDF(image);
  return t;
}

// A bitmap file made field by field; the defaults make a valid 8-bit Windows bitmap.
struct BitmapFields {
  std::string type = "BM";
  // 12 selects the core layout and 40 the information header. With another size the rest of the
  // header is filled with zeros.
  std::uint32_t headerSize = 40;
  std::int32_t width = 3;
  // Signed, since a negative height marks a top-down bitmap.
  std::int32_t height = 2;
  std::uint16_t planes = 1;
  std::uint16_t bitCount = 8;
  std::uint32_t compression = 0;
  std::uint32_t coloursUsed = 0;
  std::int64_t tableEntries = -1;  // -1: as many as the header says
  std::int64_t dataOffset = -1;    // -1: right behind the colour table
  std::int64_t dataBytes = -1;     // -1: every line the header promises
};

// Lays the fields out without checking them, so contradictory fields give a damaged file. The
// defaults give a table of 256 * 4 bytes, pixel data at 14 + 40 + 1024 = 1078 and two lines of 4
// bytes, 1086 bytes in all. Sizes are computed in 64 bits so that extreme widths and offsets do
// not overflow on the way.
Bytes MakeBitmap(const BitmapFields& f) {
  const bool core = f.headerSize == 12;
  const std::int64_t fullTable = f.bitCount <= 8 ? std::int64_t{1} << f.bitCount : 0;
  // An explicit count wins, then colours used, then the full table. The core header has no field
  // for colours used, so that value is ignored there.
  const std::int64_t entries = f.tableEntries >= 0      ? f.tableEntries
                               : f.coloursUsed && !core ? f.coloursUsed
                                                        : fullTable;
  const std::int64_t entryBytes = core ? 3 : 4;
  const std::int64_t offset = f.dataOffset >= 0 ? f.dataOffset : 14 + f.headerSize + entries * entryBytes;
  const std::int64_t lineBytes = (std::int64_t{f.width} * f.bitCount + 31) / 32 * 4;
  // A negative height still counts its lines, so a top-down file has all its pixel data and
  // differs from a valid one in the sign alone.
  const std::int64_t dataBytes =
      f.dataBytes >= 0 ? f.dataBytes : lineBytes * (f.height < 0 ? -std::int64_t{f.height} : f.height);
  Bytes out;
  PutText(out, f.type);
  PutNumber(out, static_cast<std::uint64_t>(offset + dataBytes), 4);
  PutNumber(out, 0, 4);
  PutNumber(out, static_cast<std::uint64_t>(offset), 4);
  PutNumber(out, f.headerSize, 4);
  if (core) {
    for (int v : {f.width, f.height, int{f.planes}, int{f.bitCount}})
      PutNumber(out, static_cast<std::uint64_t>(v), 2);
  } else if (f.headerSize == 40) {
    // The cast keeps the 32-bit pattern: height -2 is stored as 0xFFFFFFFE.
    PutNumber(out, static_cast<std::uint32_t>(f.width), 4);
    PutNumber(out, static_cast<std::uint32_t>(f.height), 4);
    PutNumber(out, f.planes, 2);
    PutNumber(out, f.bitCount, 2);
    PutNumber(out, f.compression, 4);
    PutNumber(out, 0, 4);
    PutNumber(out, 3780, 4);
    PutNumber(out, 3780, 4);
    PutNumber(out, f.coloursUsed, 4);
    PutNumber(out, 0, 4);
  } else {
    // The size field just written is part of the header, so 4 bytes fewer remain.
    out.resize(out.size() + f.headerSize - 4, 0);
  }
  for (std::int64_t i = 0; i < entries; ++i) {
    // Entry i holds blue 10i, green 10i + 1 and red 10i + 2, cut to a byte. Entry 9 is stored as
    // 90, 91, 92 and reads back as the colour (92, 91, 90).
    for (std::int64_t k = 0; k < 3; ++k) out.push_back(static_cast<std::uint8_t>(i * 10 + k));
    if (!core) out.push_back(0);
  }
  // An offset far past the end stays a promise the file does not keep.
  if (offset < (1 << 20))
    out.resize(
        static_cast<std::size_t>(std::max<std::int64_t>(offset, static_cast<std::int64_t>(out.size()))), 0);
  // The bytes run 0, 1, 2, 0 and so on, which are valid indexes for an 8-bit table of three or
  // more entries.
  for (std::int64_t i = 0; i < dataBytes; ++i) out.push_back(static_cast<std::uint8_t>(i * 7 % 3));
  return out;
}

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
  // Every call starts from the valid defaults and applies one change, so a case differs from a
  // readable file just in what its description names.
  const auto with = [](auto change) {
    BitmapFields f;
    change(f);
    return MakeBitmap(f);
  };
  const Bytes valid = MakeBitmap({});
  // Its colour table runs from byte 26 to 26 + 256 * 3 = 794, so the cut at 100 further down falls
  // inside the table.
  const Bytes core = with([](BitmapFields& f) { f.headerSize = 12; });
  // The cuts follow the layout of the valid file: 10 lies in the 14-byte file header, 16 in the
  // header size, 40 in the information header that ends at 54, and 60 in the colour table. A file
  // too short for its file header gives kReadFailed; from there on a cut is a format error.
  const Case cases[] = {
      {"an empty file", {}, result::kReadFailed},
      {"a file ending in its file header", Bytes(valid.begin(), valid.begin() + 10), result::kReadFailed},
      {"another type", with([](BitmapFields& f) { f.type = "BA"; }), result::kFormatError},
      {"a 64-byte header", with([](BitmapFields& f) { f.headerSize = 64; }), result::kFormatError},
      {"a 124-byte header", with([](BitmapFields& f) { f.headerSize = 124; }), result::kFormatError},
      {"a file ending in its header size", Bytes(valid.begin(), valid.begin() + 16), result::kFormatError},
      {"a file ending in its information header", Bytes(valid.begin(), valid.begin() + 40),
       result::kFormatError},
      {"a file ending in its colour table", Bytes(valid.begin(), valid.begin() + 60), result::kFormatError},
      {"a file ending in its last line", Bytes(valid.begin(), valid.end() - 1), result::kFormatError},
      {"pixel data past the end", with([](BitmapFields& f) {
         // So close to the top of the 32-bit range that adding 16 or more in 32 bits would wrap to
         // a small number and look like a position inside the file.
         f.dataOffset = 0xFFFFFFF0;
         f.dataBytes = 0;
       }),
       result::kFormatError},
      {"two planes", with([](BitmapFields& f) { f.planes = 2; }), result::kFormatError},
      {"2 bits per pixel", with([](BitmapFields& f) { f.bitCount = 2; }), result::kFormatError},
      {"16 bits per pixel", with([](BitmapFields& f) { f.bitCount = 16; }), result::kFormatError},
      {"run-length compression", with([](BitmapFields& f) { f.compression = 1; }), result::kFormatError},
      {"width 0", with([](BitmapFields& f) { f.width = 0; }), result::kFormatError},
      {"width 32768", with([](BitmapFields& f) {
         // One more than the largest signed 16-bit value. Without dataBytes = 0 the two lines
         // would take 65536 bytes.
         f.width = 32768;
         f.dataBytes = 0;
       }),
       result::kFormatError},
      {"width 65537 (1 in the low 16 bits)", with([](BitmapFields& f) {
         // Kept in 16 bits this width would become 1 and look valid, so it has to be checked in
         // full.
         f.width = 65537;
         f.dataBytes = 0;
       }),
       result::kFormatError},
      {"height 0", with([](BitmapFields& f) { f.height = 0; }), result::kFormatError},
      {"a top-down bitmap", with([](BitmapFields& f) { f.height = -2; }), result::kFormatError},
      {"height 32768", with([](BitmapFields& f) {
         // The same bound as for the width, on the other side of the image.
         f.height = 32768;
         f.dataBytes = 0;
       }),
       result::kFormatError},
      {"more colours than pixel values", with([](BitmapFields& f) {
         f.bitCount = 4;
         // Four bits have 16 values, so this is one colour too many. The table does get 17
         // entries, which leaves the count itself as what is wrong.
         f.coloursUsed = 17;
       }),
       result::kFormatError},
      {"colours used with the top bit set", with([](BitmapFields& f) {
         // Read as a signed number this is negative and would pass a plain upper bound check.
         f.coloursUsed = 0x80000010;
         // Without this MakeBitmap would try to write more than two thousand million entries.
         f.tableEntries = 16;
       }),
       result::kFormatError},
      {"a core header of width 0", with([](BitmapFields& f) {
         f.headerSize = 12;
         f.width = 0;
       }),
       result::kFormatError},
      {"a core header of 16 bits", with([](BitmapFields& f) {
         f.headerSize = 12;
         f.bitCount = 16;
       }),
       result::kFormatError},
      {"a core header ending in its colour table", Bytes(core.begin(), core.begin() + 100),
       result::kFormatError},
  };
  // All cases share one file name, which each rewrites. The checks do not stop the loop, so one
  // run shows every case that fails.
  for (const Case& c : cases) {
    WriteFileBytes(TestPath("bad.bmp"), c.bytes);
    ResultCode code = 0;
    EXPECT_FALSE(Read(TestPath("bad.bmp"), &code)) << c.what;
    EXPECT_EQ(code, c.code) << c.what;
  }
  ResultCode code = 0;
  // A file that is not there has its own code, apart from the kReadFailed of an empty file.
  EXPECT_FALSE(Read(TestPath("missing.bmp"), &code));
  EXPECT_EQ(code, result::kOpenFailed);
  // Nothing of the refused files stays behind: no temporary image, no buffer file.
  EXPECT_EQ(FolderEntries(TestPath("tmp")), std::vector<std::string>{});
}

TEST_F(BitmapReaderTest, ColoursUsedBelowAPowerOfTwoKeepEveryColour) {
  // Ten colours of an 8-bit file: four bits hold every index, where three would fold 8 and 9
  // onto 0 and 1.
  BitmapFields f;
  f.width = 10;
  f.height = 1;
  f.coloursUsed = 10;
  // The single line is 10 pixels padded to 12 bytes at the end of the file, so pixel x lies at
  // size - 12 + x. Each pixel is set to its own index to use every entry once.
  Bytes bytes = MakeBitmap(f);
  for (int x = 0; x < 10; ++x)
    bytes[bytes.size() - 12 + static_cast<std::size_t>(x)] = static_cast<std::uint8_t>(x);
  WriteFileBytes(TestPath("ten.bmp"), bytes);
  const auto t = Read(TestPath("ten.bmp"));
  ASSERT_TRUE(t);
  EXPECT_EQ(t->type, kImagePalette);
  EXPECT_EQ(t->depth, 4);
  for (int x = 0; x < 10; ++x)
    EXPECT_EQ(ShownColours(*t)[static_cast<std::size_t>(x)], (Colour{x * 10 + 2, x * 10 + 1, x * 10})) << x;
  // The 4-bit palette has 16 entries and the file fills ten; the first one past them must be black
  // rather than left over.
  EXPECT_EQ(t->palette[10], (Colour{0, 0, 0}));
}

TEST_F(BitmapReaderTest, AColourTableBeside24BitPixelsLeavesThemRGB) {
  BitmapFields f;
  f.bitCount = 24;
  f.coloursUsed = 256;
  // The table puts 1024 bytes between header and pixels. For 24-bit pixels it is a mere suggestion
  // for displays, so its presence must not turn the image into a palette image.
  f.tableEntries = 256;
  WriteFileBytes(TestPath("suggested.bmp"), MakeBitmap(f));
  const auto t = Read(TestPath("suggested.bmp"));
  ASSERT_TRUE(t);
  EXPECT_EQ(t->type, kImageRGB);
  EXPECT_EQ(t->depth, 24);
}

// Sends each test image through both header kinds and compares the colours shown, not the stored
// values, because gray and small RGB images come back as palette images.
TEST_F(BitmapReaderTest, ReadsBackWhatTheWriterWrote) {
  for (const TestImage& t : AllTestImages())
    for (int core : {0, 1}) {
      PDFImage image;
      BuildPDFImage(t, image);
      const std::string path = TestPath(t.Name() + (core ? ".bmp" : ".dib"));
      ASSERT_EQ(PDF2BMP(image, path, core), 0);
      ClosePDF(image);
      const auto back = Read(path);
      ASSERT_TRUE(back) << path;
      // The OS/2 header has no resolution fields, so 100 is what the reader must supply. In the
      // Windows header 300 dpi is stored as 11811 pixels per metre, which is 299.99 dpi and ends
      // as 299.
      EXPECT_EQ(back->xRes, core ? 100 : t.xRes - 1) << path;  // dpi -> pixels per metre -> dpi truncates
      // An image of up to 8 bits comes back as a palette image of its own depth from the Windows
      // variant (colours used), of the file's bit count from the OS/2 variant.
      const int bitCount = t.depth == 1 ? 1 : t.depth <= 4 ? 4 : t.depth <= 8 ? 8 : 24;
      // A 2-bit gray image comes back with depth 2 from the .dib and depth 4 from the .bmp; a
      // 12-bit RGB image comes back with 24 from both.
      EXPECT_EQ(back->depth, core || t.depth > 8 ? bitCount : t.depth) << path;
      std::vector<Colour> expected;
      for (int y = 0; y < t.height; ++y)
        for (int x = 0; x < t.width; ++x) {
          const std::uint32_t v = t.Value(x, y);
          if (t.type == kImagePalette) {
            expected.push_back(t.palette[v]);
          } else if (t.type == kImageGray) {
            // The same step as in the colour table of the file: value 3 of a 2-bit image is 3 * 85
            // = 255.
            const int level = static_cast<int>(v) * (255 / ((1 << t.depth) - 1));
            expected.push_back({level, level, level});
          } else {
            const int b = t.BitsPerColour();
            Colour c = t.Components(x, y);
            // Up to 8 bits the colour comes from the table, where the top value is scaled to 255.
            // Deeper images store shifted components, so the top value of 4 bits becomes 240.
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
  // This read must come before the memory is cut down, since it is the reference for the second
  // one.
  const auto whole = Read(TestPath("tall.dib"));
  ASSERT_TRUE(whole);
  // Room for a few lines only: the image goes to a buffer file, window by window from the end
  // of the file backwards.
  SetMemoryPoolSize(16384 + 20 * (24 * 4 + 64));
  const auto windowed = Read(TestPath("tall.dib"));
  ASSERT_TRUE(windowed);
  EXPECT_EQ(windowed->values, whole->values);
  // Equal reads could both be wrong in the same way, so the colours are also compared with the
  // image they came from.
  EXPECT_EQ(ShownColours(*whole), ShownColours(t));
}

// No line has the number -1, so reading runs to the end until a test sets another value.
int g_cancelAt = -1;
// Collects the calls of all reads since the start; the test compares it after the first read,
// before the second adds more.
std::vector<std::pair<int, int>> g_reported;
// Returning false asks the reader to stop, which happens at line g_cancelAt.
int RecordingProgress(int line, int total) {
  g_reported.emplace_back(line, total);
  return line != g_cancelAt;
}

TEST_F(BitmapReaderTest, ReportsEveryLineAndCancelsWithNothingLeft) {
  const TestImage t = MakeTestImage(kImageGray, 8, 9, 7);
  PDFImage image;
  BuildPDFImage(t, image);
  ASSERT_EQ(PDF2BMP(image, TestPath("seven.bmp"), 1), 0);
  ClosePDF(image);
  // The procedure stays installed from one read to the next, so the test puts DefaultProgress back
  // at its end; later tests would otherwise still be recorded and cancelled.
  SetBMPReaderProgressProc(RecordingProgress);
  ASSERT_TRUE(Read(TestPath("seven.bmp")));
  std::vector<std::pair<int, int>> all;
  // One call for each line, in ascending order from 0 to 6, with the total always 7.
  for (int line = 0; line < 7; ++line) all.emplace_back(line, 7);
  EXPECT_EQ(g_reported, all);

  // Stops in the middle of the image, when the reader has already taken in some lines and has
  // something to release.
  g_cancelAt = 3;
  ResultCode code = 0;
  EXPECT_FALSE(Read(TestPath("seven.bmp"), &code));
  // Just the last two decimal digits are compared, so a code with hundreds added still counts as
  // cancelled.
  EXPECT_EQ(code % 100, result::kCancelled);
  EXPECT_EQ(FolderEntries(TestPath("tmp")), std::vector<std::string>{});
  SetBMPReaderProgressProc(DefaultProgress);
}

// Files of ImageMagick (both header kinds) and Pillow, made from pixels the test chose: the
// colours come back exactly.
TEST_F(BitmapReaderTest, ReadsFilesOfImageMagickAndPillow) {
  struct Source {
    const char* name;
    // A colours value of 0 gives each pixel a colour of its own.
    int width, height, colours;
  };
  const Source sources[] = {
      {"two", 13, 7, 2}, {"sixteen", 19, 5, 16}, {"many", 15, 10, 150}, {"rgb", 9, 4, 0}};
  // Keyed by source name; the files read back find their expected colours through the name inside
  // their file name.
  std::map<std::string, std::vector<Colour>> pixels;
  for (const Source& s : sources) {
    std::vector<Colour> colours;
    for (int i = 0; i < s.width * s.height; ++i) {
      // 7 shares no factor with 2, 16 or 150, so the pixels run through all colours. The 15 x 10
      // image has each of its 150 colours exactly once.
      const int k = s.colours ? i * 7 % s.colours : i;
      // Two colours must be pure black and white to survive a bilevel file. Otherwise the odd
      // factor 37 keeps the red values distinct for k below 256, so no two colours merge.
      colours.push_back(s.colours == 2 ? Colour{k * 255, k * 255, k * 255}
                                       : Colour{k * 37 % 256, k * 11 % 256, (k * 101 + 5) % 256});
    }
    pixels[s.name] = colours;
    Bytes ppm;
    // A binary PPM is a short text header followed by plain RGB bytes, so the test can write it
    // without a library and both programs can read it.
    PutText(ppm, "P6\n" + std::to_string(s.width) + " " + std::to_string(s.height) + "\n255\n");
    for (const Colour& c : colours)
      for (int v : c) ppm.push_back(static_cast<std::uint8_t>(v));
    WriteFileBytes(TestPath(std::string(s.name) + ".ppm"), ppm);
  }
  std::string output;
  // Each bracketed group loads one source and writes it in several variants. BMP3 gives the
  // Windows header and BMP2 the OS/2 header; null: discards the image that is left over. Error
  // text is joined to the output so that a failure can show it.
  ASSERT_EQ(
      RunCommand("cd '" + TestRoot() +
                     "' && /usr/bin/convert"
                     " \\( two.ppm -type bilevel -write BMP3:im-two-win.bmp -write BMP2:im-two-os2.bmp \\)"
                     " \\( sixteen.ppm -type palette -colors 16 -write BMP3:im-sixteen-win.bmp -write "
                     "BMP2:im-sixteen-os2.bmp \\)"
                     " \\( many.ppm -type palette -colors 256 -compress none -write BMP3:im-many-win.bmp "
                     "-write BMP2:im-many-os2.bmp \\)"
                     " \\( rgb.ppm -type truecolor -write BMP3:im-rgb-win.bmp -write BMP2:im-rgb-os2.bmp "
                     "-write BMP:im-rgb-v5.bmp \\)"
                     " null: 2>&1",
                 &output),
      0)
      << output;
  // 150 colours need a palette of 256, while 16 entries hold the two smaller sources without loss.
  ASSERT_EQ(RunCommand("cd '" + TestRoot() +
                           "' && /usr/bin/python3 -c \""
                           "from PIL import Image\n"
                           "for n in ['two', 'sixteen', 'many', 'rgb']:\n"
                           "    im = Image.open(n + '.ppm')\n"
                           "    im.save('pil-' + n + '-rgb.bmp')\n"
                           "    im.quantize(256 if n == 'many' else 16).save('pil-' + n + '-p.bmp')\n"
                           "Image.open('two.ppm').convert('1').save('pil-two-1.bmp')\n"
                           "\" 2>&1",
                       &output),
            0)
      << output;

  // The quantized version of rgb is left out: its 36 different colours do not fit into 16 entries
  // and cannot come back exactly.
  for (const char* name : {"im-two-win", "im-two-os2", "im-sixteen-win", "im-sixteen-os2", "im-many-win",
                           "im-many-os2", "im-rgb-win", "im-rgb-os2", "pil-two-rgb", "pil-two-p", "pil-two-1",
                           "pil-sixteen-rgb", "pil-sixteen-p", "pil-many-rgb", "pil-many-p", "pil-rgb-rgb"}) {
    const std::string file = name;
    const auto t = Read(TestPath(file + ".bmp"));
    ASSERT_TRUE(t) << file;
    // Takes the part between the first and the last hyphen: im-sixteen-os2 gives sixteen,
    // pil-two-1 gives two.
    const std::string source = file.substr(file.find('-') + 1, file.rfind('-') - file.find('-') - 1);
    EXPECT_EQ(ShownColours(*t), pixels[source]) << file;
  }
  ResultCode code = 0;
  // The same pixels as im-rgb-win, but in a header of a newer kind, which the reader refuses as a
  // format error.
  EXPECT_FALSE(Read(TestPath("im-rgb-v5.bmp"), &code));
  EXPECT_EQ(code, result::kFormatError);
}

}  // namespace
