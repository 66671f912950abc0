// quillon-cli: the program's engines without a window. Messages that the program would show in a
// box go to the standard error stream; the exit status tells success (0), a failure of the work
// (1) or a command line refused (2).
#include <string>

#include "cli/cli_arguments.h"
#include "cli/cli_settings.h"
#include "cli/cli_texts.h"
#include "cli/commands.h"
#include "emulator/emulator_ports.h"
#include "platform/kernel/process_files.h"
#include "platform/printer/print_system.h"
#include "resources/program_resources.h"

int main(int argc, char** argv) {
  UseProgramResources();
  RegisterEmulatorPorts();
  UsePrintSystem();
  // What killed runs left behind goes; their unsaved results stay for the program to offer.
  RemoveLeftoverFiles();
  const auto args = ParseCliArguments(argc, argv);
  if (!args) return kExitUsage;
  if (args->version) return ShowVersion();
  if (args->help || args->command == "help") return ShowHelp(*args);
  if (args->command.empty()) return UsageError(kUsageText);
  const CliCommand* command = FindCliCommand(args->command);
  if (!command) {
    PrintError(ToolTextOf(kUnknownCommandText, args->command));
    return UsageError(kUsageText);
  }
  if (args->files.size() != command->files) return UsageError(command->usage);
  if (const int status = PrepareSettings(*args); status != kExitOk) {
    DiscardSettings();
    return status;
  }
  const int status = command->run(*args);
  DiscardSettings();
  return status;
}
