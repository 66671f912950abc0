// Only one copy of the program runs per settings file: the first takes an flock() on a lock
// file named after the settings file's path, in $XDG_RUNTIME_DIR (else $TMPDIR, else /tmp),
// and keeps it until it ends; the system lets go of it when the process ends, however it ends.
#pragma once

#include <string>

#include "platform/kernel/win_types.h"

// The lock file's path for a settings file.
std::string InstanceLockPath(const std::string& settingsFile);
// Takes the lock: nullptr when this is the only copy, else a handle that stands for the copy
// that runs (the program's "previous instance").
HINSTANCE TakeInstanceLock(const std::string& settingsFile);
