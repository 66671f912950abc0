// The main window's dialogs worked by the keyboard alone, as the program runs them: opened from
// the menu by Alt and letters, Tab and Shift+Tab round all their controls in the order of the
// layout, the letters of the labels, the arrows in the radio groups, Space and Esc.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "base/options.h"
#include "platform/user/user.h"
#include "resources/app_ids.h"
#include "resources/scanner_ids.h"
#include "scanner/connection_settings.h"
#include "tests/app/viewer_support.h"
#include "tests/support/test_files.h"

namespace {

int FocusId() { return GetDlgCtrlID(GetFocus()); }

// Tab from the focus the dialog opened with visits the controls in this order (the last is
// followed by the first again); Shift+Tab goes the same way back.
void ScriptTabRound(ProgramDriver& driver, const std::vector<int>& order) {
  auto seen = std::make_shared<std::vector<int>>();
  driver.Then([seen] { seen->push_back(FocusId()); });
  for (std::size_t i = 0; i < order.size(); ++i)
    driver.Press(VK_TAB).Then([seen] { seen->push_back(FocusId()); });
  for (std::size_t i = 0; i < order.size(); ++i)
    driver.PressWith(VK_SHIFT, VK_TAB).Then([seen] { seen->push_back(FocusId()); });
  driver.Expect([seen, order] {
    std::vector<int> expected = order;
    expected.push_back(order.front());
    for (auto k = order.rbegin(); k != order.rend(); ++k) expected.push_back(*k);
    EXPECT_EQ(*seen, expected);
  });
}

void WaitForCaption(ProgramDriver& driver, const std::string& caption) {
  driver.When(caption, [caption] { return ProgramDriver::Text(ProgramDriver::ActiveWindow()) == caption; });
}

void Quit(ProgramDriver& driver) {
  WaitForCaption(driver, "Quillon für Windows");
  driver.PressWith(VK_MENU, 'D').Type("b");
}

TEST(DialogKeys, TheOptionsGoRoundByTabAndChangeBySpaceAndArrows) {
  WriteFileText(TestPath("bin/QUILLON.INI"), "[Quillon for Windows]\r\nScanQuickColor=1\r\n");
  ProgramDriver driver;
  driver.PressWith(VK_MENU, 'O').Type("a");
  WaitForCaption(driver, "Optionen ...");
  // The radio group is reached at its checked button, "immer farbig".
  ScriptTabRound(driver, {kOptionsCloseMenu, kOptionsCloseView, kOptionsColour, kOptionsInitBeforeQuickScan,
                          kOptionsInitBeforeFullScan, kOptionsMultitaskScan, kOptionsMultitaskFileIO,
                          kOptionsMultitaskPrint, IDOK, IDCANCEL, kOptionsHelpButton});
  driver
      .Press(VK_SPACE)  // "Scanmenü nach Full-Scan schließen" off
      .Expect([] { EXPECT_EQ(ProgramOptions().CloseMenuAfterFullScan, 0); })
      .Press(VK_TAB)
      .Press(VK_TAB)
      .Press(VK_DOWN)  // "wie im Scanmenü eingestellt"
      .Expect([] {
        EXPECT_EQ(FocusId(), kOptionsAsInScanDialog);
        EXPECT_EQ(ProgramOptions().ScanQuickColor, 2);
      })
      .Press(VK_ESCAPE)  // Abbruch puts both back
      .Expect([] {
        EXPECT_EQ(ProgramOptions().CloseMenuAfterFullScan, 1);
        EXPECT_EQ(ProgramOptions().ScanQuickColor, 1);
      });
  // Enter presses OK and keeps what was changed.
  driver.PressWith(VK_MENU, 'O').Type("a");
  WaitForCaption(driver, "Optionen ...");
  driver.Press(VK_SPACE).Press(VK_RETURN).Expect(
      [] { EXPECT_EQ(ProgramOptions().CloseMenuAfterFullScan, 0); });
  Quit(driver);
  EXPECT_EQ(RunProgram(), 0);
  EXPECT_TRUE(driver.Finished()) << driver.Problems();
}

TEST(DialogKeys, TheConnectionsPortLetterGoesRoundBothPortGroups) {
  WriteFileText(
      TestPath("bin/QUILLON.INI"),
      "[Quillon for Windows]\r\nScanDevice=2\r\nScanDeviceType=4\r\nScanParity=3\r\nScanStopBits=2\r\n");
  ProgramDriver driver;
  driver.PressWith(VK_MENU, 'O').Type("s");
  WaitForCaption(driver, "Scanner Anschluß ...");
  // No parallel port is chosen: its group is reached at "LPT 1".
  ScriptTabRound(driver,
                 {kConnectionLpt1, kConnectionToshiba, kConnectionCom2, kConnectionParityOdd,
                  kConnectionTwoStopBits, kConnectionBaudRateList, IDOK, IDCANCEL, kConnectionHelpButton});
  driver
      .PressWith(VK_MENU, 'P')  // "&Port" of the serial ports, the next after the focus
      .Expect([] { EXPECT_EQ(FocusId(), kConnectionCom2); })
      .PressWith(VK_MENU, 'P')  // and round to the parallel ports
      .Expect([] { EXPECT_EQ(FocusId(), kConnectionLpt1); })
      .PressWith(VK_MENU, 'Y')
      .Press(VK_UP)  // "Parity Even"
      .PressWith(VK_MENU, 'B')
      .Expect([] {
        EXPECT_EQ(FocusId(), kConnectionBaudRateList);
        EXPECT_EQ(ProgramConnectionSettings().ScanParity, 2);
      })
      .Press(VK_ESCAPE)
      .Expect([] { EXPECT_EQ(ProgramConnectionSettings().ScanParity, 3); });
  Quit(driver);
  EXPECT_EQ(RunProgram(), 0);
  EXPECT_TRUE(driver.Finished()) << driver.Problems();
}

TEST(DialogKeys, TheAboutBoxClosesByEnterAndByEsc) {
  ProgramDriver driver;
  for (UINT key : {VK_RETURN, VK_ESCAPE}) {
    driver.PressWith(VK_MENU, 'I').Type("q");
    WaitForCaption(driver, "Über Quillon");
    driver.Expect([] { EXPECT_EQ(FocusId(), IDOK); }).Press(key);
    WaitForCaption(driver, "Quillon für Windows");
  }
  Quit(driver);
  EXPECT_EQ(RunProgram(), 0);
  EXPECT_TRUE(driver.Finished()) << driver.Problems();
}

}  // namespace
