// quillon-cli: the program's engines without a window. Messages that the program would show in a
// box go to the standard error stream; the exit status tells success.
#include <string>

#include "cli/cli_arguments.h"
#include "cli/cli_settings.h"
#include "cli/cli_texts.h"
#include "cli/commands.h"
#include "emulator/emulator_ports.h"
#include "platform/kernel/process_files.h"
#include "platform/printer/printer_driver.h"
#include "resources/program_resources.h"

int main(int argc, char** argv) {
  UseProgramResources();
  RegisterEmulatorPorts();
  UsePrintSystem();
  // What killed runs left behind goes; their unsaved results stay for the program to offer.
  RemoveLeftoverFiles();
  const auto args = ParseCliArguments(argc, argv);
  if (!args) return kExitUsage;
  if (args->command.empty()) {
    PrintError(ToolText(kUsageText));
    return kExitUsage;
  }

  struct Command {
    const char* name;
    int (*run)(const CliArguments&);
  };
  static constexpr Command kCommands[] = {{"info", RunInfo},
                                          {"convert", RunConvert},
                                          {"filter", RunFilter},
                                          {"scan", RunScan},
                                          {"print", RunPrint}};
  for (const Command& command : kCommands) {
    if (args->command != command.name) continue;
    if (const int status = PrepareSettings(*args); status != kExitOk) {
      DiscardSettings();
      return status;
    }
    const int status = command.run(*args);
    DiscardSettings();
    return status;
  }
  PrintError(ToolTextOf(kUnknownCommandText, args->command));
  PrintError(ToolText(kUsageText));
  return kExitUsage;
}
