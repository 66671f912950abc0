// Feeds the input to the program as everything the scanner answers: the identity report (with
// the zoom probe's settings reports and acknowledgements, as far as the reported level asks for
// them), a settings report, then data blocks until one fails. Whatever the bytes, no read may go
// past the buffer a block is read into, and the identity must keep its bounds.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "scanner/scan_commands.h"
#include "scanner/scan_link.h"
#include "scanner/scan_reports.h"
#include "scanner/scanner_state.h"

namespace {

const std::uint8_t* g_data = nullptr;
std::size_t g_left = 0;

BOOL ReadByte(BYTE* byte) {
  if (g_left == 0) return FALSE;
  *byte = *g_data++;
  --g_left;
  return TRUE;
}

BOOL ReadBlock(BYTE* buffer, WORD count) {
  for (WORD i = 0; i < count; ++i)
    if (!ReadByte(buffer + i)) return FALSE;
  return TRUE;
}

BOOL WriteByte(BYTE) { return TRUE; }

void Check(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "fuzz_scanner_replies: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  g_data = data;
  g_left = size;
  SetLinkRoutines({ReadByte, ReadBlock, WriteByte});
  ProgramIdentity() = {};
  CurrentSetup() = {};

  ScannerIdentity& identity = ProgramIdentity();
  const BOOL identified = ScanGetIdentity(identity);
  Check(identity.resolutionCount >= 0 && identity.resolutionCount <= kMaxResolutions, "resolution count");
  for (int i = 0; i < identity.resolutionCount; ++i) {
    Check(identity.resolutions[i] != 0, "a resolution of 0");
    Check(identity.resolutions[i] >= identity.minimumResolution, "minimum");
    Check(identity.resolutions[i] <= identity.maximumResolution, "maximum");
  }
  Check(!identified || (identity.maximumWidth != 0 && identity.maximumHeight != 0),
        "identified without a bed");

  ScannerSetup setup;
  ScanGetParameters(setup);

  // A row of 13 bytes with guards on both sides.
  constexpr WORD kRow = 13;
  constexpr BYTE kGuard = 0xA5;
  BYTE buffer[kRow + 2];
  for (;;) {
    std::memset(buffer, kGuard, sizeof buffer);
    WORD length = 0;
    if (!ScanReadData(buffer + 1, kRow, &length)) break;
    Check(buffer[0] == kGuard && buffer[kRow + 1] == kGuard, "a block went past its buffer");
  }
  return 0;
}
