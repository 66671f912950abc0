/*
 * Holds the shell's state and its settings as two statics, each built on first use.
 */
#include "shell/shell_state.h"

ShellState& Shell() {
  static ShellState shell;
  return shell;
}

ShellSettings& ProgramShellSettings() {
  static ShellSettings settings;
  return settings;
}
