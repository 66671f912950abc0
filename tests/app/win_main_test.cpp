/*
 * Runs the whole program in the test process and checks how it starts, where its window and
 * settings go, how a second copy is turned away and which ways lead out of its message loop. A
 * test first queues its input and checks on a ProgramDriver and then calls WinMain, which works
 * through them while its loop runs and returns when a step has ended the program. What the steps
 * can't see is checked afterwards: the exit code, the settings file and whether the driver
 * finished its script. The tests prepare a run through files in the test folder, such as WIN.INI
 * and QUILLON.INI, so these must be written before WinMain is called.
 */
#include "app/win_main.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <map>
#include <sstream>

#include "app/instance_lock.h"
#include "base/pump_messages.h"
#include "document/window_rect.h"
#include "platform/gdi/display.h"
#include "platform/kernel/debug_print.h"
#include "platform/kernel/module.h"
#include "platform/testing/program_driver.h"
#include "platform/user/desktop.h"
#include "platform/user/user.h"
#include "shell/document_state.h"
#include "shell/shell_state.h"
#include "tests/support/test_files.h"

namespace {

// The null second argument tells WinMain that no other copy is running;
// OnlyOneCopyRunsPerSettingsFile calls WinMain itself to pass one.
int RunProgram(std::string_view commandLine) {
  return WinMain(ProgramInstance(), nullptr, commandLine, SW_SHOWNORMAL);
}

std::vector<std::string> BarLabels(HWND window) {
  std::vector<std::string> labels;
  HMENU menu = GetMenu(window);
  for (int i = 0; i < GetMenuItemCount(menu); ++i) {
    std::string text;
    GetMenuString(menu, static_cast<UINT>(i), text, 80, MF_BYPOSITION);
    labels.push_back(text);
  }
  return labels;
}

// Splits at CR LF. A CR LF at the very end adds no empty last line, but one in the middle does:
// "a\r\n\r\nb" gives "a", "" and "b". Text after the last CR LF is kept as a line, because substr
// cuts the oversized count that npos gives.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const auto end = text.find("\r\n", pos);
    lines.push_back(text.substr(pos, end - pos));
    pos = end == std::string::npos ? text.size() : end + 2;
  }
  return lines;
}

// The window's place is taken as the last step before "Beenden", so that it can be compared with
// the MainWindow key written at the exit. The steps write to locals of the test by reference,
// which is sound because they run inside RunProgram.
TEST(Program, StartsWithItsTitleAndMenusAndWritesItsSettingsAtTheEnd) {
  ProgramDriver driver;
  RECT atExit{};
  driver
      .Expect([] {
        HWND main = Shell().mainWindow;
        EXPECT_EQ(ProgramDriver::Text(main), "Quillon für Windows");
        EXPECT_EQ(GetActiveWindow(), main);
        EXPECT_EQ(BarLabels(main), (std::vector<std::string>{"&Datei", "&Filter", "&Anzeige", "&Optionen",
                                                             "&Info", "&Hilfe"}));
      })
      .PressWith(VK_MENU, 'D')
      .Expect([] { EXPECT_NE(ProgramDriver::OpenMenu(), nullptr); })
      .Press(VK_ESCAPE)
      .Press(VK_ESCAPE)
      .Then([&] { GetWindowRect(Shell().mainWindow, &atExit); })
      .ChooseMenu({"&Datei", "&Beenden"});
  EXPECT_EQ(RunProgram(""), 0);
  EXPECT_TRUE(driver.Finished()) << driver.Problems();
  const std::string settings = ReadFileText(TestPath("bin/QUILLON.INI"));
  ASSERT_EQ(settings.rfind("\r\n[Quillon for Windows]\r\n", 0), 0u) << settings;
  // Every line after the section is one key, each key once.
  std::map<std::string, std::string> keys;
  // 25 is the length of the checked start: two line ends of 2 characters each and the 21 of
  // "[Quillon for Windows]". An empty line after it would fail the search for "=" below.
  const std::vector<std::string> lines = Lines(settings.substr(25));
  for (const std::string& line : lines) {
    const auto eq = line.find('=');
    ASSERT_NE(eq, std::string::npos) << line;
    // emplace leaves an existing key alone and returns false in second, which is how a key written
    // twice is noticed.
    EXPECT_TRUE(keys.emplace(line.substr(0, eq), line.substr(eq + 1)).second) << "twice: " << line;
  }
  for (const char* key :
       {"ShowFullView", "UpdateColors", "UpdatePalette", "SystemUnit", "DefaultFile", "MainWindow",
        "OverViewWindow", "QuickViewWindow", "MultitaskFilter", "ConvertFormat"})
    EXPECT_EQ(keys.count(key), 1u) << key;
  std::ostringstream place;
  place << atExit.left << "," << atExit.top << "," << atExit.right << "," << atExit.bottom;
  EXPECT_EQ(keys["MainWindow"], place.str());
}

// The table tries the fitting alone, then a run of the program shows that it is applied to the
// saved MainWindow. The saved numbers are edges, while ClampWindowRect works on a corner and a
// size.
TEST(Program, ASavedPlaceIsFittedIntoTheScreen) {
  struct Case {
    int width, height;
    RECT saved;
    RECT placed;  // left, top, width, height
  } cases[] = {
      {800, 600, {-20, 10, 700, 500}, {0, 10, 720, 490}},
      {640, 480, {-20, 10, 700, 500}, {0, 0, 640, 480}},
      {800, 600, {700, 550, 900, 700}, {600, 450, 200, 150}},
  };
  for (const Case& c : cases) {
    ConfigureDisplay(DisplayConfig{c.width, c.height, 1, false});
    int x = c.saved.left, y = c.saved.top, cx = c.saved.right - c.saved.left,
        cy = c.saved.bottom - c.saved.top;
    // Changes its arguments in place. The first case is 720 x 490 at (-20, 10) and only moves to x
    // = 0. On 640 x 480 the same window is too large both ways and becomes the whole screen. The
    // third, 200 x 150 at (700, 550), would end at (900, 700), so it moves back to (600, 450) and
    // keeps its size.
    ClampWindowRect(x, y, cx, cy);
    EXPECT_EQ((std::vector<int>{x, y, cx, cy}),
              (std::vector<int>{c.placed.left, c.placed.top, c.placed.right, c.placed.bottom}));
  }
  // The program places its window so.
  WriteFileText(TestPath("bin/QUILLON.INI"), "[Quillon for Windows]\r\nMainWindow=-20,10,700,500\r\n");
  ConfigureDisplay(DisplayConfig{800, 600, 1, false});
  ProgramDriver driver;
  RECT placed{};
  driver.Then([&] { GetWindowRect(Shell().mainWindow, &placed); }).ChooseMenu({"&Datei", "&Beenden"});
  RunProgram("");
  // The first case again, this time as edges: right is 0 + 720 and bottom is 10 + 490.
  EXPECT_EQ((std::vector<int>{placed.left, placed.top, placed.right, placed.bottom}),
            (std::vector<int>{0, 10, 720, 500}));
}

// Two numbers instead of four: the 10 and 20 are not used even for the corner. The left edge is 0
// and the width three quarters of the screen, 600 on a screen 800 wide.
TEST(Program, AnIncompleteSavedPlaceLeavesTheSystemsPlace) {
  WriteFileText(TestPath("bin/QUILLON.INI"), "[Quillon for Windows]\r\nMainWindow=10,20\r\n");
  ProgramDriver driver;
  RECT placed{};
  driver.Then([&] { GetWindowRect(Shell().mainWindow, &placed); }).ChooseMenu({"&Datei", "&Beenden"});
  RunProgram("");
  EXPECT_EQ(placed.left, 0);
  EXPECT_EQ(placed.right - placed.left, GetSystemMetrics(SM_CXSCREEN) * 3 / 4);
}

// Case does not matter, but a blank in front or anything behind the word makes it an ordinary
// command line.
TEST(Program, DebugModeNeedsTheWholeCommandLine) {
  struct Case {
    const char* line;
    bool debug;
  } cases[] = {{"/DEBUG", true},    {"/debug", true}, {"/Debug", true},
               {"/DEBUG x", false}, {"", false},      {" /DEBUG", false}};
  for (const Case& c : cases) EXPECT_EQ(IsDebugCommandLine(c.line), c.debug) << c.line;
}

TEST(Program, InDebugModeTheMessagesWindowWaitsMinimised) {
  ProgramDriver driver;
  driver
      .Expect([] {
        HWND messages = ProgramDriver::TopLevelWindow("Trevant Messages");
        // A failed ASSERT leaves only this step, not the test; the script still goes on to
        // "Beenden", so WinMain returns.
        ASSERT_NE(messages, nullptr);
        EXPECT_TRUE(IsIconic(messages));
        EXPECT_EQ(GetActiveWindow(), Shell().mainWindow);
        // "System..." stands before "Laufwerke...".
        HMENU info = GetSubMenu(GetMenu(Shell().mainWindow), 4);
        // Submenu 4 is "&Info", counted from 0. Outside debug mode item 6002 is absent and 6003
        // moves up to position 1, as the test of "/DEBUG x" checks.
        EXPECT_EQ(GetMenuItemID(info, 1), 6002u);
        EXPECT_EQ(GetMenuItemID(info, 2), 6003u);
        // The result is true while the messages window is there to take the text; without that
        // window it is false. The number needs more than 32 bits.
        EXPECT_TRUE(DebugPrint("PDFMemAvail: Free Space is %ld bytes.\n", 123456789012LL));
      })
      .ChooseMenu({"&Datei", "&Beenden"});
  EXPECT_EQ(RunProgram("/debug"), 0);
  EXPECT_TRUE(driver.Finished()) << driver.Problems();
}

// "/DEBUG x" is taken as a file name, and the attempt to open it ends in a message box. The box
// must be answered before the main window can be looked at and the menu used.
TEST(Program, ACommandLineWithMoreThanDebugStartsNormally) {
  ProgramDriver driver;
  // Any other command line names the file to open.
  driver.When("the message", [] { return !ProgramDriver::MessageBoxText().empty(); })
      .Expect([] { EXPECT_EQ(ProgramDriver::MessageBoxText(), "Unbekanntes Bildformat."); })
      .Answer(IDOK)
      .Expect([] {
        EXPECT_EQ(ProgramDriver::TopLevelWindow("Trevant Messages"), nullptr);
        EXPECT_FALSE(DebugPrint("nobody sees this\n"));
        EXPECT_EQ(GetMenuItemID(GetSubMenu(GetMenu(Shell().mainWindow), 4), 1), 6003u);
      })
      .ChooseMenu({"&Datei", "&Beenden"});
  RunProgram("/DEBUG x");
  EXPECT_TRUE(driver.Finished()) << driver.Problems();
}

// No step chooses "Beenden" here: if closing this window did not end the loop, RunProgram would
// not return.
TEST(Program, ClosingTheStartupMessagesWindowEndsTheLoop) {
  ProgramDriver driver;
  // The window starts minimised and inactive, so it is activated first; Alt+Space then opens its
  // own system menu and not the main window's.
  driver.Then([] { SetActiveWindow(ProgramDriver::TopLevelWindow("Trevant Messages")); })
      .PressWith(VK_MENU, VK_SPACE)
      .Type("c");  // "S&chließen"
  EXPECT_EQ(RunProgram("/DEBUG"), 0);
  EXPECT_TRUE(driver.Finished()) << driver.Problems();
  // It ended as "Beenden" does: the main window closed and the settings were written.
  EXPECT_FALSE(IsWindow(Shell().mainWindow));
  EXPECT_TRUE(PathExists(TestPath("bin/QUILLON.INI")));
}

TEST(Program, ClosingTheStartupMessagesWindowOffersToSaveAChangedDocument) {
  ProgramDriver driver;
  driver
      .Then([] {
        // A name and a step of 1 are enough for the document to count as changed; no file of that
        // name is written. The question therefore comes twice, once for each attempt to leave:
        // Cancel stops the first, and No lets the second end the program.
        Document().documentName = TestPath("SCANNED.PDF");
        Document().step = 1;
        SetActiveWindow(ProgramDriver::TopLevelWindow("Trevant Messages"));
      })
      .PressWith(VK_MENU, VK_SPACE)
      .Type("c")
      .Answer(IDCANCEL)
      .Expect([] {
        // Cancel keeps the document, and the program with it.
        EXPECT_TRUE(IsWindow(Shell().mainWindow));
        EXPECT_NE(ProgramDriver::TopLevelWindow("Trevant Messages"), nullptr);
      })
      .ChooseMenu({"&Datei", "&Beenden"})
      .Answer(IDNO);
  EXPECT_EQ(RunProgram("/DEBUG"), 0);
  EXPECT_TRUE(driver.Finished()) << driver.Problems();
}

// TakeInstanceLock returns null when the lock was free and is now held, otherwise a handle for the
// copy that holds it. The second call finds the lock of the first although both come from this
// process.
TEST(Program, OnlyOneCopyRunsPerSettingsFile) {
  const std::string settings = TestPath("bin/QUILLON.INI");
  EXPECT_EQ(TakeInstanceLock(settings), nullptr);
  HINSTANCE running = TakeInstanceLock(settings);
  EXPECT_NE(running, nullptr);
  // Another settings file is another program.
  EXPECT_EQ(TakeInstanceLock(TestPath("OTHER.INI")), nullptr);
  EXPECT_EQ(InstanceLockPath(settings).rfind(std::string(std::getenv("XDG_RUNTIME_DIR")) + "/quillon-", 0),
            0u);
  ProgramDriver driver;
  // Given a running copy, WinMain returns 0 without a script to end it, and leaves neither a main
  // window nor a settings file behind.
  EXPECT_EQ(WinMain(ProgramInstance(), running, "", SW_SHOWNORMAL), 0);
  EXPECT_EQ(FindWindow("TrevantWndClass", ""), nullptr);
  EXPECT_FALSE(PathExists(settings));
}

// The [drives] entry maps C: to the test folder, so C:\X\Y.INI is the file X/Y.INI there. Its
// SystemUnit=2 must still be in it after the exit, and no QUILLON.INI may appear in the usual
// place.
TEST(Program, WinIniMayNameAnotherSettingsFile) {
  WriteFileText(TestPath("WIN.INI"),
                "[drives]\r\nC=" + TestRoot() + "\r\n[Quillon for Windows]\r\nOptions=C:\\X\\Y.INI\r\n");
  ::mkdir(TestPath("X").c_str(), 0700);
  WriteFileText(TestPath("X/Y.INI"), "[Quillon for Windows]\r\nSystemUnit=2\r\n");
  ProgramDriver driver;
  driver.ChooseMenu({"&Datei", "&Beenden"});
  RunProgram("");
  EXPECT_FALSE(PathExists(TestPath("bin/QUILLON.INI")));
  const std::string written = ReadFileText(TestPath("X/Y.INI"));
  EXPECT_NE(written.find("\r\nSystemUnit=2\r\n"), std::string::npos);
}

// An installed copy (bin beside share/quillon) keeps its settings in the user's configuration
// folder, made at the first exit, and finds its help file in the data folder; WIN.INI's Options
// still counts.
TEST(Program, AnInstalledCopyKeepsItsSettingsInTheUsersConfigurationFolder) {
  RunCommand("mkdir -p '" + TestPath("usr/bin") + "' '" + TestPath("usr/share/quillon") + "'");
  ::setenv("QUILLON_MODULE_PATH", TestPath("usr/bin/quillon").c_str(), 1);
  ::setenv("XDG_CONFIG_HOME", TestPath("home/.config").c_str(), 1);
  {
    ProgramDriver driver;
    // Only the folder exists, not the help file: the path is set without the file being there.
    driver.Expect([] { EXPECT_EQ(Shell().helpFile, TestPath("usr/share/quillon/quillon.hlp")); })
        .ChooseMenu({"&Datei", "&Beenden"});
    RunProgram("");
    EXPECT_TRUE(driver.Finished()) << driver.Problems();
  }
  const std::string settings = ReadFileText(TestPath("home/.config/quillon/quillon.ini"));
  EXPECT_EQ(settings.rfind("\r\n[Quillon for Windows]\r\n", 0), 0u) << settings;
  std::string written;
  // Lists the files below usr, where only folders were made; an empty list shows that the run
  // wrote nothing beside the installed program.
  RunCommand("find '" + TestPath("usr") + "' -type f", &written);
  EXPECT_EQ(written, "");

  WriteFileText(TestPath("WIN.INI"), "[Quillon for Windows]\r\nOptions=" + TestPath("other.ini") + "\r\n");
  ProgramDriver driver;
  driver.ChooseMenu({"&Datei", "&Beenden"});
  RunProgram("");
  EXPECT_TRUE(PathExists(TestPath("other.ini")));
}

// The box is opened twice because both ways of closing it are tried, Enter for OK and then Esc.
// While it is open the main window is disabled.
TEST(Program, TheAboutBoxShowsTheProgramAndCloses) {
  ProgramDriver driver;
  driver.ChooseMenu({"&Info", "Über &Quillon"})
      .Expect([] {
        HWND about = GetActiveWindow();
        EXPECT_EQ(ProgramDriver::Text(about), "Über Quillon");
        EXPECT_FALSE(IsWindowEnabled(Shell().mainWindow));
        std::vector<std::string> texts;
        for (HWND child = GetWindow(about, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
          texts.push_back(ProgramDriver::Text(child));
        EXPECT_EQ(texts,
                  (std::vector<std::string>{"TrevantIcon", "Quillon für Windows", "Version 1.0", "OK"}));
      })
      .Press(VK_RETURN)
      .Expect([] { EXPECT_EQ(GetActiveWindow(), Shell().mainWindow); })
      .ChooseMenu({"&Info", "Über &Quillon"})
      .Press(VK_ESCAPE)
      .ChooseMenu({"&Datei", "&Beenden"});
  RunProgram("");
  EXPECT_TRUE(driver.Finished()) << driver.Problems();
}

// PumpMessages meets the quit message inside a step and reports it with 0. The exit code 3 shows
// that the message still reached the main loop with its value; had it been swallowed, the loop
// would go on waiting.
TEST(Program, PumpMessagesLeavesTheEndToTheMainLoop) {
  ProgramDriver driver;
  driver.Then([] {
    PostQuitMessage(3);
    EXPECT_EQ(PumpMessages(), 0);
  });
  EXPECT_EQ(RunProgram(""), 3);
  EXPECT_TRUE(driver.Finished()) << driver.Problems();
}

// EndSession takes the place of "Beenden" here: it must return true, and the program must leave
// with 0 and write its settings as after a normal exit.
TEST(Program, ClosingTheDesktopEndsTheSessionWithTheSettingsSaved) {
  ProgramDriver driver;
  driver.Then([] { EXPECT_TRUE(EndSession()); });
  EXPECT_EQ(RunProgram(""), 0);
  EXPECT_TRUE(driver.Finished()) << driver.Problems();
  EXPECT_TRUE(PathExists(TestPath("bin/QUILLON.INI")));
}

}  // namespace
