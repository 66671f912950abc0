// The four port types: what each does at open and close and before each transfer.
#include "scanner/parallel_port_types.h"

#include "platform/bios/io_ports.h"
#include "platform/bios/parallel_registers.h"
#include "scanner/parallel_handshake.h"

namespace {

int g_type = 1;

// Clears before it sets, so a bit named in both masks ends up set; bits in neither keep the value
// just read.
void SetPortBits(std::uint16_t port, BYTE set, BYTE clear) {
  WritePort(port, static_cast<BYTE>((ReadPort(port) & ~clear) | set));
}

// Type 2: port 0x65 bit 7 set turns the data lines to output.
void SetPort65Output(bool output) {
  SetPortBits(ps2::kPort65, output ? ps2::kPort65Output : 0, output ? 0 : ps2::kPort65Output);
}

// Type 3: the system board's POS register 2 into extended (bidirectional) mode with the port
// enabled, the direction set through control bit 5.
void Type3Setup() {
  SetPortBits(ps2::kSystemBoardSetup, 0, ps2::kSetupOff);
  SetPortBits(ps2::kPort95, 0, ps2::kPort95Bit3);
  SetPortBits(ps2::kAdapterSetup, ps2::kAdapterSetupBit5, 0);
  SetPortBits(ps2::kPosRegister2, ps2::kPosCompatible, 0);
  WritePort(ps2::kSystemBoardSetup, 0xFF);
  WritePort(ps2::kPort95, 0x00);
}

void Type3Direction(bool input) {
  const BYTE shadow = ActiveParallelPort().shadow;
  SetControl(static_cast<BYTE>(input ? shadow | lpt::kControlInputBit5 : shadow & ~lpt::kControlInputBit5));
  // System board setup is entered by clearing kSetupOff before POS register 2 is changed, and left
  // again by writing 0xFF after it.
  WritePort(ps2::kSystemBoardSetup, static_cast<BYTE>(0xFF & ~ps2::kSetupOff));
  SetPortBits(ps2::kPosRegister2, ps2::kPosPortEnable, ps2::kPosCompatible);
  WritePort(ps2::kSystemBoardSetup, 0xFF);
}

void BeforeWrite() {
  if (g_type == 2) SetPort65Output(true);
  if (g_type == 3) Type3Direction(false);
}

// Types 1 and 4 need nothing here: their direction bit is in directionMask, which EnterReadMode
// applies.
void BeforeRead() {
  if (g_type == 2) SetPort65Output(false);
  if (g_type == 3) Type3Direction(true);
}

}  // namespace

bool SelectPortType(int type) {
  static constexpr BYTE kMasks[] = {lpt::kControlInputBit5, 0, 0, lpt::kControlInputBit7};
  // The check also guards the index below; a refused type leaves the previous type and mask in
  // force.
  if (type < 1 || type > 4) return false;
  g_type = type;
  ActiveParallelPort().directionMask = kMasks[type - 1];
  return true;
}

void OpenPortType() {
  // Set before anything else, as Type3Direction and PulseInit build their values on the shadow.
  // For types 1 and 4 PulseInit then ends with select and INIT on and the direction bit off, which
  // is output.
  ActiveParallelPort().shadow = lpt::kControlSelect;
  if (g_type == 2) SetPort65Output(true);
  if (g_type == 3) {
    Type3Setup();
    Type3Direction(false);
  }
  PulseInit();
}

void ClosePortType() {
  ActiveParallelPort().shadow = lpt::kControlSelect;
  if (g_type == 2) SetPort65Output(true);
  if (g_type == 3) Type3Direction(false);
  PulseInit();
}

BOOL ParallelWriteByte(BYTE byte) {
  BeforeWrite();
  // If EnterWriteMode times out, the byte is not put on the data lines at all.
  return EnterWriteMode() && WriteByteHandshake(byte);
}

BOOL ParallelReadByte(BYTE* byte) {
  BeforeRead();
  return EnterReadMode() && ReadByteHandshake(byte);
}

BOOL ParallelReadBlock(BYTE* buffer, WORD count) {
  BeforeRead();
  return EnterReadMode() && ReadBlockHandshake(buffer, count);
}
