#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "tests/image/fixtures/pdf_fixture.h"
#include "tests/printer/ipp_printer.h"
#include "tests/printer/pwg_pages.h"
#include "tests/support/cli_run.h"
#include "tests/support/test_files.h"
#include "tests/support/user_folder.h"

namespace {

// A 20 x 3 gray image of 4 bits per sample: rows of a ramp.
PdfFixture GrayRamp() {
  PdfFixture image;
  image.width = 20;
  image.height = 3;
  image.bits = 4;
  image.type = 1;
  image.planes = 1;
  image.samples.assign(3, std::vector<std::vector<int>>(1, std::vector<int>(20)));
  for (std::size_t y = 0; y < 3; ++y)
    for (std::size_t x = 0; x < 20; ++x) image.samples[y][0][x] = static_cast<int>((x + y) % 16);
  return image;
}

class CliTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteFileBytes(TestPath("ramp.pdf"), EncodePdfFixture(GrayRamp()));
    ::mkdir(TestPath("folder.ini").c_str(), 0700);
  }
};

TEST_F(CliTest, InfoTellsTheFactsOfAPDFFile) {
  const CliRun run = RunCli("info ramp.pdf");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("20 x 3"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("300 x 300 dpi"), std::string::npos) << run.out;
}

TEST_F(CliTest, ConvertWritesTheCompressionAsSet) {
  // The image chunk's header starts at byte 16; its compression byte is the 12th.
  constexpr std::size_t kCompressionByte = 8 + 8 + 11;
  struct Case {
    const char* options;
    int compression;
  } cases[] = {{"", 1}, {"--set ConvertCompressed=0", 0}, {"--set ConvertCompressed=1", 1}};
  for (const Case& c : cases) {
    const CliRun run = RunCli(std::string("convert ramp.pdf out.pdf ") + c.options);
    ASSERT_EQ(run.status, 0) << c.options << ": " << run.err;
    const Bytes out = ReadFileBytes(TestPath("out.pdf"));
    ASSERT_GT(out.size(), kCompressionByte);
    EXPECT_EQ(out[kCompressionByte], c.compression) << c.options;
    // Written as one bit per sample: 4 sample planes of 1 bit.
    EXPECT_EQ(out[8 + 8 + 8], 1);
    EXPECT_EQ(out[8 + 8 + 10], 4);
    const CliRun info = RunCli("info out.pdf");
    EXPECT_NE(info.out.find("20 x 3"), std::string::npos);
  }
}

TEST_F(CliTest, SetLinesWinOverTheSettingsFile) {
  WriteFileText(TestPath("my.ini"), "[Quillon for Windows]\r\nConvertCompressed=0\r\n");
  constexpr std::size_t kCompressionByte = 8 + 8 + 11;
  ASSERT_EQ(RunCli("convert ramp.pdf a.pdf --settings my.ini").status, 0);
  EXPECT_EQ(ReadFileBytes(TestPath("a.pdf"))[kCompressionByte], 0);
  ASSERT_EQ(RunCli("convert ramp.pdf b.pdf --settings my.ini --set ConvertCompressed=1").status, 0);
  EXPECT_EQ(ReadFileBytes(TestPath("b.pdf"))[kCompressionByte], 1);
  // The program's own settings file is never read or written by the tool.
  EXPECT_FALSE(PathExists(TestPath("bin/QUILLON.INI")));
}

TEST_F(CliTest, FailuresShowTheProgramsMessageAndFail) {
  struct Case {
    const char* arguments;
    int status;
    std::string message;
  } cases[] = {
      {"info missing.pdf", 1, "Fehler beim Öffnen der Datei\nmissing.pdf."},
      {"convert missing.pdf out.pdf", 1, "Fehler beim Öffnen der Datei\nmissing.pdf."},
      {"convert picture.xyz out.pdf", 1, "Unbekanntes Bildformat."},
      {"convert ramp.pdf no/such/dir/out.pdf", 1, "Fehler beim Umbenennen der Datei\n"},
      {"convert ramp.pdf out.xyz", 2, "Unbekanntes oder nicht schreibbares Ausgabeformat: out.xyz"},
      {"frobnicate x", 2, "Unbekannter Befehl: frobnicate"},
      {"convert ramp.pdf out.pdf --set NoEquals", 2, "Ungültige Einstellung"},
      {"convert ramp.pdf out.pdf --settings none.ini", 2,
       "Die Einstellungsdatei none.ini kann nicht gelesen werden."},
      // A folder opens for reading on Linux, but it is no settings file either.
      {"convert ramp.pdf out.pdf --settings folder.ini", 2,
       "Die Einstellungsdatei folder.ini kann nicht gelesen werden."},
      {"convert ramp.pdf", 2, "Aufruf:"},
  };
  for (const Case& c : cases) {
    const CliRun run = RunCli(c.arguments);
    EXPECT_EQ(run.status, c.status) << c.arguments;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.arguments << ": " << run.err;
  }
  EXPECT_FALSE(PathExists(TestPath("out.pdf")));
}

// --help, "help" and "help COMMAND" answer on standard output with status 0, as --version does.
TEST_F(CliTest, HelpAndVersionAnswerOnStandardOutput) {
  struct Case {
    const char* arguments;
    const char* begins;
  } cases[] = {
      {"--help", "Aufruf: quillon-cli BEFEHL [ANGABEN]\n"},
      {"-h", "Aufruf: quillon-cli BEFEHL [ANGABEN]\n"},
      {"help", "Aufruf: quillon-cli BEFEHL [ANGABEN]\n"},
      {"help info", "Aufruf: quillon-cli info DATEI\n"},
      {"info --help", "Aufruf: quillon-cli info DATEI\n"},
      {"convert --help", "Aufruf: quillon-cli convert EIN AUS"},
      {"help filter", "Aufruf: quillon-cli filter NAME EIN AUS"},
      {"scan x.pdf --help", "Aufruf: quillon-cli scan AUS [--area X,Y,B,H] [--resolution N]"},
      {"help print", "Aufruf: quillon-cli print DATEI [--printer NAME|URI]"},
      {"help help", "Aufruf: quillon-cli help [BEFEHL]\n"},
      {"help --help", "Aufruf: quillon-cli help [BEFEHL]\n"},
      {"--version", "quillon-cli (Quillon für Windows) "},
  };
  for (const Case& c : cases) {
    const CliRun run = RunCli(c.arguments);
    EXPECT_EQ(run.status, 0) << c.arguments;
    EXPECT_EQ(run.out.rfind(c.begins, 0), 0u) << c.arguments << ": " << run.out;
    EXPECT_EQ(run.err, "") << c.arguments;
  }
  // The general usage names every command and the exit statuses.
  const std::string usage = RunCli("--help").out;
  for (const char* line : {"\n  info DATEI ", "\n  convert EIN AUS ", "\n  filter NAME EIN AUS ",
                           "\n  scan AUS ", "\n  print DATEI ", "\n  help [BEFEHL] ", "2 falscher Aufruf"})
    EXPECT_NE(usage.find(line), std::string::npos) << line;
  // The version is the one the about box shows.
  const std::string about =
      ReadFileText(std::string(std::getenv("QUILLON_SOURCE_DIR")) + "/resources/app.rc");
  const auto at = about.find("\"Version ");
  ASSERT_NE(at, std::string::npos);
  const std::string version = about.substr(at + 9, about.find('"', at + 1) - at - 9);
  EXPECT_EQ(RunCli("--version").out, "quillon-cli (Quillon für Windows) " + version + "\n");
}

// filter --help lists the eight filters, each with the keys of its dialog and their ranges.
TEST_F(CliTest, FilterHelpListsTheFiltersWithTheirKeysAndRanges) {
  const std::string help = RunCli("filter --help").out;
  struct Filter {
    const char* name;
    const char* title;
    const char* keys;
  } filters[] = {
      {"palette", "Palettensubstitution", "PalPalBits 0 bis 7, PalMemBits 0 bis 7, PaletteSub 1 bis 3"},
      {"pal2rgbgray", "RGB-/Graustufensubstitution", "RGBGraytoRGB 0 bis 1, RGBGrayColors 0 bis 7"},
      {"depth", "Farbtiefe", "ColDepthColors 0 bis 7"},
      {"gray", "Graufilter", "GrayRed 0 bis 100, GrayGreen 0 bis 100, GrayBlue 0 bis 100"},
      {"colsep", "Farbauszug", "ColSepRed 0 bis 100, ColSepGreen 0 bis 100, ColSepBlue 0 bis 100"},
      {"dither", "Halbtonfilter", "Dithering 0 bis 5"},
      {"matrix", "Matrixfilter",
       "MatStdFilter 0 bis 11, Matrix neun Zahlen von -14 bis 14, durch Kommas getrennt, MatDenominator 1 "
       "bis "
       "255, MatBright 0 bis 100"},
      {"bright", "Helligkeit und Kontrast",
       "BrightFilter 0 bis 4, BrightFilterSteps -32768 bis 32767, BrightBright -100 bis 100, BrightContrast "
       "-100 "
       "bis 100, BrightLinear -100 bis 100, BrightTresholt -100 bis 100, BrightInvert 0 bis 1"},
  };
  for (const Filter& f : filters) {
    std::string name = std::string("\n  ") + f.name;
    name.resize(16, ' ');  // the newline, two blanks and a column of 12, then a blank
    EXPECT_NE(help.find(name + f.title + "\n" + std::string(15, ' ') + f.keys + "\n"), std::string::npos)
        << f.name << "\n"
        << help;
  }
}

// A command line the tool refuses gives status 2, the usage on the error stream and nothing on
// standard output; a failure of the work gives 1.
TEST_F(CliTest, UsageErrorsGiveStatusTwo) {
  struct Case {
    const char* arguments;
    const char* says;
  } cases[] = {
      {"", "Aufruf: quillon-cli BEFEHL [ANGABEN]"},
      {"help nothing", "Unbekannter Befehl: nothing\nAufruf: quillon-cli BEFEHL"},
      {"nothing --help", "Unbekannter Befehl: nothing"},
      {"info", "Aufruf: quillon-cli info DATEI\n"},
      {"info a.pdf b.pdf", "Aufruf: quillon-cli info DATEI\n"},
      {"convert ramp.pdf", "Aufruf: quillon-cli convert EIN AUS"},
      {"filter gray ramp.pdf", "Aufruf: quillon-cli filter NAME EIN AUS"},
      {"scan", "Aufruf: quillon-cli scan AUS"},
      {"print", "Aufruf: quillon-cli print DATEI"},
      {"--bogus", "Unbekannte Angabe: --bogus\nMehr dazu: quillon-cli --help"},
      {"info ramp.pdf --settings", "Nach --settings fehlt ein Wert."},
      {"filter sharpen ramp.pdf out.pdf", "Unbekannter Filter: sharpen"},
  };
  for (const Case& c : cases) {
    const CliRun run = RunCli(c.arguments);
    EXPECT_EQ(run.status, 2) << c.arguments;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << c.arguments << ": " << run.err;
    EXPECT_EQ(run.out, "") << c.arguments;
  }
}

// Progress goes to a terminal only: a run whose error stream is a file or a pipe gets none.
TEST_F(CliTest, ProgressShowsOnATerminalOnly) {
  const CliRun piped = RunCli("convert ramp.pdf out.bmp");
  ASSERT_EQ(piped.status, 0) << piped.err;
  EXPECT_EQ(piped.err, "");
  const CliRun terminal = RunCliOnTerminal("convert ramp.pdf out2.bmp");
  ASSERT_EQ(terminal.status, 0) << terminal.out;
  EXPECT_NE(terminal.out.find("Zeile 3 von 3  100%"), std::string::npos) << terminal.out;
}

TEST_F(CliTest, AFailedConvertLeavesAnExistingOutputAlone) {
  WriteFileText(TestPath("keep.pdf"), "old contents");
  // A truncated input fails while loading, before anything is written.
  Bytes broken = ReadFileBytes(TestPath("ramp.pdf"));
  broken.resize(broken.size() - 3);
  WriteFileBytes(TestPath("broken.pdf"), broken);
  const CliRun run = RunCli("convert broken.pdf keep.pdf");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(ReadFileText(TestPath("keep.pdf")), "old contents");
}

// The folder of the temporary files cannot take the private settings copy: the program's message
// (with the caption its other messages carry) names the folder, and the tool fails (1) instead of
// ending silently as for a refused command line.
TEST(CliTemporaryFolder, AnUnusableOneIsNamed) {
  if (const std::string why = NoUnprivilegedUser(CliPath()); !why.empty()) GTEST_SKIP() << why;
  UserFolder user;
  WriteFileBytes(user.PathOf("ramp.pdf"), EncodePdfFixture(GrayRamp()));
  // A settings file larger than the file size limit of the "full" case.
  WriteFileText(user.PathOf("big.ini"), "[Quillon for Windows]\r\n; " + std::string(8000, 'x') + "\r\n");
  ::mkdir(user.PathOf("locked").c_str(), 0500);
  user.GiveToUser();
  struct Case {
    const char* what;
    std::string folder;
    std::string limit;  // a file size limit in 512-byte blocks, for a disk that is full
  } cases[] = {
      {"missing", user.PathOf("gone"), ""},
      {"not writable", user.PathOf("locked"), ""},
      {"full", user.PathOf("tmp"), "trap '' XFSZ; ulimit -f 4; "},
  };
  for (const Case& c : cases) {
    std::string err;
    const int status = user.Run(
        c.limit + "TMPDIR=" + c.folder + " " + CliPath() + " info ramp.pdf --settings big.ini", &err);
    EXPECT_EQ(status, 1) << c.what << ": " << err;
    EXPECT_EQ(err, "Quillon für Windows: Im Ordner für temporäre Dateien\n" + c.folder +
                       "\nkann nicht geschrieben werden.\n")
        << c.what;
    EXPECT_TRUE(FolderEntries(user.PathOf("tmp")).empty()) << c.what;
  }
}

// A 300 x 200 bitmap read with a memory figure that holds only part of it: the rest goes to the
// buffer file, which a full disk refuses. The message names that file, not the intact input.
TEST(CliTemporaryFolder, AFailedBufferFileIsNamed) {
  if (const std::string why = NoUnprivilegedUser(CliPath()); !why.empty()) GTEST_SKIP() << why;
  UserFolder user;
  PdfFixture image;
  image.width = 300;
  image.height = 200;
  image.bits = 8;
  image.samples.assign(200, std::vector<std::vector<int>>(1, std::vector<int>(300)));
  for (std::size_t y = 0; y < 200; ++y)
    for (std::size_t x = 0; x < 300; ++x) image.samples[y][0][x] = static_cast<int>((x * 7 + y) % 256);
  WriteFileBytes(user.PathOf("big.pdf"), EncodePdfFixture(image));
  user.GiveToUser();
  std::string err;
  ASSERT_EQ(user.Run(CliPath() + " convert big.pdf BIG.BMP", &err), 0) << err;

  WriteFileText(user.PathOf("WIN.INI"), "[memory]\nFreeSpace=100000\n");
  user.GiveToUser();
  const int status = user.Run("trap '' XFSZ; ulimit -f 16; " + CliPath() + " convert BIG.BMP out.pdf", &err);
  EXPECT_EQ(status, 1) << err;
  EXPECT_NE(err.find("Fehler beim Schreiben auf die Datei\n" + user.PathOf("tmp") + "/~RB"),
            std::string::npos)
      << err;
  EXPECT_EQ(err.find("BIG.BMP"), std::string::npos) << err;
  EXPECT_TRUE(FolderEntries(user.PathOf("tmp")).empty());
  EXPECT_FALSE(PathExists(user.PathOf("out.pdf")));
}

TEST_F(CliTest, PrintNamesWhatStopsIt) {
  struct Case {
    const char* arguments;
    int status;
    const char* message;
  };
  const Case cases[] = {
      {"print ramp.pdf", 1, "Es ist kein Drucker eingerichtet"},
      {"print ramp.pdf --printer Office", 1, "Der Drucker Office ist nicht erreichbar"},
      {"print ramp.pdf --set PrintSize=7", 2,
       "Die Einstellung PrintSize=7 bietet der Druckdialog nicht an (möglich: 0 bis 6)."},
      {"print", 2, "Aufruf:"},
  };
  for (const Case& c : cases) {
    const CliRun run = RunCli(c.arguments);
    EXPECT_EQ(run.status, c.status) << c.arguments;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.arguments << ": " << run.err;
  }
}

TEST_F(CliTest, PrintSendsThePageToThePrinter) {
  if (!CanStartIppTestPrinter()) GTEST_SKIP() << "this machine lets no test make a network namespace";
  IppTestPrinter printer;
  ASSERT_TRUE(printer.running()) << printer.problem();
  const CliRun run = RunCli("print ramp.pdf --printer " + printer.uri() +
                            " --set PrintSize=4 --set PrintHorizontal=0 --set PrintVertical=0");
  ASSERT_EQ(run.status, 0) << run.err;
  const PwgPage page = printer.OnlyPage();
  ASSERT_FALSE(page.rows.empty());
  // A4 at 300 dpi with its printable area from (75, 150); the ramp at 200 % in its top left corner,
  // each 4-bit level k shown as 17 k.
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 41; ++x) {
      const std::uint32_t want =
          x < 40 ? static_cast<std::uint32_t>((x / 2 + y / 2) % 16) * 17 * 0x010101u : 0xFFFFFFu;
      ASSERT_EQ(page.Pixel(75 + x, 150 + y), want) << x << ", " << y;
    }
  EXPECT_EQ(page.Pixel(75, 156), 0xFFFFFFu);
}

}  // namespace
