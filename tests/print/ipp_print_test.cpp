// Printing on a real IPP Everywhere printer on loopback that the test starts (ippeveprinter): the
// job reaches the printer and its PWG page is the expected page; the driver's setup lists the
// printer's media, resolutions and colour modes, and the page follows the choice.
#include <gtest/gtest.h>

#include "base/options.h"
#include "platform/gdi/gdi.h"
#include "platform/kernel/ini_file.h"
#include "platform/kernel/profile.h"
#include "platform/printer/setup_dialog.h"
#include "platform/user/user.h"
#include "print/print_page.h"
#include "print/print_settings.h"
#include "print/printer_access.h"
#include "shell/watch_box.h"
#include "tests/print/print_test_support.h"
#include "tests/printer/ipp_printer.h"
#include "tests/support/list_entries.h"
#include "tests/support/test_files.h"

namespace {

class IppPrintTest : public PrintTest {
 protected:
  void SetUp() override {
    PrintTest::SetUp();
    if (!CanStartIppTestPrinter()) GTEST_SKIP() << "this machine lets no test make a network namespace";
    ipp_ = std::make_unique<IppTestPrinter>();
    ASSERT_TRUE(ipp_->running()) << ipp_->problem();
    WriteFileText(WinIniPath(), "[windows]\ndevice=IPP Test,CUPS," + ipp_->uri() + "\n");
  }

  std::unique_ptr<IppTestPrinter> ipp_;
};

TEST_F(IppPrintTest, TheJobReachesThePrinterWithTheExpectedPage) {
  UseDocument(kRgb24, 90, 60);
  ProgramPrintSettings() = PrintSettings{2, 0, 0, 2, 0, 0, 0, 100};
  ASSERT_EQ(PrintDocumentPage(owner_), PrintOutcome::kPrinted);
  const PwgPage page = ipp_->OnlyPage();
  // The printer's defaults: A4 (its media-default) at 300 dpi in colour, with margins of 1/4
  // inch at the sides and 1/2 inch at top and bottom: a printable area of 2330 x 3207 from
  // (75, 150); the image at 50 % is 45 x 30, centred.
  EXPECT_EQ(page.mediaName, "iso_a4_210x297mm");
  EXPECT_EQ(page.xDpi, 300u);
  EXPECT_EQ(page.bitsPerPixel, 24u);
  const Sheet a4{2480, 3507, 75, 150};
  EXPECT_EQ(PageDifferences(page, ExpectedSheet(RECT{1142, 1588, 1187, 1618}, a4)), "");
}

TEST_F(IppPrintTest, TheSetupListsWhatThePrinterTakesAndThePageFollowsIt) {
  auto setupShown = [] { return ProgramDriver::Text(ProgramDriver::ActiveWindow()) == "Druckereinrichtung"; };
  driver_.When("the setup", setupShown, [] {
    EXPECT_EQ(ProgramDriver::ControlText(kSetupPrinterName), "IPP Test");
    EXPECT_EQ(ComboEntries(kSetupMedia),
              (std::vector<std::string>{"A5 (148 x 210 mm)", "A4 (210 x 297 mm)", "Letter (216 x 279 mm)"}));
    EXPECT_EQ(ComboEntries(kSetupResolution), (std::vector<std::string>{"150 dpi", "300 dpi", "600 dpi"}));
    EXPECT_EQ(ComboEntries(kSetupColor), (std::vector<std::string>{"Schwarzweiß", "Graustufen", "Farbe"}));
  });
  // A5, 150 dpi, gray.
  driver_.PressWith(VK_MENU, 'P').Press(VK_UP).PressWith(VK_MENU, 'A').Press(VK_UP);
  driver_.PressWith(VK_MENU, 'F').Press(VK_UP).Press(VK_RETURN);
  DeleteDC(GetPrinterDC());
  ASSERT_TRUE(Printer().hasSetup);
  ASSERT_TRUE(PrinterSetup(owner_));
  EXPECT_TRUE(driver_.Finished()) << driver_.Problems();

  UseDocument(kGray8, 40, 20);
  ProgramPrintSettings() = PrintSettings{0, 0, 0, 0, 0, 0, 2, 100};
  ASSERT_EQ(PrintDocumentPage(owner_), PrintOutcome::kPrinted);
  const PwgPage page = ipp_->OnlyPage();
  EXPECT_EQ(page.mediaName, "iso_a5_148x210mm");
  EXPECT_EQ(page.xDpi, 150u);
  EXPECT_EQ(page.bitsPerPixel, 8u);
  // A5 at 150 dpi: 874 x 1240, the printable area from (38, 75).
  const Sheet a5{874, 1240, 38, 75};
  EXPECT_EQ(PageDifferences(page, ExpectedSheet(RECT{0, 0, 40, 20}, a5, true)), "");
}

}  // namespace

namespace {

TEST_F(IppPrintTest, ACancelledJobLeavesNoPrintedPage) {
  UseDocument(kRgb24, 300, 200);
  // Drawing lets nothing run, so the job's turns are the one after the watch box opens and those
  // of the abort procedure while the page goes out: "Abbruch" falls on the page's first rows.
  ProgramOptions().MultitaskPrint = 1000;
  driver_.When("the watch box", [] { return WatchBoxWindow() != nullptr; }).Click(kWatchCancel);
  ASSERT_EQ(PrintDocumentPage(owner_), PrintOutcome::kCancelled);
  for (const std::string& document : ipp_->Documents()) {
    for (const PwgPage& page : ReadPwgPages(document)) EXPECT_LT(page.rows.size(), page.height) << document;
  }
  EXPECT_TRUE(driver_.Finished()) << driver_.Problems();
  // The printer takes the next job.
  ASSERT_EQ(PrintDocumentPage(owner_), PrintOutcome::kPrinted);
  const std::vector<std::string> documents = ipp_->Documents();
  ASSERT_FALSE(documents.empty());
  const std::vector<PwgPage> pages = ReadPwgPages(documents.back());
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0].rows.size(), pages[0].height);
}

}  // namespace
