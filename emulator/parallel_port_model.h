// The parallel port of an LPTn with the emulated scanner on its cable: the registers a host reads
// and writes (data at base, status at base + 1, control at base + 2), port 0x65 and the PS/2
// system-board setup registers 0x94, 0x95, 0x96 and 0x102, and the scanner's side of the
// handshake. The host's BIOS layer calls In and Out for every port access; there is no thread,
// so the model moves on at each access, by the program's clock and by at least one microsecond
// per access (about what an ISA bus access takes), which lets a host polling in a tight loop see
// the device's timing even while the clock stands still.
//
// The scanner's side of the handshake:
// - Select asserted means the host writes: a strobe makes the device take the byte on the data
//   lines. It is busy from the strobe until kByteBusyMicroseconds after the strobe ends, then pulses
//   acknowledge for kAckPulseMicroseconds. A strobe while busy is lost.
// - Select released means the host reads: acknowledge is asserted while the device has a byte
//   ready. A strobe asks for that byte; the device is busy until kByteBusyMicroseconds after the
//   strobe ends and puts the byte on the data lines as the busy ends. A strobe while nothing is
//   ready gets no answer (busy never comes).
// - INIT held asserted resets the device (ScannerDevice::HardwareReset) and keeps it busy; after
//   INIT is released it stays busy for kInitRecoveryMicroseconds.
// - Status reports the device on line and without error.
//
// The data lines are driven by the host while its port type has them turned to output; reading
// the data register then returns the host's own latch. Turned to input, they carry the byte the
// device presents while the host reads, and float high (0xFF) otherwise; a host that strobes a
// byte out with its lines turned to input hands the device 0xFF. How each type turns them:
//   1 "NORVA"          control bit 5 set: input
//   2 "IBM PS/2 (ISA)" port 0x65 bit 7 clear: input (control bit 5 has no effect)
//   3 "IBM PS/2 (MC)"  control bit 5 set while POS register 2 has extended mode (bit 7 clear);
//                      POS register 2 bit 0 clear disables the port (its registers read 0xFF).
//                      Port 0x102 reads and takes POS register 2 only while port 0x94 bit 7 is
//                      clear (system board in setup); otherwise it reads 0xFF
//   4 "TOSHIBA"        control bit 7 set: input
// Any other type never turns them to input. The port starts as a BIOS leaves it: control 0x0C
// (INIT released, select asserted, output), port 0x65 with bit 7 set, port 0x94 0xFF, POS
// register 2 in compatible mode (0x81); 0x95 and 0x96 are plain latches (0x00).
#pragma once

#include <cstdint>

#include "emulator/scanner_device.h"

class ParallelPortModel {
 public:
  static constexpr std::uint64_t kByteBusyMicroseconds = 10;
  static constexpr std::uint64_t kAckPulseMicroseconds = 5;
  static constexpr std::uint64_t kInitRecoveryMicroseconds = 2000;

  ParallelPortModel(ScannerDevice& device, int portType, std::uint16_t base);

  // Ports the model does not have read 0xFF and ignore writes.
  std::uint8_t In(std::uint16_t port);
  void Out(std::uint16_t port, std::uint8_t value);

 private:
  void Step();
  bool DeviceBusy() const;
  bool HostDrivesData() const;
  bool HostWrites() const;
  bool PortEnabled() const;
  bool SetupMode() const;
  std::uint8_t DataLines() const;
  std::uint8_t Status() const;
  void WriteControl(std::uint8_t value);
  void StrobeOn();

  ScannerDevice& device_;
  int type_;
  std::uint16_t base_;
  std::uint64_t now_ = 0;

  // Registers as the host sees them.
  std::uint8_t data_ = 0;
  std::uint8_t control_;
  std::uint8_t port65_;
  std::uint8_t systemBoard_;
  std::uint8_t port95_ = 0;
  std::uint8_t port96_ = 0;
  std::uint8_t pos2_;

  // The device's side of the cable.
  bool strobeTaken_ = false;  // the device answered the strobe that is still on
  bool hostWrote_ = false;    // that strobe, or the last one, carried a byte to the device
  std::uint64_t busyUntil_ = 0;
  std::uint64_t ackUntil_ = 0;  // the acknowledge pulse after a written byte runs from busyUntil_
  bool presentPending_ = false;
  std::uint8_t pendingByte_ = 0;
  std::uint8_t presented_ = 0xFF;
};
