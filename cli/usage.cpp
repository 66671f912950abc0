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
  const bool named = args.command == "help" ? !args.files.empty() : !args.command.empty();
  if (!named) {
    PrintOut(ToolText(kUsageText));
    return kExitOk;
  }
  const std::string& name = args.command == "help" ? args.files.front() : args.command;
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
