// The printer state: the device string split into printer, driver and port, what the printer can
// do, the debug texts, and the device mode of the driver's setup, which follows the printer.
#include "print/printer_access.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/gdi/gdi.h"
#include "platform/kernel/global_memory.h"
#include "platform/kernel/ini_file.h"
#include "platform/kernel/module.h"
#include "platform/kernel/profile.h"
#include "platform/printer/device_mode.h"
#include "platform/printer/setup_dialog.h"
#include "platform/user/user.h"
#include "print/print_page.h"
#include "shell/shell_state.h"
#include "tests/print/print_test_support.h"
#include "tests/support/list_entries.h"
#include "tests/support/test_files.h"

namespace {

// Takes effect on the printer state with the next GetPrinterDC, so the tests call that after each
// change.
void SetDevice(const std::string& device) {
  WriteFileText(WinIniPath(), "[windows]\ndevice=" + device + "\n");
}

// Without a device mode the result is empty. The name is copied out before the unlock, since the
// pointer is only good while the block is locked.
std::string DevModeMedia() {
  const auto* mode = static_cast<const DEVMODE*>(LocalLock(Printer().PrinterDevMode));
  std::string media = mode ? mode->dmMediaName : "";
  LocalUnlock(Printer().PrinterDevMode);
  return media;
}

using PrinterAccessTest = PrintTest;

TEST_F(PrinterAccessTest, TheDeviceStringNamesPrinterDriverAndPort) {
  struct Case {
    const char* device;
    bool opens;
    const char* printer;
    const char* port;
  };
  const Case cases[] = {
      {"Test Printer,TESTPWG,port1", true, "Test Printer", "port1"},
      {"Lab,TESTPWG,ipp://host/a,b,c", true, "Lab", "ipp://host/a,b,c"},
      {",TESTPWG,port1", true, "", "port1"},
      {"Lab,TESTPWG", false, "", ""},
      {"Lab,,port1", false, "", ""},
      {"Lab,TESTPWG,", false, "", ""},
      {"", false, "", ""},
      {"Lab,NODRIVER,port1", false, "Lab", "port1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.device);
    SetDevice(c.device);
    HDC dc = GetPrinterDC();
    EXPECT_EQ(dc != nullptr, c.opens);
    const PrinterState& p = Printer();
    EXPECT_EQ(p.canDoBitmaps, c.opens);
    EXPECT_EQ(p.hasSetup, c.opens);
    // Tells a cleared state from a kept one. The row ",TESTPWG,port1" has no printer name but
    // opens, so it belongs here; NODRIVER does not open but has a name to compare.
    if (c.opens || std::strcmp(c.printer, "") != 0) {
      EXPECT_EQ(p.printerName, c.printer);
      EXPECT_EQ(p.port, c.port);
    } else {
      EXPECT_EQ(p.device, "") << "a device string that names no printer is cleared";
    }
    if (dc) {
      EXPECT_EQ(printer_->lastPort, c.port);
    }
    DeleteDC(dc);
  }
}

TEST_F(PrinterAccessTest, ADriverWithoutASetupDialogHasNone) {
  HINSTANCE testDriver = LoadLibrary("TESTPWG.DRV");
  // PLAIN gets the page device entry alone, borrowed from the test driver. It has no device mode
  // entry, so no setup can be offered for it.
  RegisterLibraryModule("PLAIN", {{kPageDeviceEntry, GetProcAddress(testDriver, kPageDeviceEntry)}});
  FreeLibrary(testDriver);
  SetDevice("Plain,PLAIN,port1");
  HDC dc = GetPrinterDC();
  ASSERT_EQ(dc, nullptr) << "PLAIN has no destinations of its own";
  EXPECT_FALSE(Printer().hasSetup);
  EXPECT_FALSE(PrinterSetup(owner_));
}

TEST_F(PrinterAccessTest, TracesWhatItFindsAndDoes) {
  UseDocument(kGray8, 20, 10);
  TraceCapture traces;
  ASSERT_EQ(PrintDocumentPage(owner_), PrintOutcome::kPrinted);
  std::vector<std::string> printing;
  // The texts are gathered routine by routine, so the comparison fixes the order within a routine
  // but not the order in which different routines wrote.
  for (const char* routine : {"GetPrinterDC", "InitPrinting", "PrintDIB", "TermPrinting"})
    for (const std::string& text : traces.Texts(routine)) printing.push_back(text);
  EXPECT_EQ(printing,
            (std::vector<std::string>{"GetPrinterDC Printer=Test Printer Driver=TESTPWG Port=port1\n",
                                      "GetPrinterDC Bitmaps=1 Setup=1\n", "InitPrinting BILD.PDF\n",
                                      "PrintDIB ...\n", "TermPrinting, Error=0, Abort=0\n"}));
}

TEST_F(PrinterAccessTest, TheSetupsDeviceModeFollowsThePrinter) {
  // PrinterSetup returns only when its dialog closes, so the keys for both dialogs are queued
  // before the first call. Alt+P goes to the paper list and Down takes the next entry: Letter to
  // A4 in the first dialog, A4 to A5 in the second.
  auto setupShown = [] { return ProgramDriver::Text(ProgramDriver::ActiveWindow()) == "Druckereinrichtung"; };
  // Confirmed: A4. Then cancelled after choosing A5: A4 stays.
  driver_.When("the setup", setupShown).PressWith(VK_MENU, 'P').Press(VK_DOWN).Press(VK_RETURN);
  driver_.When("the setup again", setupShown, [] {
    EXPECT_EQ(ComboSelection(kSetupMedia), "A4 (210 x 297 mm)")
        << "the setup starts from the kept device mode";
  });
  driver_.PressWith(VK_MENU, 'P').Press(VK_DOWN).Press(VK_ESCAPE);

  // Called for the printer state it fills in, which PrinterSetup works from; the DC itself is not
  // needed.
  DeleteDC(GetPrinterDC());
  ASSERT_TRUE(PrinterSetup(owner_));
  EXPECT_EQ(DevModeMedia(), "iso_a4_210x297mm");
  HDC dc = GetPrinterDC();
  // A4 at 150 dpi, 4 mm sides: the printable area of that setup.
  EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 1192);
  DeleteDC(dc);
  EXPECT_FALSE(PrinterSetup(owner_));
  EXPECT_EQ(DevModeMedia(), "iso_a4_210x297mm");
  EXPECT_TRUE(driver_.Finished()) << driver_.Problems();

  // The same printer name on another port keeps the mode; another printer lets it go.
  SetDevice("Test Printer,TESTPWG,port2");
  DeleteDC(GetPrinterDC());
  EXPECT_NE(Printer().PrinterDevMode, nullptr);
  // The driver and port are those of the start, so the new name alone must make the mode go.
  SetDevice("Second Printer,TESTPWG,port1");
  dc = GetPrinterDC();
  EXPECT_EQ(Printer().PrinterDevMode, nullptr);
  EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 1199) << "the printer's own defaults";
  DeleteDC(dc);
}

// The setup was offered while the printer answered; once nothing answers at its address the
// user is told so, as "Start" tells it, and the kept device mode stays.
TEST_F(PrinterAccessTest, TheSetupOfAPrinterThatStoppedAnsweringSaysSo) {
  auto setupShown = [] { return ProgramDriver::Text(ProgramDriver::ActiveWindow()) == "Druckereinrichtung"; };
  // Return confirms the dialog unchanged, which leaves a kept mode with the default Letter paper.
  driver_.When("the setup", setupShown).Press(VK_RETURN);
  DeleteDC(GetPrinterDC());
  ASSERT_TRUE(PrinterSetup(owner_));
  HLOCAL kept = Printer().PrinterDevMode;

  // The printer name stays the same, so the mode is not dropped for a change of printer; only the
  // driver and the address differ.
  SetDevice("Test Printer,CUPS,ipp://127.0.0.1:9/ipp/print");
  EXPECT_EQ(GetPrinterDC(), nullptr);
  driver_.When("the message", [] { return !ProgramDriver::MessageBoxText().empty(); })
      .Expect([] { EXPECT_EQ(ProgramDriver::MessageBoxText(), "Fehler beim Initialisieren des Druckers."); })
      .Answer(IDOK);
  EXPECT_FALSE(PrinterSetup(owner_));
  // Comparing the handle shows that the block itself was kept, not freed and made anew; the paper
  // name then shows that its contents did not change.
  EXPECT_EQ(Printer().PrinterDevMode, kept);
  EXPECT_EQ(DevModeMedia(), "na_letter_8.5x11in");
  EXPECT_TRUE(driver_.Finished()) << driver_.Problems();
}

}  // namespace
