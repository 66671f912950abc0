// The help file: a text file of the window system's own format, UTF-8.
//
//   ; a comment                       a line that starts with ";"
//   !HelpOnHelp 19005                 the topic that "help on help" shows (a directive)
//   #11500 Datei öffnen               a topic: its context number and title
//   @Öffnen; PDF; Bitmap              the topic's keywords for the search, ";" between them
//   text                              the topic's text, a paragraph a line; an empty line is one
//   ... [Quick-Scan](11200) ...       a link: the text shown, and the topic it leads to
//
// The first topic is the index. A line of text that starts with "- " is an item of a list: the
// lines it wraps onto are indented below its text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct HelpTopic {
  unsigned number = 0;
  std::string title;
  std::vector<std::string> keywords;
  std::vector<std::string> lines;  // as written, links and all
};

struct HelpFile {
  std::vector<HelpTopic> topics;
  unsigned helpOnHelp = 0;  // 0 when the file names none

  // The topic of a context number; nullptr when there is none.
  const HelpTopic* Find(unsigned number) const;
};

HelpFile ParseHelpFile(std::string_view text);
// The file at path (resolved as the file calls resolve names); nothing when it cannot be read.
std::optional<HelpFile> ReadHelpFile(const std::string& path);

// A piece of a line of text: plain text, or the text of a link and the topic it leads to.
struct HelpRun {
  std::string text;
  unsigned link = 0;  // 0 for plain text
};
// A line split into its runs; a "[" that does not begin a well-formed link is plain text.
std::vector<HelpRun> SplitRuns(std::string_view line);
