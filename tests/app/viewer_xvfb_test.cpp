// The viewer in its real window on an X server, driven by real X events: a file opened through
// the open dialog by typing its name, zoomed with keypad + and a number and *, scrolled with the
// arrows, the overview opened with F6 and its frame dragged (and looked at half way, the button
// still down), and the picture saved as TIFF; and a bitmap of another program (ImageMagick's V5
// header, run-length coded) looked at through the open dialog's Info button and then opened. At
// each stage the window shows, pixel for pixel, what the same program shows on the headless
// desktop after the same input.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <memory>

#include "app/win_main.h"
#include "document/view_state.h"
#include "formats/convert_settings.h"
#include "platform/gdi/display.h"
#include "platform/kernel/module.h"
#include "platform/testing/program_driver.h"
#include "platform/user/desktop.h"
#include "platform/user/desktop_picture.h"
#include "platform/user/user.h"
#include "resources/formats_ids.h"
#include "shell/shell_state.h"
#include "tests/app/real_window.h"
#include "tests/app/viewer_support.h"
#include "tests/formats/outside_readers.h"
#include "tests/support/test_files.h"

namespace {

constexpr int kWidth = 300;
constexpr int kHeight = 220;

// The pictures of the stages, and where the overview's frame was grabbed, where the mouse was
// half way with the button still down, and where it was let go.
struct Reference {
  std::map<std::string, Frame> frames;
  POINT grab{};
  POINT halfWay{};
  POINT release{};
};

// Whether the overview (the image itself, at this size) shows its frame's top left corner at
// this pixel: the picture inverted there.
bool FrameCornerAt(POINT corner) {
  HWND overview = ProgramDriver::TopLevelWindow("Quillon - Übersicht");
  return ProgramDriver::ClientPixel(overview, corner.x, corner.y) ==
         (~PictureColour(corner.x, corner.y) & 0xFFFFFF);
}

void TakeFrame(ProgramDriver& driver, Reference& reference, const std::string& stage) {
  driver.Then([&reference, stage] { reference.frames[stage] = ComposeDesktop(); });
}

// The stages on the headless desktop; the file it saves is removed, so that the real run saves
// it anew.
Reference ReferenceRun() {
  Reference reference;
  WithReferenceSettings([&reference] {
    ProgramDriver driver;
    OpenThroughDialog(driver, "BILD.BMP");
    TakeFrame(driver, reference, "opened");
    driver.Press(VK_ADD).Press(VK_NUMPAD3).Press(VK_MULTIPLY);
    TakeFrame(driver, reference, "zoomed");
    driver.Press(VK_DOWN).Press(VK_DOWN).Press(VK_RIGHT);
    TakeFrame(driver, reference, "scrolled");
    driver.Press(VK_F6);
    TakeFrame(driver, reference, "overview");
    auto scrolled = std::make_shared<POINT>();
    driver.Then([&reference, scrolled] {
      // The image is smaller than 3/4 of the screen: the overview is the image itself, and its
      // frame is the part the main window shows.
      HWND main = Shell().mainWindow;
      RECT client;
      GetClientRect(main, &client);
      *scrolled = POINT{GetScrollPos(main, SB_HORZ), GetScrollPos(main, SB_VERT)};
      POINT grab{scrolled->x + ImagePixels(client.right) / 2, scrolled->y + ImagePixels(client.bottom) / 2};
      ClientToScreen(ProgramDriver::TopLevelWindow("Quillon - Übersicht"), &grab);
      reference.grab = grab;
      reference.halfWay = POINT{grab.x + 30, grab.y + 20};
      reference.release = POINT{grab.x + 60, grab.y + 45};
      MouseNow(InputEvent::Kind::kMouseMove, reference.grab);
      MouseNow(InputEvent::Kind::kButtonDown, reference.grab);
    });
    driver.Then([&reference] { MouseNow(InputEvent::Kind::kMouseMove, reference.halfWay); });
    // The frame is where the mouse took it, the main window not yet scrolled.
    driver.Expect([scrolled] {
      EXPECT_EQ(GetScrollPos(Shell().mainWindow, SB_HORZ), scrolled->x);
      EXPECT_FALSE(FrameCornerAt(*scrolled));
      EXPECT_TRUE(FrameCornerAt(POINT{scrolled->x + 30, scrolled->y + 20}));
    });
    TakeFrame(driver, reference, "dragging");
    driver.Then([&reference] {
      MouseNow(InputEvent::Kind::kMouseMove, reference.release);
      MouseNow(InputEvent::Kind::kButtonUp, reference.release);
    });
    driver.Expect([scrolled] {
      EXPECT_EQ(GetScrollPos(Shell().mainWindow, SB_HORZ), scrolled->x + 60);
      EXPECT_EQ(GetScrollPos(Shell().mainWindow, SB_VERT), scrolled->y + 45);
    });
    TakeFrame(driver, reference, "dragged");
    SaveAsThroughDialog(driver, "BILD", kFormatTIF);
    TakeFrame(driver, reference, "saved");
    driver.ChooseMenu({"&Datei", "&Beenden"});
    WinMain(ProgramInstance(), nullptr, "", SW_SHOWNORMAL);
    EXPECT_TRUE(driver.Finished()) << driver.Problems();
  });
  ::unlink(TestPath("BILD.TIF").c_str());
  return reference;
}

constexpr const char* kFile = "FREMD.BMP";
constexpr int kBandsWidth = 160;
constexpr int kBandsHeight = 120;

// Fifty colours in bands of 8 pixels: runs for the coding, few enough colours for ImageMagick to
// keep every one.
COLORREF BandColour(int x, int y) {
  const int k = (x / 8 + y / 6) % 50;
  return RGB(static_cast<BYTE>(k * 5), static_cast<BYTE>(255 - k * 5), static_cast<BYTE>(k * 97 % 256));
}

bool ActiveIs(const char* caption) { return ProgramDriver::Text(ProgramDriver::ActiveWindow()) == caption; }

// The stages of the bitmap on the headless desktop.
std::map<std::string, Frame> BitmapReferenceRun() {
  std::map<std::string, Frame> frames;
  WithReferenceSettings([&frames] {
    ProgramDriver driver;
    driver.Press(VK_F3)
        .When("the open dialog", [] { return ActiveIs("Datei öffnen ..."); })
        .Type(kFile)
        .PressWith(VK_MENU, 'I')
        .When("the file information", [] { return ActiveIs("Dateiinformation"); })
        .Expect([] { EXPECT_EQ(ProgramDriver::ControlText(kFileInfoCoding), "Windows V5, RLE8, 8 Bit"); })
        .Then([&frames] { frames["info"] = ComposeDesktop(); })
        .Press(VK_ESCAPE)
        .When("the open dialog again", [] { return ActiveIs("Datei öffnen ..."); })
        // The Info button has the focus now: back to the name, whose Enter is OK.
        .PressWith(VK_MENU, 'N')
        .Press(VK_RETURN);
    WaitForFileOperation(driver);
    driver.Expect([] { EXPECT_TRUE(ShowsImage(BandColour, kBandsWidth, kBandsHeight)); })
        .Then([&frames] { frames["opened"] = ComposeDesktop(); })
        .ChooseMenu({"&Datei", "&Beenden"});
    WinMain(ProgramInstance(), nullptr, "", SW_SHOWNORMAL);
    EXPECT_TRUE(driver.Finished()) << driver.Problems();
  });
  return frames;
}

class RealViewerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "needs an X server in DISPLAY (scripts/test starts one)";
    // A desktop of its own size for both runs, so that the real window fits the X screen.
    WriteFileText(TestPath("WIN.INI"), "[desktop]\r\nWidth=800\r\nHeight=600\r\n");
    ConfigureDisplay(DisplayConfig::FromWinIni());
    WritePictureBitmap(TestPath("BILD.BMP"), kWidth, kHeight);
  }
};

TEST_F(RealViewerTest, OpensZoomsScrollsShowsTheOverviewAndSavesAsTiff) {
  Reference reference = ReferenceRun();
  ASSERT_EQ(reference.frames.size(), 7u);
  RealProgram program = Launch({});
  ASSERT_FALSE(program.window.empty()) << "no window appeared";

  ASSERT_TRUE(OpenInRealWindow(program, "BILD.BMP"));
  EXPECT_EQ(DifferenceAfterWaiting(program.window, reference.frames["opened"]), 0u) << "opened";

  Keys(program.window, "KP_Add KP_3 KP_Multiply");
  EXPECT_EQ(DifferenceAfterWaiting(program.window, reference.frames["zoomed"]), 0u) << "zoomed";

  Keys(program.window, "Down Down Right");
  EXPECT_EQ(DifferenceAfterWaiting(program.window, reference.frames["scrolled"]), 0u) << "scrolled";

  Keys(program.window, "F6");
  EXPECT_EQ(DifferenceAfterWaiting(program.window, reference.frames["overview"]), 0u) << "overview";

  MouseInWindow(program.window, reference.grab.x, reference.grab.y, Button::kDown);
  MouseInWindow(program.window, reference.halfWay.x, reference.halfWay.y, Button::kAsItIs);
  EXPECT_EQ(DifferenceAfterWaiting(program.window, reference.frames["dragging"]), 0u) << "frame half way";
  MouseInWindow(program.window, reference.release.x, reference.release.y, Button::kUp);
  EXPECT_EQ(DifferenceAfterWaiting(program.window, reference.frames["dragged"]), 0u) << "frame dragged";

  ASSERT_TRUE(SaveAsInRealWindow(program, "BILD", kFormatTIF));
  ASSERT_TRUE(TitleAfterWaiting(program, "Quillon - BILD.TIF (Original)"));
  EXPECT_EQ(DifferenceAfterWaiting(program.window, reference.frames["saved"]), 0u) << "saved";

  // The desktop as it is now, for the documentation when asked for.
  if (const char* folder = std::getenv("QUILLON_SCREENSHOTS"))
    RunCommand("/usr/bin/import -window " + program.window + " '" + std::string(folder) + "/viewer.png'");

  Keys(program.window, "alt+d b");
  EXPECT_EQ(ExitStatus(program), 0);
  std::map<std::string, ReaderView> views = ReadWithPillow({TestPath("BILD.TIF")});
  const ReaderView& view = views[TestPath("BILD.TIF")];
  ASSERT_TRUE(view.error.empty()) << view.error;
  ASSERT_EQ(view.width, kWidth);
  ASSERT_EQ(view.height, kHeight);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const Colour& c = view.pixels[static_cast<std::size_t>(y * kWidth + x)];
      ASSERT_EQ(RGB(static_cast<BYTE>(c[0]), static_cast<BYTE>(c[1]), static_cast<BYTE>(c[2])),
                PictureColour(x, y))
          << x << ", " << y;
    }
}

TEST_F(RealViewerTest, ShowsTheFactsOfAnImageMagickBitmapAndOpensIt) {
  // ImageMagick codes a palette image run-length in its own V5 header.
  const std::string header =
      "P6\n" + std::to_string(kBandsWidth) + " " + std::to_string(kBandsHeight) + "\n255\n";
  Bytes ppm(header.begin(), header.end());
  for (int y = 0; y < kBandsHeight; ++y)
    for (int x = 0; x < kBandsWidth; ++x) {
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
  const std::map<std::string, Frame> reference = BitmapReferenceRun();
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
