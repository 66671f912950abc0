// What the tests of the scan dialog, the quick view and the quick-area dialog share: the real
// program on the test driver's headless desktop with the emulated scanner on COM1 over the
// in-process byte pipe, the program's clock stepping by itself (so a silent scanner's time-outs
// take milliseconds), and looks into the dialog on top.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "emulator/byte_pipe.h"
#include "emulator/scanner_device.h"
#include "platform/gdi/color.h"
#include "platform/kernel/clock.h"
#include "platform/kernel/win_types.h"
#include "platform/screen/frame.h"
#include "platform/testing/program_driver.h"

class ScanDialogTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The settings file's lines (after ScanDevice=1, COM1), written before the program starts.
  static void WriteSettings(const std::string& lines = "");
  // The emulated scanner with these emulator options (a B3 scanner by default) on COM1, from the
  // next connection on; the one before is disconnected.
  ScannerDevice& AttachScanner(std::string_view options = "");
  ScannerDevice& Scanner() { return *device_; }
  // Runs the program; its exit status.
  int Run();

  ProgramDriver driver_;

 private:
  SteppingClock clock_{20};
  std::unique_ptr<ScannerDevice> device_;
  std::unique_ptr<BytePipe> pipe_;
};

// F4, then the scan dialog is the active window.
ProgramDriver& OpenScanDialog(ProgramDriver& driver);
// Waits until the active window has this caption.
ProgramDriver& WaitForWindow(ProgramDriver& driver, const std::string& caption);
// Goes into the field as the Tab key does (its text selected), types the text and leaves with
// Tab, so that the field loses the focus.
ProgramDriver& EnterField(ProgramDriver& driver, int field, std::string_view text);
// Chooses a list entry with the keyboard: into the list, then Down or Up as often as needed from
// the entry selected when the script was written (from, to: positions in the list).
ProgramDriver& ChooseEntry(ProgramDriver& driver, int list, int from, int to);
// Waits until the quick view shows the Quick-Scan's image, its watch box gone.
ProgramDriver& WaitForQuickScan(ProgramDriver& driver);
// Waits until the main window is active again.
ProgramDriver& WaitForMainWindow(ProgramDriver& driver);
// "Datei", "Beenden" once the main window is active again.
ProgramDriver& QuitProgram(ProgramDriver& driver);

// The scroll range of a scroll-bar control of the dialog on top, as "low..high".
std::string ScrollRange(int bar);
// A double click at a place known only when the step runs (screen coordinates).
void DoubleClickNow(POINT screen);
// Pixel (x, y) of a window's client area in a picture of the desktop (ComposeDesktop).
COLORREF ClientPixelOf(const Frame& desktop, HWND window, int x, int y);
// The text of a message box once one is active, then its OK.
ProgramDriver& ExpectMessage(ProgramDriver& driver, const std::string& text);
