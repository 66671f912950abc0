/*
 * Walks argv once, sorting each word into a CliArguments. The first positional word becomes the
 * command and later ones its files, while an option with a value consumes the word after it,
 * stored through a table of member pointers. The first fault prints a message and ends the parse
 * with nullopt, so no half-filled result gets out.
 */
#include "cli/cli_arguments.h"

#include <string_view>

#include "cli/cli_texts.h"

namespace {

// The options that take a value, and where it goes.
struct ValueOption {
  const char* name;
  std::optional<std::string> CliArguments::*slot;
};
constexpr ValueOption kValueOptions[] = {
    {"--settings", &CliArguments::settingsFile}, {"--format", &CliArguments::format},
    {"--device", &CliArguments::device},         {"--type", &CliArguments::scannerType},
    {"--scn", &CliArguments::scnFile},           {"--area", &CliArguments::area},
    {"--resolution", &CliArguments::resolution}, {"--printer", &CliArguments::printer},
};

}  // namespace

std::optional<CliArguments> ParseCliArguments(int argc, char** argv) {
  CliArguments args;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      args.help = true;
      continue;
    }
    if (arg == "--version") {
      args.version = true;
      continue;
    }
    // A bare -- and single-dash words other than -h count as positional too.
    if (arg.size() <= 2 || arg.substr(0, 2) != "--") {
      if (args.command.empty())
        args.command = std::string(arg);
      else
        args.files.emplace_back(arg);
      continue;
    }
    const ValueOption* option = nullptr;
    for (const ValueOption& candidate : kValueOptions)
      if (arg == candidate.name) option = &candidate;
    if (!option && arg != "--set") {
      PrintError(ToolTextOf(kUnknownOptionText, arg));
      PrintError(ToolText(kHelpHintText));
      return std::nullopt;
    }
    if (i + 1 >= argc) {
      PrintError(ToolTextOf(kMissingValueText, arg));
      return std::nullopt;
    }
    // Takes the next word whatever it looks like: --format --help stores "--help" as the format.
    // Stepping i keeps it from being parsed again.
    const std::string value = argv[++i];
    if (option) {
      // A repeated option overwrites its earlier value.
      args.*option->slot = value;
    } else if (value.find('=') == std::string::npos || value.front() == '=') {
      PrintError(ToolTextOf(kBadSettingText, value));
      return std::nullopt;
    } else {
      args.settingLines.push_back(value);
    }
  }
  return args;
}
