// What sits behind one LPT port: the registers at its base address (data, status, control) and,
// for the first attached port, the PS/2 system-board ports (parallel_registers.h). Port numbers
// are absolute I/O addresses.
#pragma once

#include <cstdint>

class ParallelDevice {
 public:
  virtual ~ParallelDevice() = default;
  virtual std::uint8_t In(std::uint16_t port) = 0;
  virtual void Out(std::uint16_t port, std::uint8_t value) = 0;
};
