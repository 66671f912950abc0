/*
 * Tests the driver itself: the screenshots it saves and the problems it reports when a script and
 * a program do not fit together. The images are read back with Python's Pillow, so their size and
 * pixels are judged by a separate decoder.
 */
#include <gtest/gtest.h>

#include "platform/gdi/gdi.h"
#include "platform/testing/program_driver.h"
#include "platform/user/desktop.h"
#include "tests/support/test_files.h"
#include "tests/user/window_test_support.h"

namespace {

// The result is what Python prints, including the newline at the end, which the expected strings
// must contain.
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
  // The window spans 100 to 300 by 50 to 150, hence 200 by 100. Pixel (0, 0) lies on its black
  // border and (100, 50) in the white middle.
  EXPECT_EQ(PillowSays(shot, "i.size, i.getpixel((0, 0)), i.getpixel((100, 50))"),
            "(200, 100) (0, 0, 0) (255, 255, 255)\n");
}

TEST(Driver, SaysWhenTheProgramWaitsForMoreThanTheScript) {
  {
    ProgramDriver driver;
    // The loop ends: the task is ended instead of waiting forever.
    RunLoop();
    EXPECT_FALSE(driver.Finished());
    EXPECT_NE(driver.Problems().find("the script ended while the program waits for input"),
              std::string::npos);
  }
  // The inner block has ended the first driver before this one starts. Steps are numbered from 1
  // in the report.
  ProgramDriver driver;
  driver.Click(999);
  RunLoop();
  EXPECT_NE(driver.Problems().find("step 1 (a click on control 999) cannot run"), std::string::npos)
      << driver.Problems();
}

}  // namespace
