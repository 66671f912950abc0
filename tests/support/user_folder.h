// File modes bind every user but root, and CI runs the tests as root: the cases about
// permissions run their commands as an unprivileged user (nobody, through setpriv), each in a
// folder of that user's own. Where the tests run unprivileged already, the commands run as the
// tests' own user.
#pragma once

#include <sys/types.h>

#include <string>

// The user the cases run as: nobody when the tests run as root, else the tests' own user.
uid_t UnprivilegedUser();
// A second user, for files that belong to someone else: only root can have one.
constexpr uid_t kOtherUser = 65533;

// Why the cases cannot run here (no unprivileged user can be had, or it cannot run program),
// or empty when they can.
std::string NoUnprivilegedUser(const std::string& program);
// The same for cases that also need a second user's files.
std::string NoOtherUser(const std::string& program);

class UserFolder {
 public:
  // A new folder in /tmp owned by uid, removed with all it holds at the end.
  explicit UserFolder(uid_t uid = UnprivilegedUser());
  ~UserFolder();
  UserFolder(const UserFolder&) = delete;
  UserFolder& operator=(const UserFolder&) = delete;

  const std::string& Path() const { return path_; }
  std::string PathOf(const std::string& name) const { return path_ + "/" + name; }
  // Makes everything in the folder the user's (after the test wrote its fixtures there).
  void GiveToUser() const;
  // Runs a shell command as the folder's user, in the folder, with its own temporary folder,
  // runtime folder, configuration, WIN.INI and program path inside it (tmp/, run/, config/,
  // WIN.INI, bin/QUILLON.EXE). Returns the exit status; stderr, if wanted, gets what the command
  // wrote to its standard error stream.
  int Run(const std::string& command, std::string* stderrText = nullptr) const;

 private:
  uid_t uid_;
  std::string path_;
};
