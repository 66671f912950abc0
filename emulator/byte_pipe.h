// The serial line between a host and the emulated scanner, in-process: the host writes bytes to
// the device and reads the device's answers as they arrive. Arrival follows the program's clock:
// each byte leaves once the device has it ready (after its reply latency) and the line is free,
// and takes 10 bit times at the line rate (option baud). So a host polling for data sees nothing
// until the clock has moved on, and a wait on a silent device ends by its own time-out.
// The host's own bytes reach the device at once.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>

#include "emulator/scanner_device.h"

class BytePipe {
 public:
  explicit BytePipe(ScannerDevice& device);

  void Write(std::uint8_t byte);
  // Whether a byte from the device has arrived by now.
  bool DataReady();
  // Takes the next byte that has arrived; false when none has yet.
  bool Read(std::uint8_t& byte);
  // Clock time by which the next byte will have arrived (no later than now when one is waiting),
  // or nothing when the device has nothing to send.
  std::optional<std::uint64_t> NextArrival() const;

 private:
  std::uint64_t ArrivalOfNext() const;
  std::uint64_t Deliver();

  ScannerDevice& device_;
  std::uint64_t byteMicroseconds_;
  std::uint64_t lineFreeAt_ = 0;
  std::deque<std::uint8_t> arrived_;
};
