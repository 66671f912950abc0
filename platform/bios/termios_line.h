// A serial line on a terminal device: a real serial port or a pseudo-terminal, opened raw
// (8 data bits, no parity, one stop bit, no flow control, modem lines ignored) until SetFormat
// gives it another parity or two stop bits. The line speed is left as the system has set it: the
// BIOS services do not program it either. Waits block in poll() until the deadline on the
// program's clock, so a silent line costs no processor time.
#pragma once

#include <sys/types.h>
#include <termios.h>

#include <cstdint>
#include <memory>
#include <string>

#include "platform/bios/serial_line.h"

class TermiosLine : public SerialLine {
 public:
  // nullptr, with the reason in error, when the device cannot be opened or is not a terminal.
  static std::unique_ptr<TermiosLine> Open(const std::string& path, std::string& error);
  ~TermiosLine() override;
  TermiosLine(const TermiosLine&) = delete;
  TermiosLine& operator=(const TermiosLine&) = delete;

  // A child process that serves the other end; it is waited for after the line is closed.
  void AdoptChild(pid_t child) { child_ = child; }

  // Parity is checked on what arrives (a parity error shows in the line status). A
  // pseudo-terminal takes the stop bits but no parity: it frames nothing.
  bool SetFormat(const SerialFormat& format, std::string& error) override;
  // The terminal settings of a format on a real port: 8 data bits, the parity generated and
  // checked, the stop bits; nothing else changes.
  static void ApplyFormat(termios& settings, const SerialFormat& format);
  bool Send(std::uint8_t byte, std::uint64_t deadline) override;
  bool DataReady() override;
  bool Receive(std::uint8_t& byte, std::uint64_t deadline) override;
  std::uint8_t TakeLineErrors() override;

 private:
  TermiosLine(int fd, std::string path, bool pseudoTerminal);
  // Reads what the device has into the buffer without waiting; false when the line is gone.
  bool Fill();
  // Waits for events until the deadline; false when it passed.
  bool WaitFor(short events, std::uint64_t deadline);

  int fd_;
  std::string path_;
  bool pseudoTerminal_;
  pid_t child_ = -1;
  bool broken_ = false;  // the other end went away
  std::uint8_t buffer_[4096];
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
  // Error counters of a real UART (a pseudo-terminal has none).
  bool hasCounters_ = true;
  int overruns_ = 0;
  int parityErrors_ = 0;
  int framingErrors_ = 0;
  int breaks_ = 0;
};
