/*
 * Starts the emulator program as a child process and opens the terminal it names as a serial line.
 * The options are parsed here only to refuse bad ones early; the child gets the original text. It
 * reports its terminal's path as the first line on its standard output, which a pipe brings back.
 * Until the line has adopted the child, each failure after the start must stop it here.
 */
#include "emulator/emulator_child.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "emulator/emulator_options.h"
#include "platform/bios/termios_line.h"

extern char** environ;

namespace {

constexpr const char* kProgram = "quillon-scanner";
// The child prints its terminal's path at once; this only guards against a child that hangs.
constexpr int kStartMilliseconds = 10000;

bool Executable(const std::string& path) { return ::access(path.c_str(), X_OK) == 0; }

std::string FindProgram() {
  char self[PATH_MAX];
  // readlink writes no terminating zero, so the string is built from the returned length.
  const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
  if (length > 0) {
    std::string beside(self, static_cast<std::size_t>(length));
    beside = beside.substr(0, beside.rfind('/') + 1) + kProgram;
    if (Executable(beside)) return beside;
  }
  const char* path = std::getenv("PATH");
  std::string_view folders = path ? path : "";
  while (!folders.empty()) {
    const std::size_t colon = folders.find(':');
    const std::string_view folder = folders.substr(0, colon);
    // An empty PATH entry is skipped, not taken as the current folder.
    if (!folder.empty()) {
      const std::string candidate = std::string(folder) + "/" + kProgram;
      if (Executable(candidate)) return candidate;
    }
    if (colon == std::string_view::npos) break;
    folders.remove_prefix(colon + 1);
  }
  return {};
}

// The first line the child writes, without its line end; empty when none came in time.
std::string ReadFirstLine(int fd) {
  std::string line;
  for (;;) {
    // The time limit applies to each byte anew, not to the whole line.
    pollfd entry{fd, POLLIN, 0};
    if (::poll(&entry, 1, kStartMilliseconds) <= 0) return {};
    char c;
    const ssize_t got = ::read(fd, &c, 1);
    if (got <= 0) return {};
    if (c == '\n') return line;
    line += c;
  }
}

void StopChild(pid_t child) {
  ::kill(child, SIGTERM);
  int status = 0;
  // Waiting again after an interrupting signal makes sure that the ended child is collected and
  // does not stay as a zombie.
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
}

}  // namespace

std::unique_ptr<SerialLine> StartEmulatorLine(const std::string& options, std::string& error) {
  const EmulatorOptionsResult parsed = ParseEmulatorOptions(options);
  if (!parsed) {
    error = parsed.error;
    return nullptr;
  }
  const std::string program = FindProgram();
  if (program.empty()) {
    error = std::string(kProgram) + " not found beside the program or on PATH";
    return nullptr;
  }

  int output[2];
  // Close-on-exec keeps both pipe ends out of the child's program; the copy that dup2 puts on
  // standard output stays open.
  if (::pipe2(output, O_CLOEXEC) != 0) {
    error = std::strerror(errno);
    return nullptr;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  if (!options.empty()) argv.push_back(const_cast<char*>(options.c_str()));
  argv.push_back(nullptr);
  pid_t child = -1;
  const int spawned = ::posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(output[1]);
  // posix_spawn returns its error number and does not report it through errno.
  if (spawned != 0) {
    ::close(output[0]);
    error = program + ": " + std::strerror(spawned);
    return nullptr;
  }

  // The parent's write end is closed by now, so a child that exits silently gives end of file at
  // once instead of a time-out.
  const std::string slave = ReadFirstLine(output[0]);
  ::close(output[0]);
  if (slave.empty()) {
    StopChild(child);
    error = program + " did not name its terminal";
    return nullptr;
  }
  std::unique_ptr<TermiosLine> line = TermiosLine::Open(slave, error);
  if (!line) {
    StopChild(child);
    return nullptr;
  }
  line->AdoptChild(child);
  return line;
}
