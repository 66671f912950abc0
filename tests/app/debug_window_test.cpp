/*
 * Drives the program with "/DEBUG" through scripted steps and checks what DebugPrint leaves in the
 * message window: which lines stay, how control characters and long lines come out, and how large
 * the window can get. In the tests that run WinMain, the script is queued first, ends with the
 * menu item that quits the program, and is checked for completeness once WinMain has returned. The
 * last test runs without WinMain, so it registers the class, sets the sink and fills in the shared
 * Shell() state itself, and resets the sink and the debug mode at its end.
 */
#include "app/debug_window.h"

#include <gtest/gtest.h>

#include "app/win_main.h"
#include "platform/gdi/gdi.h"
#include "platform/kernel/debug_print.h"
#include "platform/kernel/module.h"
#include "platform/testing/program_driver.h"
#include "platform/user/user.h"
#include "shell/shell_state.h"

namespace {

HWND Messages() { return ProgramDriver::TopLevelWindow("Trevant Messages"); }

std::vector<std::string> Rows() {
  std::vector<std::string> rows;
  for (int row = 0; row < 25; ++row) rows.push_back(DebugWindowRow(row));
  return rows;
}

TEST(DebugWindow, KeepsTheLastTwentyFiveLines) {
  ProgramDriver driver;
  driver
      .Then([] {
        for (int n = 1; n < 30; ++n) DebugPrint("Zeile %d\n", n);
        DebugPrint("Zeile %d", 30);
        const std::vector<std::string> rows = Rows();
        EXPECT_EQ(rows.front(), "Zeile 6");
        EXPECT_EQ(rows.back(), "Zeile 30");
        for (int row = 0; row < 25; ++row)
          EXPECT_EQ(rows[static_cast<std::size_t>(row)], "Zeile " + std::to_string(row + 6));
      })
      .Then([] { ShowWindow(Messages(), SW_RESTORE); })
      .Expect([] {
        // Drawn: the bottom row has ink, in the fixed font's cells.
        HWND window = Messages();
        RECT client;
        GetClientRect(window, &client);
        int ink = 0;
        // Scans the lowest 16 pixel rows over 64 pixels, eight cells of 8 pixels, which is the
        // length of "Zeile 30".
        for (int y = client.bottom - 16; y < client.bottom; ++y)
          for (int x = 0; x < 8 * 8; ++x)
            if (ProgramDriver::ClientPixel(window, x, y) == GetSysColor(COLOR_WINDOWTEXT)) ++ink;
        EXPECT_GT(ink, 20);
      })
      .Then([] { SetActiveWindow(Shell().mainWindow); })
      .ChooseMenu({"&Datei", "&Beenden"});
  EXPECT_EQ(WinMain(ProgramInstance(), nullptr, "/DEBUG", SW_SHOWNORMAL), 0);
  EXPECT_TRUE(driver.Finished()) << driver.Problems();
}

TEST(DebugWindow, TakesBackspacesAndCutsLongLines) {
  ProgramDriver driver;
  driver
      .Then([] {
        // The backspace takes the "b" away, so the "c" lands in its place.
        DebugPrint("ab\bc\n");
        // The 20 characters past column 80 are dropped, not wrapped: the next row already holds
        // the next line.
        DebugPrint("%s\n", std::string(100, 'x'));
        // The tab leaves no character behind, and "\r\n" moves down by one row, not two.
        DebugPrint("tab\there\r\nneu");
        const std::vector<std::string> rows = Rows();
        EXPECT_EQ(rows[0], "ac");
        EXPECT_EQ(rows[1], std::string(80, 'x'));
        EXPECT_EQ(rows[2], "tabhere");
        EXPECT_EQ(rows[3], "neu");
      })
      .ChooseMenu({"&Datei", "&Beenden"});
  WinMain(ProgramInstance(), nullptr, "/DEBUG", SW_SHOWNORMAL);
  EXPECT_TRUE(driver.Finished()) << driver.Problems();
}

TEST(DebugWindow, IsNoLargerThanEightyByTwentyFiveCells) {
  ProgramDriver driver;
  driver
      .Then([] {
        HWND window = Messages();
        ShowWindow(window, SW_SHOWMAXIMIZED);
        HDC dc = GetDC(window);
        // Without this the metrics would describe the font the device context came with, not the
        // one the window's size is reckoned in.
        SelectObject(dc, GetStockObject(SYSTEM_FIXED_FONT));
        TEXTMETRIC metrics{};
        GetTextMetrics(dc, &metrics);
        ReleaseDC(window, dc);
        RECT r;
        GetWindowRect(window, &r);
        // With cells 16 pixels high and no external leading, for example, the 25 rows add 25 * 16
        // - 1 = 399 pixels to the caption and the frame.
        EXPECT_EQ(r.right - r.left, 2 * GetSystemMetrics(SM_CXFRAME) + 80 * metrics.tmMaxCharWidth);
        EXPECT_EQ(r.bottom - r.top, GetSystemMetrics(SM_CYCAPTION) + 2 * GetSystemMetrics(SM_CYFRAME) +
                                        25 * (metrics.tmHeight + metrics.tmExternalLeading) - 1);
        SetActiveWindow(Shell().mainWindow);
      })
      .ChooseMenu({"&Datei", "&Beenden"});
  WinMain(ProgramInstance(), nullptr, "/DEBUG", SW_SHOWNORMAL);
  EXPECT_TRUE(driver.Finished()) << driver.Problems();
}

TEST(DebugWindow, OneMadeOnDemandEndsNothingWhenClosed) {
  ProgramDriver driver;
  Shell().instance = ProgramInstance();
  Shell().debugMode = true;
  ASSERT_TRUE(RegisterDebugClass(ProgramInstance()));
  EXPECT_FALSE(RegisterDebugClass(ProgramInstance()));  // once only
  // In debug mode a null instance fails; the same call succeeds at the end of the test, where
  // debugMode is off.
  EXPECT_FALSE(RegisterDebugClass(nullptr));
  SetDebugSink(ShowDebugText);
  EXPECT_TRUE(DebugPrint("CreatePDF: creating PDF %ls\n", "C:\\A.PDF"));
  HWND window = ProgramDriver::TopLevelWindow("STDIO");
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(IsIconic(window));
  EXPECT_EQ(DebugWindowRow(0), "CreatePDF: creating PDF C:\\A.PDF");
  DestroyWindow(window);
  MSG quit;
  // PM_NOREMOVE only looks: no WM_QUIT may be waiting after the window is destroyed.
  EXPECT_FALSE(PeekMessage(&quit, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE | PM_NOYIELD));
  SetDebugSink(nullptr);
  Shell().debugMode = false;
  EXPECT_TRUE(RegisterDebugClass(nullptr));  // outside debug mode nothing is registered
}

}  // namespace
