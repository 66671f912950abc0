// Printing from the main window: "Drucken..." and "Druckerinstallation..." follow the default
// printer (and the document), also when the printer changes while the program runs; the menu
// opens the print dialog, whose "Start" prints the document, and the printer's setup.
#include <gtest/gtest.h>

#include "platform/kernel/clock.h"
#include "platform/kernel/ini_file.h"
#include "platform/printer/setup_dialog.h"
#include "platform/user/user.h"
#include "print/printer_access.h"
#include "resources/app_ids.h"
#include "shell/shell_state.h"
#include "tests/app/viewer_support.h"
#include "tests/printer/pwg_pages.h"
#include "tests/printer/test_destination.h"
#include "tests/support/test_files.h"

namespace {

bool Enabled(UINT command) {
  HMENU menu = GetMenu(Shell().mainWindow);
  SendMessage(Shell().mainWindow, WM_INITMENU, reinterpret_cast<WPARAM>(menu), 0);
  return (GetMenuState(menu, command, MF_BYCOMMAND) & MF_GRAYED) == 0;
}

void ExpectPrintItems(ProgramDriver& driver, bool print, bool setup) {
  driver.Expect([print, setup] {
    EXPECT_EQ(Enabled(kPrintCommand), print);
    EXPECT_EQ(Enabled(kPrinterSetupCommand), setup);
  });
}

TEST(PrintMenu, TheItemsFollowThePrinterAndTheDocument) {
  // Every read a second later, so that the platform looks at WIN.INI at every wait.
  SteppingClock clock(1000000);
  SetProgramClock(&clock);
  UseTestPrinter();
  WritePictureBitmap(TestPath("BILD.BMP"), 60, 40);
  ProgramDriver driver;
  // No printer: both grey, with a document too.
  ExpectPrintItems(driver, false, false);
  OpenThroughDialog(driver, "BILD.BMP");
  ExpectPrintItems(driver, false, false);
  // The printer named in WIN.INI while the program runs.
  driver.Then([] { MakeTestPrinterDefault(); }).Then([] {});
  ExpectPrintItems(driver, true, true);
  driver.PressWith(VK_MENU, VK_F3);  // "Verwerfen": no document
  ExpectPrintItems(driver, false, true);
  driver.Then([] { WriteFileText(WinIniPath(), "[windows]\ndevice=Test Printer,TESTPWG\n"); }).Then([] {});
  ExpectPrintItems(driver, false, false);
  driver.ChooseMenu({"&Datei", "&Beenden"});
  EXPECT_EQ(RunProgram(), 0);
  EXPECT_TRUE(driver.Finished()) << driver.Problems();
  SetProgramClock(nullptr);
}

TEST(PrintMenu, DruckenOpensTheDialogWhoseStartPrintsTheDocument) {
  TestPrinter& printer = UseTestPrinter();
  MakeTestPrinterDefault();
  WritePictureBitmap(TestPath("BILD.BMP"), 60, 40);
  ProgramDriver driver;
  OpenThroughDialog(driver, "BILD.BMP");
  driver.ChooseMenu({"&Datei", "Drucker&installation..."})
      .When("the setup",
            [] { return ProgramDriver::Text(ProgramDriver::ActiveWindow()) == "Druckereinrichtung"; })
      .PressWith(VK_MENU, 'A')
      .Press(VK_UP)  // 150 dpi
      .Press(VK_RETURN);
  driver.ChooseMenu({"&Datei", "&Drucken..."})
      .When("the print dialog",
            [] { return ProgramDriver::Text(ProgramDriver::ActiveWindow()) == "Drucken"; })
      .Click(1)
      .When("the page", [&printer] { return printer.jobsFinished == 1; })
      .Click(2)
      .ChooseMenu({"&Datei", "&Beenden"});
  EXPECT_EQ(RunProgram(), 0);
  EXPECT_TRUE(driver.Finished()) << driver.Problems();
  const std::vector<PwgPage> pages = ReadPwgPages(printer.file);
  ASSERT_EQ(pages.size(), 1u);
  const PwgPage& page = pages[0];
  EXPECT_EQ(page.xDpi, 150u);
  // Letter at 150 dpi: 1199 x 1650 from (38, 0); the image at 100 % in the middle.
  const int left = 38 + (1199 - 60) / 2;
  const int top = (1650 - 40) / 2;
  for (int y = -1; y <= 40; ++y)
    for (int x = -1; x <= 60; ++x) {
      const bool inside = x >= 0 && x < 60 && y >= 0 && y < 40;
      const COLORREF c = inside ? PictureColour(x, y) : RGB(255, 255, 255);
      const std::uint32_t want =
          (std::uint32_t{GetRValue(c)} << 16) | (std::uint32_t{GetGValue(c)} << 8) | GetBValue(c);
      ASSERT_EQ(page.Pixel(left + x, top + y), want) << x << ", " << y;
    }
}

}  // namespace
