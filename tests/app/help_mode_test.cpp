// Help: the index and the help on help, and help mode, in which the next command or click on
// the main window shows the topic of what was chosen instead of acting.
#include "app/help_mode.h"

#include <gtest/gtest.h>

#include "document/cursors.h"
#include "document/view_state.h"
#include "platform/gdi/display.h"
#include "platform/user/user.h"
#include "resources/app_ids.h"
#include "shell/shell_state.h"
#include "tests/app/viewer_support.h"
#include "tests/support/test_files.h"

namespace {

constexpr const char* kNoHelp = "Zu diesem Punkt ist leider keine Hilfe verfügbar.";

// The cursor shown now (there is no GetCursor: SetCursor tells the one it replaces).
HCURSOR CurrentCursor() {
  HCURSOR current = SetCursor(nullptr);
  SetCursor(current);
  return current;
}

void WriteHelpFile() {
  WriteFileText(
      TestPath("bin/QUILLON.HLP"),
      "; the program's help\n#10000 Inhalt\nWas das Programm kann.\n#11500 Öffnen\nEine Datei öffnen.\n");
}

// The help window shows the topic of the context number: its title when the help file has it,
// else "Thema <number>" over the message that it has none.
void ExpectTopic(ProgramDriver& driver, DWORD context, const std::string& why) {
  driver.When("the help for " + why, [] { return !ProgramDriver::HelpTopic().empty(); })
      .Expect([context, why] {
        EXPECT_EQ(ProgramDriver::HelpTopic(),
                  context == kOpenHelpContext ? "Öffnen" : "Thema " + std::to_string(context))
            << why;
        EXPECT_FALSE(MainView().helpMode) << why;
      });
  driver.Then([] { WinHelp(Shell().mainWindow, Shell().helpFile, HELP_QUIT, 0); });
}

TEST(Help, TheIndexAndTheHelpOnHelpComeFromTheHelpMenu) {
  WriteHelpFile();
  ProgramDriver driver;
  driver.Press(VK_F1)
      .Expect([] { EXPECT_EQ(ProgramDriver::HelpTopic(), "Inhalt"); })
      .Then([] { SetActiveWindow(Shell().mainWindow); })
      .ChooseMenu({"&Hilfe", "&Hilfe verwenden"})
      .Expect([] { EXPECT_EQ(ProgramDriver::HelpTopic(), "Hilfe verwenden"); })
      .Then([] { SetActiveWindow(Shell().mainWindow); })
      .ChooseMenu({"&Datei", "&Beenden"});
  RunProgram();
  EXPECT_TRUE(driver.Finished()) << driver.Problems();
  // The help went with the program.
  EXPECT_EQ(ProgramDriver::HelpWindow(), nullptr);
}

// The help window stands for a program of its own: the main window's keys do not act on what is
// typed into it, and a window made after it closed is no part of it.
TEST(Help, TheProgramsKeysDoNotActInTheHelpWindow) {
  WriteHelpFile();
  ProgramDriver driver;
  driver.Press(VK_F1)
      .Expect([] {
        EXPECT_EQ(ProgramDriver::HelpTopic(), "Inhalt");
        EXPECT_EQ(ProgramDriver::ActiveWindow(), ProgramDriver::HelpWindow());
      })
      // F3 "Öffnen..." and Alt+F1 help mode are the main window's.
      .Press(VK_F3)
      .PressWith(VK_MENU, VK_F1)
      .Expect([] {
        EXPECT_EQ(ProgramDriver::ActiveWindow(), ProgramDriver::HelpWindow());
        EXPECT_FALSE(MainView().helpMode);
      })
      .Then([] { WinHelp(Shell().mainWindow, Shell().helpFile, HELP_QUIT, 0); })
      .Then([] { SetActiveWindow(Shell().mainWindow); })
      // The about box may take the closed help window's handle; its keys are its own again.
      .ChooseMenu({"&Info", "Über &Quillon"})
      .Press(VK_ESCAPE)
      .Expect([] { EXPECT_EQ(ProgramDriver::ActiveWindow(), Shell().mainWindow); })
      .ChooseMenu({"&Datei", "&Beenden"});
  RunProgram();
  EXPECT_TRUE(driver.Finished()) << driver.Problems();
}

TEST(HelpMode, ACommandChosenInHelpModeShowsItsTopicInstead) {
  WriteHelpFile();
  ProgramDriver driver;
  driver.PressWith(VK_MENU, VK_F1).Expect([] {
    EXPECT_TRUE(MainView().helpMode);
    EXPECT_EQ(CurrentCursor(), Cursors().help);
  });
  // Through the menu: "Öffnen" shows its topic, not the open dialog.
  driver.ChooseMenu({"&Datei", "&Öffnen..."});
  ExpectTopic(driver, kOpenHelpContext, "Öffnen");
  // By its key: F5 shows the topic of "Datei anzeigen" and leaves the view as it is.
  driver.Then([] { SetActiveWindow(Shell().mainWindow); }).PressWith(VK_MENU, VK_F1).Press(VK_F5);
  ExpectTopic(driver, kShowFileHelpContext, "F5");
  driver.Expect([] { EXPECT_EQ(ProgramShellSettings().ShowFullView, 1); });
  // A command without a topic.
  driver.Then([] { SetActiveWindow(Shell().mainWindow); })
      .PressWith(VK_MENU, VK_F1)
      .ChooseMenu({"&Hilfe", "&Index"})
      .When("the message", [] { return !ProgramDriver::MessageBoxText().empty(); })
      .Expect([] {
        EXPECT_EQ(ProgramDriver::MessageBoxText(), kNoHelp);
        EXPECT_FALSE(MainView().helpMode);
      })
      .Answer(IDOK)
      // Esc leaves help mode, and the next command acts.
      .PressWith(VK_MENU, VK_F1)
      .Press(VK_ESCAPE)
      .Expect([] {
        EXPECT_FALSE(MainView().helpMode);
        EXPECT_EQ(CurrentCursor(), Cursors().arrow);
      })
      .ChooseMenu({"&Info", "Über &Quillon"})
      .Expect([] { EXPECT_EQ(ProgramDriver::Text(ProgramDriver::ActiveWindow()), "Über Quillon"); })
      .Press(VK_ESCAPE)
      .ChooseMenu({"&Datei", "&Beenden"});
  RunProgram();
  EXPECT_TRUE(driver.Finished()) << driver.Problems();
}

TEST(HelpMode, FOneOnAHighlightedMenuItemShowsItsTopic) {
  WriteHelpFile();
  ProgramDriver driver;
  driver.PressWith(VK_MENU, 'D')
      .Press(VK_DOWN)  // from "&Scannen..." to "&Öffnen..."
      .Hold(VK_F1);
  ExpectTopic(driver, kOpenHelpContext, "F1 on Öffnen");
  driver.Release(VK_F1)
      .Expect([] { EXPECT_EQ(ProgramDriver::TopLevelWindow("Datei öffnen ..."), nullptr); })
      .Then([] { SetActiveWindow(Shell().mainWindow); })
      .ChooseMenu({"&Datei", "&Beenden"});
  RunProgram();
  EXPECT_TRUE(driver.Finished()) << driver.Problems();
}

// A click in help mode: the client area has a topic of its own, each part of the frame one.
TEST(HelpMode, AClickOnAPartOfTheWindowShowsItsTopic) {
  ConfigureDisplay(DisplayConfig{640, 480, 1, false});
  WritePictureBitmap(TestPath("GROSS.BMP"), 700, 560);
  struct Part {
    const char* name;
    LRESULT hitTest;
    std::function<POINT(const RECT& outer)> at;
    DWORD context;  // 0: no topic
  } parts[] = {
      {"caption", HTCAPTION,
       [](const RECT& o) {
         return POINT{(o.left + o.right) / 2, o.top + 12};
       },
       kCaptionHelpContext},
      {"system menu", HTSYSMENU,
       [](const RECT& o) {
         return POINT{o.left + 12, o.top + 12};
       },
       kSystemMenuHelpContext},
      {"minimise", HTMINBUTTON,
       [](const RECT& o) {
         return POINT{o.right - 30, o.top + 12};
       },
       kMinimiseButtonHelpContext},
      {"maximise", HTMAXBUTTON,
       [](const RECT& o) {
         return POINT{o.right - 12, o.top + 12};
       },
       kMaximiseButtonHelpContext},
      {"left border", HTLEFT,
       [](const RECT& o) {
         return POINT{o.left + 1, (o.top + o.bottom) / 2};
       },
       kBorderHelpContext},
      {"bottom border", HTBOTTOM,
       [](const RECT& o) {
         return POINT{(o.left + o.right) / 2, o.bottom - 2};
       },
       kBorderHelpContext},
      {"scroll bar", HTVSCROLL,
       [](const RECT& o) {
         return POINT{o.right - 12, (o.top + o.bottom) / 2};
       },
       0},
      {"client area", HTCLIENT,
       [](const RECT& o) {
         return POINT{(o.left + o.right) / 2, (o.top + o.bottom) / 2};
       },
       kClientAreaHelpContext},
  };
  ProgramDriver driver;
  OpenThroughDialog(driver, "GROSS.BMP");
  for (const Part& part : parts) {
    driver.Then([] { SetActiveWindow(Shell().mainWindow); }).PressWith(VK_MENU, VK_F1).Then([&part] {
      RECT outer;
      GetWindowRect(Shell().mainWindow, &outer);
      const POINT at = part.at(outer);
      ASSERT_EQ(SendMessage(Shell().mainWindow, WM_NCHITTEST, 0, MAKEPOINTPARAM(at.x, at.y)), part.hitTest)
          << part.name;
      ClickNow(at);
    });
    if (part.context != 0) {
      ExpectTopic(driver, part.context, part.name);
    } else {
      driver.When("the message", [] { return !ProgramDriver::MessageBoxText().empty(); })
          .Expect([&part] { EXPECT_EQ(ProgramDriver::MessageBoxText(), kNoHelp) << part.name; })
          .Answer(IDOK);
    }
    // The click did nothing else: the window is where it was, as large, scrolled as before.
    driver.Expect([&part] {
      RECT outer;
      GetWindowRect(Shell().mainWindow, &outer);
      EXPECT_EQ((std::vector<int>{outer.left, outer.top, outer.right, outer.bottom}),
                (std::vector<int>{0, 0, 640, 480}))
          << part.name;
      EXPECT_EQ(GetScrollPos(Shell().mainWindow, SB_VERT), 0) << part.name;
    });
  }
  driver.Then([] { SetActiveWindow(Shell().mainWindow); }).ChooseMenu({"&Datei", "&Beenden"});
  RunProgram();
  EXPECT_TRUE(driver.Finished()) << driver.Problems();
}

TEST(HelpMode, TheFrameHasTopicsForEachOfItsParts) {
  struct Case {
    LRESULT hitTest;
    DWORD context;
  } cases[] = {{HTCAPTION, kCaptionHelpContext},
               {HTSYSMENU, kSystemMenuHelpContext},
               {HTSIZE, kSizeBoxHelpContext},
               {HTMINBUTTON, kMinimiseButtonHelpContext},
               {HTMAXBUTTON, kMaximiseButtonHelpContext},
               {HTTOPLEFT, kBorderHelpContext},
               {HTRIGHT, kBorderHelpContext},
               {HTBORDER, kBorderHelpContext},
               {HTBOTTOMRIGHT, kBorderHelpContext},
               {HTHSCROLL, 0},
               {HTNOWHERE, 0},
               {HTMENU, 0}};
  for (const Case& c : cases) EXPECT_EQ(HitTestHelpContext(c.hitTest), c.context) << c.hitTest;
}

}  // namespace
