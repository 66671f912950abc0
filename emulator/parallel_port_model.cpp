/*
 * Plays the device side of a parallel port at the level of its registers. Each In or Out first
 * moves the model's time on, then reads or changes register state; the handshake runs on edges of
 * the init and strobe bits in the control register. A strobe hands a byte to the device or takes
 * one from it, according to the select-in bit, and its release starts the busy time that must pass
 * before the next strobe is accepted.
 */
#include "emulator/parallel_port_model.h"

#include <algorithm>

#include "platform/kernel/clock.h"

namespace {

// Status register (base + 1), as read.
constexpr std::uint8_t kStatusNotBusy = 0x80;   // BUSY, inverted by the port: 1 = idle
constexpr std::uint8_t kStatusAck = 0x40;       // nACK, active-low: 0 = acknowledge asserted
constexpr std::uint8_t kStatusSelected = 0x10;  // SELECT from the device: 1 = on line
constexpr std::uint8_t kStatusNoError = 0x08;   // nERROR, active-low: 1 = no error

// Control register (base + 2), as written.
constexpr std::uint8_t kControlStrobe = 0x01;     // nSTROBE, inverted by the port: 1 = asserted
constexpr std::uint8_t kControlInit = 0x04;       // nINIT, active-low and not inverted: 0 = reset asserted
constexpr std::uint8_t kControlSelectIn = 0x08;   // nSELECTIN, inverted by the port: 1 = asserted
constexpr std::uint8_t kControlInputBit5 = 0x20;  // data lines to input, types 1 and 3
constexpr std::uint8_t kControlInputBit7 = 0x80;  // data lines to input, type 4

// Type 2: port 0x65.
constexpr std::uint16_t kPort65 = 0x65;
constexpr std::uint8_t kPort65Output = 0x80;  // 1 = data lines driven by the host

// Type 3: the PS/2 system board.
constexpr std::uint16_t kSystemBoardSetup = 0x94;
constexpr std::uint8_t kSystemBoardSetupOff = 0x80;  // 0 = system board in setup
constexpr std::uint16_t kPort95 = 0x95;
constexpr std::uint16_t kPort96 = 0x96;
constexpr std::uint16_t kPosRegister2 = 0x102;
constexpr std::uint8_t kPos2PortEnable = 0x01;
constexpr std::uint8_t kPos2Compatible = 0x80;  // 1 = output only, 0 = extended (bidirectional)

constexpr std::uint8_t kFloating = 0xFF;
constexpr std::uint64_t kAccessMicroseconds = 1;

enum PortType { kNorva = 1, kPs2Isa = 2, kPs2Mc = 3, kToshiba = 4 };

}  // namespace

// Starts with reset released, the host driving the data lines, the direction towards the device
// and, for type 3, the port enabled and setup off.
ParallelPortModel::ParallelPortModel(ScannerDevice& device, int portType, std::uint16_t base)
    : device_(device),
      type_(portType),
      base_(base),
      control_(kControlInit | kControlSelectIn),
      port65_(kPort65Output),
      systemBoard_(0xFF),
      pos2_(kPos2Compatible | kPos2PortEnable) {}

void ParallelPortModel::Step() {
  // Time moves by at least one microsecond per access even if the program clock stands still, so
  // busy times run out under a polling loop. With both at 100, the next access happens at 101.
  now_ = std::max(ProgramClock().NowMicroseconds(), now_ + kAccessMicroseconds);
  if (presentPending_ && !DeviceBusy()) {
    presented_ = pendingByte_;
    presentPending_ = false;
  }
}

bool ParallelPortModel::DeviceBusy() const {
  // A stuck busy line is left out here; Status and StrobeOn test for it themselves.
  return !(control_ & kControlInit) || strobeTaken_ || now_ < busyUntil_;
}

bool ParallelPortModel::HostDrivesData() const {
  switch (type_) {
    case kNorva:
      return !(control_ & kControlInputBit5);
    case kPs2Isa:
      return port65_ & kPort65Output;
    case kPs2Mc:
      // Type 3 turns the lines round when bit 5 is set and the compatible bit is clear; one
      // without the other leaves the host driving.
      return !(control_ & kControlInputBit5) || (pos2_ & kPos2Compatible);
    case kToshiba:
      return !(control_ & kControlInputBit7);
    default:
      return true;
  }
}

bool ParallelPortModel::HostWrites() const { return control_ & kControlSelectIn; }

bool ParallelPortModel::PortEnabled() const { return type_ != kPs2Mc || (pos2_ & kPos2PortEnable); }

bool ParallelPortModel::SetupMode() const { return !(systemBoard_ & kSystemBoardSetupOff); }

std::uint8_t ParallelPortModel::DataLines() const {
  if (HostDrivesData()) return data_;
  return HostWrites() ? kFloating : presented_;
}

std::uint8_t ParallelPortModel::Status() const {
  std::uint8_t status = kStatusSelected | kStatusNoError;
  if (!DeviceBusy() && !device_.Faults().stuckBusy) status |= kStatusNotBusy;
  // Towards the device, acknowledge is a pulse after the busy time; from it, a level that holds
  // while a byte is ready. hostWrote_ keeps the end of a read strobe from showing as a pulse once
  // the host turns back to writing.
  const bool ackAsserted = HostWrites() ? hostWrote_ && now_ >= busyUntil_ && now_ < ackUntil_
                                        : device_.HasOutput() && device_.OutputReadyAt() <= now_;
  if (!ackAsserted) status |= kStatusAck;
  return status;
}

std::uint8_t ParallelPortModel::In(std::uint16_t port) {
  Step();
  if (port >= base_ && port <= base_ + 2 && !PortEnabled()) return kFloating;
  if (port == base_) return DataLines();
  if (port == base_ + 1) return Status();
  if (port == base_ + 2) return control_;
  switch (port) {
    case kPort65:
      return port65_;
    case kSystemBoardSetup:
      return systemBoard_;
    case kPort95:
      return port95_;
    case kPort96:
      return port96_;
    case kPosRegister2:
      return SetupMode() ? pos2_ : kFloating;
    default:
      return kFloating;
  }
}

void ParallelPortModel::Out(std::uint16_t port, std::uint8_t value) {
  Step();
  if (port >= base_ && port <= base_ + 2) {
    if (!PortEnabled()) return;
    if (port == base_) data_ = value;
    if (port == base_ + 2) WriteControl(value);
    return;
  }
  switch (port) {
    case kPort65:
      port65_ = value;
      break;
    case kSystemBoardSetup:
      systemBoard_ = value;
      break;
    case kPort95:
      port95_ = value;
      break;
    case kPort96:
      port96_ = value;
      break;
    case kPosRegister2:
      if (SetupMode()) pos2_ = value;
      break;
    default:
      break;
  }
}

void ParallelPortModel::WriteControl(std::uint8_t value) {
  const std::uint8_t old = control_;
  control_ = value;
  // A byte half way through the handshake is forgotten with the reset, so the later release of its
  // strobe has no effect.
  if ((old & kControlInit) && !(value & kControlInit)) {
    device_.HardwareReset();
    strobeTaken_ = false;
    presentPending_ = false;
    hostWrote_ = false;
  }
  if (!(value & kControlInit)) return;
  if (!(old & kControlInit)) busyUntil_ = now_ + kInitRecoveryMicroseconds;
  if (!(old & kControlStrobe) && (value & kControlStrobe)) StrobeOn();
  // strobeTaken_ makes sure that a strobe refused while busy starts no busy time or acknowledge on
  // release.
  if ((old & kControlStrobe) && !(value & kControlStrobe) && strobeTaken_) {
    strobeTaken_ = false;
    busyUntil_ = now_ + kByteBusyMicroseconds;
    ackUntil_ = busyUntil_ + kAckPulseMicroseconds;
  }
}

void ParallelPortModel::StrobeOn() {
  if (DeviceBusy() || device_.Faults().stuckBusy) return;
  if (HostWrites()) {
    strobeTaken_ = hostWrote_ = true;
    // DataLines, not data_: with the lines turned to input the device receives 0xFF.
    device_.Receive(DataLines(), now_);
    return;
  }
  if (!device_.HasOutput() || device_.OutputReadyAt() > now_) return;
  strobeTaken_ = true;
  hostWrote_ = false;
  // Taken from the device at once, but put on the lines by the first Step that finds the device
  // idle; until then the lines hold the former byte.
  pendingByte_ = device_.TakeOutput();
  presentPending_ = true;
}
