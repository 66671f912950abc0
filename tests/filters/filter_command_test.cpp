/*
 * Runs the filter command through RunCli on small PDF images and checks the exit status, the error
 * text and the file written. The fixture writes the inputs before each test, and Output loads a
 * result back for pixel checks. Status 0 goes with a written output, 2 with a name or setting the
 * command itself refuses, and 1 with a refusal from the filter engine.
 */
#include <gtest/gtest.h>

#include <string>

#include "image/pdf_image.h"
#include "tests/filters/filter_images.h"
#include "tests/image/fixtures/pdf_fixture.h"
#include "tests/support/cli_run.h"
#include "tests/support/test_files.h"

namespace {

// A 12 x 3 image of one sample plane per group: gray of the given bits, or RGB of 8 bits.
void WriteInput(const std::string& name, int type, int bits) {
  PdfFixture image;
  image.width = 12;
  image.height = 3;
  image.bits = bits;
  image.type = type;
  image.planes = type == kImageRGB ? 3 : 1;
  image.samples.assign(
      3, std::vector<std::vector<int>>(static_cast<std::size_t>(image.planes), std::vector<int>(12)));
  for (std::size_t y = 0; y < 3; ++y)
    for (std::size_t p = 0; p < static_cast<std::size_t>(image.planes); ++p)
      for (std::size_t x = 0; x < 12; ++x)
        image.samples[y][p][x] = static_cast<int>(20 * x + 7 * y + 30 * p) % (1 << bits);
  WriteFileBytes(TestPath(name), EncodePdfFixture(image));
}

// The checks are EXPECT because ASSERT needs a function returning void, so a failed open is
// reported and the image is still returned. The caller closes it.
PDFImage Output(const std::string& name) {
  PDFImage image;
  EXPECT_EQ(OpenPDF(image, TestPath(name)), 0);
  EXPECT_EQ(LoadPDF(image, image.height), 0);
  return image;
}

class FilterCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteInput("gray.pdf", kImageGray, 8);
    WriteInput("gray4.pdf", kImageGray, 4);
    WriteInput("rgb.pdf", kImageRGB, 8);
  }
};

TEST_F(FilterCommand, RunsAFilterAndWritesItsOutput) {
  // With green and blue at 0 the weighted mean is the red component alone.
  const CliRun run =
      RunCli("filter gray rgb.pdf out.pdf --set GrayRed=100 --set GrayGreen=0 --set GrayBlue=0");
  ASSERT_EQ(run.status, 0) << run.err;
  PDFImage image = Output("out.pdf");
  EXPECT_EQ(image.type, kImageGray);
  // The red component is the last sample plane of the file.
  for (int x = 0; x < 12; ++x) EXPECT_EQ(PixelOf(image, x, 2, 0), (20 * x + 14 + 60) % 256) << x;
  ClosePDF(image);
}

// The first command names the brightness before the curve kind and still expects white throughout,
// so the reset made by the curve kind must not wipe out a brightness given earlier in the
// arguments.
TEST_F(FilterCommand, TheBrightnessCurveComesFromTheSettingsAsTheDialogMakesIt) {
  // The curve kind is chosen first (it resets the sliders), then the brightness.
  CliRun run = RunCli("filter bright gray.pdf out.pdf --set BrightBright=100 --set BrightFilter=0");
  ASSERT_EQ(run.status, 0) << run.err;
  PDFImage bright = Output("out.pdf");
  for (int value : GroupValues(bright, 0)) EXPECT_EQ(value, 255);
  ClosePDF(bright);
  run = RunCli("filter bright gray.pdf poster.pdf --set BrightFilter=1 --set BrightFilterSteps=2");
  ASSERT_EQ(run.status, 0) << run.err;
  PDFImage poster = Output("poster.pdf");
  // Two steps split the range at 128: x = 6 holds 120 and becomes 0, x = 7 holds 140 and becomes
  // 255.
  for (int x = 0; x < 12; ++x) EXPECT_EQ(PixelOf(poster, x, 0, 0), (20 * x) % 256 >= 128 ? 255 : 0) << x;
  ClosePDF(poster);
}

TEST_F(FilterCommand, ThePaletteDialogChoosesItsListsWhenItOpens) {
  ASSERT_EQ(RunCli("filter palette gray4.pdf out.pdf").status, 0);
  PDFImage image = Output("out.pdf");
  EXPECT_EQ(image.type, kImagePalette);
  EXPECT_EQ(image.paletteSize, 16);
  ClosePDF(image);
  // Setting 1 gives 4 entries, not the 2 that a bit count of 1 would, so the number is a place in
  // a list.
  ASSERT_EQ(RunCli("filter palette gray4.pdf two.pdf --set PalPalBits=1 --set PalMemBits=1").status, 0);
  PDFImage reduced = Output("two.pdf");
  EXPECT_EQ(reduced.paletteSize, 4);
  ClosePDF(reduced);
}

TEST_F(FilterCommand, RefusesWhatTheDialogWouldNotOffer) {
  // The message is searched for within the error output, so a case may give only part of it. The
  // permitted range depends on the image and on other settings: PalPalBits ends at 3 for 4-bit
  // gray, and PalPalBits=0 on the RGB image leaves PalMemBits 0 to 2.
  struct Case {
    const char* arguments;
    const char* message;
  } cases[] = {
      {"filter blur gray.pdf out.pdf", "Unbekannter Filter: blur"},
      {"filter gray rgb.pdf out.pdf --set GrayRed=150",
       "GrayRed=150 bietet der Dialog für dieses Bild nicht an (möglich: 0 bis 100)"},
      {"filter gray rgb.pdf out.pdf --set GrayRed=viel", "GrayRed=viel ist keine ganze Zahl"},
      {"filter gray rgb.pdf out.pdf --set Dithering=1", "Dithering gehört nicht zum Filter gray"},
      {"filter palette gray4.pdf out.pdf --set PalPalBits=4",
       "PalPalBits=4 bietet der Dialog für dieses Bild nicht an (möglich: 0 bis 3)"},
      {"filter palette gray4.pdf out.pdf --set PalPalBits=1 --set PalMemBits=2",
       "PalMemBits=2 bietet der Dialog"},
      {"filter palette rgb.pdf out.pdf --set PalPalBits=0 --set PalMemBits=3", "(möglich: 0 bis 2)"},
      {"filter depth gray4.pdf out.pdf --set ColDepthColors=8", "ColDepthColors=8 bietet der Dialog"},
      {"filter matrix gray.pdf out.pdf --set Matrix=1,2,3,4,5,6,7,8",
       "Matrix=1,2,3,4,5,6,7,8 braucht neun ganze Zahlen"},
      {"filter matrix gray.pdf out.pdf --set Matrix=0,0,0,0,15,0,0,0,0", "(möglich: -14 bis 14)"},
      {"filter matrix gray.pdf out.pdf --set MatStdFilter=-1", "MatStdFilter=-1 bietet der Dialog"},
      {"filter bright gray.pdf out.pdf --set BrightTresholt=101", "BrightTresholt=101 bietet der Dialog"},
      {"filter dither gray.pdf out.pdf --set Dithering=6", "Dithering=6 bietet der Dialog"},
  };
  for (const Case& c : cases) {
    const CliRun run = RunCli(c.arguments);
    EXPECT_EQ(run.status, 2) << c.arguments;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.arguments << ": " << run.err;
    EXPECT_FALSE(PathExists(TestPath("out.pdf"))) << c.arguments;
  }
}

TEST_F(FilterCommand, AStoredValueOutsideItsRangeIsNamed) {
  WriteFileText(TestPath("settings.ini"), "[Quillon for Windows]\r\nColSepBlue=300\r\n");
  // Only ColSepRed is set here, so the refused 300 comes from the settings file: stored values are
  // checked even when the arguments do not mention them.
  const CliRun run = RunCli("filter colsep rgb.pdf out.pdf --settings settings.ini --set ColSepRed=50");
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("Der gespeicherte Wert ColSepBlue=300 liegt außerhalb von 0 bis 100."),
            std::string::npos)
      << run.err;
}

TEST_F(FilterCommand, TheEnginesRefusalsAreTheProgramsMessages) {
  // These settings pass the command's own checks and fail in the engine, hence status 1. The
  // matrix marks the border: 15 is refused with status 2 in the test of the dialog's limits, while
  // 14 gets as far as the engine.
  struct Case {
    const char* arguments;
    const char* message;
  } cases[] = {
      {"filter dither rgb.pdf out.pdf", "Es können nur Graustufenbilder bearbeitet werden."},
      {"filter pal2rgbgray gray.pdf out.pdf", "Es können nur Palettenbilder bearbeitet werden."},
      {"filter depth gray.pdf out.pdf --set ColDepthColors=7",
       "Bei dieser Einstellung der Parameter ist nichts zu tun."},
      // The dialog takes 14, the engine does not.
      {"filter matrix gray.pdf out.pdf --set Matrix=0,0,0,0,14,0,0,0,0",
       "Die Einträge der Matrix sind nicht korrekt."},
  };
  for (const Case& c : cases) {
    const CliRun run = RunCli(c.arguments);
    EXPECT_EQ(run.status, 1) << c.arguments;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.arguments << ": " << run.err;
    EXPECT_FALSE(PathExists(TestPath("out.pdf"))) << c.arguments;
  }
}

}  // namespace
