// A bitmap of another program in the real window on an X server, driven by real X events:
// ImageMagick's own kind of file (the V5 header, run-length coded) is looked at through the open
// dialog's Info button and then opened. At each stage the window shows, pixel for pixel, what the
// same program shows on the headless desktop after the same input.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <map>

#include "app/win_main.h"
#include "platform/gdi/display.h"
#include "platform/kernel/module.h"
#include "platform/testing/program_driver.h"
#include "platform/user/desktop.h"
#include "platform/user/user.h"
#include "tests/app/real_window.h"
#include "tests/app/viewer_support.h"
#include "tests/support/test_files.h"

namespace {

constexpr const char* kFile = "FREMD.BMP";
constexpr int kWidth = 160;
constexpr int kHeight = 120;
constexpr int kCoding = 9809;

// Fifty colours in bands of 8 pixels: runs for the coding, few enough colours for ImageMagick to
// keep every one.
COLORREF BandColour(int x, int y) {
  const int k = (x / 8 + y / 6) % 50;
  return RGB(static_cast<BYTE>(k * 5), static_cast<BYTE>(255 - k * 5), static_cast<BYTE>(k * 97 % 256));
}

bool ActiveIs(const char* caption) { return ProgramDriver::Text(ProgramDriver::ActiveWindow()) == caption; }

// The stages on the headless desktop, with settings of their own.
std::map<std::string, Frame> ReferenceRun() {
  const std::string real = std::getenv("QUILLON_MODULE_PATH");
  ::mkdir(TestPath("reference").c_str(), 0700);
  ::setenv("QUILLON_MODULE_PATH", TestPath("reference/QUILLON.EXE").c_str(), 1);
  std::map<std::string, Frame> frames;
  {
    ProgramDriver driver;
    driver.Press(VK_F3)
        .When("the open dialog", [] { return ActiveIs("Datei öffnen ..."); })
        .Type(kFile)
        .PressWith(VK_MENU, 'I')
        .When("the file information", [] { return ActiveIs("Dateiinformation"); })
        .Expect([] { EXPECT_EQ(ProgramDriver::ControlText(kCoding), "Windows V5, RLE8, 8 Bit"); })
        .Then([&frames] { frames["info"] = ComposeDesktop(); })
        .Press(VK_ESCAPE)
        .When("the open dialog again", [] { return ActiveIs("Datei öffnen ..."); })
        // The Info button has the focus now: back to the name, whose Enter is OK.
        .PressWith(VK_MENU, 'N')
        .Press(VK_RETURN);
    WaitForFileOperation(driver);
    driver.Expect([] { EXPECT_TRUE(ShowsImage(BandColour, kWidth, kHeight)); })
        .Then([&frames] { frames["opened"] = ComposeDesktop(); })
        .ChooseMenu({"&Datei", "&Beenden"});
    WinMain(ProgramInstance(), nullptr, "", SW_SHOWNORMAL);
    EXPECT_TRUE(driver.Finished()) << driver.Problems();
  }
  ::setenv("QUILLON_MODULE_PATH", real.c_str(), 1);
  return frames;
}

class RealBitmapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "needs an X server in DISPLAY (scripts/test starts one)";
    WriteFileText(TestPath("WIN.INI"), "[desktop]\r\nWidth=800\r\nHeight=600\r\n");
    ConfigureDisplay(DisplayConfig::FromWinIni());
  }
};

TEST_F(RealBitmapTest, ShowsTheFactsOfAnImageMagickBitmapAndOpensIt) {
  // ImageMagick codes a palette image run-length in its own V5 header.
  const std::string header = "P6\n" + std::to_string(kWidth) + " " + std::to_string(kHeight) + "\n255\n";
  Bytes ppm(header.begin(), header.end());
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const COLORREF c = BandColour(x, y);
      for (const BYTE v : {GetRValue(c), GetGValue(c), GetBValue(c)}) ppm.push_back(v);
    }
  WriteFileBytes(TestPath("bands.ppm"), ppm);
  std::string output;
  ASSERT_EQ(
      RunCommand("cd '" + TestRoot() +
                     "' && /usr/bin/convert bands.ppm -type palette -compress RLE BMP:" + kFile + " 2>&1",
                 &output),
      0)
      << output;
  const std::map<std::string, Frame> reference = ReferenceRun();
  ASSERT_EQ(reference.size(), 2u);
  RealProgram program = Launch({});
  ASSERT_FALSE(program.window.empty()) << "no window appeared";

  Keys(program.window, "F3");
  ASSERT_TRUE(TitleAfterWaiting(program, "Datei öffnen ..."));
  TypeText(program.window, kFile);
  Keys(program.window, "alt+i");
  ASSERT_TRUE(TitleAfterWaiting(program, "Dateiinformation"));
  EXPECT_EQ(DifferenceAfterWaiting(program.window, reference.at("info")), 0u) << "the file information";

  Keys(program.window, "Escape");
  ASSERT_TRUE(TitleAfterWaiting(program, "Datei öffnen ..."));
  Keys(program.window, "alt+n Return");
  ASSERT_TRUE(TitleAfterWaiting(program, std::string("Quillon - ") + kFile + " (Original)"));
  EXPECT_EQ(DifferenceAfterWaiting(program.window, reference.at("opened")), 0u) << "opened";

  Keys(program.window, "alt+d b");
  EXPECT_EQ(ExitStatus(program), 0);
}

}  // namespace
