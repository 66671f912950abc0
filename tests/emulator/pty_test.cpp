// The standalone program on a real pseudo-terminal, opened by the test as a host opens COMn.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "emulator/bed_chart.h"
#include "tests/emulator/host_side.h"

namespace {

// A pid of -1 marks a failed start, so each test asserts a positive pid before reading. The two
// descriptors are the read ends of the program's output, and the test closes them.
struct Child {
  pid_t pid = -1;
  int out = -1;
  int err = -1;
};

// Between fork and exec the child only redirects its streams and builds argv. If the exec fails it
// leaves through _exit, which skips the exit handlers inherited from the test process.
Child Start(const std::vector<std::string>& arguments) {
  int out[2], err[2];
  if (::pipe(out) != 0 || ::pipe(err) != 0) return {};
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(out[1], 1);
    ::dup2(err[1], 2);
    std::vector<char*> argv{const_cast<char*>(QUILLON_SCANNER_PROGRAM)};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(out[1]);
  ::close(err[1]);
  // The parent's copies of the write ends are closed by now. While one stayed open, a read to the
  // end of the stream would never see that end and would run into its timeout.
  return {pid, out[0], err[0]};
}

// Everything up to the first line break (or the end), waiting at most five seconds per read.
std::string ReadText(int fd, bool wholeStream) {
  std::string text;
  // One byte is taken at a time, so nothing after the line break is consumed. A timeout, an error
  // and the end of the stream all end the loop with the text gathered so far.
  for (char c; (wholeStream || text.find('\n') == std::string::npos);) {
    pollfd watch{fd, POLLIN, 0};
    if (::poll(&watch, 1, 5000) != 1 || ::read(fd, &c, 1) != 1) break;
    text += c;
  }
  return text;
}

int ExitStatus(pid_t pid) {
  ::alarm(20);  // a program that never ends fails the test instead of hanging it
  int status = 0;
  const pid_t done = ::waitpid(pid, &status, 0);
  ::alarm(0);
  // A program killed by a signal yields -1, which no exit status can equal.
  return done == pid && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ScannerProgram, ServesATerminalUntilTheHostClosesIt) {
  const Child child = Start({"class=A,level=2", "baud=1000000,latency_us=0"});
  ASSERT_GT(child.pid, 0);
  std::string path = ReadText(child.out, false);
  ASSERT_FALSE(path.empty());
  ASSERT_EQ(path.back(), '\n');
  path.pop_back();

  const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY);
  ASSERT_GE(fd, 0) << path;
  termios settings{};
  ASSERT_EQ(::tcgetattr(fd, &settings), 0);
  ::cfmakeraw(&settings);
  // Raw mode stops the terminal layer from echoing or translating protocol bytes, and CLOCAL makes
  // it ignore the modem lines.
  settings.c_cflag |= CLOCAL;
  ::cfsetspeed(&settings, B9600);
  ASSERT_EQ(::tcsetattr(fd, TCSANOW, &settings), 0);

  TerminalHost host(fd);
  EXPECT_EQ(SendCommand(host, '@'), host::kAck);
  const auto report = RequestReport(host, 'I');
  ASSERT_TRUE(report);
  EXPECT_EQ(report->payload[0], 'A');
  EXPECT_EQ(report->payload[1], '2');
  EXPECT_EQ(SendSetting(host, 'C', {0}), host::kNak);  // class A has no colour
  ASSERT_EQ(SendSetting(host, 'R', Words({100, 100})), host::kAck);
  ASSERT_EQ(SendSetting(host, 'A', Words({40, 8, 16, 1})), host::kAck);
  ASSERT_EQ(SendSetting(host, 'D', {8}), host::kAck);
  ASSERT_TRUE(WriteBytes(host, {host::kEsc, 'G'}));
  const auto block = ReadDataBlock(host);
  ASSERT_TRUE(block);
  // At 100 dpi a scan pixel spans four pixels of the 400 dpi bed, so column 40 starts at bed pixel
  // 160 and row 8 lies at 32.
  Bytes expected;
  for (std::uint32_t i = 0; i < 16; ++i)
    expected.push_back(BedChartValue((40 + i) * 4, 32, BedChannel::Gray));
  EXPECT_EQ(block->data, expected);

  ::close(fd);
  EXPECT_EQ(ExitStatus(child.pid), 0);
  ::close(child.out);
  ::close(child.err);
}

TEST(ScannerProgram, RefusesBadOptionsWithTheReason) {
  const Child child = Start({"level=3", "class=C"});
  ASSERT_GT(child.pid, 0);
  const std::string out = ReadText(child.out, true);
  const std::string err = ReadText(child.err, true);
  EXPECT_EQ(ExitStatus(child.pid), 2) << "the usage status";
  EXPECT_TRUE(out.empty()) << out;
  EXPECT_NE(err.find("quillon-scanner: emulator: class must be A or B, not 'C'"), std::string::npos) << err;
  EXPECT_NE(err.find("usage: quillon-scanner"), std::string::npos) << err;
  ::close(child.out);
  ::close(child.err);
}

}  // namespace
