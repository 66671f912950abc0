#include "scanner/parallel_handshake.h"

#include "platform/bios/bios_data_area.h"
#include "platform/bios/io_ports.h"
#include "platform/bios/parallel_registers.h"
#include "platform/kernel/clock.h"

namespace {

constexpr int kLongWait = 200;  // about 11 seconds
constexpr int kStrobeWait = 2;  // 55 to 110 ms
constexpr int kInitTicks = 2;

ParallelPort g_port;

BYTE Status() { return ReadPort(static_cast<std::uint16_t>(g_port.base + lpt::kStatus)); }

void WriteControl(BYTE value) { WritePort(static_cast<std::uint16_t>(g_port.base + lpt::kControl), value); }

std::uint16_t TickWord() { return PeekBiosWord(bios_data::kTimerTicks); }

BOOL WaitIdle(int ticks) { return WaitStatus(lpt::kStatusNotBusy, lpt::kStatusNotBusy, ticks); }
BOOL WaitBusy(int ticks) { return WaitStatus(lpt::kStatusNotBusy, 0, ticks); }

void StrobeOn() { SetControl(g_port.shadow | lpt::kControlStrobe); }
void StrobeOff() { SetControl(g_port.shadow & static_cast<BYTE>(~lpt::kControlStrobe)); }

// One strobed byte once the scanner has a byte ready: strobe, the scanner turns busy and puts
// the byte on the data lines as it turns idle again.
BOOL StrobeIn(BYTE* byte) {
  StrobeOn();
  if (!WaitBusy(kStrobeWait)) return FALSE;
  StrobeOff();
  if (!WaitIdle(kLongWait)) return FALSE;
  *byte = ReadPort(static_cast<std::uint16_t>(g_port.base + lpt::kData));
  return TRUE;
}

}  // namespace

ParallelPort& ActiveParallelPort() { return g_port; }

void SetControl(BYTE value) {
  WriteControl(value);
  g_port.shadow = value;
}

BOOL WaitStatus(BYTE mask, BYTE wanted, int ticks) {
  std::uint16_t reference = TickWord();
  int used = 0;
  for (;;) {
    if ((Status() & mask) == wanted) return TRUE;
    const std::uint16_t now = TickWord();
    if (now != reference) {
      reference = now;
      if (++used >= ticks) return FALSE;
      // The scanner takes long: the screen shows the watch box meanwhile.
      NoteLongWait();
    }
  }
}

BOOL EnterReadMode() {
  if (!WaitIdle(kLongWait)) return FALSE;
  SetControl(static_cast<BYTE>((g_port.shadow & ~lpt::kControlSelect) | g_port.directionMask));
  return TRUE;
}

BOOL EnterWriteMode() {
  if (!WaitIdle(kLongWait)) return FALSE;
  const BYTE selected = g_port.shadow | lpt::kControlSelect;
  WriteControl(selected);
  // The original waited three no-operation instructions here; a port access on this platform
  // already takes longer than that.
  SetControl(selected & ~g_port.directionMask);
  return TRUE;
}

BOOL WriteByteHandshake(BYTE byte) {
  WritePort(static_cast<std::uint16_t>(g_port.base + lpt::kData), byte);
  if (!WaitIdle(kLongWait)) return FALSE;
  if (!WaitStatus(lpt::kStatusNotAck, lpt::kStatusNotAck, kLongWait)) return FALSE;
  StrobeOn();
  if (!WaitBusy(kStrobeWait)) return FALSE;
  StrobeOff();
  return WaitIdle(kLongWait);
}

BOOL ReadByteHandshake(BYTE* byte) {
  if (!WaitIdle(kLongWait)) return FALSE;
  if (!WaitStatus(lpt::kStatusNotAck, 0, kLongWait)) return FALSE;
  return StrobeIn(byte);
}

BOOL ReadBlockHandshake(BYTE* buffer, WORD count) {
  if (count == 0) return TRUE;
  // Only the first byte waits for the scanner's acknowledge; the rest follow straight on.
  if (!WaitStatus(lpt::kStatusNotBusy | lpt::kStatusNotAck, lpt::kStatusNotBusy, kLongWait)) return FALSE;
  for (WORD i = 0; i < count; ++i)
    if (!StrobeIn(buffer + i)) return FALSE;
  return TRUE;
}

void PulseInit() {
  const BYTE reset = g_port.shadow & static_cast<BYTE>(~lpt::kControlInit);
  WriteControl(reset);
  std::uint16_t reference = TickWord();
  for (int changes = 0; changes < kInitTicks;) {
    const std::uint16_t now = TickWord();
    if (now != reference) {
      reference = now;
      ++changes;
    }
  }
  SetControl(reset | lpt::kControlInit);
}
