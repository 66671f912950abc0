// The tool's help and usage texts, and the table of its commands.
#include <cstdio>

#include "cli/cli_texts.h"
#include "cli/commands.h"

namespace {

constexpr CliCommand kCommands[] = {
    {"info", 1, kInfoUsageText, RunInfo, nullptr},
    {"convert", 2, kConvertUsageText, RunConvert, nullptr},
    {"filter", 3, kFilterUsageText, RunFilter, FilterHelp},
    {"scan", 1, kScanUsageText, RunScan, nullptr},
    {"print", 1, kPrintUsageText, RunPrint, nullptr},
};

void PrintOut(const std::string& text) { std::printf("%s\n", text.c_str()); }

}  // namespace

std::span<const CliCommand> CliCommands() { return kCommands; }

const CliCommand* FindCliCommand(std::string_view name) {
  for (const CliCommand& command : kCommands)
    if (name == command.name) return &command;
  return nullptr;
}

int ShowHelp(const CliArguments& args) {
  // "help NAME" and "NAME --help" ask for NAME's help, help being one of the names; "help" and
  // "--help" alone for the overview.
  std::string name = args.command;
  if (name == "help" && !args.files.empty())
    name = args.files.front();
  else if (name == "help" && !args.help)
    name.clear();
  if (name.empty()) {
    PrintOut(ToolText(kUsageText));
    return kExitOk;
  }
  if (name == "help") {
    PrintOut(ToolText(kHelpUsageText));
    return kExitOk;
  }
  const CliCommand* command = FindCliCommand(name);
  if (!command) {
    PrintError(ToolTextOf(kUnknownCommandText, name));
    return UsageError(kUsageText);
  }
  PrintOut(ToolText(command->usage));
  if (command->details) PrintOut(command->details());
  return kExitOk;
}

int UsageError(UINT usage) {
  PrintError(ToolText(usage));
  if (usage != kUsageText) PrintError(ToolText(kHelpHintText));
  return kExitUsage;
}

int ShowVersion() {
  PrintOut(ToolTextOf(kVersionText, QUILLON_VERSION));
  return kExitOk;
}
