/*
 * Carries port accesses over to ppdev calls on one claimed descriptor. Data and status go straight
 * to the kernel, while the control byte and the system-board ports are also remembered here.
 * Writes to either kind of direction switch end in UpdateDirection, which works out the direction
 * from the remembered bytes and tells the kernel only about a change.
 */
#include "platform/bios/ppdev_port.h"

#include <fcntl.h>
#include <linux/ppdev.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/bios/device_access.h"
#include "platform/bios/parallel_registers.h"
#include "platform/kernel/debug_print.h"

std::unique_ptr<PpdevPort> PpdevPort::Open(const std::string& path, std::uint16_t base, std::string& error) {
  const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) {
    error = DeviceOpenFailure(path, errno);
    return nullptr;
  }
  // PPEXCL only marks the descriptor; the claim acts on it, so it has to come first.
  if (::ioctl(fd, PPEXCL) != 0 || ::ioctl(fd, PPCLAIM) != 0) {
    error = path + ": " + std::strerror(errno);
    ::close(fd);
    return nullptr;
  }
  return std::unique_ptr<PpdevPort>(new PpdevPort(fd, base));
}

PpdevPort::~PpdevPort() {
  ::ioctl(fd_, PPRELEASE);
  ::close(fd_);
}

std::uint8_t& PpdevPort::Latch(std::uint16_t port) {
  switch (port) {
    case ps2::kPort65:
      return port65_;
    case ps2::kSystemBoardSetup:
      return systemBoardSetup_;
    case ps2::kPort95:
      return port95_;
    case ps2::kAdapterSetup:
      return adapterSetup_;
    default:  // ps2::kPosRegister2
      return posRegister2_;
  }
}

std::uint8_t PpdevPort::In(std::uint16_t port) {
  unsigned char value = 0xFF;
  if (port == base_ + lpt::kData) {
    ::ioctl(fd_, PPRDATA, &value);
  } else if (port == base_ + lpt::kStatus) {
    ::ioctl(fd_, PPRSTATUS, &value);
  } else if (port == base_ + lpt::kControl) {
    // Gives back the last byte written, direction bits included, without asking the port.
    value = control_;
  } else {
    value = Latch(port);
    DebugPrint("ppdev: in %x gives %x (not touched on Linux)\n", port, value);
  }
  return value;
}

void PpdevPort::Out(std::uint16_t port, std::uint8_t value) {
  if (port == base_ + lpt::kData) {
    unsigned char data = value;
    ::ioctl(fd_, PPWDATA, &data);
  } else if (port == base_ + lpt::kControl) {
    control_ = value;
    // Writing 0x2C sends 0x0C to the cable lines; bit 5 stays in control_ for UpdateDirection.
    unsigned char lines = value & lpt::kControlLines;
    ::ioctl(fd_, PPWCONTROL, &lines);
    UpdateDirection();
  } else {
    DebugPrint("ppdev: out %x %x (not touched on Linux)\n", port, value);
    Latch(port) = value;
    if (port == ps2::kPort65) UpdateDirection();
  }
}

void PpdevPort::UpdateDirection() {
  // With control_ 0x0C and port65_ 0x80 the lines are output. Either control_ 0x2C or port65_ 0x00
  // is enough to make them input.
  const bool input = (control_ & (lpt::kControlInputBit5 | lpt::kControlInputBit7)) != 0 ||
                     (port65_ & ps2::kPort65Output) == 0;
  if (input == input_) return;
  int reverse = input ? 1 : 0;
  // The new direction is recorded only when the kernel took it, so after a failure the next
  // control or port 0x65 write tries again.
  if (::ioctl(fd_, PPDATADIR, &reverse) == 0) input_ = input;
}
