// The tool's commands; each returns the process exit status.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "cli/cli_arguments.h"
#include "platform/kernel/win_types.h"

int RunInfo(const CliArguments& args);
int RunConvert(const CliArguments& args);
int RunFilter(const CliArguments& args);
int RunScan(const CliArguments& args);
int RunPrint(const CliArguments& args);

// Exit statuses.
constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;  // the work failed; the program's message was shown
constexpr int kExitUsage = 2;   // the command line was refused

struct CliCommand {
  const char* name;
  std::size_t files;  // how many names follow the command
  UINT usage;         // its usage text
  int (*run)(const CliArguments& args);
  std::string (*details)();  // what its help adds to the usage, or nullptr
};

// The commands in the order the usage lists them.
std::span<const CliCommand> CliCommands();
const CliCommand* FindCliCommand(std::string_view name);

// The filter command's help beyond its usage: the eight filters with the keys each takes.
std::string FilterHelp();

// The help asked for: --help or "help" alone, "help COMMAND" or "COMMAND --help" (help itself
// among the commands), on standard output with status 0; an unknown command named gives the
// usage error.
int ShowHelp(const CliArguments& args);
// A command line refused: the usage text on the error stream, and the usage status.
int UsageError(UINT usage);
// --version: the tool's name and version on standard output.
int ShowVersion();
