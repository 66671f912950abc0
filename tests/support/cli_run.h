// quillon-cli run as a user runs it: from a shell, in the test's folder.
#pragma once

#include <string>

struct CliRun {
  int status;
  std::string out;  // what the tool wrote to standard output
  std::string err;  // ... and to standard error
};

// Runs quillon-cli with arguments, words for the shell (the caller quotes what needs it).
CliRun RunCli(const std::string& arguments);
// The path of quillon-cli, for tests that run it in a command of their own.
std::string CliPath();

// Runs quillon-cli with its streams on a pseudo-terminal (through script), as in a terminal
// window; what the terminal showed.
CliRun RunCliOnTerminal(const std::string& arguments);
