// The tool's settings: only the defaults and WIN.INI, plus the --settings file and the --set lines
// when given; the program's own settings file is never read or written.
#pragma once

#include <optional>
#include <string>

#include "cli/cli_arguments.h"

// Points the program's settings at a private file made of the --set lines followed by the
// --settings file, so that a --set line takes precedence, and runs the start-up steps. Returns
// the exit status to end with, after the message (the usage status when the settings file
// cannot be read, the failure status when the temporary folder takes no private file), or
// kExitOk to go on.
int PrepareSettings(const CliArguments& args);
// Removes the private file.
void DiscardSettings();

// The whole of a file named on the command line; nothing when it cannot be read (missing, a
// folder, unreadable).
std::optional<std::string> ReadNamedFile(const std::string& name);
// Writes contents into a new private file of the temporary folder and stores its path; false,
// after the program's message naming the folder, when the folder does not take it (missing,
// not writable, full).
bool WritePrivateFile(const std::string& contents, std::string& path);
