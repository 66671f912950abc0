// The options dialog: what it shows of the settings, what each click changes at once, and that
// "Abbruch" and the close box put back what the options were when it opened.
#include <gtest/gtest.h>

#include "base/options.h"
#include "platform/user/user.h"
#include "resources/app_ids.h"
#include "tests/app/viewer_support.h"
#include "tests/support/test_files.h"

namespace {

// Checks the options dialog through the running program, with steps queued on a ProgramDriver that
// take effect once RunProgram starts it. A test first writes the settings file, then opens the
// dialog with OpenOptions, which waits for the title so that later clicks do not come too early.
// After each click, Values reads the options the program holds in memory, while IsChecked reads
// the buttons of the dialog. The settings file is read back only after RunProgram has returned.
void OpenOptions(ProgramDriver& driver) {
  driver.ChooseMenu({"&Optionen", "&Allgemein..."}).When("the options dialog", [] {
    return ProgramDriver::Text(ProgramDriver::ActiveWindow()) == "Optionen ...";
  });
}

// Asks whichever window is active, so it has a meaning only while the dialog is in front. Only
// state 1 counts as checked.
bool IsChecked(int control) { return IsDlgButtonChecked(ProgramDriver::ActiveWindow(), control) == 1; }

// The nine options of the dialog and the two display keys, in the order of the settings file.
std::vector<int> Values() {
  const Options& o = ProgramOptions();
  return {o.ScanQuickColor,
          o.DisplayTechnique,
          o.KeepDIB,
          o.CloseMenuAfterFullScan,
          o.CloseViewAfterFullScan,
          o.InitScannerBeforeQuickScan,
          o.InitScannerBeforeFullScan,
          o.MultitaskScan,
          o.MultitaskFileIO,
          o.MultitaskFilter,
          o.MultitaskPrint};
}

// Holds the same values as kRead, in the same order; change both together.
constexpr const char* kSettings =
    "[Quillon for "
    "Windows]\r\nScanQuickColor=1\r\nDisplayTechnique=3\r\nKeepDIB=0\r\nCloseMenuAfterFullScan=0\r\n"
    "CloseViewAfterFullScan=1\r\nInitScannerBeforeQuickScan=0\r\nInitScannerBeforeFullScan="
    "1\r\nMultitaskScan=10\r\n"
    "MultitaskFileIO=1\r\nMultitaskFilter=10\r\nMultitaskPrint=10\r\n";
// In the multitask entries at the end, 1 goes with a checked box and 10 with a clear one.
const std::vector<int> kRead = {1, 3, 0, 0, 1, 0, 1, 10, 1, 10, 10};

// The clicks build on one another, so each row lists the state after all clicks up to it.
// Filtering starts at 10 while file access starts at 1: the first click on the shared box takes
// both to 10, and only the second, which takes both to 1, proves that filtering is written too.
TEST(OptionsDialog, ShowsTheOptionsAndEveryClickChangesOneAtOnce) {
  struct Click {
    int control;
    std::vector<int> values;  // afterwards
  } clicks[] = {
      {kOptionsAsInScanDialog, {2, 3, 0, 0, 1, 0, 1, 10, 1, 10, 10}},
      {kOptionsBlackAndWhite, {0, 3, 0, 0, 1, 0, 1, 10, 1, 10, 10}},
      {kOptionsCloseMenu, {0, 3, 0, 1, 1, 0, 1, 10, 1, 10, 10}},
      {kOptionsCloseView, {0, 3, 0, 1, 0, 0, 1, 10, 1, 10, 10}},
      {kOptionsInitBeforeQuickScan, {0, 3, 0, 1, 0, 1, 1, 10, 1, 10, 10}},
      {kOptionsInitBeforeFullScan, {0, 3, 0, 1, 0, 1, 0, 10, 1, 10, 10}},
      {kOptionsMultitaskScan, {0, 3, 0, 1, 0, 1, 0, 1, 1, 10, 10}},
      // Opening, saving and filtering share one box: both become what the box now says.
      {kOptionsMultitaskFileIO, {0, 3, 0, 1, 0, 1, 0, 1, 10, 10, 10}},
      {kOptionsMultitaskFileIO, {0, 3, 0, 1, 0, 1, 0, 1, 1, 1, 10}},
      {kOptionsMultitaskPrint, {0, 3, 0, 1, 0, 1, 0, 1, 1, 1, 1}},
  };
  WriteFileText(TestPath("bin/QUILLON.INI"), kSettings);
  ProgramDriver driver;
  OpenOptions(driver);
  driver.Expect([] {
    EXPECT_EQ(Values(), kRead);
    struct Shown {
      int control;
      bool checked;
    } shown[] = {{kOptionsBlackAndWhite, false},     {kOptionsColour, true},
                 {kOptionsAsInScanDialog, false},    {kOptionsCloseMenu, false},
                 {kOptionsCloseView, true},          {kOptionsInitBeforeQuickScan, false},
                 {kOptionsInitBeforeFullScan, true}, {kOptionsMultitaskScan, false},
                 {kOptionsMultitaskFileIO, true},    {kOptionsMultitaskPrint, false}};
    for (const Shown& s : shown) EXPECT_EQ(IsChecked(s.control), s.checked) << s.control;
  });
  // The queued checks keep references into clicks, so the array has to live until RunProgram
  // returns.
  for (const Click& c : clicks)
    driver.Click(c.control).Expect([&c] { EXPECT_EQ(Values(), c.values) << "after " << c.control; });
  // Abbruch: all nine back, the display keys as they were.
  driver.Click(IDCANCEL).Expect([] { EXPECT_EQ(Values(), kRead); });
  // The close box cancels as well.
  OpenOptions(driver);
  // The colour button is already the chosen one here; the other two clicks are what the cancel has
  // to undo, 0 to 1 and 1 to 10.
  driver.Click(kOptionsColour)
      .Click(kOptionsCloseMenu)
      .Click(kOptionsMultitaskFileIO)
      .PressWith(VK_MENU, VK_SPACE)
      .Type("c")  // "S&chließen"
      .Expect([] {
        // The main window's title shows that the dialog is gone and the activation has returned.
        EXPECT_EQ(ProgramDriver::Text(ProgramDriver::ActiveWindow()), "Quillon für Windows");
        EXPECT_EQ(Values(), kRead);
      });
  // OK keeps them.
  OpenOptions(driver);
  driver.Click(kOptionsAsInScanDialog).Click(kOptionsMultitaskFileIO).Click(IDOK).Expect([] {
    EXPECT_EQ(Values(), (std::vector<int>{2, 3, 0, 0, 1, 0, 1, 10, 10, 10, 10}));
  });
  driver.ChooseMenu({"&Datei", "&Beenden"});
  EXPECT_EQ(RunProgram(), 0);
  EXPECT_TRUE(driver.Finished()) << driver.Problems();
  // The line breaks around each entry pin the whole line, so a value of 10 cannot pass for 1.
  // DisplayTechnique and KeepDIB were not clicked and must survive the writing unchanged.
  const std::string written = ReadFileText(TestPath("bin/QUILLON.INI"));
  for (const char* line : {"\r\nScanQuickColor=2\r\n", "\r\nMultitaskFileIO=10\r\n",
                           "\r\nMultitaskFilter=10\r\n", "\r\nDisplayTechnique=3\r\n", "\r\nKeepDIB=0\r\n"})
    EXPECT_NE(written.find(line), std::string::npos) << line;
}

TEST(OptionsDialog, AQuickScanColourOutOfRangeChecksNoButtonAndHelpShowsItsTopic) {
  WriteFileText(TestPath("bin/QUILLON.INI"), "[Quillon for Windows]\r\nScanQuickColor=5\r\n");
  ProgramDriver driver;
  OpenOptions(driver);
  driver
      .Expect([] {
        for (int control : {kOptionsBlackAndWhite, kOptionsColour, kOptionsAsInScanDialog})
          EXPECT_FALSE(IsChecked(control)) << control;
        // The three buttons stand for 0, 1 and 2. Opening the dialog must not pull the 5 into that
        // range, nor may cancelling do so later.
        EXPECT_EQ(ProgramOptions().ScanQuickColor, 5);
      })
      .Click(kOptionsHelpButton)
      .Expect([] { EXPECT_EQ(ProgramDriver::HelpTopic(), "Thema 15300"); })
      .Then([] { SetActiveWindow(FindWindow("", "Optionen ...")); })
      .Click(IDCANCEL)
      .Expect([] {
        EXPECT_EQ(ProgramOptions().ScanQuickColor, 5);
        // The dialog's help goes with it.
        EXPECT_EQ(ProgramDriver::HelpWindow(), nullptr);
      })
      .ChooseMenu({"&Datei", "&Beenden"});
  RunProgram();
  EXPECT_TRUE(driver.Finished()) << driver.Problems();
}

}  // namespace
