// The connection dialog in the running program: what it shows of the five connection settings,
// what each click sets, "OK" that has the next scan connect anew, "Abbruch" and the close box that
// put the five back, its help; and a scan over COM1 on the emulator's pseudo-terminal once the
// dialog has switched the port there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/win_main.h"
#include "platform/kernel/module.h"
#include "platform/testing/program_driver.h"
#include "platform/user/user.h"
#include "resources/app_ids.h"
#include "resources/scanner_ids.h"
#include "scan/full_scan.h"
#include "scanner/connection_settings.h"
#include "scanner/scan_watch.h"
#include "scanner/scanner_state.h"
#include "shell/document_state.h"
#include "shell/shell_state.h"
#include "tests/scanner/scan_fixture.h"
#include "tests/scanner/scanner_rig.h"
#include "tests/support/list_entries.h"
#include "tests/support/test_files.h"

namespace {

// Runs the program's own WinMain against scripted user actions. Each test writes the INI files it
// needs, queues menu choices, clicks and checks on a ProgramDriver, and only then calls
// RunProgram, during which the queued steps take place. The checks look at the active window's
// controls and at state shared with the program: ProgramConnectionSettings for the five values and
// Connection for the link. After the run, driver.Finished() tells whether the script got to its
// end, with driver.Problems() as the explanation.
constexpr const char* kCaption = "Scanner Anschluß ...";

// Waits until the active window bears the dialog's caption, because Checked and the steps queued
// after this one work on whatever window is active.
void OpenConnectionDialog(ProgramDriver& driver) {
  driver.ChooseMenu({"&Optionen", "&Scanneranschluß..."}).When("the connection dialog", [] {
    return ProgramDriver::Text(ProgramDriver::ActiveWindow()) == kCaption;
  });
}

// Has to be the last step queued: RunProgram comes back only when WinMain returns, so a script
// that leaves the program open would not end.
void Quit(ProgramDriver& driver) { driver.ChooseMenu({"&Datei", "&Beenden"}); }

int RunProgram() { return WinMain(ProgramInstance(), nullptr, "", SW_SHOWNORMAL); }

// The order here is the one used by kRead and by Click::values: device, device type, speed,
// parity, stop bits. In the device value COM1 is 1 and LPT1 is 5, so one number covers both port
// groups.
std::vector<int> Values() {
  const ConnectionSettings& c = ProgramConnectionSettings();
  return {c.ScanDevice, c.ScanDeviceType, c.ScanBaudRate, c.ScanParity, c.ScanStopBits};
}

// Checked asks only about the buttons listed here; one left out could be checked wrongly without a
// test noticing.
constexpr int kButtons[] = {kConnectionLpt1,       kConnectionLpt2,       kConnectionLpt3,
                            kConnectionLpt4,       kConnectionNorva,      kConnectionToshiba,
                            kConnectionPs2Isa,     kConnectionPs2Mc,      kConnectionCom1,
                            kConnectionCom2,       kConnectionCom3,       kConnectionCom4,
                            kConnectionParityNone, kConnectionParityEven, kConnectionParityOdd,
                            kConnectionOneStopBit, kConnectionTwoStopBits};

// The buttons of the dialog that are checked, in the order of their ids.
std::vector<int> Checked() {
  HWND dialog = ProgramDriver::ActiveWindow();
  std::vector<int> checked;
  for (int button : kButtons)
    if (IsDlgButtonChecked(dialog, button)) checked.push_back(button);
  // Sorting makes the result independent of the order in kButtons, so the expected lists must be
  // written in ascending id order.
  std::sort(checked.begin(), checked.end());
  return checked;
}

// In the dialog these values are LPT3 (7), PS/2 ISA (2), odd parity (3) and two stop bits (2).
const std::string kSettings =
    "[Quillon for Windows]\r\nScanDevice=7\r\nScanDeviceType=2\r\nScanBaudRate=4800\r\nScanParity=3\r\n"
    "ScanStopBits=2\r\n";
// The same five values in the order of Values(). They are expected on opening and again after each
// way of cancelling.
const std::vector<int> kRead = {7, 2, 4800, 3, 2};

TEST(ConnectionDialog, ShowsTheSettingsAndEveryClickSetsOneAtOnce) {
  // The rows build on each other, as the dialog stays open between clicks. Each click changes one
  // value of the row before: kConnectionLpt1 turns {2, 2, 4800, 3, 2} into {5, 2, 4800, 3, 2}.
  // Inserting or moving a row therefore changes what the later rows must expect.
  struct Click {
    int control;
    std::vector<int> values;  // afterwards
    std::vector<int> checked;
  } clicks[] = {
      // A COM port takes the place of the LPT port: one device between the two groups.
      {kConnectionCom2,
       {2, 2, 4800, 3, 2},
       {kConnectionPs2Isa, kConnectionCom2, kConnectionParityOdd, kConnectionTwoStopBits}},
      {kConnectionLpt1,
       {5, 2, 4800, 3, 2},
       {kConnectionLpt1, kConnectionPs2Isa, kConnectionParityOdd, kConnectionTwoStopBits}},
      {kConnectionToshiba,
       {5, 4, 4800, 3, 2},
       {kConnectionLpt1, kConnectionToshiba, kConnectionParityOdd, kConnectionTwoStopBits}},
      {kConnectionPs2Mc,
       {5, 3, 4800, 3, 2},
       {kConnectionLpt1, kConnectionPs2Mc, kConnectionParityOdd, kConnectionTwoStopBits}},
      {kConnectionNorva,
       {5, 1, 4800, 3, 2},
       {kConnectionLpt1, kConnectionNorva, kConnectionParityOdd, kConnectionTwoStopBits}},
      {kConnectionParityEven,
       {5, 1, 4800, 2, 2},
       {kConnectionLpt1, kConnectionNorva, kConnectionParityEven, kConnectionTwoStopBits}},
      {kConnectionParityNone,
       {5, 1, 4800, 1, 2},
       {kConnectionLpt1, kConnectionNorva, kConnectionParityNone, kConnectionTwoStopBits}},
      {kConnectionOneStopBit,
       {5, 1, 4800, 1, 1},
       {kConnectionLpt1, kConnectionNorva, kConnectionParityNone, kConnectionOneStopBit}},
      {kConnectionCom4,
       {4, 1, 4800, 1, 1},
       {kConnectionNorva, kConnectionCom4, kConnectionParityNone, kConnectionOneStopBit}},
  };
  // Must be on disk before RunProgram, since the first check in the dialog already expects these
  // values.
  WriteFileText(TestPath("bin/QUILLON.INI"), kSettings);
  ProgramDriver driver;
  driver.Expect([] {
    EXPECT_FALSE(GetMenuState(GetMenu(Shell().mainWindow), kScannerPortCommand, MF_BYCOMMAND) & MF_GRAYED);
  });
  OpenConnectionDialog(driver);
  driver.Expect([] {
    EXPECT_EQ(Values(), kRead);
    EXPECT_EQ(Checked(), (std::vector<int>{kConnectionLpt3, kConnectionPs2Isa, kConnectionParityOdd,
                                           kConnectionTwoStopBits}));
    // The speed list shows 9600 whatever the settings hold.
    EXPECT_EQ(ListEntries(kConnectionBaudRateList),
              (std::vector<std::string>{"19200", "9600", "4800", "2400", "1200", "600", "300"}));
    EXPECT_EQ(SelectedEntry(kConnectionBaudRateList), "9600");
  });
  // The step keeps a reference to its row and runs only inside RunProgram. That works because
  // clicks lives until the end of the test; a copy made per loop pass would be gone by then.
  for (const Click& c : clicks)
    driver.Click(c.control).Expect([&c] {
      EXPECT_EQ(Values(), c.values) << "after " << c.control;
      EXPECT_EQ(Checked(), c.checked) << "after " << c.control;
    });
  driver
      // The arrows move within a group and choose as they go.
      .Press(VK_UP)
      .Expect([] {
        // The last click left the focus on COM4, so one step up selects COM3 and the device goes
        // from 4 to 3.
        EXPECT_EQ(Values(), (std::vector<int>{3, 1, 4800, 1, 1}));
      })
      // Choosing a speed changes nothing.
      .ClickAt([] { return EntryPoint(kConnectionBaudRateList, 0); })
      .Expect([] {
        // The list's selection does move to the first entry, while the stored speed stays at 4800.
        EXPECT_EQ(SelectedEntry(kConnectionBaudRateList), "19200");
        EXPECT_EQ(Values(), (std::vector<int>{3, 1, 4800, 1, 1}));
      })
      .Then([] { Connection().linkOpened = true; })
      .Click(IDCANCEL)
      .Expect([] {
        // One cancel takes back all nine clicks and the arrow key, not just the latest change.
        EXPECT_EQ(Values(), kRead);
        // The flag was set by hand in the step before the click, as no scan has opened a link
        // here. It stays set for the later checks, so that OK has something to clear.
        EXPECT_TRUE(Connection().linkOpened);  // Abbruch leaves the connection alone
      });
  // The close box cancels as well.
  OpenConnectionDialog(driver);
  // These two clicks make the values {2, 2, 4800, 2, 2}, so the check after closing can tell a
  // restore from a dialog that changed nothing.
  driver.Click(kConnectionCom2)
      .Click(kConnectionParityEven)
      .PressWith(VK_MENU, VK_SPACE)
      .Type("c")  // "S&chließen"
      .Expect([] {
        // The main window being active again shows that the system menu's entry really closed the
        // dialog.
        EXPECT_EQ(ProgramDriver::Text(ProgramDriver::ActiveWindow()), "Quillon für Windows");
        EXPECT_EQ(Values(), kRead);
        EXPECT_TRUE(Connection().linkOpened);
      });
  // OK keeps them and has the next scan connect anew.
  OpenConnectionDialog(driver);
  driver.Click(kConnectionCom1).Click(kConnectionParityEven).Click(IDOK).Expect([] {
    // Starting from the restored {7, 2, 4800, 3, 2}, only the device and the parity differ; the
    // three settings that were not clicked keep their values from the file.
    EXPECT_EQ(Values(), (std::vector<int>{1, 2, 4800, 2, 2}));
    EXPECT_FALSE(Connection().linkOpened);
  });
  Quit(driver);
  EXPECT_EQ(RunProgram(), 0);
  EXPECT_TRUE(driver.Finished()) << driver.Problems();
  // Read only after WinMain has returned, so it shows what the finished run left on disk.
  const std::string written = ReadFileText(TestPath("bin/QUILLON.INI"));
  // A single search covers all five keys: they must stand on consecutive lines in this order, with
  // ScanDevice at the start of its line.
  EXPECT_NE(written.find("\r\nScanDevice=1\r\nScanDeviceType=2\r\nScanBaudRate=4800\r\nScanParity=2\r\n"
                         "ScanStopBits=2\r\n"),
            std::string::npos)
      << written;
}

TEST(ConnectionDialog, WithoutAPortNoneIsCheckedAndTheNextScanNamesTheDialogsMenu) {
  // Only the device is given, so the type, parity and stop bits checked below are the program's
  // defaults.
  WriteFileText(TestPath("bin/QUILLON.INI"), "[Quillon for Windows]\r\nScanDevice=0\r\n");
  // The program's own help file, beside the program.
  WriteFileText(TestPath("bin/QUILLON.HLP"), ReadFileText(SourcePath("resources/quillon.hlp")));
  ProgramDriver driver;
  OpenConnectionDialog(driver);
  driver
      .Expect([] {
        // Device 0 matches no button in either port group, so only three buttons are checked
        // instead of four.
        EXPECT_EQ(Checked(),
                  (std::vector<int>{kConnectionNorva, kConnectionParityNone, kConnectionOneStopBit}));
      })
      .Click(kConnectionHelpButton)
      .Expect([] { EXPECT_EQ(ProgramDriver::HelpTopic(), "Scanneranschluß"); })
      .Then([] { SetActiveWindow(FindWindow("", kCaption)); })
      .Click(IDOK)
      .Expect([] {
        // OK accepts the dialog without a port and stores no substitute, which is what brings up
        // the message in the next scan.
        EXPECT_EQ(ProgramConnectionSettings().ScanDevice, 0);
        // The dialog's help went with it.
        EXPECT_EQ(ProgramDriver::HelpWindow(), nullptr);
      })
      // A scan now: the message names the menu item that sets the port.
      .Then([] {
        SetScanOwner(Shell().mainWindow);
        EXPECT_FALSE(PrepareFullScan());
      })
      .When("the message", [] { return !ProgramDriver::MessageBoxText().empty(); })
      .Expect([] {
        EXPECT_EQ(
            ProgramDriver::MessageBoxText(),
            "{Es wurde kein Scanneranschluß angegeben.}{Bitte tragen Sie im Menü OPTIONEN/SCANNERANSCHLUSS "
            "einen Anschluß ein.}");
      })
      .Answer(IDOK);
  Quit(driver);
  EXPECT_EQ(RunProgram(), 0);
  EXPECT_TRUE(driver.Finished()) << driver.Problems();
}

TEST(ConnectionDialog, AScanOverCom1OnAPseudoTerminalReachesTheDocument) {
  // The emulator program answers on a real terminal, in real time.
  const std::string path = std::string(QUILLON_SCANNER_DIR) + ":" + std::getenv("PATH");
  ::setenv("PATH", path.c_str(), 1);
  // Ties COM1 to the emulator; the choice of port itself is left to the dialog.
  WriteFileText(TestPath("WIN.INI"), "[ports]\r\nCOM1=emulator," + FastLine("") + "\r\nLPT2=\r\n");
  // Holds -1 until FullScan has returned. The steps share it through the pointer, and the wait
  // below ends once the value is no longer negative.
  auto scanned = std::make_shared<int>(-1);
  ProgramDriver driver;
  OpenConnectionDialog(driver);
  // The device differs from COM1 at first, so the click has to change it for the scan to reach the
  // emulator.
  driver.Expect([] { EXPECT_EQ(ProgramConnectionSettings().ScanDevice, 6); })
      .Click(kConnectionCom1)
      .Click(kConnectionParityEven)
      .Click(kConnectionTwoStopBits)
      .Click(IDOK)
      .Then([scanned] {
        SetSmallScan(1, 1, 8);
        SetScanOwner(Shell().mainWindow);
        // On failure ASSERT_TRUE leaves this step at once, so FullScan is not called and *scanned
        // stays -1.
        ASSERT_TRUE(PrepareFullScan());
        *scanned = FullScan(Shell().mainWindow);
      })
      .When("the end of the scan", [scanned] { return *scanned >= 0; })
      .Expect([scanned] {
        EXPECT_EQ(*scanned, 1);
        // The link was opened on device 1, the port chosen in the dialog, and not on the earlier
        // 6.
        EXPECT_EQ(Connection().device, 1);
        ExpectSmallColourScan(Document().image);
      });
  Quit(driver);
  EXPECT_EQ(RunProgram(), 0);
  EXPECT_TRUE(driver.Finished()) << driver.Problems();
}

}  // namespace
