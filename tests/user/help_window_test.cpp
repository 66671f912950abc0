// The help window: the help file's format, the topic of a context number, links followed by a
// click or by Tab and Enter, "Zurück", the search by keyword and title, help on help, and a
// long topic that scrolls to the link Tab chose.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/testing/program_driver.h"
#include "platform/user/help_file.h"
#include "platform/user/user.h"
#include "platform/user/winhelp_internal.h"
#include "tests/support/test_files.h"
#include "tests/user/window_test_support.h"

namespace {

TEST(HelpFile, ReadsTopicsKeywordsAndTheHelpOnHelp) {
  const HelpFile file = ParseHelpFile(
      "; a comment\r\n"
      "text before any topic is nobody's\r\n"
      "!HelpOnHelp 7\r\n"
      "#1 Inhalt\r\n"
      "@Start;  Anfang ;;\r\n"
      "Erste Zeile\r\n"
      "\r\n"
      "- ein Punkt\r\n"
      "; a comment inside\r\n"
      "#x is text, not a topic\r\n"
      "\r\n"
      "\r\n"
      "#7   Hilfe verwenden  \n"
      "#11100 Scannen\n");
  ASSERT_EQ(file.topics.size(), 3u);
  EXPECT_EQ(file.helpOnHelp, 7u);
  EXPECT_EQ(file.topics[0].number, 1u);
  EXPECT_EQ(file.topics[0].title, "Inhalt");
  EXPECT_EQ(file.topics[0].keywords, (std::vector<std::string>{"Start", "Anfang"}));
  // The blank lines before the next topic are spacing, not text.
  EXPECT_EQ(file.topics[0].lines,
            (std::vector<std::string>{"Erste Zeile", "", "- ein Punkt", "#x is text, not a topic"}));
  EXPECT_EQ(file.topics[1].title, "Hilfe verwenden");
  EXPECT_TRUE(file.topics[1].lines.empty());
  EXPECT_EQ(file.Find(11100), &file.topics[2]);
  EXPECT_EQ(file.Find(2), nullptr);
  EXPECT_EQ(ParseHelpFile("#5 Nur\n").helpOnHelp, 0u);
}

TEST(HelpFile, SplitsLinesIntoTextAndLinks) {
  struct Case {
    const char* line;
    std::vector<HelpRun> runs;
  } cases[] = {
      {"ohne Verweis", {{"ohne Verweis", 0}}},
      {"Zu [Weiter](2) und [Scannen](11100).",
       {{"Zu ", 0}, {"Weiter", 2}, {" und ", 0}, {"Scannen", 11100}, {".", 0}}},
      {"[Überall](5)", {{"Überall", 5}}},
      // What is not a well-formed link stays text.
      {"eine [Klammer", {{"eine [Klammer", 0}}},
      {"[leer]() [](3) [a](b) [a](12", {{"[leer]() [](3) [a](b) [a](12", 0}}},
      {"[[innen](4)]", {{"[", 0}, {"innen", 4}, {"]", 0}}},
  };
  for (const Case& c : cases) {
    const std::vector<HelpRun> runs = SplitRuns(c.line);
    ASSERT_EQ(runs.size(), c.runs.size()) << c.line;
    for (std::size_t i = 0; i < runs.size(); ++i) {
      EXPECT_EQ(runs[i].text, c.runs[i].text) << c.line;
      EXPECT_EQ(runs[i].link, c.runs[i].link) << c.line;
    }
  }
}

class HelpWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterRecorder();
    owner_ = MakeRecorder(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    WriteFileText(file_,
                  "; the test's help\n"
                  "!HelpOnHelp 3\n"
                  "#1 Inhalt\n"
                  "@Start\n"
                  "Zu [Weiter](2) und [Scannen](11100).\n"
                  "#2 Weiter\n"
                  "@Fortsetzung; Start\n"
                  "Zurück zum [Inhalt](1).\n"
                  "#3 Hilfe verwenden\n"
                  "So geht die Hilfe.\n"
                  "#11100 Scannen\n"
                  "@Vorlage; Scanner\n"
                  "Legen Sie die Vorlage auf das Glas.\n");
  }
  void Show(UINT command, std::uintptr_t data = 0) { WinHelp(owner_, file_, command, data); }
  // The screen point of a place in the topic view: x pixels into text line `line` (the title is
  // line 0, a blank line follows it).
  static POINT InView(int x, int line) {
    HWND view = GetDlgItem(ProgramDriver::HelpWindow(), kHelpViewId);
    HDC dc = GetDC(view);
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    TEXTMETRIC metrics{};
    GetTextMetrics(dc, &metrics);
    ReleaseDC(view, dc);
    const int height = metrics.tmHeight + metrics.tmExternalLeading;
    POINT point{x, 4 + line * height + height / 2};
    ClientToScreen(view, &point);
    return point;
  }
  static int TextWidthOf(const std::string& text) {
    HWND view = GetDlgItem(ProgramDriver::HelpWindow(), kHelpViewId);
    HDC dc = GetDC(view);
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    const int width = LOWORD(GetTextExtent(dc, text));
    ReleaseDC(view, dc);
    return width;
  }
  static bool BackEnabled() {
    return IsWindowEnabled(GetDlgItem(ProgramDriver::HelpWindow(), kHelpBackButton));
  }

  ProgramDriver driver_;
  HWND owner_ = nullptr;
  const std::string file_ = TestPath("QUILLON.HLP");
};

TEST_F(HelpWindowTest, ShowsTheTopicOfAContextNumberAndNamesWhatIsMissing) {
  Show(HELP_CONTEXT, 11100);
  EXPECT_EQ(ProgramDriver::HelpTopic(), "Scannen");
  EXPECT_EQ(ProgramDriver::Text(ProgramDriver::HelpWindow()), "Hilfe - QUILLON.HLP");
  EXPECT_FALSE(BackEnabled());
  Show(HELP_INDEX);
  EXPECT_EQ(ProgramDriver::HelpTopic(), "Inhalt");
  EXPECT_TRUE(BackEnabled());
  Show(HELP_HELPONHELP);
  EXPECT_EQ(ProgramDriver::HelpTopic(), "Hilfe verwenden");
  // A number without a topic, and a file that is not there, are named.
  Show(HELP_CONTEXT, 10008);
  EXPECT_EQ(ProgramDriver::HelpTopic(), "Thema 10008");
  WinHelp(owner_, TestPath("NONE.HLP"), HELP_CONTEXT, 10001);
  EXPECT_EQ(ProgramDriver::HelpTopic(), "Thema 10001");
  // Without a topic of its own, help on help is the window's own text.
  WinHelp(owner_, TestPath("NONE.HLP"), HELP_HELPONHELP, 0);
  EXPECT_EQ(ProgramDriver::HelpTopic(), "Hilfe verwenden");
  Show(HELP_QUIT);
  EXPECT_EQ(ProgramDriver::HelpWindow(), nullptr);
  EXPECT_EQ(FindWindow(kHelpWindowClass, ""), nullptr);
}

TEST_F(HelpWindowTest, LinksAreFollowedByAClickOrByTabAndEnterAndZurueckGoesBack) {
  Show(HELP_INDEX);
  // "Zu [Weiter](2) ...": the link begins after "Zu " on the first line of text.
  const POINT weiter = InView(8 + TextWidthOf("Zu ") + 4, 2);
  const POINT plain = InView(8 + 2, 2);
  std::vector<std::string> seen;
  const auto look = [&seen] { seen.push_back(ProgramDriver::HelpTopic()); };
  driver_.Press(VK_TAB)
      .Press(VK_RETURN)
      .Then(look)  // Weiter
      .Click(kHelpBackButton)
      .Then(look)  // Inhalt
      .Press(VK_TAB)
      .Press(VK_TAB)
      .Press(VK_RETURN)
      .Then(look)  // Scannen
      .PressWith(VK_MENU, 'Z')
      .Then(look)  // Inhalt
      .PressWith(VK_SHIFT, VK_TAB)
      .Press(VK_RETURN)
      .Then(look)  // Scannen, the last link
      .PressWith(VK_MENU, 'I')
      .Then(look)  // Inhalt
      .ClickAt(plain)
      .Then(look)  // a click beside a link stays
      .ClickAt(weiter)
      .Then(look)  // Weiter
      .Expect([this] { EXPECT_TRUE(BackEnabled()); })
      .Press(VK_ESCAPE)
      .Expect([] { EXPECT_EQ(ProgramDriver::HelpWindow(), nullptr); })
      .Then([] { PostQuitMessage(0); });
  RunLoop();
  EXPECT_TRUE(driver_.Finished()) << driver_.Problems();
  EXPECT_EQ(seen, (std::vector<std::string>{"Weiter", "Inhalt", "Scannen", "Inhalt", "Scannen", "Inhalt",
                                            "Inhalt", "Weiter"}));
}

TEST_F(HelpWindowTest, ZurueckGoesBackThroughEveryTopicShown) {
  Show(HELP_CONTEXT, 11100);
  Show(HELP_INDEX);
  Show(HELP_CONTEXT, 2);
  std::vector<std::string> seen;
  const auto look = [&seen] { seen.push_back(ProgramDriver::HelpTopic()); };
  driver_.Click(kHelpBackButton)
      .Then(look)
      .Click(kHelpBackButton)
      .Then(look)
      .Expect([this] { EXPECT_FALSE(BackEnabled()); })
      .Then([] { PostQuitMessage(0); });
  RunLoop();
  EXPECT_TRUE(driver_.Finished()) << driver_.Problems();
  EXPECT_EQ(seen, (std::vector<std::string>{"Inhalt", "Scannen"}));
}

TEST_F(HelpWindowTest, SearchFindsATopicByItsKeywordsOrItsTitle) {
  Show(HELP_INDEX);
  const auto listed = [](int list) {
    std::vector<std::string> entries;
    HWND search = ProgramDriver::ActiveWindow();
    const auto count = SendDlgItemMessage(search, list, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
      std::string text;
      SendDlgItemMessage(search, list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&text));
      entries.push_back(text);
    }
    return entries;
  };
  std::vector<std::string> seen;
  const auto look = [&seen] { seen.push_back(ProgramDriver::HelpTopic()); };
  driver_.PressWith(VK_MENU, 'S')
      .Expect([&listed] {
        EXPECT_EQ(ProgramDriver::Text(ProgramDriver::ActiveWindow()), "Suchen");
        // Every keyword and title once, in alphabetical order.
        EXPECT_EQ(listed(1002),
                  (std::vector<std::string>{"Fortsetzung", "Hilfe verwenden", "Inhalt", "Scannen", "Scanner",
                                            "Start", "Vorlage", "Weiter"}));
      })
      // Typing chooses the first keyword it begins; Enter lists its topics, Enter again goes.
      .Type("vor")
      .Press(VK_RETURN)
      .Expect([&listed] { EXPECT_EQ(listed(1003), std::vector<std::string>{"Scannen"}); })
      .Press(VK_RETURN)
      .Then(look)
      // A title finds its topic too.
      .PressWith(VK_MENU, 'S')
      .Type("weit")
      .Press(VK_RETURN)
      .Press(VK_RETURN)
      .Then(look)
      // A keyword of two topics lists both; the second is chosen.
      .PressWith(VK_MENU, 'S')
      .Type("sta")
      .PressWith(VK_MENU, 'T')
      .Expect([&listed] {
        EXPECT_EQ(listed(1003), (std::vector<std::string>{"Inhalt", "Weiter"}));
      })
      .Press(VK_DOWN)
      .Press(VK_RETURN)
      .Then(look)
      // Abbrechen changes nothing.
      .PressWith(VK_MENU, 'S')
      .Press(VK_ESCAPE)
      .Then(look)
      .Then([] { PostQuitMessage(0); });
  RunLoop();
  EXPECT_TRUE(driver_.Finished()) << driver_.Problems();
  EXPECT_EQ(seen, (std::vector<std::string>{"Scannen", "Weiter", "Weiter", "Weiter"}));
}

// A topic longer than the view scrolls; Tab to a link below brings it into view, Home goes back.
TEST_F(HelpWindowTest, ALongTopicScrollsToTheLinkTabChose) {
  std::string text = "#1 Lang\n";
  for (int i = 1; i <= 80; ++i) text += "Zeile " + std::to_string(i) + "\n";
  text += "Am Ende: [Weiter](2).\n#2 Weiter\nDas Ende.\n";
  WriteFileText(file_, text);
  Show(HELP_INDEX);
  HWND view = GetDlgItem(ProgramDriver::HelpWindow(), kHelpViewId);
  int minimum = 0, maximum = 0;
  GetScrollRange(view, SB_VERT, &minimum, &maximum);
  EXPECT_GT(maximum, 0);
  EXPECT_EQ(GetScrollPos(view, SB_VERT), 0);
  driver_.Press(VK_TAB)
      .Expect([view, maximum] { EXPECT_EQ(GetScrollPos(view, SB_VERT), maximum); })
      .Press(VK_HOME)
      .Expect([view] { EXPECT_EQ(GetScrollPos(view, SB_VERT), 0); })
      .Press(VK_NEXT)
      .Expect([view] { EXPECT_GT(GetScrollPos(view, SB_VERT), 0); })
      .Press(VK_RETURN)
      .Expect([view] {
        EXPECT_EQ(ProgramDriver::HelpTopic(), "Weiter");
        // A short topic has no bar.
        int low = 0, high = 0;
        GetScrollRange(view, SB_VERT, &low, &high);
        EXPECT_EQ(high, 0);
      })
      .Then([] { PostQuitMessage(0); });
  RunLoop();
  EXPECT_TRUE(driver_.Finished()) << driver_.Problems();
}

}  // namespace
