// quillon-scanner: the emulated scanner on a pseudo-terminal. It prints the terminal's path (the
// device to map COMn to) as one line on standard output and serves until the host, having opened
// that path, closes it again, or until it is killed.
//
//   quillon-scanner [OPTIONS ...]
//
// OPTIONS is the options text of a [ports] entry (emulator/emulator_options.h), for example
// "class=B,level=3,zoom=10,baud=19200"; several arguments are joined with commas.
#include <cstdio>
#include <string>
#include <string_view>

#include "emulator/emulator_options.h"
#include "emulator/pty_server.h"
#include "emulator/scanner_device.h"

namespace {

constexpr const char* kUsageText =
    "usage: quillon-scanner [OPTIONS ...]\n"
    "Emulates a NORVA scanner on a pseudo-terminal and prints the path to map COMn to.\n"
    "OPTIONS (comma-separated name=value): class=A|B level=0..9 zoom=0|1|10 dpi=N bed=WxH\n"
    "  resolutions=R:R:... image=FILE.pgm|ppm baud=N latency_us=N fault=KIND (repeatable)\n"
    "Faults: silent busy stall@N noack[:L|reset|abort] refuse:L length:D[@N] status6[@N]\n"
    "  status7[@N] report:empty|short|nobedsize|zerowidth|truncated|garbled params:empty\n";

// Exit statuses: 1 when the terminal cannot be made or served, 2 for options it refuses.
constexpr int kFailed = 1;
constexpr int kUsage = 2;

int Fail(const std::string& message, int status) {
  std::fprintf(stderr, "quillon-scanner: %s\n", message.c_str());
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  std::string text;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--help" || argument == "-h") {
      std::fputs(kUsageText, stdout);
      return 0;
    }
    if (!text.empty()) text += ',';
    text += argument;
  }
  const EmulatorOptionsResult parsed = ParseEmulatorOptions(text);
  if (!parsed) {
    std::fputs(kUsageText, stderr);
    return Fail(parsed.error, kUsage);
  }
  ScannerDevice device(parsed.options);
  PtyServer server(device);
  std::string error;
  if (!server.Open(error)) return Fail(error, kFailed);
  std::printf("%s\n", server.SlavePath().c_str());
  std::fflush(stdout);
  if (!server.Serve(error)) return Fail(error, kFailed);
  return 0;
}
