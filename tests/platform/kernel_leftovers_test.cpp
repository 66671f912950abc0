// What killed processes leave behind (temporary files, the new files of saves that were running)
// is removed at the next start; a running copy's files and another user's stay, and so does an
// unsaved result until it was offered.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>

#include "platform/kernel/files.h"
#include "platform/kernel/process_files.h"
#include "platform/kernel/temp_files.h"
#include "tests/support/test_files.h"
#include "tests/support/user_folder.h"

namespace {

// A process that makes files through the file calls and then dies by SIGKILL, as a crash or a
// power loss ends it: nothing of its own cleans up. Returns what work returned there (a name).
std::string KilledRun(const std::function<std::string()>& work) {
  int told[2];
  if (::pipe(told) != 0) return {};
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(told[0]);
    const std::string text = work();
    (void)!::write(told[1], text.data(), text.size());
    ::raise(SIGKILL);
  }
  ::close(told[1]);
  std::string text;
  char buffer[256];
  ssize_t n;
  while ((n = ::read(told[0], buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<std::size_t>(n));
  ::close(told[0]);
  int status = 0;
  EXPECT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFSIGNALED(status)) << "the run ended before it was killed";
  return text;
}

// A process that makes its files and then runs until told to end, when it cleans up.
class RunningCopy {
 public:
  explicit RunningCopy(const std::string& target) {
    int ready[2], end[2];
    if (::pipe(ready) != 0 || ::pipe(end) != 0) throw std::runtime_error("pipe");
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(ready[0]);
      ::close(end[1]);
      std::string temporary;
      GetTempFileName(0, "RB", 0, temporary);
      Replacement replacement;
      BeginReplacement(target, replacement);
      char c = 1;
      (void)!::write(ready[1], &c, 1);
      (void)!::read(end[0], &c, 1);
      RemoveFile(temporary);
      AbandonReplacement(replacement);
      std::_Exit(0);
    }
    ::close(ready[1]);
    ::close(end[0]);
    char c;
    (void)!::read(ready[0], &c, 1);
    ::close(ready[0]);
    end_ = end[1];
  }
  ~RunningCopy() {
    ::close(end_);
    ::waitpid(pid_, nullptr, 0);
  }

 private:
  pid_t pid_;
  int end_;
};

std::vector<std::string> Hidden(const std::string& folder) {
  std::vector<std::string> names;
  for (const std::string& name : FolderEntries(folder))
    if (name.front() == '.') names.push_back(name);
  return names;
}

TEST(Leftovers, AKilledRunsFilesGoAtTheNextStartARunningCopysStay) {
  const std::string tmp = TestPath("tmp");
  ::mkdir(TestPath("out").c_str(), 0700);
  WriteFileText(TestPath("out/picture.tif"), "old");
  const std::string unsaved = KilledRun([] {
    std::string settings, image, unsaved;
    GetTempFileName(0, "RB", 0, settings);
    GetTempFileName(0, "RB", 0, image);
    GetTempFileName(0, "RB", 0, unsaved);
    WriteFileText(unsaved, "a result never saved");
    MarkUnsavedResult(unsaved, "SCANNED.PDF");
    Replacement half;
    BeginReplacement(TestPath("out/picture.tif"), half);
    _lwrite(half.file, "half", 4);
    return unsaved;
  });
  EXPECT_EQ(FolderEntries(tmp).size(), 3u);
  EXPECT_EQ(Hidden(TestPath("out")).size(), 1u);

  const RunningCopy running(TestPath("out/picture.tif"));
  EXPECT_EQ(FolderEntries(tmp).size(), 4u);
  EXPECT_EQ(Hidden(TestPath("out")).size(), 2u);

  RemoveLeftoverFiles();
  // The running copy's two files stay, and the unsaved result waits for its offer.
  const std::vector<std::string> left = FolderEntries(tmp);
  EXPECT_EQ(left.size(), 2u);
  EXPECT_TRUE(PathExists(unsaved));
  EXPECT_EQ(Hidden(TestPath("out")).size(), 1u);
  EXPECT_EQ(ReadFileText(TestPath("out/picture.tif")), "old");

  // Offered: kept once more, then discarded.
  std::vector<std::string> offered;
  const auto offer = [&](LeftoverChoice choice) {
    return [&offered, choice](const Leftover& leftover) {
      offered.push_back(leftover.path + " " + leftover.documentName);
      return choice;
    };
  };
  RemoveLeftoverFiles(offer(LeftoverChoice::kKeep));
  RemoveLeftoverFiles(offer(LeftoverChoice::kDiscard));
  EXPECT_EQ(offered, std::vector<std::string>(2, unsaved + " SCANNED.PDF"));
  EXPECT_FALSE(PathExists(unsaved));
  RemoveLeftoverFiles(offer(LeftoverChoice::kDiscard));
  EXPECT_EQ(offered.size(), 2u);
  EXPECT_EQ(FolderEntries(tmp).size(), 1u);  // the running copy's
}

// A name the killed run had, handed out again to another file, is not the killed run's file.
TEST(Leftovers, AFileMadeAgainUnderAGoneRunsNameStays) {
  const std::string name = KilledRun([] {
    std::string name;
    GetTempFileName(0, "RB", 0, name);
    return name;
  });
  ASSERT_TRUE(PathExists(name));
  ::unlink(name.c_str());
  WriteFileText(name, "someone else's");
  RemoveLeftoverFiles();
  EXPECT_EQ(ReadFileText(name), "someone else's");
}

TEST(Leftovers, AnotherUsersFilesStay) {
  if (const std::string why = NoOtherUser("/bin/sh"); !why.empty()) GTEST_SKIP() << why;
  // A temporary folder that both users share, as /tmp is.
  UserFolder shared(0);
  ::chmod(shared.Path().c_str(), 01777);
  const std::string runtime = shared.PathOf("other-run");
  ::mkdir(runtime.c_str(), 0700);
  ASSERT_EQ(::chown(runtime.c_str(), kOtherUser, 65534), 0);
  const std::string folder = TempFileFolder();
  ::setenv("TMPDIR", shared.Path().c_str(), 1);
  const std::string theirs = KilledRun([&] {
    std::string name;
    if (::setgid(65534) != 0 || ::setuid(kOtherUser) != 0) return name;
    ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    GetTempFileName(0, "RB", 0, name);
    return name;
  });
  ASSERT_FALSE(theirs.empty());
  // Their record is theirs; even one put into this user's runtime folder is not taken.
  const std::string record = FolderEntries(runtime + "/quillon-files").front();
  ::mkdir(TestPath("run/quillon-files").c_str(), 0700);
  ASSERT_EQ(
      ::link((runtime + "/quillon-files/" + record).c_str(), TestPath("run/quillon-files/theirs").c_str()),
      0);
  RemoveLeftoverFiles();
  ::setenv("TMPDIR", folder.c_str(), 1);
  EXPECT_TRUE(PathExists(theirs));
}

}  // namespace
