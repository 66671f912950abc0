// The emulated scanner on a pseudo-terminal, for a host that opens a serial device: the host
// maps COMn to the terminal's slave side and the device answers on the master side. A terminal
// moves bytes at once whatever baud rate the host sets, so the line timing of the byte pipe
// (reply latency, 10 bit times per byte at option baud) is kept here, by the program's clock.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "emulator/byte_pipe.h"
#include "emulator/scanner_device.h"

class PtyServer {
 public:
  explicit PtyServer(ScannerDevice& device);
  ~PtyServer();
  PtyServer(const PtyServer&) = delete;
  PtyServer& operator=(const PtyServer&) = delete;

  // Creates the terminal; false with the reason in error.
  bool Open(std::string& error);
  // The slave path the host opens (valid after Open).
  const std::string& SlavePath() const { return slavePath_; }
  // Serves until the host, having opened the slave side, closes it again. False with the reason
  // in error when the terminal fails.
  bool Serve(std::string& error);

 private:
  bool ReadFromHost(bool& closed, std::string& error);
  bool WriteToHost(std::string& error);
  int PollTimeoutMilliseconds() const;

  BytePipe pipe_;
  int master_ = -1;
  std::string slavePath_;
  std::vector<std::uint8_t> unwritten_;  // arrived bytes the terminal has not taken yet
};
