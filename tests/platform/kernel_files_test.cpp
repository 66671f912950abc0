/*
 * Checks how names in DOS manner become POSIX paths, and how files are then opened, replaced and
 * created under temporary names. The tests act on real files below TestPath, which is also the
 * current directory, so relative names resolve into it. Drive letters are read from whichever
 * WIN.INI is in force. A replacement is begun, written through its own handle, and then either
 * committed or abandoned; until the commit the target keeps its old contents.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/kernel/drives.h"
#include "platform/kernel/files.h"
#include "platform/kernel/profile.h"
#include "platform/kernel/temp_files.h"
#include "tests/support/test_files.h"

namespace {

TEST(Files, NamesResolveIgnoringCaseWhenTheOnlyMatch) {
  ::mkdir(TestPath("Bilder").c_str(), 0700);
  WriteFileText(TestPath("Bilder/scan.pdf"), "x");
  struct Case {
    const char* name;
    const char* resolved;
  } cases[] = {
      {"BILDER/SCAN.PDF", "Bilder/scan.pdf"},
      {"BILDER\\SCAN.PDF", "Bilder/scan.pdf"},
      {"./bilder/../BILDER/Scan.Pdf", "Bilder/scan.pdf"},
      {"BILDER/NEU.PDF", "Bilder/NEU.PDF"},  // a new file keeps the name as given
  };
  for (const Case& c : cases) EXPECT_EQ(ResolvePath(c.name), TestPath(c.resolved)) << c.name;

  // Two entries equal but for case: only an exact match is taken.
  WriteFileText(TestPath("Bilder/SCAN.PDF"), "y");
  // Scan.pdf matches both scan.pdf and SCAN.PDF but neither exactly, so the last part stays as
  // given; the folder still has a single match and becomes Bilder.
  EXPECT_EQ(ResolvePath("bilder/Scan.pdf"), TestPath("Bilder/Scan.pdf"));
  EXPECT_EQ(ResolvePath("bilder/SCAN.PDF"), TestPath("Bilder/SCAN.PDF"));
}

TEST(Files, DriveLettersFollowTheDrivesSection) {
  ::mkdir(TestPath("d").c_str(), 0700);
  WriteFileText(TestPath("d/readme.txt"), "x");
  WriteFileText(TestPath("WIN.INI"), "[drives]\nD=" + TestPath("d") + "/\n");
  // The mapped folder takes the place of "D:\", and the rest is matched ignoring case as usual:
  // README.TXT finds readme.txt.
  EXPECT_EQ(ResolvePath("D:\\README.TXT"), TestPath("d/readme.txt"));
  EXPECT_EQ(ResolvePath("d:/README.TXT"), TestPath("d/readme.txt"));
  // The section has no entry for C, which here stands for the root of the file system.
  EXPECT_EQ(ResolvePath("C:\\tmp"), "/tmp");
  // The way back: this path lies below the root too, yet the mapped folder decides, so the answer
  // is D and not C.
  EXPECT_EQ(DriveOfPath(TestPath("d/x")), 'D');
  EXPECT_EQ(DriveOfPath("/usr"), 'C');
  EXPECT_FALSE(DriveFolder('Q').has_value());
  EXPECT_EQ(_lopen("Q:\\README.TXT", OF_READ), HFILE_ERROR);
}

// The drive mapping lives in WIN.INI, so WIN.INI's own path never goes through it: a path that
// looks like a drive letter is a POSIX name (here one in the current directory).
TEST(Files, WinIniIsFoundByItsPosixPath) {
  ::mkdir(TestPath("d").c_str(), 0700);
  WriteFileText(TestPath("d/readme.txt"), "x");
  WriteFileText(TestPath("D:WIN.INI"), "[drives]\nD=" + TestPath("d") + "\n[desktop]\nWidth=640\n");
  ::setenv("QUILLON_WININI", "D:WIN.INI", 1);
  // Finding the mapping needs WIN.INI first; if its own name went through the drives, the lookup
  // would depend on the section it is about to read.
  EXPECT_EQ(ResolvePath("D:\\README.TXT"), TestPath("d/readme.txt"));
  EXPECT_EQ(GetProfileInt("desktop", "Width", 0), 640);
  ::setenv("QUILLON_WININI", TestPath("WIN.INI").c_str(), 1);
}

TEST(Files, ReadWriteSeekAndClose) {
  const std::string path = TestPath("data.bin");
  const HFILE out = _lcreat(path, 0);
  ASSERT_NE(out, HFILE_ERROR);
  EXPECT_EQ(_lwrite(out, "abcdef", 6), 6u);
  // Six bytes are written, so offsets 6 to 9 become the gap, Z lands at offset 10 and the file is
  // 11 bytes long.
  EXPECT_EQ(_llseek(out, 10, FILE_BEGIN), 10);  // past the end: the gap reads as zeros
  EXPECT_EQ(_lwrite(out, "Z", 1), 1u);
  EXPECT_EQ(_llseek(out, 0, FILE_END), 11);
  EXPECT_EQ(_llseek(out, 0, FILE_BEGIN), 0);
  char back[16] = {};
  EXPECT_EQ(_lread(out, back, 16), 11u);  // a _lcreat handle reads as well
  // The length is given explicitly because a string built from the bare literal would end at the
  // first zero byte.
  EXPECT_EQ(std::string(back, 11), std::string("abcdef\0\0\0\0Z", 11));
  EXPECT_EQ(_lclose(out), 0);
  EXPECT_EQ(_lclose(out), HFILE_ERROR);
  EXPECT_EQ(_lopen(TestPath("missing"), OF_READ), HFILE_ERROR);
}

TEST(Files, OpenFileModes) {
  OFSTRUCT info;
  EXPECT_EQ(OpenFile("NONE.PDF", info, OF_EXIST), HFILE_ERROR);
  // The full path is filled in even when the file is not found.
  EXPECT_EQ(info.szPathName, TestPath("NONE.PDF"));
  WriteFileText(TestPath("Some.pdf"), "x");
  const HFILE exists = OpenFile("SOME.PDF", info, OF_EXIST);
  EXPECT_NE(exists, HFILE_ERROR);
  // Success must differ from 0 as well as from HFILE_ERROR, so a caller testing for either sees
  // that the file exists.
  EXPECT_NE(exists, 0);
  EXPECT_EQ(info.szPathName, TestPath("Some.pdf"));
  EXPECT_NE(OpenFile("SOME.PDF", info, OF_DELETE), HFILE_ERROR);
  EXPECT_FALSE(PathExists(TestPath("Some.pdf")));
}

TEST(Files, ReplacementLeavesTheOldFileUntilCommitted) {
  const std::string target = TestPath("OUT.TIF");
  WriteFileText(target, "old");
  ::chmod(target.c_str(), 0640);

  Replacement abandoned;
  // The lower-case name finds the existing OUT.TIF, so the target takes the spelling on disk and
  // no second file appears beside it.
  ASSERT_TRUE(BeginReplacement("out.tif", abandoned));
  EXPECT_EQ(abandoned.target, target);
  _lwrite(abandoned.file, "half", 4);
  AbandonReplacement(abandoned);
  EXPECT_EQ(ReadFileText(target), "old");

  Replacement done;
  ASSERT_TRUE(BeginReplacement(target, done));
  _lwrite(done.file, "new", 3);
  EXPECT_EQ(ReadFileText(target), "old");
  EXPECT_TRUE(CommitReplacement(done));
  EXPECT_EQ(ReadFileText(target), "new");
  struct stat info {};
  ::stat(target.c_str(), &info);
  // The new contents arrive in another file, so the old file's mode has to be carried over to it.
  EXPECT_EQ(info.st_mode & 0777, 0640u);
  // Neither the abandoned nor the committed replacement leaves its working file behind; the other
  // entries are the test folder's own.
  EXPECT_EQ(FolderEntries(TestRoot()), (std::vector<std::string>{"OUT.TIF", "bin", "config", "run", "tmp"}));

  Replacement nowhere;
  // A missing folder is reported at the start, before the caller has written anything.
  EXPECT_FALSE(BeginReplacement(TestPath("no/such/folder/X.TIF"), nowhere));
}

// What a replacement may replace, as root meets it too (modes are the unprivileged tests'):
// only regular files, reached through any symbolic links; the owner of a replaced file stays.
TEST(Files, ReplacementRespectsWhatItReplaces) {
  WriteFileText(TestPath("real"), "old");
  ::symlink("real", TestPath("link").c_str());
  ::symlink("missing", TestPath("dangling").c_str());
  ::symlink("loop", TestPath("loop").c_str());
  ::mkfifo(TestPath("fifo").c_str(), 0600);
  struct Case {
    const char* name;
    bool may;
    std::string target;  // where the new contents go
  } cases[] = {
      {"real", true, TestPath("real")},
      {"link", true, TestPath("real")},
      {"dangling", true, TestPath("missing")},
      {"new", true, TestPath("new")},
      {"fifo", false, ""},
      {"loop", false, ""},
      {"/dev/null", false, ""},
      {"tmp", false, ""},
  };
  // MayReplace and BeginReplacement must agree on every row, since a caller may ask the first
  // before relying on the second. The rows run in order on the same files: "link" replaces "real"
  // once more, and "dangling" creates the file its link names.
  for (const Case& c : cases) {
    EXPECT_EQ(MayReplace(c.name), c.may) << c.name;
    Replacement replacement;
    EXPECT_EQ(BeginReplacement(c.name, replacement), c.may) << c.name;
    if (!c.may) continue;
    EXPECT_EQ(replacement.target, c.target) << c.name;
    _lwrite(replacement.file, "new", 3);
    ASSERT_TRUE(CommitReplacement(replacement)) << c.name;
    EXPECT_EQ(ReadFileText(c.target), "new") << c.name;
  }
  // lstat looks at the link itself: the commit must replace the file behind it, not put a regular
  // file in the link's place.
  struct stat info {};
  ASSERT_EQ(::lstat(TestPath("link").c_str(), &info), 0);
  EXPECT_TRUE(S_ISLNK(info.st_mode));

  // Giving a file to another user needs root. A file newly made by root would belong to root, so
  // finding 65534 afterwards shows that owner and group were carried over.
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(TestPath("real").c_str(), 65534, 65534), 0);
    Replacement replacement;
    ASSERT_TRUE(BeginReplacement(TestPath("real"), replacement));
    ASSERT_TRUE(CommitReplacement(replacement));
    ASSERT_EQ(::stat(TestPath("real").c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, 65534u);
    EXPECT_EQ(info.st_gid, 65534u);
  }
}

// Number 0 asks for any unused name. The file is created along with the name, which keeps the name
// taken for later calls.
TEST(TempFiles, EachNameIsNewAndTheFileExists) {
  std::string first, second;
  ASSERT_NE(GetTempFileName(0, "RB", 0, first), 0u);
  ASSERT_NE(GetTempFileName(0, "RB", 0, second), 0u);
  EXPECT_NE(first, second);
  EXPECT_EQ(first.rfind(TestPath("tmp/~RB"), 0), 0u) << first;
  EXPECT_TRUE(PathExists(first));
  EXPECT_EQ(ReadFileText(first), "");
  // A fixed number that is taken is refused rather than reused.
  std::string fixed, again;
  ASSERT_NE(GetTempFileName(0, "RB", 0x1234, fixed), 0u);
  EXPECT_EQ(GetTempFileName(0, "RB", 0x1234, again), 0u);
  EXPECT_TRUE(again.empty());
}

}  // namespace
