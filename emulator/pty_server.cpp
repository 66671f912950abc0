/*
 * Runs a single poll loop that carries bytes between the master side of a pseudo-terminal and the
 * byte pipe in front of the scanner. Each round waits for host input or for the pipe's next
 * arrival, feeds what was read into the pipe, then moves arrived bytes to unwritten_ and writes
 * what the terminal will take. Open has to succeed before Serve, which works on master_.
 */
#include "emulator/pty_server.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/kernel/clock.h"

PtyServer::PtyServer(ScannerDevice& device) : pipe_(device) {}

PtyServer::~PtyServer() {
  if (master_ >= 0) ::close(master_);
}

bool PtyServer::Open(std::string& error) {
  master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
  if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) {
    error = std::string("cannot create a pseudo-terminal: ") + std::strerror(errno);
    return false;
  }
  // Non-blocking, so that a host slow to read never keeps the device from hearing a CAN.
  ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
  // ptsname returns a static buffer that a later call may overwrite, so the path is copied into
  // the string.
  slavePath_ = ::ptsname(master_);
  return true;
}

int PtyServer::PollTimeoutMilliseconds() const {
  if (!unwritten_.empty()) return 0;
  const auto arrival = pipe_.NextArrival();
  // With nothing under way only the host can cause work, so poll may wait without limit.
  if (!arrival) return -1;
  const std::uint64_t now = ProgramClock().NowMicroseconds();
  // Rounded up: 1 microsecond left gives (1 + 999) / 1000 = 1 ms, where truncating to 0 would spin
  // until the byte is due.
  return *arrival <= now ? 0 : static_cast<int>((*arrival - now + 999) / 1000);
}

bool PtyServer::ReadFromHost(bool& closed, std::string& error) {
  std::uint8_t buffer[512];
  const ssize_t count = ::read(master_, buffer, sizeof buffer);
  if (count > 0) {
    for (ssize_t i = 0; i < count; ++i) pipe_.Write(buffer[i]);
    return true;
  }
  // The master side reports EIO once the last holder of the slave side has closed it.
  if (count < 0 && errno == EIO) {
    closed = true;
    return true;
  }
  if (count < 0 && (errno == EAGAIN || errno == EINTR)) return true;
  error = std::string("pseudo-terminal read failed: ") + std::strerror(errno);
  return false;
}

bool PtyServer::WriteToHost(std::string& error) {
  for (std::uint8_t byte; pipe_.Read(byte);) unwritten_.push_back(byte);
  if (unwritten_.empty()) return true;
  const ssize_t count = ::write(master_, unwritten_.data(), unwritten_.size());
  if (count < 0) {
    if (errno == EAGAIN || errno == EINTR) return true;
    error = std::string("pseudo-terminal write failed: ") + std::strerror(errno);
    return false;
  }
  // The terminal may take only part of the bytes; the rest stay at the front, in order, for the
  // next round.
  unwritten_.erase(unwritten_.begin(), unwritten_.begin() + count);
  return true;
}

bool PtyServer::Serve(std::string& error) {
  // Until the host first opens the slave side, the master reports neither data nor hang-up.
  bool closed = false;
  while (!closed) {
    pollfd watch{master_, static_cast<short>(POLLIN | (unwritten_.empty() ? 0 : POLLOUT)), 0};
    if (::poll(&watch, 1, PollTimeoutMilliseconds()) < 0 && errno != EINTR) {
      error = std::string("poll failed: ") + std::strerror(errno);
      return false;
    }
    if ((watch.revents & POLLIN) && !ReadFromHost(closed, error)) return false;
    // A hang-up can come together with unread input, so the host's last bytes are read before a
    // hang-up alone ends the loop.
    if ((watch.revents & POLLHUP) && !(watch.revents & POLLIN)) closed = true;
    if (!closed && !WriteToHost(error)) return false;
  }
  return true;
}
