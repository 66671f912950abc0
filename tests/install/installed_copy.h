// The build installed into a scratch prefix of the test's folder, and commands run there as the
// unprivileged user nobody, with a home of its own and nothing of the test's environment.
#pragma once

#include <string>

// What the install left, and where.
struct InstalledCopy {
  std::string prefix;  // read-only for nobody
  std::string home;    // nobody's, with WIN.INI (home/win.ini) putting the emulator on COM1 and LPT2
};

// Installs the build (cmake --install) into TestPath("prefix"); empty paths when it failed.
InstalledCopy InstallCopy();
// Whether this test can act as another user: it runs as root (a user's own prefix would be
// writable), and setpriv can switch to nobody.
bool CanRunAsNobody();
// The shell command line that runs command as nobody in copy's home: HOME, XDG_CONFIG_HOME
// unset (so ~/.config counts), QUILLON_WININI, TMPDIR and XDG_RUNTIME_DIR inside the home, a PATH
// of the system's folders only, and DISPLAY when the test has one.
std::string AsNobody(const InstalledCopy& copy, const std::string& command);
// The files below the prefix that are newer than the install: what a run wrote there.
std::string WrittenIntoPrefix(const InstalledCopy& copy);
