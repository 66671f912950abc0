#include <gtest/gtest.h>

#include <string>

#include "tests/image/fixtures/pdf_fixture.h"
#include "tests/support/cli_run.h"
#include "tests/support/test_files.h"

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
  void SetUp() override { WriteFileBytes(TestPath("ramp.pdf"), EncodePdfFixture(GrayRamp())); }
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
      {"convert ramp.pdf", 2, "Aufruf:"},
  };
  for (const Case& c : cases) {
    const CliRun run = RunCli(c.arguments);
    EXPECT_EQ(run.status, c.status) << c.arguments;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.arguments << ": " << run.err;
  }
  EXPECT_FALSE(PathExists(TestPath("out.pdf")));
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

}  // namespace
