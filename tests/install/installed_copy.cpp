#include "tests/install/installed_copy.h"

#include <unistd.h>

#include <cstdlib>

#include "tests/support/test_files.h"
#include "tests/support/user_folder.h"

InstalledCopy InstallCopy() {
  InstalledCopy copy{TestPath("prefix"), TestPath("home")};
  if (RunCommand("cmake --install '" + std::string(QUILLON_BUILD_DIR) + "' --prefix '" + copy.prefix +
                 "' >'" + TestPath("install.log") + "' 2>&1") != 0)
    return {};
  RunCommand("touch '" + TestPath("installed") + "'");
  // The test's folder is root's alone; nobody may pass through it to the prefix and its home.
  RunCommand("chmod 0755 '" + TestRoot() + "'");
  RunCommand("mkdir -p '" + copy.home + "/tmp' '" + copy.home + "/run'");
  // The emulator on COM1 (the program beside the installed one) and on LPT2, the program's
  // default port, with a small bed.
  WriteFileText(copy.home + "/win.ini",
                "[ports]\nCOM1=emulator,baud=1000000,latency_us=100\nLPT2=emulator,bed=800x600\n");
  RunCommand("chown -R nobody:nogroup '" + copy.home + "' && chmod 0700 '" + copy.home + "/run'");
  return copy;
}

bool CanRunAsNobody() { return ::geteuid() == 0 && NoUnprivilegedUser("/bin/true").empty(); }

std::string AsNobody(const InstalledCopy& copy, const std::string& command) {
  const char* display = std::getenv("DISPLAY");
  return "setpriv --reuid=nobody --regid=nogroup --clear-groups env -i HOME='" + copy.home +
         "' PATH=/usr/bin:/bin QUILLON_WININI='" + copy.home + "/win.ini' TMPDIR='" + copy.home +
         "/tmp' XDG_RUNTIME_DIR='" + copy.home + "/run'" +
         (display ? std::string(" DISPLAY=") + display : std::string()) + " " + command;
}

std::string WrittenIntoPrefix(const InstalledCopy& copy) {
  std::string written;
  RunCommand("find '" + copy.prefix + "' -newer '" + TestPath("installed") + "'", &written);
  return written;
}
