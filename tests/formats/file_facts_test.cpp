// ShowFileInfo and the header readers: the facts of files of all six formats, and the message
// of each way a header can fail.
#include "formats/file_facts.h"

#include <gtest/gtest.h>

#include <optional>

#include "formats/bmp_writer.h"
#include "formats/convert_settings.h"
#include "formats/pcx_writer.h"
#include "formats/tga_writer.h"
#include "formats/tiff_writer.h"
#include "platform/kernel/format_text.h"
#include "platform/user/message_box.h"
#include "resources/formats_ids.h"
#include "resources/program_text.h"
#include "resources/shell_ids.h"
#include "tests/formats/bitmap_files.h"
#include "tests/formats/expected_bytes.h"
#include "tests/formats/test_images.h"
#include "tests/formats/tiff6.h"

namespace {

// Collects the text of each message box in order. RecordMessage copies the text, since a
// string_view may not outlive the call, and answers IDOK at once so that no test waits for a user.
std::vector<std::string> g_messages;
int RecordMessage(HWND, std::string_view text, std::string_view, UINT) {
  g_messages.emplace_back(text);
  return IDOK;
}

// Holds the last facts handed to the info dialog; an empty value means that no facts were shown
// since the last reset.
std::optional<FileFacts> g_shown;
void RecordFacts(HWND, const FileFacts& facts) { g_shown = facts; }

// Builds the expected message from the program's own text and the name, so the tests depend on the
// message number and not on its wording.
std::string Message(UINT number, const std::string& name) {
  return FormatText(ProgramText(number, 127), name);
}

// A TIFF file put together byte by byte.
class TiffBytes {
 public:
  // The file starts as zeros, so a field that no call fills reads as 0. The default of 512 bytes
  // matters to the cases that place data at offsets 507 and 508, just before the end.
  explicit TiffBytes(bool big, std::size_t size = 512) : big_(big), bytes_(size, 0) {
    // The byte order mark is one letter twice, so it reads the same in either order; the numbers
    // after it follow that order.
    bytes_[0] = bytes_[1] = big ? 'M' : 'I';
    Put(2, tiff6::kVersion, 2);
  }
  // Overwrites n bytes in place and never grows the file, so at + n must not exceed its size;
  // nothing checks this. Put(4, 8, 4) writes 00 00 00 08 in Motorola order and 08 00 00 00 in
  // Intel order. Returning the object lets calls be chained.
  TiffBytes& Put(std::size_t at, std::uint32_t value, int n) {
    Bytes number;
    PutNumber(number, value, n, big_);
    std::copy(number.begin(), number.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(at));
    return *this;
  }
  // The header keeps the offset of the first directory at byte 4; 0 there means a file without
  // images.
  TiffBytes& First(std::uint32_t offset) { return Put(4, offset, 4); }
  // The value field holds the value itself when it fits in four bytes, and otherwise the offset
  // where the value stands, as for a RATIONAL or three SHORTs.
  struct Entry {
    std::uint16_t tag, type;
    std::uint32_t count, value;
  };
  // A directory at offset; SHORT values of count 1 stand in the first two bytes of their field.
  TiffBytes& Directory(std::size_t at, const std::vector<Entry>& entries, std::uint32_t next) {
    // A directory is a 2-byte count, 12 bytes for each entry and a 4-byte offset of the next
    // directory. The six entries of GrayEntries placed at 8 thus end at 8 + 2 + 72 + 4 = 86, clear
    // of the second directories at 100 and 120 and of the rationals at 200.
    Put(at, static_cast<std::uint32_t>(entries.size()), 2);
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const Entry& e = entries[i];
      const std::size_t p = at + 2 + tiff6::kEntryBytes * i;
      Put(p, e.tag, 2).Put(p + 2, e.type, 2).Put(p + 4, e.count, 4);
      // The width matters in Motorola order: 640 written as four bytes is 00 00 02 80, and a
      // reader taking the first two bytes would get 0.
      if (e.type == tiff6::kShort && e.count == 1)
        Put(p + 8, e.value, 2);
      else
        Put(p + 8, e.value, 4);
    }
    // An offset of 0 ends the chain of directories.
    return Put(at + 2 + tiff6::kEntryBytes * entries.size(), next, 4);
  }
  // A rational takes eight bytes, so two of them can stand side by side at 200 and 208.
  TiffBytes& Rational(std::size_t at, std::uint32_t numerator, std::uint32_t denominator) {
    return Put(at, numerator, 4).Put(at + 4, denominator, 4);
  }
  Bytes bytes() const { return bytes_; }
  // The file cut short after size bytes.
  Bytes bytes(std::size_t size) const {
    // The size must not exceed that of the file, or the end iterator would lie outside the buffer.
    return Bytes(bytes_.begin(), bytes_.begin() + static_cast<std::ptrdiff_t>(size));
  }

 private:
  bool big_;
  Bytes bytes_;
};

// A gray TIFF directory of 640 x 480 at 300 / 1 dpi: the rational at 200, the next directory given.
std::vector<TiffBytes::Entry> GrayEntries(std::uint32_t resolutionAt = 200) {
  // Width is a SHORT and length a LONG, so both types get read. Both resolutions point to the same
  // rational, and 4 bits make 16 colours.
  return {{tiff6::kImageWidth, tiff6::kShort, 1, 640},
          {tiff6::kImageLength, tiff6::kLong, 1, 480},
          {tiff6::kBitsPerSample, tiff6::kShort, 1, 4},
          {tiff6::kPhotometricInterpretation, tiff6::kShort, 1, tiff6::kBlackIsZero},
          {tiff6::kXResolution, tiff6::kRational, 1, resolutionAt},
          {tiff6::kYResolution, tiff6::kRational, 1, resolutionAt}};
}

struct Expected {
  std::int64_t width, height;
  int xRes, yRes;
  // Needs 64 bits: a 32-bit TGA has 4294967296 colours, one more than 32 bits can hold.
  std::uint64_t colours;
  UINT kind;  // 0 none
  // The width is rounded up to whole groups of 8 pixels and then multiplied by the bits per pixel.
  // For 37 x 11 pixels of 4 bits that is (37 + 7) / 8 = 5, and 5 * 4 * 11 = 220 bytes.
  std::uint64_t bitmapSize;
};

// Replaces the message box and the info dialog by recorders, so that each call of ShowFileInfo
// leaves its outcome in g_messages or g_shown. The tests run a file through Show and then check it
// with ExpectMessage or ExpectFacts.
class FileFactsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitPDF();
    ReadConvertSettings();
    SetMessageBoxPresenter(RecordMessage);
    SetFileInfoPresenter(RecordFacts);
  }
  void TearDown() override {
    // The recorders are taken out after each test, so they serve only the tests of this fixture.
    SetMessageBoxPresenter(nullptr);
    SetFileInfoPresenter(nullptr);
  }

  // Shows the info of a file holding bytes; the message it showed, or none.
  static void Show(const std::string& name, const Bytes& bytes) {
    WriteFileBytes(TestPath(name), bytes);
    Show(name);
  }
  static void Show(const std::string& name) {
    // Both records are emptied first; otherwise facts or messages of an earlier call could satisfy
    // the checks for this one.
    g_messages.clear();
    g_shown.reset();
    // The bare name is passed, although ExpectFacts wants the full path: the lookup goes through
    // the current directory, which must be the test folder.
    ShowFileInfo(nullptr, name);
  }
  static void ExpectMessage(UINT number, const std::string& name, const std::string& what) {
    // A failure must show no facts and exactly one message; comparing the whole vector also
    // catches a second message.
    EXPECT_FALSE(g_shown) << what;
    EXPECT_EQ(g_messages, std::vector<std::string>{Message(number, name)}) << what;
  }
  // The facts name the file by its real path.
  static void ExpectFacts(const std::string& fileName, const Expected& e, const std::string& what) {
    // The ASSERT returns from this helper when no facts came, so the lines below may dereference
    // g_shown. It does not end the calling test. The first message, if there is one, is printed as
    // the reason.
    ASSERT_TRUE(g_shown) << what << ": " << (g_messages.empty() ? "" : g_messages[0]);
    EXPECT_TRUE(g_messages.empty()) << what;
    EXPECT_EQ(g_shown->name, TestPath(fileName)) << what;
    EXPECT_EQ(g_shown->width, e.width) << what;
    EXPECT_EQ(g_shown->height, e.height) << what;
    EXPECT_EQ(g_shown->xRes, e.xRes) << what;
    EXPECT_EQ(g_shown->yRes, e.yRes) << what;
    EXPECT_EQ(g_shown->colours, e.colours) << what;
    EXPECT_EQ(g_shown->kindText, e.kind ? ProgramText(e.kind, 80) : "") << what;
    EXPECT_EQ(g_shown->bitmapSize, e.bitmapSize) << what;
  }
};

TEST_F(FileFactsTest, NamesWithoutAKnownExtension) {
  Show("");
  EXPECT_EQ(g_messages, std::vector<std::string>{Message(kNoNameText, "")});
  // Only the ending after the last dot counts, so picture.tif.bak is no TIFF, and the dot in
  // dir.tif belongs to the folder and gives the file no extension.
  for (const char* name : {"picture", "picture.jpg", "picture.tif.bak", "dir.tif/picture"}) {
    Show(name);
    ExpectMessage(kUnknownFormatText, "", name);
  }
  // A message names the file as it was given.
  Show("missing.tif");
  ExpectMessage(kOpenFailedText, "missing.tif", "missing file");
  Show("Missing.TIF");
  ExpectMessage(kOpenFailedText, "Missing.TIF", "missing file in capitals");
}

TEST_F(FileFactsTest, FilesOfOurWritersShowTheirFacts) {
  struct Case {
    const char* name;
    TestImage image;
    // A std::function takes plain writers and lambdas alike; the lambdas supply the extra
    // arguments that some writers need.
    std::function<ResultCode(PDFImage&, const std::string&)> write;
    Expected facts;
  };
  // A width of 37 is no multiple of 8, so the rounding of rows shows in the sizes. The expected
  // 300 and 150 dpi differ, so exchanged axes would be noticed.
  const TestImage gray = MakeTestImage(kImageGray, 4, 37, 11);
  const TestImage palette = MakeTestImage(kImagePalette, 8, 37, 11);
  const TestImage rgb = MakeTestImage(kImageRGB, 24, 37, 11);
  const auto tiff = [](PDFImage& i, const std::string& n) { return PDF2TIF(i, n, 0, 0, 0); };
  // The facts describe the file and not the image it came from. The 4-bit gray image becomes an
  // 8-bit TGA with 256 colours, RGB becomes a 32-bit TGA, and a gray bitmap counts as a palette
  // image. TGA files show no resolution, nor does the .bmp written with 1 as the last argument. In
  // the .dib files 11811 pixels per metre are 11811 * 0.0254 = 299.9994 dpi, cut to 299; 150 dpi
  // becomes 149 in the same way.
  const Case cases[] = {
      {"gray.tif", gray, tiff, {37, 11, 300, 150, 16, kGrayKindText, 5 * 4 * 11}},
      {"palette.tif", palette, tiff, {37, 11, 300, 150, 256, kPaletteKindText, 5 * 8 * 11}},
      {"rgb.tif",
       rgb,
       [](PDFImage& i, const std::string& n) { return PDF2TIF(i, n, 1, 1, 1); },
       {37, 11, 300, 150, 16777216, kRGBKindText, 5 * 24 * 11}},
      {"gray.pcx", gray, PDF2PCX, {37, 11, 300, 150, 16, kGrayKindText, 5 * 11 * 4}},
      {"palette.pcx", palette, PDF2PCX, {37, 11, 300, 150, 256, kPaletteKindText, 5 * 11 * 8}},
      {"rgb.tga",
       rgb,
       [](PDFImage& i, const std::string& n) { return PDF2TGA(i, n, 1, 0); },
       {37, 11, 0, 0, 4294967296, kRGBKindText, 5 * 32 * 11}},
      {"gray.tga",
       gray,
       [](PDFImage& i, const std::string& n) { return PDF2TGA(i, n, 1, 0); },
       {37, 11, 0, 0, 256, kGrayKindText, 5 * 8 * 11}},
      {"palette.tga",
       palette,
       [](PDFImage& i, const std::string& n) { return PDF2TGA(i, n, 1, 0); },
       {37, 11, 0, 0, 256, kPaletteKindText, 5 * 8 * 11}},
      // 300 dpi is 11811 pixels per metre, which is 299 dpi.
      {"rgb.dib",
       rgb,
       [](PDFImage& i, const std::string& n) { return PDF2BMP(i, n, 0); },
       {37, 11, 299, 149, 16777216, kRGBKindText, 24 * 5 * 11}},
      {"palette.dib",
       palette,
       [](PDFImage& i, const std::string& n) { return PDF2BMP(i, n, 0); },
       {37, 11, 299, 149, 256, kPaletteKindText, 8 * 5 * 11}},
      {"gray.dib",
       gray,
       [](PDFImage& i, const std::string& n) { return PDF2BMP(i, n, 0); },
       {37, 11, 299, 149, 16, kPaletteKindText, 4 * 5 * 11}},
      {"gray.bmp",
       gray,
       [](PDFImage& i, const std::string& n) { return PDF2BMP(i, n, 1); },
       {37, 11, 0, 0, 16, kPaletteKindText, 4 * 5 * 11}},
      {"rgb.pdf",
       rgb,
       [](PDFImage& i, const std::string& n) {
         // SavePDF takes no name, so the image must be renamed first; a result other than 0 is
         // returned at once and nothing is saved.
         const ResultCode r = RenamePDF(i, n);
         return r ? r : SavePDF(i);
       },
       {37, 11, 300, 150, 16777216, kRGBKindText, 5 * 11 * 24}},
      {"palette.pdf",
       palette,
       [](PDFImage& i, const std::string& n) {
         const ResultCode r = RenamePDF(i, n);
         return r ? r : SavePDF(i);
       },
       {37, 11, 300, 150, 256, kPaletteKindText, 5 * 11 * 8}},
  };
  for (const Case& c : cases) {
    PDFImage image;
    BuildPDFImage(c.image, image);
    // The file must have been written before its facts mean anything, so a failed writer ends the
    // test here.
    ASSERT_EQ(c.write(image, TestPath(c.name)), 0) << c.name;
    ClosePDF(image);
    // Small letters find the reader as capitals do, and a name typed in capitals finds the
    // file; the dialog shows the file's own name either way.
    Show(c.name);
    ExpectFacts(c.name, c.facts, c.name);
    std::string upper = c.name;
    // toupper is undefined for negative values, which a plain char can hold; hence the step
    // through unsigned char.
    for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    Show(upper);
    ExpectFacts(c.name, c.facts, upper);
  }
}

// Each case damages one thing in an otherwise plausible header or cuts the file short, and exactly
// one message must come out. Files that end too early give kReadFailedText, except that a TIFF
// whose header is whole but whose directory is cut off gives kTIFFUnreadableText.
TEST_F(FileFactsTest, DamagedHeadersShowTheirMessage) {
  struct Case {
    const char* name;
    Bytes bytes;
    UINT message;
  };
  // The base of the bitmap cases: a 14-byte file header and a 40-byte info header, 54 bytes in
  // all, zero except for the type and the header size at offset 14.
  const Bytes dib = [] {
    Bytes b;
    PutText(b, "BM");
    b.resize(14, 0);
    PutNumber(b, 40, 4);
    b.resize(54, 0);
    return b;
  }();
  // Works on a copy, so the base stays intact for the next case. Offset 0 is the type, 14 the
  // header size and 46 the number of colours used. The header sizes 13, 65 and 125 each lie one
  // above a size that is known; 124 is known, but the file ends after 54 bytes, so reading fails
  // instead. The value 0x4142 is stored low byte first and spells BA.
  const auto changed = [](Bytes b, std::size_t at, std::uint32_t value, int n) {
    Bytes number;
    PutNumber(number, value, n);
    std::copy(number.begin(), number.end(), b.begin() + static_cast<std::ptrdiff_t>(at));
    return b;
  };
  // PCX and TGA headers take 128 and 18 bytes, so 127 and 17 are one too few. In farout.tif even
  // an empty directory at 507 would need 507 + 2 + 4 = 513 bytes of the 512. shortdir.tif
  // announces 10 entries but ends at byte 40, nonext.tif ends right after its only entry, before
  // the offset of the next directory, and shortentries.tif ends 5 bytes into its second entry.
  const Case cases[] = {
      {"short.pcx", Bytes(127, 10), kReadFailedText},
      {"short.tga", Bytes(17, 0), kReadFailedText},
      {"short.bmp", Bytes(dib.begin(), dib.begin() + 10), kReadFailedText},
      {"noheader.dib", Bytes(dib.begin(), dib.begin() + 16), kReadFailedText},
      {"shortinfo.dib", Bytes(dib.begin(), dib.begin() + 40), kReadFailedText},
      {"type.bmp", changed(dib, 0, 0x4142, 2), kUnknownFormatText},
      {"size13.bmp", changed(dib, 14, 13, 4), kUnknownFormatText},
      {"size65.bmp", changed(dib, 14, 65, 4), kUnknownFormatText},
      {"size125.dib", changed(dib, 14, 125, 4), kUnknownFormatText},
      {"shortv5.dib", changed(dib, 14, 124, 4), kReadFailedText},
      {"topbit.dib", changed(dib, 46, 0x80000001, 4), kUnknownFormatText},
      {"short.tif", {'I', 'I', 42, 0, 8}, kReadFailedText},
      {"order.tif", {'I', 'M', 42, 0, 8, 0, 0, 0}, kNotTIFFText},
      {"noimages.tif", TiffBytes(false).First(0).bytes(), kNoTIFFImagesText},
      {"farout.tif", TiffBytes(false).First(507).bytes(), kTIFFUnreadableText},
      {"shortdir.tif", TiffBytes(false).First(8).Put(8, 10, 2).bytes(40), kTIFFUnreadableText},
      {"nonext.tif",
       TiffBytes(false)
           .First(8)
           .Directory(8, {{tiff6::kImageWidth, tiff6::kShort, 1, 5}}, 0)
           .bytes(8 + 2 + 12),
       kTIFFUnreadableText},
      {"shortentries.tif",
       TiffBytes(false)
           .First(8)
           .Directory(
               8, {{tiff6::kImageWidth, tiff6::kShort, 1, 5}, {tiff6::kImageLength, tiff6::kShort, 1, 5}}, 0)
           .bytes(8 + 2 + 12 + 5),
       kTIFFUnreadableText},
  };
  for (const Case& c : cases) {
    Show(c.name, c.bytes);
    ExpectMessage(c.message, c.name, c.name);
  }
}

// The walk collects all directories into one set of facts: a later directory replaces the values
// it names and leaves the others. A chain that returns to a directory already read must end there.
// In the case of 8, then 100, then 8 again, the width stays 7 and the kind palette; reading the
// first directory twice would bring back 640 and gray.
TEST_F(FileFactsTest, TheTIFFWalk) {
  struct Case {
    const char* what;
    Bytes bytes;
    // Colours are 2 to the power of the bits per pixel. Samples of 5, 6 and 5 bits add up to 16
    // and give 65536; three samples left at 0 give 1 colour and size 0. Without a BitsPerSample
    // entry 1 bit counts, hence the 2 colours of the centimetre case.
    Expected facts;
  };
  // A resolution that can't be used becomes 0 and does not fail the file: a zero denominator, a
  // value over 16 bits, or a rational at 508, which would need bytes up to 516. Centimetres are
  // multiplied by 2.54 and rounded, so 118 gives 299.72 and 118.1 gives 299.974, both 300. Three
  // SHORTs take six bytes, too many for the value field, so they stand at 300.
  const Case cases[] = {
      {"one directory",
       TiffBytes(false).First(8).Directory(8, GrayEntries(), 0).Rational(200, 300, 1).bytes(),
       {640, 480, 300, 300, 16, kGrayKindText, 80 * 4 * 480}},
      {"Motorola order",
       TiffBytes(true).First(8).Directory(8, GrayEntries(), 0).Rational(200, 300, 1).bytes(),
       {640, 480, 300, 300, 16, kGrayKindText, 80 * 4 * 480}},
      {"a chain back to itself",
       TiffBytes(false).First(8).Directory(8, GrayEntries(), 8).Rational(200, 300, 1).bytes(),
       {640, 480, 300, 300, 16, kGrayKindText, 80 * 4 * 480}},
      {"a chain back to the first",
       TiffBytes(false)
           .First(8)
           .Directory(8, GrayEntries(), 100)
           .Directory(100,
                      {{tiff6::kImageWidth, tiff6::kShort, 1, 7},
                       {tiff6::kPhotometricInterpretation, tiff6::kShort, 1, tiff6::kPaletteColor}},
                      8)
           .Rational(200, 300, 1)
           .bytes(),
       {7, 480, 300, 300, 16, kPaletteKindText, 1 * 4 * 480}},
      {"a zero denominator",
       TiffBytes(false).First(8).Directory(8, GrayEntries(), 0).Rational(200, 300, 0).bytes(),
       {640, 480, 0, 0, 16, kGrayKindText, 80 * 4 * 480}},
      {"centimetres",
       TiffBytes(false)
           .First(8)
           .Directory(8,
                      {{tiff6::kXResolution, tiff6::kRational, 1, 200},
                       {tiff6::kYResolution, tiff6::kRational, 1, 208},
                       {tiff6::kResolutionUnit, tiff6::kShort, 1, tiff6::kCentimeter}},
                      0)
           .Rational(200, 118, 1)
           .Rational(208, 1181, 10)
           .bytes(),
       {0, 0, 300, 300, 2, kGrayKindText, 0}},
      {"a resolution beyond 16 bits",
       TiffBytes(false).First(8).Directory(8, GrayEntries(), 0).Rational(200, 4000000000u, 1).bytes(),
       {640, 480, 0, 0, 16, kGrayKindText, 80 * 4 * 480}},
      {"a resolution stored past the end",
       TiffBytes(false).First(8).Directory(8, GrayEntries(508), 0).bytes(),
       {640, 480, 0, 0, 16, kGrayKindText, 80 * 4 * 480}},
      // RGB whose BitsPerSample has count 1: the three per-sample values stay 0.
      {"RGB with one BitsPerSample",
       TiffBytes(false)
           .First(8)
           .Directory(8,
                      {{tiff6::kImageWidth, tiff6::kShort, 1, 8},
                       {tiff6::kImageLength, tiff6::kShort, 1, 2},
                       {tiff6::kBitsPerSample, tiff6::kShort, 1, 8},
                       {tiff6::kSamplesPerPixel, tiff6::kShort, 1, 3}},
                      0)
           .bytes(),
       {8, 2, 0, 0, 1, kRGBKindText, 0}},
      {"RGB with three",
       TiffBytes(false)
           .First(8)
           .Directory(8,
                      {{tiff6::kImageWidth, tiff6::kShort, 1, 8},
                       {tiff6::kImageLength, tiff6::kShort, 1, 2},
                       {tiff6::kBitsPerSample, tiff6::kShort, 3, 300},
                       {tiff6::kSamplesPerPixel, tiff6::kShort, 1, 3}},
                      0)
           .Put(300, 5, 2)
           .Put(302, 6, 2)
           .Put(304, 5, 2)
           .bytes(),
       {8, 2, 0, 0, 65536, kRGBKindText, 1 * 16 * 2}},
      {"a later directory overrides",
       TiffBytes(false)
           .First(8)
           .Directory(8, GrayEntries(), 120)
           .Directory(
               120,
               {{tiff6::kImageLength, tiff6::kShort, 1, 9}, {tiff6::kBitsPerSample, tiff6::kShort, 1, 8}}, 0)
           .Rational(200, 300, 1)
           .bytes(),
       {640, 9, 300, 300, 256, kGrayKindText, 80 * 8 * 9}},
  };
  for (const Case& c : cases) {
    // Each case overwrites the same file, so the description in c.what is what tells a failing
    // case apart.
    Show("walk.tif", c.bytes);
    ExpectFacts("walk.tif", c.facts, c.what);
  }
}

TEST_F(FileFactsTest, BitmapHeaders) {
  // Builds only the headers, without palette or pixels, which is enough for the facts.
  const auto dib = [](int bitCount, std::uint32_t coloursUsed, std::uint32_t headerSize = 40) {
    Bytes b;
    PutText(b, "BM");
    b.resize(14, 0);
    PutNumber(b, headerSize, 4);
    // The 12-byte header has 2-byte fields for width, height, planes and bits, and ends there. It
    // has no resolution, so the facts show 0.
    if (headerSize == 12) {
      for (int v : {20, 10, 1, bitCount}) PutNumber(b, static_cast<std::uint64_t>(v), 2);
    } else {
      PutNumber(b, 0x10014, 4);  // width 20 in the low 16 bits
      PutNumber(b, 10, 4);
      PutNumber(b, 1, 2);
      PutNumber(b, static_cast<std::uint64_t>(bitCount), 2);
      // Eight zero bytes cover two fields, the compression and the image size.
      PutNumber(b, 0, 8);
      // Across, 11811 pixels per metre are cut to 299 dpi; down, 3937 * 0.0254 = 99.9998 is cut to
      // 99. Different values keep the axes apart.
      PutNumber(b, 11811, 4);
      PutNumber(b, 3937, 4);
      PutNumber(b, coloursUsed, 4);
      PutNumber(b, 0, 4);
    }
    return b;
  };
  struct Case {
    const char* what;
    Bytes bytes;
    // A width of 20 gives (20 + 7) / 8 = 3 groups of pixels, the middle factor of the sizes. With
    // colours used at 0, the bits decide: 8 bits make 256 colours.
    Expected facts;
  } cases[] = {
      {"24 bits", dib(24, 0), {20, 10, 299, 99, 16777216, kRGBKindText, 24 * 3 * 10}},
      {"256 colours, colours used 0", dib(8, 0), {20, 10, 299, 99, 256, kPaletteKindText, 8 * 3 * 10}},
      {"colours used 10", dib(8, 10), {20, 10, 299, 99, 10, kPaletteKindText, 3 * 3 * 10}},
      {"an OS/2 bitmap", dib(4, 0, 12), {20, 10, 0, 0, 16, kPaletteKindText, 4 * 3 * 10}},
  };
  for (const Case& c : cases) {
    Show("facts.dib", c.bytes);
    ExpectFacts("facts.dib", c.facts, c.what);
  }
}

// The bitmaps of other programs: what the reader makes of them, and how they are coded.
TEST_F(FileFactsTest, BitmapsTellTheirCoding) {
  struct Case {
    const char* what;
    BitmapFields fields;
    Expected facts;
    // The text has three parts: the kind of header, the compression or the widths of the colour
    // fields, and the bits per pixel as stored in the file, even where the size is reckoned with
    // 24.
    const char* coding;
  };
  // All cases share a bitmap of 20 x 10 pixels and vary the header size, bits, compression and
  // masks. The masks stay empty unless the case gives its own colour fields.
  const auto bitmap = [](std::uint32_t headerSize, std::uint16_t bitCount, std::uint32_t compression = 0,
                         std::vector<std::uint32_t> masks = {}) {
    BitmapFields f;
    f.headerSize = headerSize;
    f.width = 20;
    f.height = 10;
    f.bitCount = bitCount;
    f.compression = compression;
    f.masks = masks;
    return f;
  };
  BitmapFields topDown = bitmap(40, 8);
  // A negative height marks rows stored from the top down; the facts must show 10, without the
  // sign.
  topDown.height = -10;
  // The header size names the kind: 40 is Windows 3.x, 52, 56, 108 and 124 are V2 to V5, 12 is
  // OS/2 1.x, and 16 and 64 are OS/2 2.x. It also decides what compression 3 means: colour fields
  // in a Windows header, another coding in the 64-byte one. Headers of 12 and 16 bytes end before
  // the resolution, so it is 0. Default 16-bit pixels use 15 bits, thus 32768 colours, while 5-6-5
  // gives 65536. In 32-bit pixels 8 bits stay unused, leaving 16777216.
  const Case cases[] = {
      {"the core header",
       bitmap(12, 8),
       {20, 10, 0, 0, 256, kPaletteKindText, 8 * 3 * 10},
       "OS/2 1.x, unkomprimiert, 8 Bit"},
      {"the shortest OS/2 2.x header",
       bitmap(16, 4),
       {20, 10, 0, 0, 16, kPaletteKindText, 4 * 3 * 10},
       "OS/2 2.x, unkomprimiert, 4 Bit"},
      {"a V5 header",
       bitmap(124, 24),
       {20, 10, 96, 96, 16777216, kRGBKindText, 24 * 3 * 10},
       "Windows V5, unkomprimiert, 24 Bit"},
      {"a top-down bitmap",
       topDown,
       {20, 10, 96, 96, 256, kPaletteKindText, 8 * 3 * 10},
       "Windows 3.x, unkomprimiert, 8 Bit"},
      {"2 bits",
       bitmap(40, 2),
       {20, 10, 96, 96, 4, kPaletteKindText, 2 * 3 * 10},
       "Windows 3.x, unkomprimiert, 2 Bit"},
      {"run-length coding of 8 bits",
       bitmap(40, 8, 1),
       {20, 10, 96, 96, 256, kPaletteKindText, 8 * 3 * 10},
       "Windows 3.x, RLE8, 8 Bit"},
      {"run-length coding of 4 bits",
       bitmap(108, 4, 2),
       {20, 10, 96, 96, 16, kPaletteKindText, 4 * 3 * 10},
       "Windows V4, RLE4, 4 Bit"},
      // 16- and 32-bit pixels become RGB images of 24 bits.
      {"16 bits, the default fields",
       bitmap(40, 16),
       {20, 10, 96, 96, 32768, kRGBKindText, 24 * 3 * 10},
       "Windows 3.x, unkomprimiert, 16 Bit"},
      {"16 bits, 5-6-5 fields in the mask block",
       bitmap(40, 16, 3, {0xF800, 0x07E0, 0x001F}),
       {20, 10, 96, 96, 65536, kRGBKindText, 24 * 3 * 10},
       "Windows 3.x, Bitfelder 5-6-5, 16 Bit"},
      {"32 bits, fields in a V2 header",
       bitmap(52, 32, 3, {0xFF000000, 0xFF0000, 0xFF00}),
       {20, 10, 96, 96, 16777216, kRGBKindText, 24 * 3 * 10},
       "Windows V2, Bitfelder 8-8-8, 32 Bit"},
      {"32 bits, the default fields",
       bitmap(56, 32),
       {20, 10, 96, 96, 16777216, kRGBKindText, 24 * 3 * 10},
       "Windows V3, unkomprimiert, 32 Bit"},
      // Codings the reader refuses are still told.
      {"the Huffman coding of OS/2 2.x",
       bitmap(64, 1, 3),
       {20, 10, 96, 96, 2, kPaletteKindText, 1 * 3 * 10},
       "OS/2 2.x, Kompression 3, 1 Bit"},
      {"JPEG",
       bitmap(124, 24, 4),
       {20, 10, 96, 96, 16777216, kRGBKindText, 24 * 3 * 10},
       "Windows V5, Kompression 4, 24 Bit"},
  };
  for (const Case& c : cases) {
    Show("coded.bmp", MakeBitmap(c.fields));
    ExpectFacts("coded.bmp", c.facts, c.what);
    // ExpectFacts can only leave itself when no facts came, so g_shown has to be tested again
    // before it is dereferenced.
    if (g_shown) {
      EXPECT_EQ(g_shown->coding, c.coding) << c.what;
    }
  }
  // Other formats leave the coding to their kind text.
  const TestImage gray = MakeTestImage(kImageGray, 4, 37, 11);
  PDFImage image;
  BuildPDFImage(gray, image);
  ASSERT_EQ(PDF2PCX(image, TestPath("gray.pcx")), 0);
  ClosePDF(image);
  Show("gray.pcx");
  ASSERT_TRUE(g_shown);
  EXPECT_EQ(g_shown->coding, "");
}

TEST_F(FileFactsTest, ReadFileInfoGivesTheFactsWithoutShowingThem) {
  // A bare 18-byte TGA header without pixels: type 3 for gray, width 9 at byte 12, height 4 at
  // byte 14 and 8 bits at byte 16.
  Show("x.tga", Bytes{0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9, 0, 4, 0, 8, 0x20});
  ASSERT_TRUE(g_shown);
  // Emptied so that the check below proves that ReadFileInfo did not call the presenter.
  g_shown.reset();
  const auto facts = ReadFileInfo(nullptr, "x.tga");
  ASSERT_TRUE(facts);
  EXPECT_FALSE(g_shown);
  EXPECT_EQ(facts->width, 9);
  EXPECT_EQ(facts->height, 4);
  // A name without a known extension gives an empty result instead of facts.
  EXPECT_FALSE(ReadFileInfo(nullptr, "x.doc"));
}

}  // namespace
