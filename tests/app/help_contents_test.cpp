// The program's help file: a topic with a title, text and keywords for every help context the
// program uses, links that all lead to topics, every topic reachable from the index, the messages
// quoted as the program shows them, and the menu items of the main window showing, in help mode,
// the topic of their number.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "platform/user/help_file.h"
#include "platform/user/user.h"
#include "resources/document_ids.h"
#include "resources/print_ids.h"
#include "resources/program_text.h"
#include "resources/scan_ids.h"
#include "resources/scanner_ids.h"
#include "resources/shell_ids.h"
#include "shell/document_state.h"
#include "shell/shell_state.h"
#include "tests/app/viewer_support.h"
#include "tests/support/test_files.h"

namespace {

// Every context number the program passes to the help: the main window's client area and frame,
// the menu commands, the commands without a menu item, and the dialogs' "Hilfe ..." buttons.
constexpr unsigned kContexts[] = {
    // the client area and the parts of the frame
    10001,
    10002,
    10003,
    10005,
    10006,
    10007,
    10008,
    // Datei, with the scan dialog, its parameter files and the quick-scan area
    11100,
    11110,
    11120,
    11200,
    11500,
    11600,
    11700,
    11800,
    11900,
    13100,
    13200,
    // Filter
    12100,
    12200,
    12300,
    12400,
    12500,
    12600,
    12700,
    12800,
    // Anzeige
    14100,
    14200,
    14300,
    14400,
    14500,
    14600,
    // Optionen
    15200,
    15300,
    // Info, with the file information of the file dialogs
    16100,
    16200,
    16300,
    16400,
    16500,
    // the commands without a menu item
    19200,
    19300,
    19400,
};

HelpFile ProgramHelpFile() { return ParseHelpFile(ReadFileText(SourcePath("resources/quillon.hlp"))); }

TEST(HelpContents, EveryContextHasATopicWithTitleTextAndKeywords) {
  const HelpFile file = ProgramHelpFile();
  ASSERT_FALSE(file.topics.empty());
  for (unsigned number : kContexts) {
    const HelpTopic* topic = file.Find(number);
    ASSERT_NE(topic, nullptr) << number;
    EXPECT_FALSE(topic->title.empty()) << number;
  }
  std::map<unsigned, int> seen;
  for (const HelpTopic& topic : file.topics) {
    EXPECT_EQ(++seen[topic.number], 1) << "topic " << topic.number << " twice";
    std::size_t text = 0;
    for (const std::string& line : topic.lines) text += line.size();
    EXPECT_GT(text, 80u) << topic.number << " " << topic.title << ": a topic says what its command does";
    EXPECT_FALSE(topic.keywords.empty()) << topic.number << " " << topic.title << ": the search finds it";
  }
  // The index is the first topic; help on help is a topic of the file.
  EXPECT_EQ(file.topics.front().number, 10000u);
  ASSERT_NE(file.helpOnHelp, 0u);
  EXPECT_NE(file.Find(file.helpOnHelp), nullptr);
}

TEST(HelpContents, EveryLinkLeadsToATopicAndTheIndexReachesEveryTopic) {
  const HelpFile file = ProgramHelpFile();
  std::set<unsigned> reached;
  std::vector<unsigned> next{file.topics.front().number};
  while (!next.empty()) {
    const unsigned number = next.back();
    next.pop_back();
    if (!reached.insert(number).second) continue;
    const HelpTopic* topic = file.Find(number);
    if (!topic) continue;  // the link to it failed above
    for (const std::string& line : topic->lines)
      for (const HelpRun& run : SplitRuns(line)) {
        if (run.link == 0) continue;
        EXPECT_NE(file.Find(run.link), nullptr)
            << topic->number << " links to " << run.link << " (" << run.text << ")";
        next.push_back(run.link);
      }
  }
  for (const HelpTopic& topic : file.topics)
    EXPECT_TRUE(reached.count(topic.number))
        << topic.number << " " << topic.title << " is not reached from the index";
}

// What a message box shows: the text's lines joined by blanks, cut where the program fills in a
// name or a number; the pieces of a few letters that remain between them say nothing alone.
std::vector<std::string> ShownPieces(UINT text) {
  const std::string shown = std::regex_replace(ProgramText(text, 1024), std::regex("\n"), " ");
  std::vector<std::string> pieces;
  const std::regex filledIn("%l?[a-z]");
  for (std::sregex_token_iterator it(shown.begin(), shown.end(), filledIn, -1), end; it != end; ++it) {
    const std::string piece = std::regex_replace(it->str(), std::regex("^ +| +$"), "");
    if (piece.size() > 3) pieces.push_back(piece);
  }
  return pieces;
}

std::string TopicText(const HelpTopic& topic) {
  std::string text;
  for (const std::string& line : topic.lines) text += line + "\n";
  return text;
}

// A topic that explains a message quotes it as the program shows it, in the messages topic and in
// the topic of the dialog where it appears, so that a user finds the text of the box on the screen.
TEST(HelpContents, TopicsQuoteTheMessagesAsTheProgramShowsThem) {
  const HelpFile file = ProgramHelpFile();
  const struct {
    UINT text;
    std::vector<unsigned> topics;
  } quotes[] = {
      {kEmptyAreaText, {11100, 19500}},
      {kScannerInitFailedText, {11100, 15200, 19500}},
      {kScannerIdentityFailedText, {11100}},
      {kScannerRefusedText, {11100}},
      {kScanFailedText, {11100, 19500}},
      {kRowTooWideText, {11100}},
      {kPrinterInitFailedText, {13100, 19500}},
      {kPrintFailedText, {13100, 19500}},
      {kScaleTooSmallText, {13100, 19500}},
      {kLargerThanPaperText, {13100, 19500}},
      {kBeyondMarginText, {13100, 19500}},
      {kNoColourPrinterText, {13100}},
      {kTemporaryFolderText, {11100, 11500, 16300, 19500, 19700}},
      {kWriteFailedText, {16300, 19500, 19700}},  // naming the buffer file
      {kUnsavedResultText, {19500, 19800}},
  };
  for (const auto& quote : quotes) {
    const std::vector<std::string> pieces = ShownPieces(quote.text);
    ASSERT_FALSE(pieces.empty()) << "text " << quote.text;
    for (unsigned number : quote.topics) {
      const HelpTopic* topic = file.Find(number);
      ASSERT_NE(topic, nullptr) << number;
      const std::string text = TopicText(*topic);
      for (const std::string& piece : pieces)
        EXPECT_NE(text.find(piece), std::string::npos)
            << number << " " << topic->title << " lacks \"" << piece << "\"";
    }
  }
}

// In help mode (Alt+F1) a menu item shows its topic instead of acting, with the program's own
// help file; an image is open, so that the items that need one are there to choose.
TEST(HelpContents, HelpModeOnAMenuItemShowsTheTopicOfItsNumber) {
  const HelpFile file = ProgramHelpFile();
  WriteFileText(TestPath("bin/QUILLON.HLP"), ReadFileText(SourcePath("resources/quillon.hlp")));
  WritePictureBitmap(TestPath("BILD.BMP"), 48, 32);
  struct Item {
    const char* menu;
    const char* item;
    unsigned context;
  } items[] = {
      {"&Datei", "&Scannen...", 11100},
      {"&Datei", "&Öffnen...", 11500},
      {"&Datei", "Speichern &unter...  ", 11700},
      {"&Datei", "&Verwerfen", 11800},
      {"&Datei", "&Beenden", 11900},
      {"&Filter", "&Palettensubstitution...", 12100},
      {"&Filter", "Farb&tiefe...", 12300},
      {"&Filter", "&Graufilter...", 12400},
      {"&Filter", "&Farbauszug...", 12500},
      {"&Filter", "&Matrixfilter...", 12600},
      {"&Filter", "Helligkeit und &Kontrast...", 12800},
      {"&Anzeige", "&Datei anzeigen", 14100},
      {"&Anzeige", "&Übersicht anzeigen", 14200},
      {"&Anzeige", "Darstellung ver&größern  ", 14400},
      {"&Anzeige", "Darstellung ver&kleinern  ", 14500},
      {"&Anzeige", "Darstellung &normal", 14600},
      {"&Optionen", "&Allgemein...", 15300},
      {"&Optionen", "&Scanneranschluß...", 15200},
      {"&Info", "&Bild...", 16100},
      {"&Info", "&Laufwerke...", 16300},
      {"&Info", "Über &Quillon", 16500},
  };
  ProgramDriver driver;
  OpenThroughDialog(driver, "BILD.BMP");
  driver.When("the image", [] { return !Document().documentName.empty() && !IsWindow(Shell().watchBox); });
  for (const Item& item : items) {
    const HelpTopic* topic = file.Find(item.context);
    ASSERT_NE(topic, nullptr) << item.item;
    driver.Then([] { SetActiveWindow(Shell().mainWindow); })
        .PressWith(VK_MENU, VK_F1)
        .ChooseMenu({item.menu, item.item})
        .When(std::string("the help of ") + item.item, [] { return ProgramDriver::HelpWindow() != nullptr; })
        .Expect([item, title = topic->title] { EXPECT_EQ(ProgramDriver::HelpTopic(), title) << item.item; })
        .Then([] { WinHelp(Shell().mainWindow, Shell().helpFile, HELP_QUIT, 0); });
  }
  driver.Then([] { SetActiveWindow(Shell().mainWindow); }).ChooseMenu({"&Datei", "&Beenden"});
  RunProgram();
  EXPECT_TRUE(driver.Finished()) << driver.Problems();
}

// A file with the extension PDF that holds no PDF image (a document of that other format) is
// refused with the message the help describes for it, both where the help lists what opening may
// show and where it says what each message means.
TEST(HelpContents, TheMessagesOfOpeningAreTheOnesTheProgramShows) {
  const HelpFile file = ProgramHelpFile();
  WriteFileText(TestPath("BRIEF.PDF"), "%PDF-1.4\n1 0 obj << /Type /Catalog >> endobj\n");
  std::string shown;
  ProgramDriver driver;
  OpenThroughDialog(driver, "BRIEF.PDF");
  driver.When("the message", [] { return !ProgramDriver::MessageBoxText().empty(); })
      .Then([&] { shown = ProgramDriver::MessageBoxText(); })
      .Answer(IDOK)
      .ChooseMenu({"&Datei", "&Beenden"});
  RunProgram();
  ASSERT_TRUE(driver.Finished()) << driver.Problems();
  const std::string message = shown.substr(0, shown.find('\n'));
  ASSERT_FALSE(message.empty());

  const auto mentions = [&](unsigned number, const std::string& text) {
    const HelpTopic* topic = file.Find(number);
    if (!topic) return std::string();
    for (const std::string& line : topic->lines)
      if (line.find(text) != std::string::npos) return line;
    return std::string();
  };
  const std::string opening = mentions(11500, "Mögliche [Meldungen](19500)");
  EXPECT_NE(opening.find('"' + message + '"'), std::string::npos) << opening;
  const std::string meaning = mentions(19500, "- \"" + message);
  EXPECT_NE(meaning.find("Endung PDF"), std::string::npos) << meaning;
  // Nothing the program opens is refused with the text about files that are not PDF files.
  for (const HelpTopic& topic : file.topics)
    for (const std::string& line : topic.lines)
      EXPECT_EQ(line.find("nicht um eine PDF-Datei"), std::string::npos) << topic.number << ": " << line;
}

}  // namespace
