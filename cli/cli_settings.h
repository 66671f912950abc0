// The tool's settings: only the defaults and WIN.INI, plus the --settings file and the --set lines
// when given; the program's own settings file is never read or written.
#pragma once

#include "cli/cli_arguments.h"

// Points the program's settings at a private file made of the --set lines followed by the
// --settings file, so that a --set line takes precedence, and runs the start-up steps. FALSE
// (after the tool's message) when the settings file cannot be read.
bool PrepareSettings(const CliArguments& args);
// Removes the private file.
void DiscardSettings();
