/*
 * Runs a terminal device through a non-blocking descriptor. Send and Receive first try the
 * transfer and call WaitFor only when nothing could move, repeating until it succeeds, the
 * deadline passes or the line breaks. Received bytes go through one buffer, which Fill loads again
 * only once it is empty. A hard error sets broken_ for good: sending then fails, but bytes already
 * buffered can still be received. Line errors come from the kernel's running counters, compared
 * with the values seen at the previous call.
 */
#include "platform/bios/termios_line.h"

#include <fcntl.h>
#include <linux/serial.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/bios/device_access.h"
#include "platform/bios/serial_status.h"
#include "platform/kernel/clock.h"

namespace {

// The device numbers of the terminal ends of pseudo-terminals (/dev/pts/N).
constexpr unsigned kFirstPtyMajor = 136;
constexpr unsigned kLastPtyMajor = 143;
// The longest single wait for a silent device.
constexpr std::uint64_t kWaitSliceMs = 100;

}  // namespace

std::unique_ptr<TermiosLine> TermiosLine::Open(const std::string& path, std::string& error) {
  // O_NOCTTY keeps the device from becoming the program's controlling terminal. O_NONBLOCK keeps
  // the open from waiting for a carrier, and later makes a full output queue show as EAGAIN
  // instead of blocking past the deadline.
  const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    error = DeviceOpenFailure(path, errno);
    return nullptr;
  }
  termios settings{};
  if (::tcgetattr(fd, &settings) != 0) {
    error = path + ": " + std::strerror(errno);
    ::close(fd);
    return nullptr;
  }
  ::cfmakeraw(&settings);
  settings.c_cflag |= CLOCAL | CREAD;
  // cfmakeraw leaves hardware flow control as it finds it; left on, sending could stall on a cable
  // without the handshake line.
  settings.c_cflag &= ~static_cast<tcflag_t>(CRTSCTS);
  settings.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY);
  // With both at 0 a read returns at once with whatever has arrived, even nothing.
  settings.c_cc[VMIN] = 0;
  settings.c_cc[VTIME] = 0;
  if (::tcsetattr(fd, TCSANOW, &settings) != 0) {
    error = path + ": " + std::strerror(errno);
    ::close(fd);
    return nullptr;
  }
  struct stat facts {};
  const bool pseudoTerminal = ::fstat(fd, &facts) == 0 && S_ISCHR(facts.st_mode) &&
                              major(facts.st_rdev) >= kFirstPtyMajor && major(facts.st_rdev) <= kLastPtyMajor;
  auto line = std::unique_ptr<TermiosLine>(new TermiosLine(fd, path, pseudoTerminal));
  // The kernel's counters may already stand above zero from earlier use. This call stores them and
  // drops the result, so old errors are not reported as new; it also finds out whether the device
  // has counters at all.
  line->TakeLineErrors();  // counts from now on
  return line;
}

TermiosLine::TermiosLine(int fd, std::string path, bool pseudoTerminal)
    : fd_(fd), path_(std::move(path)), pseudoTerminal_(pseudoTerminal) {}

void TermiosLine::ApplyFormat(termios& settings, const SerialFormat& format) {
  settings.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | PARODD | CSTOPB);
  settings.c_cflag |= CS8;
  // IGNPAR would drop bytes with bad parity and PARMRK would insert marker bytes into the data.
  // With both off, such a byte still takes its one place in the stream, read as 0.
  settings.c_iflag &= ~static_cast<tcflag_t>(INPCK | IGNPAR | PARMRK);
  if (format.parity != SerialParity::kNone) {
    settings.c_cflag |= PARENB;
    if (format.parity == SerialParity::kOdd) settings.c_cflag |= PARODD;
    settings.c_iflag |= INPCK;
  }
  if (format.stopBits == 2) settings.c_cflag |= CSTOPB;
}

bool TermiosLine::SetFormat(const SerialFormat& format, std::string& error) {
  // Starting from the present settings keeps the speed and the raw mode.
  termios settings{};
  if (::tcgetattr(fd_, &settings) != 0) {
    error = path_ + ": " + std::strerror(errno);
    return false;
  }
  // A pseudo-terminal frames nothing: its kernel drops a parity (or refuses the change).
  SerialFormat framed = format;
  if (pseudoTerminal_) framed.parity = SerialParity::kNone;
  ApplyFormat(settings, framed);
  if (::tcsetattr(fd_, TCSANOW, &settings) != 0) {
    error = path_ + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

TermiosLine::~TermiosLine() {
  ::close(fd_);
  // The descriptor is closed first, so that a child serving the other end can notice the hang-up
  // and finish; waiting before that could last forever. The test also keeps -1 away from waitpid,
  // where it would mean any child.
  if (child_ > 0) {
    int status = 0;
    while (::waitpid(child_, &status, 0) < 0 && errno == EINTR) {
    }
  }
}

// True means only that the caller should try again: the events may have come, a slice may have run
// out, a signal may have interrupted or poll may have failed. Callers therefore loop and check
// broken_ themselves.
bool TermiosLine::WaitFor(short events, std::uint64_t deadline) {
  const std::uint64_t now = ProgramClock().NowMicroseconds();
  if (now >= deadline) return false;
  // In slices, so that a device that keeps silent lets the screen show what was drawn meanwhile.
  const std::uint64_t milliseconds = std::min<std::uint64_t>((deadline - now + 999) / 1000, kWaitSliceMs);
  pollfd entry{fd_, events, 0};
  const int ready = ::poll(&entry, 1, static_cast<int>(milliseconds));
  if (ready < 0 && errno != EINTR) broken_ = true;
  if (ready == 0) NoteLongWait();
  return true;
}

// The write is tried before the deadline is looked at, so a byte goes out even with an expired
// deadline if there is room.
bool TermiosLine::Send(std::uint8_t byte, std::uint64_t deadline) {
  while (!broken_) {
    const ssize_t written = ::write(fd_, &byte, 1);
    if (written == 1) return true;
    if (written < 0 && errno != EAGAIN && errno != EINTR) {
      broken_ = true;
      break;
    }
    if (!WaitFor(POLLOUT, deadline)) return false;
  }
  return false;
}

// False covers both a silent line and a broken one; broken_ tells them apart.
bool TermiosLine::Fill() {
  // Unread bytes must be used up first, since a read overwrites the buffer from its start.
  if (begin_ < end_) return true;
  if (broken_) return false;
  const ssize_t got = ::read(fd_, buffer_, sizeof buffer_);
  if (got > 0) {
    begin_ = 0;
    end_ = static_cast<std::size_t>(got);
    return true;
  }
  // A pseudo-terminal whose other end has closed reports EIO; a real port just has no data.
  if (got < 0 && errno != EAGAIN && errno != EINTR) broken_ = true;
  return false;
}

bool TermiosLine::DataReady() { return Fill(); }

bool TermiosLine::Receive(std::uint8_t& byte, std::uint64_t deadline) {
  while (!Fill()) {
    if (broken_ || !WaitFor(POLLIN, deadline)) return false;
  }
  byte = buffer_[begin_++];
  return true;
}

std::uint8_t TermiosLine::TakeLineErrors() {
  if (!hasCounters_) return 0;
  serial_icounter_struct counters{};
  if (::ioctl(fd_, TIOCGICOUNT, &counters) != 0) {
    // After one refusal the device is not asked again, and its line errors read as none.
    hasCounters_ = false;
    return 0;
  }
  std::uint8_t errors = 0;
  // Bytes lost in the UART and bytes lost in the kernel's buffer share one status bit. Several
  // errors of a kind between two calls also show as a single bit, as only a difference is tested.
  const int overruns = counters.overrun + counters.buf_overrun;
  if (overruns != overruns_) errors |= line_status::kOverrun;
  if (counters.parity != parityErrors_) errors |= line_status::kParityError;
  if (counters.frame != framingErrors_) errors |= line_status::kFramingError;
  if (counters.brk != breaks_) errors |= line_status::kBreak;
  overruns_ = overruns;
  parityErrors_ = counters.parity;
  framingErrors_ = counters.frame;
  breaks_ = counters.brk;
  return errors;
}
