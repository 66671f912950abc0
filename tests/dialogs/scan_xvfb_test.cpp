// A scan in the real window on an X server, as a user makes it with real X events (xdotool): F4,
// a click on "Quick-Scan", the mark dragged with the mouse, "Full-Scan", and the image saved as
// TIFF through the save dialog. The scanner is the emulator program on a pseudo-terminal. At each
// stage the window shows, pixel for pixel, what the same program shows on the headless desktop
// after the same input; the TIFF file, read by Pillow, holds the bed chart at the marked area.
// Alt+F4 typed in the quick view while the scan dialog is open closes nothing.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <map>

#include "formats/convert_settings.h"
#include "platform/kernel/clock.h"
#include "platform/user/desktop_picture.h"
#include "platform/user/user.h"
#include "resources/scan_ids.h"
#include "shell/shell_state.h"
#include "tests/app/real_window.h"
#include "tests/app/viewer_support.h"
#include "tests/dialogs/scan_dialog_support.h"
#include "tests/formats/outside_readers.h"
#include "tests/scanner/scan_pixels.h"
#include "tests/support/test_files.h"

namespace {

// The settings of both runs: the scanner on COM1; gray at 256 levels.
constexpr const char* kSettings = "[Quillon for Windows]\r\nScanDevice=1\r\nScanDataFormat=8\r\n";

// The pictures of the stages and the places the mouse went, from the headless run.
struct Reference {
  std::map<std::string, Frame> frames;
  POINT quickScan{};
  POINT fullScan{};
  POINT dialogCaption{};
  POINT drags[2][2]{};
};

POINT Middle(HWND window) {
  RECT r;
  GetWindowRect(window, &r);
  return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

POINT ViewPoint(int x, int y) {
  POINT point{x, y};
  ClientToScreen(Shell().quickView, &point);
  return point;
}

class RealScanTest : public ScanDialogTest {
 protected:
  void SetUp() override {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "needs an X server in DISPLAY (scripts/test starts one)";
    ScanDialogTest::SetUp();
  }

  void TakeFrame(const std::string& stage) {
    driver_.Then([this, stage] { reference_.frames[stage] = ComposeDesktop(); });
  }

  // The stages on the headless desktop with the emulator on the in-process line, with settings of
  // their own; the TIFF it writes is removed, so that the real run writes it anew.
  void ReferenceRun() {
    const std::string real = std::getenv("QUILLON_MODULE_PATH");
    ::mkdir(TestPath("reference").c_str(), 0700);
    ::setenv("QUILLON_MODULE_PATH", TestPath("reference/QUILLON.EXE").c_str(), 1);
    WriteFileText(TestPath("reference/QUILLON.INI"), kSettings);
    AttachScanner();
    Reference& r = reference_;
    OpenScanDialog(driver_).Then([&r] {
      HWND dialog = ProgramDriver::ActiveWindow();
      r.quickScan = Middle(GetDlgItem(dialog, kScanQuickScanButton));
      r.fullScan = Middle(GetDlgItem(dialog, kScanFullScanButton));
      RECT frame;
      GetWindowRect(dialog, &frame);
      r.dialogCaption = POINT{(frame.left + frame.right) / 2, frame.top + 8};
    });
    TakeFrame("dialog");
    WaitForQuickScan(driver_.Then([&r] { ClickNow(r.quickScan); }));
    TakeFrame("quick");
    // The corners of the whole bed's mark onto (1, 2) and (2, 2.5) inch.
    driver_.Then([&r] {
      r.drags[0][0] = ViewPoint(10, 10);
      r.drags[0][1] = ViewPoint(50, 100);
      r.drags[1][0] = ViewPoint(400, 560);
      r.drags[1][1] = ViewPoint(100, 125);
      DragNow(r.drags[0][0], r.drags[0][1]);
    });
    driver_.Then([&r] { DragNow(r.drags[1][0], r.drags[1][1]); })
        .Then([&r] { ClickNow(r.dialogCaption); })
        .Expect([] { EXPECT_EQ(ProgramDriver::ControlText(kScanFullWidthField), "25.40"); });
    TakeFrame("marked");
    WaitForMainWindow(driver_.Then([&r] { ClickNow(r.fullScan); }));
    TakeFrame("scanned");
    SaveAsThroughDialog(driver_, "SCAN", kFormatTIF);
    TakeFrame("saved");
    driver_.ChooseMenu({"&Datei", "&Beenden"});
    Run();
    EXPECT_TRUE(driver_.Finished()) << driver_.Problems();
    ::setenv("QUILLON_MODULE_PATH", real.c_str(), 1);
    ::unlink(TestPath("SCAN.TIF").c_str());
  }

  Reference reference_;
};

TEST_F(RealScanTest, QuickScanMarkFullScanAndSaveAsTiffWithTheMouse) {
  ReferenceRun();
  ASSERT_EQ(reference_.frames.size(), 5u);
  WriteFileText(TestPath("WIN.INI"), "[ports]\r\nCOM1=emulator,baud=1000000,latency_us=100\r\n");
  WriteFileText(TestPath("bin/QUILLON.INI"), kSettings);
  RealProgram program = Launch({});
  ASSERT_FALSE(program.window.empty()) << "no window appeared";
  const Reference& r = reference_;

  Keys(program.window, "F4");
  ASSERT_TRUE(TitleAfterWaiting(program, "Scannen"));
  EXPECT_EQ(DifferenceAfterWaiting(program.window, r.frames.at("dialog")), 0u) << "the scan dialog";

  ClickInWindow(program.window, r.quickScan.x, r.quickScan.y);
  EXPECT_EQ(DifferenceAfterWaiting(program.window, r.frames.at("quick")), 0u) << "the quick view";
  for (const auto& drag : r.drags) DragInWindow(program.window, drag[0].x, drag[0].y, drag[1].x, drag[1].y);
  ClickInWindow(program.window, r.dialogCaption.x, r.dialogCaption.y);
  EXPECT_EQ(DifferenceAfterWaiting(program.window, r.frames.at("marked")), 0u) << "the mark dragged";

  ClickInWindow(program.window, r.fullScan.x, r.fullScan.y);
  ASSERT_TRUE(TitleAfterWaiting(program, "Quillon - SCANNED.PDF (Schritt 1)"));
  EXPECT_EQ(DifferenceAfterWaiting(program.window, r.frames.at("scanned")), 0u) << "the scanned image";

  ASSERT_TRUE(SaveAsInRealWindow(program, "SCAN", kFormatTIF));
  ASSERT_TRUE(TitleAfterWaiting(program, "Quillon - SCAN.TIF (Original)"));
  EXPECT_EQ(DifferenceAfterWaiting(program.window, r.frames.at("saved")), 0u) << "saved";
  Keys(program.window, "alt+d b");
  EXPECT_EQ(ExitStatus(program), 0);

  // 1 x 0.5 inch at 100 dpi from (1, 2) inch: 100 pixels as whole bytes, 104, from bed pixel (100, 200).
  std::map<std::string, ReaderView> views = ReadWithPillow({TestPath("SCAN.TIF")});
  const ReaderView& view = views[TestPath("SCAN.TIF")];
  ASSERT_TRUE(view.error.empty()) << view.error;
  ASSERT_EQ(view.width, 104);
  ASSERT_EQ(view.height, 50);
  const ScanGeometry geometry{100, 200, 104, 50, 100, 100, 100, 100};
  for (int y = 0; y < view.height; ++y)
    for (int x = 0; x < view.width; ++x) {
      const Colour& c = view.pixels[static_cast<std::size_t>(y * view.width + x)];
      const int gray = ExpectedSample(geometry, Channel::kGray, 8, x, y);
      ASSERT_EQ(c[0], gray) << x << ", " << y;
      ASSERT_EQ(c[1], gray) << x << ", " << y;
      ASSERT_EQ(c[2], gray) << x << ", " << y;
    }
}

// The desktop as the program had drawn it when it began a wait that handles no messages.
Frame g_waitFrame;
bool g_waitSeen = false;
std::string g_waitCaption;  // of the watch box then
void KeepWaitFrame() {
  if (g_waitSeen) return;
  g_waitFrame = ComposeDesktop();
  g_waitCaption = ProgramDriver::Text(Shell().watchBox);
  g_waitSeen = true;
}

// The first F4 on a parallel port waits five seconds for the scanner to settle, handling no
// messages: meanwhile the screen shows the watch box that says what the program waits for.
TEST_F(RealScanTest, WhileTheParallelPortSettlesTheWatchBoxShows) {
  constexpr const char* kParallel = "[Quillon for Windows]\r\nScanDevice=5\r\n";
  WriteFileText(TestPath("WIN.INI"), "[ports]\r\nLPT1=emulator\r\n");
  WithReferenceSettings([this, kParallel] {
    WriteFileText(TestPath("reference/QUILLON.INI"), kParallel);
    driver_.Then([] { SetLongWaitNotice(KeepWaitFrame); });
    OpenScanDialog(driver_).Press(VK_ESCAPE);
    QuitProgram(driver_);
    Run();
    EXPECT_TRUE(driver_.Finished()) << driver_.Problems();
  });
  ASSERT_TRUE(g_waitSeen);
  EXPECT_EQ(g_waitCaption, "Scanner Operation");

  WriteFileText(TestPath("bin/QUILLON.INI"), kParallel);
  RealProgram program = Launch({});
  ASSERT_FALSE(program.window.empty()) << "no window appeared";
  Keys(program.window, "F4");
  EXPECT_EQ(DifferenceAfterWaiting(program.window, g_waitFrame), 0u) << "the watch box during the wait";
  ASSERT_TRUE(TitleAfterWaiting(program, "Scannen"));
  Keys(program.window, "Escape alt+d b");
  EXPECT_EQ(ExitStatus(program), 0);
}

// Alt+F4 pressed for real in the quick view while the scan dialog is open: its keys go to the main
// window, which the dialog has disabled, and the program goes on, showing what it showed.
TEST_F(RealScanTest, AltF4InTheQuickViewLeavesTheProgramRunningUnderTheScanDialog) {
  WriteFileText(TestPath("WIN.INI"), "[ports]\r\nCOM1=emulator,baud=1000000,latency_us=100\r\n");
  POINT quickScan{};
  POINT dialogCaption{};
  POINT viewCaption{};
  Frame quick;
  Frame afterwards;  // the dialog clicked again after Alt+F4
  WithReferenceSettings([&] {
    WriteFileText(TestPath("reference/QUILLON.INI"), kSettings);
    AttachScanner();
    OpenScanDialog(driver_).Then([&] {
      HWND dialog = ProgramDriver::ActiveWindow();
      quickScan = Middle(GetDlgItem(dialog, kScanQuickScanButton));
      RECT frame;
      GetWindowRect(dialog, &frame);
      dialogCaption = POINT{(frame.left + frame.right) / 2, frame.top + 8};
    });
    WaitForQuickScan(driver_.Then([&] { ClickNow(quickScan); })).Then([&] {
      quick = ComposeDesktop();
      RECT frame;
      GetWindowRect(Shell().quickView, &frame);
      viewCaption = POINT{(frame.left + frame.right) / 2, frame.top + 8};
      ClickNow(viewCaption);
    });
    driver_.PressWith(VK_MENU, VK_F4).Then([&] { ClickNow(dialogCaption); }).Then([&] {
      afterwards = ComposeDesktop();
    });
    driver_.Press(VK_ESCAPE);
    QuitProgram(driver_);
    Run();
    EXPECT_TRUE(driver_.Finished()) << driver_.Problems();
  });

  WriteFileText(TestPath("bin/QUILLON.INI"), kSettings);
  RealProgram program = Launch({});
  ASSERT_FALSE(program.window.empty()) << "no window appeared";
  Keys(program.window, "F4");
  ASSERT_TRUE(TitleAfterWaiting(program, "Scannen"));
  ClickInWindow(program.window, quickScan.x, quickScan.y);
  EXPECT_EQ(DifferenceAfterWaiting(program.window, quick), 0u) << "the quick view";
  ClickInWindow(program.window, viewCaption.x, viewCaption.y);
  Keys(program.window, "alt+F4");
  // Looked at by its title first: a picture is taken only of a program that still runs.
  ClickInWindow(program.window, dialogCaption.x, dialogCaption.y);
  ASSERT_TRUE(TitleAfterWaiting(program, "Scannen")) << "the program ended";
  EXPECT_EQ(DifferenceAfterWaiting(program.window, afterwards), 0u) << "after Alt+F4";
  Keys(program.window, "Escape");
  ASSERT_TRUE(TitleAfterWaiting(program, "Quillon für Windows"));
  Keys(program.window, "alt+d b");
  EXPECT_EQ(ExitStatus(program), 0);
}

}  // namespace
