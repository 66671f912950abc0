/*
 * Plays the host's side of the scanner protocol over three transports: the in-process pipe, a
 * terminal descriptor and the parallel port's registers. The protocol helpers at the end know only
 * HostLink, so their commands, settings, reports and data blocks pass through the byte and block
 * routines of whichever link they are given. On the parallel port a transfer first turns the data
 * lines, waits for an idle device and then runs a strobe handshake. Its control values are built
 * from shadow_, the last value kept, so Open must come before the first transfer: it releases INIT
 * there.
 */
#include "tests/emulator/host_side.h"

#include <poll.h>
#include <unistd.h>

#include "platform/kernel/clock.h"

// Stops at the first byte that does not come; those already stored stay in the buffer. A count of
// 0 succeeds without touching the link.
bool HostLink::ReadBlock(std::uint8_t* buffer, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    if (!ReadByte(buffer[i])) return false;
  }
  return true;
}

// The pipe has no handshake, so a device that does not respond shows only in a later read.
bool PipeHost::WriteByte(std::uint8_t byte) {
  pipe_.Write(byte);
  return true;
}

// The pipe is tried before the clock, so a waiting byte is taken even with a time-out of 0. The
// loop can give up only if the program's clock moves on between readings.
bool PipeHost::ReadByte(std::uint8_t& byte) {
  const std::uint64_t deadline = ProgramClock().NowMicroseconds() + timeout_;
  while (!pipe_.Read(byte)) {
    if (ProgramClock().NowMicroseconds() > deadline) return false;
  }
  return true;
}

bool TerminalHost::WriteByte(std::uint8_t byte) { return ::write(fd_, &byte, 1) == 1; }

bool TerminalHost::ReadByte(std::uint8_t& byte) {
  pollfd watch{fd_, POLLIN, 0};
  // poll also returns 1 for a hang-up or an error, hence the test for POLLIN before the read,
  // which could otherwise block or fail.
  return ::poll(&watch, 1, timeout_) == 1 && (watch.revents & POLLIN) && ::read(fd_, &byte, 1) == 1;
}

// The parallel transport, as the link drives it.
namespace {

constexpr std::uint8_t kIdle = 0x80;  // status: 1 = not busy
// Low while the device acknowledges: a write needs this line high, a read waits for it to go low.
constexpr std::uint8_t kAckLine = 0x40;
constexpr std::uint8_t kStrobe = 0x01;
constexpr std::uint8_t kInit = 0x04;
constexpr std::uint8_t kSelect = 0x08;
// In BIOS ticks of about 55 ms: 200 is some 11 seconds, 2 about a tenth of a second.
constexpr int kLongWait = 200;
constexpr int kShortWait = 2;

}  // namespace

// Types 2 and 3 get 0 because BeforeRead and BeforeWrite turn their lines, so the mode switches
// leave the direction alone.
std::uint8_t ParallelHost::DirectionMask() const {
  if (type_ == 1) return 0x20;
  return type_ == 4 ? 0x80 : 0x00;
}

void ParallelHost::Control(std::uint8_t value) {
  shadow_ = value;
  port_.Out(static_cast<std::uint16_t>(base_ + 2), value);
}

// Counts changes of the tick value, not elapsed ticks, so a wrap of the 16-bit counter does no
// harm. The first change may come at once, so a wait of 2 lasts between one and two full ticks.
bool ParallelHost::WaitStatus(std::uint8_t bit, bool set, int ticks) {
  auto reference = static_cast<std::uint16_t>(BiosTicks());
  for (int used = 0; used < ticks;) {
    if (((Status() & bit) != 0) == set) return true;
    const auto now = static_cast<std::uint16_t>(BiosTicks());
    if (now != reference) {
      reference = now;
      ++used;
    }
  }
  return false;
}

bool ParallelHost::EnterReadMode() {
  if (!WaitStatus(kIdle, true, kLongWait)) return false;
  // For type 1 a shadow of 0x0C becomes 0x24: select released and the lines turned to input in one
  // write.
  Control(static_cast<std::uint8_t>((shadow_ & ~kSelect) | DirectionMask()));
  return true;
}

bool ParallelHost::EnterWriteMode() {
  if (!WaitStatus(kIdle, true, kLongWait)) return false;
  // Select is asserted while the lines are still input, and only then are they turned, so host and
  // device do not drive them together. For type 1, 0x24 goes to 0x2C and then 0x0C.
  const auto selected = static_cast<std::uint8_t>(shadow_ | kSelect);
  port_.Out(static_cast<std::uint16_t>(base_ + 2), selected);
  Control(static_cast<std::uint8_t>(selected & ~DirectionMask()));
  return true;
}

void ParallelHost::PulseInit() {
  const auto reset = static_cast<std::uint8_t>(shadow_ & ~kInit);
  port_.Out(static_cast<std::uint16_t>(base_ + 2), reset);
  const auto start = static_cast<std::uint16_t>(BiosTicks());
  // The first tick change may come at once; waiting for the second holds INIT low for at least one
  // full tick.
  for (int changes = 0, last = start; changes < 2;) {
    const auto now = static_cast<std::uint16_t>(BiosTicks());
    if (now != last) {
      last = now;
      ++changes;
    }
  }
  Control(static_cast<std::uint8_t>(reset | kInit));
}

void ParallelHost::SetPort65(bool set) {
  const std::uint8_t value = port_.In(0x65);
  port_.Out(0x65, static_cast<std::uint8_t>(set ? value | 0x80 : value & 0x7F));
}

void ParallelHost::Type3Setup() {
  // Register 0x102 can be reached only while bit 7 of 0x94 is clear, so its change has to stand
  // between this line and the write of 0xFF.
  port_.Out(0x94, static_cast<std::uint8_t>(port_.In(0x94) & ~0x80));
  port_.Out(0x95, static_cast<std::uint8_t>(port_.In(0x95) & ~0x08));
  port_.Out(0x96, static_cast<std::uint8_t>(port_.In(0x96) | 0x20));
  port_.Out(0x102, static_cast<std::uint8_t>(port_.In(0x102) | 0x80));
  port_.Out(0x94, 0xFF);
  port_.Out(0x95, 0x00);
}

// Bit 5 turns the lines only in extended mode, which is bit 7 of 0x102 clear; bit 0 keeps the port
// enabled. A value of 0x81 thus becomes 0x01. Control keeps bit 5 in shadow_, so later strobes do
// not turn the lines back.
void ParallelHost::Type3Direction(bool input) {
  Control(static_cast<std::uint8_t>(input ? shadow_ | 0x20 : shadow_ & ~0x20));
  port_.Out(0x94, 0x7F);
  port_.Out(0x102, static_cast<std::uint8_t>((port_.In(0x102) & ~0x80) | 0x01));
  port_.Out(0x94, 0xFF);
}

void ParallelHost::BeforeWrite() {
  if (type_ == 2) SetPort65(true);
  if (type_ == 3) Type3Direction(false);
}

void ParallelHost::BeforeRead() {
  if (type_ == 2) SetPort65(false);
  if (type_ == 3) Type3Direction(true);
}

void ParallelHost::Open() {
  // Select asserted with the INIT bit clear; PulseInit releases INIT and leaves 0x0C.
  shadow_ = 0x08;
  if (type_ == 2) SetPort65(true);
  if (type_ == 3) {
    Type3Setup();
    Type3Direction(false);
  }
  PulseInit();
}

void ParallelHost::Close() {
  shadow_ = 0x08;
  if (type_ == 2) SetPort65(true);
  if (type_ == 3) Type3Direction(false);
  PulseInit();
}

bool ParallelHost::WriteByte(std::uint8_t byte) {
  BeforeWrite();
  if (!EnterWriteMode()) return false;
  port_.Out(base_, byte);
  if (!WaitStatus(kIdle, true, kLongWait) || !WaitStatus(kAckLine, true, kLongWait)) return false;
  // The strobe goes up only once the byte is on the lines. The device must answer with busy within
  // the short wait, and it returns to idle after the strobe is dropped.
  Control(shadow_ | kStrobe);
  if (!WaitStatus(kIdle, false, kShortWait)) return false;
  Control(static_cast<std::uint8_t>(shadow_ & ~kStrobe));
  return WaitStatus(kIdle, true, kLongWait);
}

bool ParallelHost::ReadByte(std::uint8_t& byte) {
  BeforeRead();
  if (!EnterReadMode()) return false;
  // Acknowledge low means that a byte is ready to be fetched.
  if (!WaitStatus(kIdle, true, kLongWait) || !WaitStatus(kAckLine, false, kLongWait)) return false;
  Control(shadow_ | kStrobe);
  if (!WaitStatus(kIdle, false, kShortWait)) return false;
  Control(static_cast<std::uint8_t>(shadow_ & ~kStrobe));
  if (!WaitStatus(kIdle, true, kLongWait)) return false;
  // Read only after busy has ended, because the byte is not on the lines before that.
  byte = port_.In(base_);
  return true;
}

bool ParallelHost::ReadBlock(std::uint8_t* buffer, std::size_t count) {
  BeforeRead();
  if (!EnterReadMode()) return false;
  // An empty block has no byte to acknowledge, so waiting for one would run into the time-out.
  if (count == 0) return true;
  // Idle and acknowledge in one status read; only the first byte waits for acknowledge.
  auto reference = static_cast<std::uint16_t>(BiosTicks());
  for (int used = 0; (Status() & (kIdle | kAckLine)) != kIdle;) {
    const auto now = static_cast<std::uint16_t>(BiosTicks());
    if (now != reference) {
      reference = now;
      if (++used == kLongWait) return false;
    }
  }
  for (std::size_t i = 0; i < count; ++i) {
    Control(shadow_ | kStrobe);
    // A line that has already changed costs one status read; the tick count starts only when it
    // has not.
    if ((Status() & kIdle) && !WaitStatus(kIdle, false, kShortWait)) return false;
    Control(static_cast<std::uint8_t>(shadow_ & ~kStrobe));
    if (!(Status() & kIdle) && !WaitStatus(kIdle, true, kLongWait)) return false;
    buffer[i] = port_.In(base_);
  }
  return true;
}

// Protocol helpers.

bool WriteBytes(HostLink& link, const Bytes& bytes) {
  for (const std::uint8_t byte : bytes) {
    if (!link.WriteByte(byte)) return false;
  }
  return true;
}

std::optional<std::uint16_t> ReadWord(HostLink& link) {
  std::uint8_t low = 0, high = 0;
  if (!link.ReadByte(low) || !link.ReadByte(high)) return std::nullopt;
  // Low byte first: 0xB0 then 0x06 gives 0x06B0, 1712.
  return static_cast<std::uint16_t>(high << 8 | low);
}

std::optional<std::uint8_t> SendCommand(HostLink& link, std::uint8_t letter) {
  std::uint8_t answer = 0;
  if (!WriteBytes(link, {host::kEsc, letter}) || !link.ReadByte(answer)) return std::nullopt;
  return answer;
}

std::optional<std::uint8_t> SendSetting(HostLink& link, std::uint8_t letter, const Bytes& parameters) {
  const auto first = SendCommand(link, letter);
  // The parameters are held back unless the letter was acknowledged.
  if (!first || *first != host::kAck) return first;
  std::uint8_t answer = 0;
  if (!WriteBytes(link, parameters) || !link.ReadByte(answer)) return std::nullopt;
  return answer;
}

std::optional<Report> RequestReport(HostLink& link, std::uint8_t letter) {
  Report report;
  if (!WriteBytes(link, {host::kEsc, letter}) || !link.ReadByte(report.first) ||
      !link.ReadByte(report.second)) {
    return std::nullopt;
  }
  const auto length = ReadWord(link);
  if (!length) return std::nullopt;
  report.length = *length;
  report.payload.resize(*length);
  if (!link.ReadBlock(report.payload.data(), report.payload.size())) return std::nullopt;
  return report;
}

std::optional<Block> ReadDataBlock(HostLink& link) {
  std::uint8_t stx = 0;
  Block block;
  // The first byte is used up even when it is not STX, so a failed call does not leave the link as
  // it found it.
  if (!link.ReadByte(stx) || stx != host::kStx || !link.ReadByte(block.status)) return std::nullopt;
  const auto length = ReadWord(link);
  if (!length) return std::nullopt;
  block.data.resize(*length);
  if (!link.ReadBlock(block.data.data(), block.data.size())) return std::nullopt;
  return block;
}

Bytes Words(std::initializer_list<std::uint16_t> words) {
  Bytes bytes;
  for (const std::uint16_t word : words) {
    bytes.push_back(static_cast<std::uint8_t>(word & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(word >> 8));
  }
  return bytes;
}

bool SendScanSetup(HostLink& link, const ScanRequest& r) {
  // The chain stops at the first setting not acknowledged, leaving the earlier ones in force. The
  // braces make a Bytes holding that one value, not one of that length.
  return SendSetting(link, 'C', {r.colour}) == host::kAck &&
         SendSetting(link, 'R', Words({r.resolutionX, r.resolutionY})) == host::kAck &&
         SendSetting(link, 'H', {r.zoomX, r.zoomY}) == host::kAck &&
         SendSetting(link, 'A', Words({r.offsetX, r.offsetY, r.width, r.height})) == host::kAck &&
         SendSetting(link, 'D', {r.dataFormat}) == host::kAck;
}
