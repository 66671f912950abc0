// quillon-cli info and convert over all six formats.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "formats/bmp_writer.h"
#include "formats/convert_settings.h"
#include "formats/image_formats.h"
#include "formats/pcx_writer.h"
#include "formats/tga_writer.h"
#include "formats/tiff_writer.h"
#include "tests/formats/bitmap_files.h"
#include "tests/formats/test_images.h"
#include "tests/support/cli_run.h"
#include "tests/support/test_files.h"
#include "tests/support/user_folder.h"

namespace {

// Checks the command-line tool from outside: each test builds input files in-process, runs the
// tool on them and compares its exit status, its messages and the bytes it writes. The expected
// bytes come from calling the writers directly on the same input, so agreement shows that the tool
// passes the right options on, not that the formats themselves are right. Writers are handed about
// as functions of an image and a name that return 0 on success, which is why saving a PDF is
// wrapped here in that shape. The last test runs the tool as another user, on files with
// restricted modes.
ResultCode SavePDFAs(PDFImage& image, const std::string& name) {
  const ResultCode r = RenamePDF(image, name);
  // A failed rename returns its own code and skips the save, so nothing is written under the old
  // name.
  return r ? r : SavePDF(image);
}

// In-process writers get names relative to the test folder, and results are read back through
// TestPath, so both sides of a comparison use the same path.
class CliFormatsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitPDF();
    ReadConvertSettings();
  }
  // Writes test image t in-process with write.
  static void Make(const TestImage& t, const std::string& name,
                   const std::function<ResultCode(PDFImage&, const std::string&)>& write) {
    // ASSERT_EQ needs a function returning void and leaves only this function when it fails; the
    // calling test goes on.
    PDFImage image;
    BuildPDFImage(t, image);
    ASSERT_EQ(write(image, name), 0) << name;
    ClosePDF(image);
  }
  // Reads input through the format table, as the tool does, and writes it with write.
  static Bytes WriteFrom(const std::string& input, const std::string& name,
                         const std::function<ResultCode(PDFImage&, const std::string&)>& write) {
    PDFImage image;
    // EXPECT and not ASSERT, because this function returns a value. The name's extension picks the
    // reader, so input must have one that the format table knows.
    EXPECT_EQ(FormatOfName(input)->read(image, input), 0) << input;
    EXPECT_EQ(write(image, name), 0) << name;
    ClosePDF(image);
    return ReadFileBytes(TestPath(name));
  }
};

// The size of the image data is that of the image as read, not of the stored pixels. For 37 x 11
// pixels, 4 bits need 19 bytes a line, padded to 20, and 20 x 11 = 220. The 1320 bytes of the RGB
// cases are 120 a line, which is 3 x 40.
TEST_F(CliFormatsTest, InfoPrintsTheFactsOfEveryFormat) {
  const TestImage rgb = MakeTestImage(kImageRGB, 24, 37, 11);
  const TestImage gray = MakeTestImage(kImageGray, 4, 37, 11);
  struct Case {
    const char* name;
    std::function<ResultCode(PDFImage&, const std::string&)> write;
    const TestImage* image;
    const char* resolution;
    const char* colours;
    const char* bitmap;
    // Carries its own line end, so that the empty default adds no blank line to the expected
    // output.
    const char* coding = "";  // bitmaps only
  } cases[] = {
      {"a.pdf", SavePDFAs, &gray, "Auflösung:  300 x 150 dpi", "Farben:     16 (Grau)",
       "Bilddaten:  220 bytes"},
      {"a.bmp", [](PDFImage& i, const std::string& n) { return PDF2BMP(i, n, 1); }, &rgb,
       "Auflösung:  unbekannt", "Farben:     16777216 (RGB)", "Bilddaten:  1320 bytes",
       "Format:     OS/2 1.x, unkomprimiert, 24 Bit\n"},
      {"a.dib", [](PDFImage& i, const std::string& n) { return PDF2BMP(i, n, 0); }, &gray,
       "Auflösung:  299 x 149 dpi", "Farben:     16 (Palette)", "Bilddaten:  220 bytes",
       "Format:     Windows 3.x, unkomprimiert, 4 Bit\n"},
      {"a.pcx", PDF2PCX, &gray, "Auflösung:  300 x 150 dpi", "Farben:     16 (Grau)",
       "Bilddaten:  220 bytes"},
      {"a.tif", [](PDFImage& i, const std::string& n) { return PDF2TIF(i, n, 0, 0, 0); }, &rgb,
       "Auflösung:  300 x 150 dpi", "Farben:     16777216 (RGB)", "Bilddaten:  1320 bytes"},
      {"a.tga", [](PDFImage& i, const std::string& n) { return PDF2TGA(i, n, 0, 1); }, &rgb,
       "Auflösung:  unbekannt", "Farben:     16777216 (RGB)", "Bilddaten:  1320 bytes"},
  };
  for (const Case& c : cases) {
    // The file has to exist before the tool runs; its size is read afterwards for the last line of
    // the expected text.
    Make(*c.image, c.name, c.write);
    const CliRun run = RunCli(std::string("info ") + c.name);
    EXPECT_EQ(run.status, 0) << c.name << ": " << run.err;
    // The file by its real path.
    const std::string expected = "Datei:      " + TestPath(c.name) + "\nGröße:      37 x 11 Pixel\n" +
                                 c.resolution + "\n" + c.colours + "\n" + c.bitmap + "\n" + c.coding +
                                 "Dateigröße: " + std::to_string(ReadFileBytes(TestPath(c.name)).size()) +
                                 " bytes\n";
    EXPECT_EQ(run.out, expected) << c.name;
  }
  // A bitmap of another program: top-down, V5 header, 16-bit pixels of 5-6-5 bit fields.
  BitmapFields v5;
  v5.headerSize = 124;
  v5.width = 37;
  // Negative for lines stored top-down; the tool must still print a height of 11.
  v5.height = -11;
  v5.bitCount = 16;
  v5.compression = 3;
  v5.masks = {0xF800, 0x07E0, 0x001F};
  const Bytes v5Bytes = MakeBitmap(v5);
  WriteFileBytes(TestPath("v5.bmp"), v5Bytes);
  const CliRun v5Run = RunCli("info v5.bmp");
  EXPECT_EQ(v5Run.status, 0) << v5Run.err;
  // 5 + 6 + 5 bits give 65536 colours, yet the image data is 1320 bytes as for the 24-bit files:
  // the 16-bit pixels are counted after widening.
  EXPECT_EQ(v5Run.out,
            "Datei:      " + TestPath("v5.bmp") +
                "\nGröße:      37 x 11 Pixel\nAuflösung:  96 x 96 dpi\nFarben:     65536 (RGB)\n"
                "Bilddaten:  1320 bytes\nFormat:     Windows V5, Bitfelder 5-6-5, 16 Bit\nDateigröße: " +
                std::to_string(v5Bytes.size()) + " bytes\n");
  // No a.jpg is made here: the message is about the format, not about opening the file, so the
  // extension is judged first.
  const CliRun unknown = RunCli("info a.jpg");
  EXPECT_EQ(unknown.status, 1);
  EXPECT_NE(unknown.err.find("Unbekanntes Bildformat."), std::string::npos) << unknown.err;
  // A message names the file as it was given.
  const CliRun missing = RunCli("info nc/Missing.tif");
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.err.find("Fehler beim Öffnen der Datei\nnc/Missing.tif."), std::string::npos)
      << missing.err;
}

// The tool writes what the writers write when given the same options.
TEST_F(CliFormatsTest, ConvertWritesEveryFormatWithTheSaveOptions) {
  const TestImage t = MakeTestImage(kImageRGB, 24, 21, 9);
  Make(t, "in.pdf", SavePDFAs);
  Make(t, "in.bmp", [](PDFImage& i, const std::string& n) { return PDF2BMP(i, n, 1); });
  Make(t, "in.dib", [](PDFImage& i, const std::string& n) { return PDF2BMP(i, n, 0); });
  struct Case {
    const char* arguments;
    const char* output;
    // Must match the arguments beside it. ConvertExpanded=1 sets the last flag of the TIFF and TGA
    // writers. ConvertMultiStrip=0 together with ConvertMotorola=1 sets both earlier TIFF flags to
    // 1, so the strip flag runs opposite to its setting. The rows with --format have extensions
    // that name no format, and TIF shows that capitals are accepted.
    std::function<ResultCode(PDFImage&, const std::string&)> write;
  } cases[] = {
      {"", "out.bmp", [](PDFImage& i, const std::string& n) { return PDF2BMP(i, n, 1); }},
      {"", "out.dib", [](PDFImage& i, const std::string& n) { return PDF2BMP(i, n, 0); }},
      {"--format dib", "out.bin", [](PDFImage& i, const std::string& n) { return PDF2BMP(i, n, 0); }},
      {"", "out.tif", [](PDFImage& i, const std::string& n) { return PDF2TIF(i, n, 0, 0, 0); }},
      {"--set ConvertMultiStrip=0 --set ConvertMotorola=1", "out.tif",
       [](PDFImage& i, const std::string& n) { return PDF2TIF(i, n, 1, 1, 0); }},
      {"--set ConvertExpanded=1 --format TIF", "out.x",
       [](PDFImage& i, const std::string& n) { return PDF2TIF(i, n, 0, 0, 1); }},
      {"", "out.tga", [](PDFImage& i, const std::string& n) { return PDF2TGA(i, n, 1, 0); }},
      {"--set ConvertExpanded=1", "out.tga",
       [](PDFImage& i, const std::string& n) { return PDF2TGA(i, n, 1, 1); }},
  };
  for (const char* input : {"in.pdf", "in.bmp", "in.dib"})
    for (const Case& c : cases) {
      const std::string what = std::string(input) + " " + c.output + " " + c.arguments;
      const CliRun run = RunCli(std::string("convert ") + input + " " + c.output + " " + c.arguments);
      ASSERT_EQ(run.status, 0) << what << ": " << run.err;
      // Read before WriteFrom runs, which writes its own result over the same name.
      const Bytes converted = ReadFileBytes(TestPath(c.output));
      // The expectation starts from the input file and not from t, because a file may hold less
      // than the image: the OS/2 bitmap in.bmp carries no resolution.
      EXPECT_EQ(converted, WriteFrom(input, c.output, c.write)) << what;
    }
}

TEST_F(CliFormatsTest, ConvertPalettesAndGrayToPCXAndBack) {
  // Resolutions that come back whole from pixels per metre.
  TestImage palette = MakeTestImage(kImagePalette, 8, 21, 9);
  // 254 dpi is exactly 10000 pixels per metre and 508 dpi is 20000. By contrast 300 dpi is stored
  // as 11811, which comes back as 299.
  palette.xRes = 254;
  palette.yRes = 508;
  Make(palette, "in.dib", [](PDFImage& i, const std::string& n) { return PDF2BMP(i, n, 0); });
  // The order matters: the third conversion reads the out.pdf that the second one writes.
  for (const char* arguments : {"in.dib out.pcx", "in.dib out.pdf", "out.pdf again.dib",
                                "in.dib paletted.tga --set ConvertPaletteBGR=1"}) {
    const CliRun run = RunCli(std::string("convert ") + arguments);
    EXPECT_EQ(run.status, 0) << arguments << ": " << run.err;
  }
  const Bytes pcx = ReadFileBytes(TestPath("out.pcx"));
  EXPECT_EQ(pcx, WriteFrom("in.dib", "out.pcx", PDF2PCX));
  // Through PDF and back, the bitmap is the same file.
  EXPECT_EQ(ReadFileBytes(TestPath("again.dib")), ReadFileBytes(TestPath("in.dib")));
  const Bytes tga = ReadFileBytes(TestPath("paletted.tga"));
  // The colour map follows the 18-byte header, so its first entry of three bytes lies at 18 to 20.
  ASSERT_GT(tga.size(), 21u);
  // Blue first in the colour map.
  EXPECT_EQ(tga[18], palette.palette[0][2]);
}

TEST_F(CliFormatsTest, ConvertRefusals) {
  Make(MakeTestImage(kImageRGB, 24, 5, 3), "rgb.dib",
       [](PDFImage& i, const std::string& n) { return PDF2BMP(i, n, 0); });
  // Eighteen bytes: a file header that puts the pixels at 54, then a header size of 64 with
  // nothing after it.
  WriteFileBytes(TestPath("broken.bmp"), Bytes{'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 64, 0, 0, 0});
  // A run-length coding whose run passes the end of its line.
  BitmapFields coded;
  coded.compression = 1;
  // A run of nine pixels of entry 1, then the end of bitmap; the stream is complete, so only the
  // length of the run can be refused.
  coded.data = {9, 1, 0, 1};
  WriteFileBytes(TestPath("overrun.bmp"), MakeBitmap(coded));
  struct Case {
    const char* arguments;
    // 2 where the output format is not one the tool can write, 1 where reading, converting or
    // creating the file fails.
    int status;
    const char* message;
  } cases[] = {
      {"convert rgb.dib out.pcx", 1, "Das Bild enthält zu viele Farben für dieses Format."},
      {"convert rgb.dib out.jpg", 2, "Unbekanntes oder nicht schreibbares Ausgabeformat: out.jpg"},
      {"convert rgb.dib out.tif --format gif", 2, "Unbekanntes oder nicht schreibbares Ausgabeformat: gif"},
      {"convert a.tif out.pdf", 1, "Unbekanntes Bildformat."},
      {"convert broken.bmp out.pdf", 1, "Fehler im Format der Datei\nbroken.bmp."},
      {"convert overrun.bmp out.pdf", 1, "Fehler im Format der Datei\noverrun.bmp."},
      {"convert rgb.dib nowhere/out.tif", 1, "Fehler beim Anlegen der Datei\nnowhere/out.tif."},
  };
  for (const Case& c : cases) {
    const CliRun run = RunCli(c.arguments);
    EXPECT_EQ(run.status, c.status) << c.arguments;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.arguments << ": " << run.err;
  }
  // Refused conversions must leave no output behind, not even an empty or partial file.
  EXPECT_FALSE(PathExists(TestPath("out.pcx")));
  EXPECT_FALSE(PathExists(TestPath("out.pdf")));
}

// Every writer respects the file it replaces, as a user who is not root meets it: a file the
// user may not write is refused with the write error naming it, a replaced file keeps its mode,
// and a symbolic link stays a link to the file that gets the new contents.
TEST(CliTargets, EveryWriterRespectsTheFileItReplaces) {
  // Root may write to a file whatever its mode, so the refusal could not be seen without a second
  // user.
  if (const std::string why = NoUnprivilegedUser(CliPath()); !why.empty()) GTEST_SKIP() << why;
  UserFolder user;
  PDFImage image;
  BuildPDFImage(MakeTestImage(kImageGray, 8, 21, 9), image);
  ASSERT_EQ(SavePDFAs(image, user.PathOf("in.pdf")), 0);
  ClosePDF(image);
  const std::string old = "old contents";
  const auto mode = [](const std::string& path) {
    struct stat info {};
    // lstat looks at the link itself, where stat would follow it and hide whether it is still a
    // link. A missing file gives 0, which fails the checks on mode and type.
    return ::lstat(path.c_str(), &info) == 0 ? info.st_mode : 0;
  };
  for (const char* extension : {"pdf", "bmp", "dib", "pcx", "tif", "tga"}) {
    const std::string locked = std::string("locked.") + extension;
    const std::string kept = std::string("kept.") + extension;
    const std::string real = std::string("real.") + extension;
    const std::string link = std::string("link.") + extension;
    for (const std::string& name : {locked, kept, real}) WriteFileText(user.PathOf(name), old);
    ::chmod(user.PathOf(locked).c_str(), 0444);
    ::chmod(user.PathOf(kept).c_str(), 0640);
    // The target is a bare name, which resolves against the folder that holds the link.
    ASSERT_EQ(::symlink(real.c_str(), user.PathOf(link).c_str()), 0);
    // Comes after the files of this round are made and before the tool runs, and is repeated for
    // every extension because each round adds new files.
    user.GiveToUser();

    std::string err;
    // On POSIX systems, write permission on the folder is enough to rename a new file over a
    // read-only one, so the refusal has to follow from the file's own mode.
    EXPECT_EQ(user.Run(CliPath() + " convert in.pdf " + locked, &err), 1) << locked;
    EXPECT_NE(err.find("Fehler beim Schreiben auf die Datei\n" + locked + "."), std::string::npos)
        << locked << ": " << err;
    EXPECT_EQ(err.find("~RB"), std::string::npos) << err;
    EXPECT_EQ(ReadFileText(user.PathOf(locked)), old);
    // The mask drops the file type and leaves the permission bits.
    EXPECT_EQ(mode(user.PathOf(locked)) & 07777, 0444u);

    EXPECT_EQ(user.Run(CliPath() + " convert in.pdf " + kept, &err), 0) << kept << ": " << err;
    EXPECT_NE(ReadFileText(user.PathOf(kept)), old);
    EXPECT_EQ(mode(user.PathOf(kept)) & 07777, 0640u) << kept;

    EXPECT_EQ(user.Run(CliPath() + " convert in.pdf " + link, &err), 0) << link << ": " << err;
    EXPECT_TRUE(S_ISLNK(mode(user.PathOf(link)))) << link;
    EXPECT_NE(ReadFileText(user.PathOf(real)), old) << link;
    // Contents that differ from the old ones could still be damaged; reading them with info shows
    // that a whole image arrived through the link.
    EXPECT_EQ(user.Run(CliPath() + " info " + real, &err), 0) << real << ": " << err;
  }
  // No new file is left beside the targets.
  for (const std::string& name : FolderEntries(user.Path())) EXPECT_NE(name.front(), '.') << name;
}

}  // namespace
