/*
 * Reads the help text format into topics, and splits a topic's lines into plain and link runs.
 * ReadHelpFile loads the whole file and passes it to ParseHelpFile, which goes through it line by
 * line; keywords and text go to the topic opened last. Links stay unparsed in the stored lines
 * until SplitRuns is called on one. Markup that is not a well-formed link remains visible as text.
 */
#include "platform/user/help_file.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "platform/kernel/files.h"

namespace {

std::string_view Trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// A decimal number at the start of text; where it ends, or nothing.
std::optional<unsigned> LeadingNumber(std::string_view text, std::size_t& end) {
  unsigned number = 0;
  // For an unsigned number from_chars takes neither a sign nor leading blanks, and a value too
  // large is an error, so all of these yield nothing.
  const auto [next, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || next == text.data()) return std::nullopt;
  end = static_cast<std::size_t>(next - text.data());
  return number;
}

}  // namespace

const HelpTopic* HelpFile::Find(unsigned number) const {
  for (const HelpTopic& topic : topics)
    if (topic.number == number) return &topic;
  return nullptr;
}

HelpFile ParseHelpFile(std::string_view text) {
  HelpFile file;
  HelpTopic* topic = nullptr;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    // After a last line without a newline this lands beyond the size, which ends the loop.
    pos = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!line.empty() && line.front() == ';') continue;
    std::size_t after = 0;
    if (!line.empty() && line.front() == '#') {
      // For "#11500 Datei" the number is 11500 and after is 5, so the title starts at offset 6 and
      // is trimmed. Without a number the line falls through and is kept as text of the current
      // topic, if there is one.
      if (const auto number = LeadingNumber(line.substr(1), after)) {
        // Growing the vector may move the earlier topics, but the pointer is replaced in the same
        // step and so refers to the newest element.
        topic = &file.topics.emplace_back();
        topic->number = *number;
        topic->title = Trim(line.substr(1 + after));
        continue;
      }
    }
    if (line.rfind("!HelpOnHelp", 0) == 0) {
      // 11 is the length of the directive's name. It is accepted before the first topic too.
      if (const auto number = LeadingNumber(Trim(line.substr(11)), after)) file.helpOnHelp = *number;
      continue;
    }
    if (!topic) continue;
    if (!line.empty() && line.front() == '@') {
      std::string_view rest = line.substr(1);
      while (!rest.empty()) {
        const auto semicolon = rest.find(';');
        const std::string_view keyword = Trim(rest.substr(0, semicolon));
        // Empty entries are skipped, so "a;;b" gives two keywords.
        if (!keyword.empty()) topic->keywords.emplace_back(keyword);
        rest = semicolon == std::string_view::npos ? std::string_view() : rest.substr(semicolon + 1);
      }
      continue;
    }
    topic->lines.emplace_back(line);
  }
  // The lines after a topic's last paragraph, before the next topic, are the file's spacing.
  for (HelpTopic& t : file.topics)
    while (!t.lines.empty() && Trim(t.lines.back()).empty()) t.lines.pop_back();
  return file;
}

std::optional<HelpFile> ReadHelpFile(const std::string& path) {
  // Binary mode leaves carriage returns in place; the parser strips them.
  std::ifstream in(ResolvePath(path), std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  return ParseHelpFile(text.str());
}

std::vector<HelpRun> SplitRuns(std::string_view line) {
  std::vector<HelpRun> runs;
  // Joins neighbouring plain text into one run, so a rejected "[" does not split the text around
  // it.
  const auto plain = [&runs](std::string_view text) {
    if (text.empty()) return;
    if (!runs.empty() && runs.back().link == 0)
      runs.back().text += text;
    else
      runs.push_back({std::string(text), 0});
  };
  std::size_t pos = 0;
  while (pos < line.size()) {
    const auto open = line.find('[', pos);
    if (open == std::string_view::npos) break;
    const auto close = line.find("](", open);
    std::size_t after = 0;
    const auto number =
        close == std::string_view::npos ? std::nullopt : LeadingNumber(line.substr(close + 2), after);
    // Meaningful only when a number was found, which is why the condition below tests that first.
    // In "[Quick-Scan](11200)" close is 11 and after is 5, so end is 18, the closing parenthesis.
    const std::size_t end = close + 2 + after;
    if (!number || close == open + 1 || line.find('[', open + 1) < close || end >= line.size() ||
        line[end] != ')') {
      // Only the bracket is given up as plain text, so a link further on is still found: "[a
      // [b](3)" becomes the plain run "[a " and a link "b" to 3.
      plain(line.substr(pos, open + 1 - pos));
      pos = open + 1;
      continue;
    }
    plain(line.substr(pos, open - pos));
    runs.push_back({std::string(line.substr(open + 1, close - open - 1)), *number});
    pos = end + 1;
  }
  plain(line.substr(pos));
  return runs;
}
