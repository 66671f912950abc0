// The owners of settings keys, in the order the program starts them; exit runs them backwards.
// Each reads its keys at start-up (failing ends the start) and writes them at exit.
#pragma once

#include "platform/kernel/win_types.h"

struct SettingsOwner {
  const char* name;
  BOOL (*startup)();
  void (*exit)();
};

// Runs the owners' start-up steps in order and prepares the image store; FALSE when a step
// fails. The shell reads its own keys before.
BOOL StartSubsystems();

// Rewrites the settings file whole: the owners' exit steps (backwards), then the shell's keys.
// Nothing is reported when the file cannot be written; the old file then stays as it was.
void SaveSettings();
