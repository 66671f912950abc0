// The host's end of each link to the emulated scanner, written for the tests from the protocol
// description alone (never from the emulator's code): the serial byte routines over the byte pipe
// and a pseudo-terminal, the parallel-port handshakes of the four port types, and a few protocol
// helpers on top that any link can carry.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "emulator/byte_pipe.h"
#include "emulator/parallel_port_model.h"

using Bytes = std::vector<std::uint8_t>;

namespace host {

constexpr std::uint8_t kStx = 0x02;
constexpr std::uint8_t kAck = 0x06;
constexpr std::uint8_t kNak = 0x15;
constexpr std::uint8_t kCan = 0x18;
constexpr std::uint8_t kEsc = 0x1B;

}  // namespace host

class HostLink {
 public:
  virtual ~HostLink() = default;
  virtual bool WriteByte(std::uint8_t byte) = 0;
  virtual bool ReadByte(std::uint8_t& byte) = 0;
  virtual bool ReadBlock(std::uint8_t* buffer, std::size_t count);
};

// Serial over the in-process pipe: a read waits for data until timeout of the program's clock.
class PipeHost : public HostLink {
 public:
  explicit PipeHost(BytePipe& pipe, std::uint64_t timeoutMicroseconds = 1'000'000)
      : pipe_(pipe), timeout_(timeoutMicroseconds) {}
  bool WriteByte(std::uint8_t byte) override;
  bool ReadByte(std::uint8_t& byte) override;

 private:
  BytePipe& pipe_;
  std::uint64_t timeout_;
};

// Serial over a terminal file descriptor; a read waits up to timeout of real time.
class TerminalHost : public HostLink {
 public:
  explicit TerminalHost(int fd, int timeoutMilliseconds = 5000) : fd_(fd), timeout_(timeoutMilliseconds) {}
  bool WriteByte(std::uint8_t byte) override;
  bool ReadByte(std::uint8_t& byte) override;

 private:
  int fd_;
  int timeout_;
};

// The parallel transport: the open and close steps, mode switches and handshakes of each port
// type, time-outs counted in BIOS ticks. The five-second settle wait after the open is left out.
class ParallelHost : public HostLink {
 public:
  ParallelHost(ParallelPortModel& port, int type, std::uint16_t base)
      : port_(port), type_(type), base_(base) {}

  void Open();
  void Close();
  bool WriteByte(std::uint8_t byte) override;
  bool ReadByte(std::uint8_t& byte) override;
  bool ReadBlock(std::uint8_t* buffer, std::size_t count) override;

  std::uint8_t Shadow() const { return shadow_; }

 private:
  std::uint8_t DirectionMask() const;
  std::uint8_t Status() { return port_.In(static_cast<std::uint16_t>(base_ + 1)); }
  void Control(std::uint8_t value);
  bool WaitStatus(std::uint8_t bit, bool set, int ticks);
  bool EnterReadMode();
  bool EnterWriteMode();
  void PulseInit();
  void SetPort65(bool set);
  void Type3Setup();
  void Type3Direction(bool input);
  void BeforeWrite();
  void BeforeRead();

  ParallelPortModel& port_;
  int type_;
  std::uint16_t base_;
  std::uint8_t shadow_ = 0x08;
};

// Protocol helpers: each returns nothing (or false) at the first byte that does not come.
struct Report {
  std::uint8_t first = 0;  // the two bytes the host skips
  std::uint8_t second = 0;
  std::uint16_t length = 0;
  Bytes payload;
};

struct Block {
  std::uint8_t status = 0;
  Bytes data;
};

bool WriteBytes(HostLink& link, const Bytes& bytes);
std::optional<std::uint16_t> ReadWord(HostLink& link);
// ESC and letter; returns the byte that answered.
std::optional<std::uint8_t> SendCommand(HostLink& link, std::uint8_t letter);
// A setting: ESC, letter, ACK, parameters; returns the answer to the parameters (ACK or NAK), or
// the answer to the letter when that was not ACK.
std::optional<std::uint8_t> SendSetting(HostLink& link, std::uint8_t letter, const Bytes& parameters);
// ESC and letter ('I' or 'S'), then the whole report as its length announces it.
std::optional<Report> RequestReport(HostLink& link, std::uint8_t letter);
// A data block that has been asked for (or that follows on its own).
std::optional<Block> ReadDataBlock(HostLink& link);

// Parameter bytes of the settings.
Bytes Words(std::initializer_list<std::uint16_t> words);

// The settings of a scan, sent as colour, resolution, zoom, area and data format.
struct ScanRequest {
  std::uint8_t colour = 0;
  std::uint16_t resolutionX = 100;
  std::uint16_t resolutionY = 100;
  std::uint8_t zoomX = 100;
  std::uint8_t zoomY = 100;
  std::uint16_t offsetX = 0;
  std::uint16_t offsetY = 0;
  std::uint16_t width = 8;
  std::uint16_t height = 1;
  std::uint8_t dataFormat = 8;
};

// True when every setting was taken.
bool SendScanSetup(HostLink& link, const ScanRequest& request);
