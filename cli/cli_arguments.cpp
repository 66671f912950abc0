#include "cli/cli_arguments.h"

#include <string_view>

#include "cli/cli_texts.h"

std::optional<CliArguments> ParseCliArguments(int argc, char** argv) {
  CliArguments args;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg.size() > 2 && arg.substr(0, 2) == "--") {
      std::optional<std::string>* slot = nullptr;
      bool isSet = false;
      if (arg == "--settings")
        slot = &args.settingsFile;
      else if (arg == "--format")
        slot = &args.format;
      else if (arg == "--device")
        slot = &args.device;
      else if (arg == "--type")
        slot = &args.scannerType;
      else if (arg == "--scn")
        slot = &args.scnFile;
      else if (arg == "--printer")
        slot = &args.printer;
      else if (arg == "--set")
        isSet = true;
      else {
        PrintError(ToolTextOf(kUnknownOptionText, arg));
        return std::nullopt;
      }
      if (i + 1 >= argc) {
        PrintError(ToolTextOf(kMissingValueText, arg));
        return std::nullopt;
      }
      const std::string value = argv[++i];
      if (isSet) {
        if (value.find('=') == std::string::npos || value.front() == '=') {
          PrintError(ToolTextOf(kBadSettingText, value));
          return std::nullopt;
        }
        args.settingLines.push_back(value);
      } else {
        *slot = value;
      }
    } else if (args.command.empty()) {
      args.command = std::string(arg);
    } else {
      args.files.emplace_back(arg);
    }
  }
  return args;
}
