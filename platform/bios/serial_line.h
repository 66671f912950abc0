// A serial line behind one COM port, as the BIOS serial services see it. The BIOS layer owns
// one per port that has something attached: a terminal device opened with termios, the
// emulator's pseudo-terminal, or whatever a test attaches. Deadlines are microseconds of the
// program's clock (platform/kernel/clock.h).
#pragma once

#include <cstdint>
#include <string>

// The character format of a line: always 8 data bits; the parity and the stop bits as set.
enum class SerialParity { kNone, kEven, kOdd };
struct SerialFormat {
  SerialParity parity = SerialParity::kNone;
  int stopBits = 1;  // 1 or 2

  bool operator==(const SerialFormat&) const = default;
};

class SerialLine {
 public:
  virtual ~SerialLine() = default;
  // Puts the line into the format, leaving its speed as it is; false, with the reason in error,
  // when the device refuses it. A line within the program has no framing and takes any format.
  virtual bool SetFormat(const SerialFormat& /*format*/, std::string& /*error*/) { return true; }
  // Hands one byte to the line, waiting until the deadline for room; false when it could not.
  virtual bool Send(std::uint8_t byte, std::uint64_t deadline) = 0;
  // Whether a received byte is waiting.
  virtual bool DataReady() = 0;
  // Takes the next received byte, waiting for one until the deadline; false when none came.
  virtual bool Receive(std::uint8_t& byte, std::uint64_t deadline) = 0;
  // The line errors seen since the last call, as line-status bits (serial_status.h).
  virtual std::uint8_t TakeLineErrors() = 0;
};
