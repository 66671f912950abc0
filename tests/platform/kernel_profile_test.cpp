#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <ctime>

#include "platform/kernel/profile.h"
#include "platform/kernel/settings_writer.h"
#include "tests/support/test_files.h"

namespace {

class ProfileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The file mixes stray blanks, values with trailing letters, gaps and empty entries, and the
    // tests below rely on each of these lines.
    WriteFileText(file_,
                  "; a comment\r\n"
                  "[Other]\r\nKey=other\r\n"
                  "[Quillon for Windows]\r\n"
                  "  Brightness = -3 \r\n"
                  "Big=70000\r\n"
                  "Text=12abc\r\n"
                  "NoNumber=abc\r\n"
                  "Name=  C:\\BILDER\\SCAN.PDF  \r\n"
                  "Rect=-20,10,700,500\r\n"
                  "Half=10,20\r\n"
                  "Gap=1,,3,4\r\n"
                  "Float=0.5000\r\n"
                  "Junk=x1.5\r\n"
                  "Empty=\r\n");
  }
  const std::string file_ = TestPath("QUILLON.INI");
  const std::string section_ = "Quillon for Windows";
};

TEST_F(ProfileTest, IntegersReadBackAsSignedSixteenBitValues) {
  // 70000 does not fit sixteen bits and wraps to 4464. Digits count up to the first other
  // character, so 12abc gives 12 and abc gives 0; the default is only for the missing key.
  struct Case {
    const char* key;
    int expected;
  } cases[] = {{"Brightness", -3}, {"Big", 70000 - 65536}, {"Text", 12}, {"NoNumber", 0}, {"Missing", 77}};
  for (const Case& c : cases)
    EXPECT_EQ(GetPrivateProfileInt(section_, c.key, 77, file_), c.expected) << c.key;
  // Sections and keys match ignoring case; other sections are not looked at.
  EXPECT_EQ(GetPrivateProfileInt("QUILLON FOR WINDOWS", "brightness", 0, file_), -3);
  // This key exists only in the other section, so the default comes back.
  EXPECT_EQ(GetPrivateProfileInt(section_, "Key", 5, file_), 5);
}

TEST_F(ProfileTest, StringsAreTrimmedAndLimitedToTheBuffer) {
  std::string value;
  EXPECT_EQ(GetPrivateProfileString(section_, "Name", "", value, 81, file_), 18);
  EXPECT_EQ(value, "C:\\BILDER\\SCAN.PDF");
  // The size includes room for an end mark, so 4 leaves three characters, and the returned count
  // is that of the shortened text.
  EXPECT_EQ(GetPrivateProfileString(section_, "Name", "", value, 4, file_), 3);
  EXPECT_EQ(value, "C:\\");
  EXPECT_EQ(GetPrivateProfileString(section_, "Missing", "NONAME.PDF", value, 81, file_), 10);
  EXPECT_EQ(value, "NONAME.PDF");
  // A key that is present but empty gives an empty text, not the default.
  GetPrivateProfileString(section_, "Empty", "x", value, 81, file_);
  EXPECT_EQ(value, "");
  GetPrivateProfileString(section_, "Name", "x", value, 81, TestPath("NONE.INI"));
  EXPECT_EQ(value, "x");
}

TEST_F(ProfileTest, DecimalsListsAndRectangles) {
  EXPECT_DOUBLE_EQ(ReadProfileFloat(section_, "Float", 9.0, file_), 0.5);
  // Text that is no number gives 0, whereas an empty value gives the default, unlike with strings.
  EXPECT_DOUBLE_EQ(ReadProfileFloat(section_, "Junk", 9.0, file_), 0.0);
  EXPECT_DOUBLE_EQ(ReadProfileFloat(section_, "Empty", 9.0, file_), 9.0);
  EXPECT_DOUBLE_EQ(ReadProfileFloat(section_, "Missing", 9.0, file_), 9.0);

  RECT rect{};
  EXPECT_TRUE(ReadProfileRect(section_, "Rect", rect, file_));
  EXPECT_EQ(rect.left, -20);
  EXPECT_EQ(rect.bottom, 500);

  RECT half{};
  // Two of four numbers are not enough for success, yet those found are stored and the other two
  // stay 0.
  EXPECT_FALSE(ReadProfileRect(section_, "Half", half, file_));
  EXPECT_EQ(half.left, 10);
  EXPECT_EQ(half.top, 20);
  EXPECT_EQ(half.right, 0);
  EXPECT_EQ(half.bottom, 0);

  int values[4] = {9, 9, 9, 9};
  // An empty place counts as 0 and keeps its position, so the 4 still lands in the last slot.
  EXPECT_TRUE(ReadProfileInts(section_, "Gap", values, 4, file_));
  EXPECT_EQ(values[1], 0);
  EXPECT_EQ(values[3], 4);
  int none[1] = {9};
  EXPECT_FALSE(ReadProfileInts(section_, "Missing", none, 1, file_));
  // Without the key the array is left untouched.
  EXPECT_EQ(none[0], 9);
}

TEST_F(ProfileTest, ReadsSeeTheFileAsItIsNow) {
  EXPECT_EQ(GetPrivateProfileInt(section_, "Later", 0, file_), 0);
  WriteFileText(file_, "[Quillon for Windows]\r\nLater=4\r\n");
  // The same key is found after the file was rewritten, so an earlier read must not be kept in
  // memory.
  EXPECT_EQ(GetPrivateProfileInt(section_, "Later", 0, file_), 4);
}

TEST(SettingsWriter, WritesOneSectionLineThenOneLinePerKey) {
  const std::string file = TestPath("OUT.INI");
  ASSERT_TRUE(OpenSettingsWriter(file));
  EXPECT_TRUE(PutProfileInt("S", "A", -3));
  EXPECT_TRUE(PutProfileFloat("S", "B", 0.25, "%4.4f"));
  const int list[] = {1, 2, 3};
  EXPECT_TRUE(PutProfileInts("S", "C", list, 3));
  EXPECT_TRUE(PutProfileRect("S", "D", RECT{0, 10, 720, 500}));
  EXPECT_TRUE(PutProfileString("T", "E", "x"));
  EXPECT_TRUE(PutProfileString("T", "F", "Größe"));
  EXPECT_TRUE(CloseSettingsWriter());
  // A section line, with a blank line before it, appears only when the section changes, so puts
  // for one section belong together.
  EXPECT_EQ(ReadFileText(file),
            "\r\n[S]\r\nA=-3\r\nB=0.2500\r\nC=1,2,3\r\nD=0,10,720,500\r\n\r\n[T]\r\nE=x\r\nF=Größe\r\n");
  // What the writer writes, the readers read.
  EXPECT_EQ(GetPrivateProfileInt("S", "A", 0, file), -3);
  EXPECT_DOUBLE_EQ(ReadProfileFloat("S", "B", 0, file), 0.25);
  EXPECT_EQ(FolderEntries(TestRoot()), (std::vector<std::string>{"OUT.INI", "bin", "config", "run", "tmp"}));
}

TEST(SettingsWriter, PutsWithoutAnOpenFileDoNothing) {
  // Without an open file a put reports success, so callers need not check first, but closing
  // reports failure. A failed open leaves the writer in the same state.
  EXPECT_TRUE(PutProfileInt("S", "A", 1));
  EXPECT_FALSE(CloseSettingsWriter());
  EXPECT_FALSE(OpenSettingsWriter(TestPath("no/such/folder/X.INI")));
  EXPECT_TRUE(PutProfileInt("S", "A", 1));
}

TEST(SettingsWriter, AFailedWriteKeepsTheOldFileAndStillTriesTheRest) {
  const std::string file = TestPath("KEEP.INI");
  WriteFileText(file, "[S]\r\nOld=1\r\n");
  ASSERT_TRUE(OpenSettingsWriter(file));
  // A file-size limit makes writes fail the way a full disk does.
  std::signal(SIGXFSZ, SIG_IGN);
  // The blank line and [S] take 7 bytes and New=2 with its line end 7 more, so the first put
  // already passes the limit of 10.
  rlimit limit{10, RLIM_INFINITY};
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
  EXPECT_FALSE(PutProfileInt("S", "New", 2));
  EXPECT_FALSE(PutProfileInt("S", "Later", 3));
  // One failed put is enough for closing to fail and the new content to be dropped.
  EXPECT_FALSE(CloseSettingsWriter());
  // The hard limit was left unlimited, so the soft one can be raised again.
  limit.rlim_cur = RLIM_INFINITY;
  ::setrlimit(RLIMIT_FSIZE, &limit);
  EXPECT_EQ(ReadFileText(file), "[S]\r\nOld=1\r\n");
  EXPECT_EQ(FolderEntries(TestRoot()), (std::vector<std::string>{"KEEP.INI", "bin", "config", "run", "tmp"}));
}

// Counts how often files of the test's folder are opened, as the kernel reports it: the program
// is not asked how often it reads. Closes are watched too, since the kernel merges identical
// events that follow each other unread.
class OpenCounter {
 public:
  OpenCounter() : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    ::inotify_add_watch(fd_, TestRoot().c_str(), IN_OPEN | IN_CLOSE);
  }
  ~OpenCounter() { ::close(fd_); }
  // The opens of name since the last call.
  int Opens(const std::string& name) {
    int count = 0;
    alignas(inotify_event) char buffer[4096];
    ssize_t n;
    while ((n = ::read(fd_, buffer, sizeof buffer)) > 0) {
      for (char* p = buffer; p < buffer + n;) {
        const auto* event = reinterpret_cast<const inotify_event*>(p);
        if ((event->mask & IN_OPEN) && event->len > 0 && name == event->name) ++count;
        p += sizeof(inotify_event) + event->len;
      }
    }
    return count;
  }

 private:
  int fd_;
};

// Waits until the coarse clock, which file times come from, has left the tick in which path was
// last changed: from then on its times tell any further change.
void WaitUntilOlderThanATick(const std::string& path) {
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  const auto ns = [](const timespec& t) { return std::int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec; };
  timespec now{};
  do {
    ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
  } while (ns(now) <= ns(info.st_ctim));
}

// A settings file of some megabytes: every lookup used to read it whole.
std::string LargeSettings(int value) {
  std::string text = "[Other]\r\n";
  for (int i = 0; i < 40000; ++i) text += "Filler" + std::to_string(i) + "=" + std::string(40, 'x') + "\r\n";
  return text + "[Quillon for Windows]\r\nValue=" + std::to_string(value) + "\r\nName=first\r\n";
}

TEST(ProfileReads, ALargeFileIsReadOnceForAllItsLookups) {
  const std::string file = TestPath("BIG.INI");
  WriteFileText(file, LargeSettings(1));
  WaitUntilOlderThanATick(file);
  OpenCounter counter;
  for (int i = 0; i < 84; ++i) {
    EXPECT_EQ(GetPrivateProfileInt("Quillon for Windows", "Value", 0, file), 1);
    EXPECT_EQ(GetPrivateProfileInt("Other", "Filler" + std::to_string(i), 5, file), 0);
  }
  std::string name;
  GetPrivateProfileString("QUILLON FOR WINDOWS", "name", "", name, 81, file);
  EXPECT_EQ(name, "first");
  EXPECT_EQ(counter.Opens("BIG.INI"), 1);

  // WIN.INI the same.
  WriteFileText(TestPath("WIN.INI"), LargeSettings(2));
  WaitUntilOlderThanATick(TestPath("WIN.INI"));
  counter.Opens("WIN.INI");
  for (int i = 0; i < 84; ++i) EXPECT_EQ(GetProfileInt("Quillon for Windows", "Value", 0), 2);
  EXPECT_EQ(counter.Opens("WIN.INI"), 1);
}

TEST(ProfileReads, EveryChangeIsSeen) {
  const std::string file = TestPath("BIG.INI");
  const std::string section = "Quillon for Windows";
  WriteFileText(file, LargeSettings(1));
  EXPECT_EQ(GetPrivateProfileInt(section, "Value", 0, file), 1);
  // Another program's edit of the same size, in the same tick as the read before it: the
  // times and the size stay, so only the rule that a file changed within the tick of its read
  // is read again can see it.
  WriteFileText(file, LargeSettings(2));
  EXPECT_EQ(GetPrivateProfileInt(section, "Value", 0, file), 2);
  WriteFileText(file, LargeSettings(3));
  EXPECT_EQ(GetPrivateProfileInt(section, "Value", 0, file), 3);

  // An edit long after the read, with the modification time set back as cp -p does: the
  // change time tells.
  WaitUntilOlderThanATick(file);
  EXPECT_EQ(GetPrivateProfileInt(section, "Value", 0, file), 3);
  struct stat before {};
  ASSERT_EQ(::stat(file.c_str(), &before), 0);
  WriteFileText(file, LargeSettings(4));
  const timespec times[2] = {before.st_atim, before.st_mtim};
  ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
  EXPECT_EQ(GetPrivateProfileInt(section, "Value", 0, file), 4);

  // The program's own writer, also with the same size and in the same tick.
  WaitUntilOlderThanATick(file);
  EXPECT_EQ(GetPrivateProfileInt(section, "Value", 0, file), 4);
  ASSERT_TRUE(OpenSettingsWriter(file));
  PutProfileInt(section, "Value", 5);
  ASSERT_TRUE(CloseSettingsWriter());
  EXPECT_EQ(GetPrivateProfileInt(section, "Value", 0, file), 5);

  // A file that goes away answers with the defaults.
  ::unlink(file.c_str());
  EXPECT_EQ(GetPrivateProfileInt(section, "Value", 0, file), 0);
}

}  // namespace
