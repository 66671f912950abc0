// The tool's commands; each returns the process exit status.
#pragma once

#include "cli/cli_arguments.h"

int RunInfo(const CliArguments& args);
int RunConvert(const CliArguments& args);
int RunFilter(const CliArguments& args);
int RunScan(const CliArguments& args);
int RunPrint(const CliArguments& args);

// Exit statuses.
constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;  // the operation failed; the program's message was shown
constexpr int kExitUsage = 2;   // the command line was refused
