/*
 * Builds one shell command line around the program's path in single quotes. The plain run sends
 * standard error to a file and reads it back; the terminal run leaves err empty.
 */
#include "tests/support/cli_run.h"

#include "tests/support/test_files.h"

std::string CliPath() { return QUILLON_CLI_PATH; }

CliRun RunCli(const std::string& arguments) {
  CliRun run;
  const std::string errFile = TestPath("stderr.txt");
  run.status =
      RunCommand("'" + std::string(QUILLON_CLI_PATH) + "' " + arguments + " 2>'" + errFile + "'", &run.out);
  run.err = ReadFileText(errFile);
  return run;
}

CliRun RunCliOnTerminal(const std::string& arguments) {
  CliRun run;
  run.status = RunCommand(
      "script -qec \"'" + std::string(QUILLON_CLI_PATH) + "' " + arguments + "\" /dev/null", &run.out);
  return run;
}
