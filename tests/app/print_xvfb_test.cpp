// Printing from the program in its real window on an X server, by real X events, to a real IPP
// Everywhere printer on loopback: the image opened, "Datei", "Drucken...", 50 % chosen with the
// mouse (centred is the default), "Start". The dialog shows, pixel for pixel, what the same
// program shows on the headless desktop, and the printer receives the expected page.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/win_main.h"
#include "platform/gdi/display.h"
#include "platform/kernel/module.h"
#include "platform/testing/program_driver.h"
#include "platform/user/desktop.h"
#include "platform/user/desktop_picture.h"
#include "platform/user/user.h"
#include "resources/print_ids.h"
#include "tests/app/real_window.h"
#include "tests/app/viewer_support.h"
#include "tests/printer/ipp_printer.h"
#include "tests/printer/pwg_pages.h"
#include "tests/support/test_files.h"

namespace {

constexpr int kWidth = 300;
constexpr int kHeight = 220;

struct Reference {
  Frame dialog;
  POINT scale50{};  // the middle of the "50%" button on the desktop
};

// The same steps on the headless desktop, up to the dialog with 50 % chosen.
Reference ReferenceRun() {
  Reference reference;
  ProgramDriver driver;
  OpenThroughDialog(driver, "BILD.BMP");
  driver.ChooseMenu({"&Datei", "&Drucken..."})
      .When("the print dialog",
            [] { return ProgramDriver::Text(ProgramDriver::ActiveWindow()) == "Drucken"; })
      .Then([&reference] {
        RECT button;
        GetWindowRect(ProgramDriver::Control(kPrintScale50), &button);
        reference.scale50 = POINT{(button.left + button.right) / 2, (button.top + button.bottom) / 2};
      })
      .Click(kPrintScale50)
      .Then([&reference] { reference.dialog = ComposeDesktop(); })
      .Click(2)
      .ChooseMenu({"&Datei", "&Beenden"});
  WinMain(ProgramInstance(), nullptr, "", SW_SHOWNORMAL);
  EXPECT_TRUE(driver.Finished()) << driver.Problems();
  return reference;
}

bool DocumentArrived(const IppTestPrinter& printer) {
  for (int look = 0; look < kLooks; ++look) {
    if (!printer.Documents().empty()) return true;
    RunCommand("sleep 0.1");
  }
  return false;
}

TEST(RealPrintTest, DateiDruckenCentredAtHalfSizeStartPrintsTheExpectedPage) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) GTEST_SKIP() << "needs an X server in DISPLAY (scripts/test starts one)";
  if (!CanStartIppTestPrinter()) GTEST_SKIP() << "this machine lets no test make a network namespace";
  IppTestPrinter printer;
  ASSERT_TRUE(printer.running()) << printer.problem();
  WriteFileText(
      TestPath("WIN.INI"),
      "[desktop]\r\nWidth=800\r\nHeight=600\r\n[windows]\r\ndevice=IPP Test,CUPS," + printer.uri() + "\r\n");
  ConfigureDisplay(DisplayConfig::FromWinIni());
  WritePictureBitmap(TestPath("BILD.BMP"), kWidth, kHeight);
  const Reference reference = ReferenceRun();

  RealProgram program = Launch({});
  ASSERT_FALSE(program.window.empty()) << "no window appeared";
  ASSERT_TRUE(OpenInRealWindow(program, "BILD.BMP"));
  Keys(program.window, "alt+d d");
  ASSERT_TRUE(TitleAfterWaiting(program, "Drucken"));
  DragInWindow(program.window, reference.scale50.x, reference.scale50.y, reference.scale50.x,
               reference.scale50.y);
  EXPECT_EQ(DifferenceAfterWaiting(program.window, reference.dialog), 0u) << "the print dialog";
  if (const char* folder = std::getenv("QUILLON_SCREENSHOTS"))
    RunCommand("/usr/bin/import -window " + program.window + " '" + std::string(folder) +
               "/print_dialog.png'");

  Keys(program.window, "Return");
  ASSERT_TRUE(DocumentArrived(printer)) << "no job reached the printer";
  ASSERT_TRUE(TitleAfterWaiting(program, "Drucken")) << "the dialog stays open";
  Keys(program.window, "Escape");
  ASSERT_TRUE(TitleAfterWaiting(program, "Quillon - BILD.BMP (Original)"));
  Keys(program.window, "alt+d b");
  EXPECT_EQ(ExitStatus(program), 0);

  const PwgPage page = printer.OnlyPage();
  ASSERT_FALSE(page.rows.empty());
  ASSERT_EQ(page.rows.size(), page.height);
  // The printer's A4 at 300 dpi: a printable area of 2330 x 3207 from (75, 150). At 50 % the
  // image is 150 x 110, centred; each printed pixel is image pixel (2i, 2j).
  const int left = 75 + (2330 - 150) / 2;
  const int top = 150 + (3207 - 110) / 2;
  for (int y = -1; y <= 110; ++y)
    for (int x = -1; x <= 150; ++x) {
      const bool inside = x >= 0 && x < 150 && y >= 0 && y < 110;
      const COLORREF c = inside ? PictureColour(2 * x, 2 * y) : RGB(255, 255, 255);
      const std::uint32_t want =
          (std::uint32_t{GetRValue(c)} << 16) | (std::uint32_t{GetGValue(c)} << 8) | GetBValue(c);
      ASSERT_EQ(page.Pixel(left + x, top + y), want) << x << ", " << y;
    }
}

}  // namespace
