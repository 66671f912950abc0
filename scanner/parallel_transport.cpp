#include "scanner/parallel_transport.h"

#include "platform/bios/bios_data_area.h"
#include "platform/kernel/clock.h"
#include "platform/kernel/debug_print.h"
#include "scanner/parallel_handshake.h"
#include "scanner/parallel_port_types.h"
#include "scanner/scan_link.h"
#include "scanner/scanner_state.h"

namespace {

constexpr std::uint32_t kSettleSeconds = 5;
constexpr std::uint64_t kMicrosecondsPerSecond = 1'000'000;

std::uint16_t BiosBase(int device) {
  // The table holds one word per port: device 5 reads offset 0, device 8 offset 6.
  return PeekBiosWord(static_cast<std::uint16_t>(bios_data::kParallelPorts + 2 * (device - 5)));
}

}  // namespace

BOOL InitParallel(int device, int portType) {
  DebugPrint("InitParallel ...\n");
  const std::uint16_t base = BiosBase(device);
  if (base == 0 || !SelectPortType(portType)) return FALSE;
  ActiveParallelPort().base = base;
  OpenPortType();
  SetLinkRoutines({ParallelReadByte, ParallelReadBlock, ParallelWriteByte});
  DebugPrint("After InitParallel ...\n");
  // The scanner needs a while after its reset: until the time of day (in whole seconds) has gone
  // on by five. The program sleeps meanwhile and handles no messages; the screen shows the watch
  // box that says what it waits for.
  const std::uint32_t start = ClockSeconds();
  NoteLongWait();
  while (ClockSeconds() - start < kSettleSeconds)
    ProgramClock().SleepUntil(std::uint64_t{start + kSettleSeconds} * kMicrosecondsPerSecond);
  DebugPrint("InitParallel Return ...\n");
  return TRUE;
}

void ExitParallel() {
  DebugPrint("ExitParallel ...\n");
  const ScanConnection& connection = Connection();
  const std::uint16_t base = BiosBase(connection.device);
  if (base == 0 || !SelectPortType(connection.portType)) return;
  ActiveParallelPort().base = base;
  ClosePortType();
  DebugPrint("ExitParallel Return ...\n");
}
