// The emulated NORVA scanner: the device side of every command, report and data block. It knows
// nothing of ports or clocks; a transport hands it each byte from the host with the transport's
// time (Receive) and takes the answers from its output queue, each byte stamped with the time from
// which it may leave: the time its command arrived plus the reply latency (option latency_us).
//
// How the device answers:
// - Commands are ESC and a letter. A setting command is answered ACK, then takes its parameter
//   bytes (any values, ESC included) and answers ACK again when it has taken them. A letter the
//   device does not know, or a setting its class and level do not have, is answered NAK at once;
//   parameter values it cannot take are answered NAK in place of the second ACK, and the old
//   values stay.
// - Settings per class and level: C (class B), R and A (level 1 up), H, L and Z (level 2 up), D and
//   B (class B, or level 2 up), M (class B, level 3 up). Levels above 3 have what level 3 has.
// - Values taken: colour 0 and 1 (B1 up), 0x10, 0x20, 0x30 (level 2 up), 2 (level 3 up);
//   resolutions only from the list; zoom 1 to 255, stored as the zoom step makes it (step 0:
//   always 100, step 10: nearest multiple of 10 with ties upwards, at least 10); an area whose
//   width is a multiple of 8 and at most 4096 and which lies on the bed at the effective
//   resolution (resolution x zoom / 100); data format 1 to 8; halftoning 1 (off), 0, 0x10, 0x20
//   (0 and 1 only at level 1); brightness -3 to 3; gamma 0, 1, 2, 0x10, 0x20; colour correction
//   0x80, 0x10, 0x20, 0x40.
// - Reports (ESC I, ESC S) start with STX and the command letter, the two bytes a host skips, then
//   the 16-bit payload length and the payload. The identity payload is the class letter, the level
//   digit, an 'R' item per listed resolution in list order, then the 'A' item: the bed size in
//   pixels at the highest listed resolution (at dpi when none is listed). The parameter payload has
//   an item for each setting the class and level have, in the order C R H A D B L Z M.
// - ESC G starts a scan with the settings in force; it is answered with the first data block, or
//   with NAK when the area no longer lies on the bed. Each ACK from the host asks for the next
//   block. Colour mode 1 sends the green page, then the red, then the blue one, and the first block
//   of the red and of the blue page follows the last block of the page before without being asked
//   for. Colour mode 2 sends green, red and blue of each row in turn. After the last block the scan
//   is over and an ACK is ignored.
// - A data block is STX, a status byte (0), the 16-bit length and one packed row (scan_rows.h).
// - CAN ends a scan and drops what has not been sent yet; it is answered ACK even when no scan
//   runs. Any ESC command ends a running scan.
// - ESC @ and the parallel port's INIT line put the device back to its power-on settings (colour
//   0, the highest listed resolution, zoom 100, the whole bed at that resolution as far as 4096
//   pixels in a row allow, data format 1, halftoning off, brightness 0, gamma 1, colour correction
//   0x80) and drop what has not been sent yet; ESC @ is answered ACK.
// - Parameter bytes are taken without a time limit: a host that stops in the middle of a command
//   leaves the device waiting for the rest.
// - Other lone bytes are ignored (and logged).
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "emulator/device_setup.h"
#include "emulator/emulator_options.h"

// One thing the host told the device, in the order received.
struct ReceivedCommand {
  // The letter after ESC, or a lone byte: ACK (next block), CAN (end the scan) or anything else.
  std::uint8_t code = 0;
  bool escaped = false;
  std::vector<std::uint8_t> parameters;
  // The device did what was asked: a setting taken, a report or a block sent, an abort or reset
  // acknowledged.
  bool accepted = false;

  bool operator==(const ReceivedCommand&) const = default;
};

class ScannerDevice {
 public:
  explicit ScannerDevice(EmulatorOptions options);

  // The link side; times are microseconds on the transport's clock.
  void Receive(std::uint8_t byte, std::uint64_t nowMicroseconds);
  void HardwareReset();
  bool HasOutput() const { return !output_.empty(); }
  // When the next output byte may leave; only with HasOutput().
  std::uint64_t OutputReadyAt() const { return output_.front().readyAt; }
  std::uint8_t TakeOutput();

  const EmulatorOptions& Options() const { return options_; }
  // The faults in force; they may be changed at any time.
  EmulatorFaults& Faults() { return options_.faults; }

  // What the device was told.
  const DeviceSetup& Setup() const { return setup_; }
  const std::vector<ReceivedCommand>& Log() const { return log_; }
  // The settings in force at each ESC G, in order.
  const std::vector<DeviceSetup>& Scans() const { return scans_; }
  int HardwareResets() const { return hardwareResets_; }

  // Whether this class and level have the setting of a command letter.
  bool HasSetting(std::uint8_t letter) const;

 private:
  enum class State { Idle, Escaped, Parameters };
  struct Pending {
    std::uint8_t byte;
    std::uint64_t readyAt;
  };

  bool Answering() const;
  void Command(std::uint8_t letter);
  void FinishSetting();
  bool ApplySetting(std::uint8_t letter, const std::vector<std::uint8_t>& parameters);
  bool ColourAllowed(std::uint8_t colour) const;
  bool Listed(std::uint16_t resolution) const;
  std::uint8_t StoredZoom(std::uint8_t zoom) const;
  bool OnBed(const DeviceSetup& setup) const;
  DeviceSetup PowerOnSetup() const;
  void SendIdentity();
  void SendParameters();
  void SendReport(std::uint8_t letter, std::vector<std::uint8_t> payload, std::size_t declaredLength);
  bool StartScan();
  bool SendNextBlocks();
  void SendBlock(std::uint32_t index);
  void Send(const std::vector<std::uint8_t>& bytes);
  void DropOutput();

  EmulatorOptions options_;
  DeviceSetup setup_;
  State state_ = State::Idle;
  std::deque<Pending> output_;
  std::vector<ReceivedCommand> log_;
  std::vector<DeviceSetup> scans_;
  int hardwareResets_ = 0;
  std::uint32_t scanBlocks_ = 0;  // blocks of the running scan; 0 when none runs
  std::uint32_t nextBlock_ = 0;
  std::uint64_t receivedAt_ = 0;  // when the byte being answered arrived
};
