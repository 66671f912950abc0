/*
 * Composes shell commands that run as another user when the tests are root, and as the tests' own
 * user otherwise. The effective user id decides whether setpriv goes in front of a command,
 * whether chown is needed and which reasons for skipping apply. A folder is made by the test
 * process, handed over with chown, used through Run and removed by the destructor.
 */
#include "tests/support/user_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

#include "tests/support/test_files.h"

namespace {

constexpr uid_t kNobody = 65534;
constexpr gid_t kNoGroup = 65534;

bool IsRoot() { return ::geteuid() == 0; }

// Nothing can be escaped inside single quotes, so each quote in the text closes the string, adds
// an escaped quote and opens it again: it's becomes 'it'\''s'.
std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// The prefix that makes a command run as uid.
std::string AsUser(uid_t uid) {
  if (!IsRoot()) return "";
  return "setpriv --reuid=" + std::to_string(uid) + " --regid=" + std::to_string(kNoGroup) +
         " --clear-groups -- ";
}

}  // namespace

uid_t UnprivilegedUser() { return IsRoot() ? kNobody : ::geteuid(); }

std::string NoUnprivilegedUser(const std::string& program) {
  if (!IsRoot()) return {};
  // The order goes from cause to effect: a missing tool would fail the later checks as well, so
  // the first failure names the real reason.
  if (RunCommand("command -v setpriv >/dev/null 2>&1") != 0)
    return "the tests run as root and setpriv (util-linux) is missing, so no case can run unprivileged";
  if (RunCommand(AsUser(kNobody) + "true 2>/dev/null") != 0)
    return "the tests run as root but cannot switch to the user nobody (no CAP_SETUID here?)";
  if (RunCommand(AsUser(kNobody) + "test -x " + Quoted(program) + " 2>/dev/null") != 0)
    return "the user nobody cannot run " + program + " (a folder on its way is closed to others)";
  return {};
}

std::string NoOtherUser(const std::string& program) {
  if (!IsRoot()) return "only root can make files of another user";
  return NoUnprivilegedUser(program);
}

UserFolder::UserFolder(uid_t uid) : uid_(uid) {
  char pattern[] = "/tmp/quillon-user-XXXXXX";
  if (!::mkdtemp(pattern)) throw std::runtime_error("cannot make a user folder");
  path_ = pattern;
  for (const char* sub : {"/tmp", "/run", "/bin", "/config"}) ::mkdir((path_ + sub).c_str(), 0700);
  // Until this, the 0700 folders belong to the tests' own user, and another uid could not even
  // enter them.
  GiveToUser();
}

UserFolder::~UserFolder() {
  // The user may have taken write permission from its own folders; root removes them anyway.
  if (!std::getenv("QUILLON_KEEP_TEST_FILES"))
    RunCommand("chmod -R u+rwx " + Quoted(path_) + " 2>/dev/null; rm -rf " + Quoted(path_));
}

void UserFolder::GiveToUser() const {
  if (IsRoot())
    RunCommand("chown -R " + std::to_string(uid_) + ":" + std::to_string(kNoGroup) + " " + Quoted(path_));
}

int UserFolder::Run(const std::string& command, std::string* stderrText) const {
  // Beside the folder, not in it, and opened by the outer shell before setpriv switches the user,
  // so the redirection works even when the user cannot write to the folder.
  const std::string errFile = path_ + ".stderr";
  const std::string environment = "env HOME=" + Quoted(path_) + " TMPDIR=" + Quoted(PathOf("tmp")) +
                                  " XDG_RUNTIME_DIR=" + Quoted(PathOf("run")) +
                                  " XDG_CONFIG_HOME=" + Quoted(PathOf("config")) +
                                  " QUILLON_WININI=" + Quoted(PathOf("WIN.INI")) +
                                  " QUILLON_MODULE_PATH=" + Quoted(PathOf("bin/QUILLON.EXE")) + " ";
  const int status = RunCommand("cd " + Quoted(path_) + " && " + AsUser(uid_) + environment + "sh -c " +
                                Quoted(command) + " 2>" + Quoted(errFile));
  // If the cd fails, the redirection is never reached and there is no file to read.
  if (stderrText) *stderrText = PathExists(errFile) ? ReadFileText(errFile) : "";
  ::unlink(errFile.c_str());
  return status;
}
