#include "emulator/byte_pipe.h"

#include <algorithm>

#include "platform/kernel/clock.h"

namespace {

// A start bit, eight data bits and a stop bit.
constexpr std::uint64_t kBitsPerByte = 10;

}  // namespace

BytePipe::BytePipe(ScannerDevice& device)
    : device_(device),
      byteMicroseconds_(std::max<std::uint64_t>(1, kBitsPerByte * 1'000'000 / device.Options().baud)) {}

std::uint64_t BytePipe::ArrivalOfNext() const {
  return std::max(device_.OutputReadyAt(), lineFreeAt_) + byteMicroseconds_;
}

// Moves the bytes that have crossed the line by now to the host's side and returns that now.
// Bytes still inside the device stay there, so that a CAN or a reset can still drop them.
std::uint64_t BytePipe::Deliver() {
  const std::uint64_t now = ProgramClock().NowMicroseconds();
  while (device_.HasOutput() && ArrivalOfNext() <= now) {
    lineFreeAt_ = ArrivalOfNext();
    arrived_.push_back(device_.TakeOutput());
  }
  return now;
}

void BytePipe::Write(std::uint8_t byte) { device_.Receive(byte, Deliver()); }

bool BytePipe::DataReady() {
  Deliver();
  return !arrived_.empty();
}

bool BytePipe::Read(std::uint8_t& byte) {
  if (!DataReady()) return false;
  byte = arrived_.front();
  arrived_.pop_front();
  return true;
}

std::optional<std::uint64_t> BytePipe::NextArrival() const {
  if (!arrived_.empty()) return lineFreeAt_;
  if (!device_.HasOutput()) return std::nullopt;
  return ArrivalOfNext();
}
