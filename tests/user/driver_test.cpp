/*
 * Tests the program driver itself: the pictures it saves, the problems it reports when a script
 * cannot go on, and its check that the captions match the active window. Scripts are queued on a
 * driver first and played by RunLoop; Finished and Problems are read afterwards. The pictures are
 * judged by Python's imaging library.
 */
#include <gtest/gtest.h>

#include "platform/gdi/gdi.h"
#include "platform/testing/program_driver.h"
#include "platform/user/desktop.h"
#include "tests/support/test_files.h"
#include "tests/user/window_test_support.h"

namespace {

// The expression sees the opened picture as i. The result keeps the newline that print adds, which
// is why the expected texts end in one.
std::string PillowSays(const std::string& path, const std::string& expression) {
  std::string out;
  RunCommand("/usr/bin/python3 -c \"from PIL import Image; i = Image.open('" + path + "'); print(" +
                 expression + ")\"",
             &out);
  return out;
}

TEST(Driver, ScreenshotsShowTheDesktopAndAWindow) {
  ProgramDriver driver;
  RegisterRecorder();
  HWND window = MakeRecorder(WS_POPUP | WS_BORDER | WS_VISIBLE, RECT{100, 50, 300, 150});
  Drain();
  const std::string desktop = TestPath("desktop.png");
  const std::string shot = TestPath("window.png");
  ASSERT_TRUE(ProgramDriver::SaveScreenshot(desktop));
  ASSERT_TRUE(ProgramDriver::SaveWindowShot(window, shot));
  EXPECT_EQ(PillowSays(desktop, "i.size"), "(" + std::to_string(GetSystemMetrics(SM_CXSCREEN)) + ", " +
                                               std::to_string(GetSystemMetrics(SM_CYSCREEN)) + ")\n");
  // The rectangle is 300 - 100 = 200 wide and 150 - 50 = 100 high. Pixel (0, 0) lies on the black
  // border, (100, 50) in the white middle.
  EXPECT_EQ(PillowSays(shot, "i.size, i.getpixel((0, 0)), i.getpixel((100, 50))"),
            "(200, 100) (0, 0, 0) (255, 255, 255)\n");
}

TEST(Driver, SaysWhenTheProgramWaitsForMoreThanTheScript) {
  {
    // The inner block destroys this driver before the second one is made.
    ProgramDriver driver;
    // The loop ends: the task is ended instead of waiting forever.
    RunLoop();
    EXPECT_FALSE(driver.Finished());
    EXPECT_NE(driver.Problems().find("the script ended while the program waits for input"),
              std::string::npos);
  }
  ProgramDriver driver;
  // No window with a control 999 is created, so the very first step fails. Steps are numbered from
  // 1 in the report.
  driver.Click(999);
  RunLoop();
  EXPECT_NE(driver.Problems().find("step 1 (a click on control 999) cannot run"), std::string::npos)
      << driver.Problems();
}

TEST(Driver, BeforeEveryStepTheActiveWindowAndOnlyItShowsAnActiveCaption) {
  // An empty problem marks the case that must run to its end. The spoilers capture nothing, so
  // they convert to plain function pointers and get their windows as arguments.
  struct Case {
    const char* what;
    void (*spoil)(HWND active, HWND other);
    std::string problem;
  };
  const Case cases[] = {
      {"nothing wrong", [](HWND, HWND) {}, ""},
      {"a second caption drawn active", [](HWND, HWND other) { SendMessage(other, WM_NCACTIVATE, TRUE, 0); },
       "\"Zweites\" is not active but its caption is drawn active"},
      {"the active window's caption drawn inactive",
       [](HWND active, HWND) { SendMessage(active, WM_NCACTIVATE, FALSE, 0); },
       "\"Erstes\" is active but its caption is drawn inactive"},
      // The window's record is right, but its picture is not.
      {"a caption painted over in the active colour",
       [](HWND, HWND other) {
         // A window DC covers the frame too, with (0, 0) at the window's corner, so the fill hides
         // the whole 400-pixel-wide caption. No WM_NCACTIVATE is sent, so only a check of the
         // screen can notice it.
         HDC dc = GetWindowDC(other);
         const RECT caption{0, 0, 400, 24};
         HBRUSH brush = CreateSolidBrush(GetSysColor(COLOR_ACTIVECAPTION));
         FillRect(dc, &caption, brush);
         DeleteObject(brush);
         ReleaseDC(other, dc);
       },
       "\"Zweites\" is not active but the screen shows its caption active"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProgramDriver driver;
    RegisterRecorder();
    // The windows stand side by side, this one from x = 420 and the other ending at 410, so
    // neither covers the caption that is checked on the screen.
    HWND other = MakeRecorder(WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{420, 20, 820, 320});
    SetWindowText(other, "Zweites");
    HWND active = MakeRecorder(WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{10, 20, 410, 320});
    SetWindowText(active, "Erstes");
    SetActiveWindow(active);
    // The second step spoils the captions, so the driver's own check reports the problem before
    // step 3. The lambdas hold references to this pass's variables, which live until RunLoop has
    // returned.
    driver.Expect([] { EXPECT_EQ(ProgramDriver::ActivationProblem(), ""); })
        .Then([&] { c.spoil(active, other); })
        .Expect([&] { EXPECT_EQ(ProgramDriver::ActivationProblem(), c.problem); })
        .Then([] { PostQuitMessage(0); });
    RunLoop();
    // A caption problem alone is enough to keep the script from counting as finished.
    EXPECT_EQ(driver.Finished(), c.problem.empty()) << driver.Problems();
    if (!c.problem.empty()) {
      EXPECT_NE(driver.Problems().find("before step 3 (a step of the test): " + c.problem), std::string::npos)
          << driver.Problems();
    }
  }
}

}  // namespace
