// LPTn=/dev/parportN: a real parallel port through Linux ppdev, claimed exclusively from the first
// access until the program ends. Data and status go to the port as they are; the control
// register's cable lines go through PPWCONTROL and its direction bits through PPDATADIR, since
// the kernel will not take the direction bit through PPWCONTROL. Each port type has its own
// direction switch (control bit 5, control bit 7, or bit 7 of port 0x65), and the data lines are
// turned to input whenever any of them says so: no port type touches another type's switch.
// The PS/2 system-board ports are not touched on Linux: their accesses are traced and kept in
// latches, so that port 0x65 can still switch the direction.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/bios/parallel_device.h"

class PpdevPort : public ParallelDevice {
 public:
  // nullptr, with the reason in error, when the port cannot be opened or claimed.
  static std::unique_ptr<PpdevPort> Open(const std::string& path, std::uint16_t base, std::string& error);
  ~PpdevPort() override;
  PpdevPort(const PpdevPort&) = delete;
  PpdevPort& operator=(const PpdevPort&) = delete;

  std::uint8_t In(std::uint16_t port) override;
  void Out(std::uint16_t port, std::uint8_t value) override;

 private:
  PpdevPort(int fd, std::uint16_t base) : fd_(fd), base_(base) {}
  std::uint8_t& Latch(std::uint16_t port);
  void UpdateDirection();

  int fd_;
  std::uint16_t base_;
  std::uint8_t control_ = 0x0C;  // as a BIOS leaves the port: INIT released, select asserted
  bool input_ = false;
  // The system-board ports, as a BIOS leaves them.
  std::uint8_t port65_ = 0x80;
  std::uint8_t systemBoardSetup_ = 0xFF;
  std::uint8_t port95_ = 0x00;
  std::uint8_t adapterSetup_ = 0x00;
  std::uint8_t posRegister2_ = 0x81;
};
