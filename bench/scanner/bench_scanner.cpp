// A Full-Scan of the whole bed in colour at 400 dpi and 8 bits per sample (3368 x 4640 pixels,
// about 47 MB of scan data, line by line) through the program's whole scan path, over two
// transports: the emulator program on a pseudo-terminal (real termios, a child process), and the
// in-process byte pipe. The line runs at 10 Mbaud, the fastest the emulator times (it counts
// whole microseconds per byte). Reported:
//   cpu_s_per_MB   processor time of this process per megabyte of scan data
//   wall_s         the scan's wall time
//   line_s         the time the bytes alone need on the line (10 bit times each)
// The program keeps up with the line while wall_s stays near line_s. On the byte pipe the host
// polls for each byte, so its processor time is its wall time; the pipe on a stepping clock
// (virtual time, no waiting) gives the processor time of the scan path itself, the in-process
// emulator included.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "base/settings_location.h"
#include "bench/process_time.h"
#include "emulator/byte_pipe.h"
#include "emulator/emulator_options.h"
#include "emulator/pipe_line.h"
#include "emulator/scanner_device.h"
#include "platform/bios/serial_services.h"
#include "platform/kernel/clock.h"
#include "scan/full_scan.h"
#include "scan/identify_for_dialog.h"
#include "scan/scan_area.h"
#include "scan/scan_settings.h"
#include "scanner/connection_settings.h"
#include "scanner/scanner_state.h"
#include "shell/document_state.h"

namespace {

void SetWholeBedColourScan() {
  ScanSettings& s = ProgramScanSettings();
  s = ScanSettings{};
  s.colour = 1;
  s.sequence = 1;
  s.dataFormat = 8;
  s.resolutionX = s.resolutionY = 400;
  s.fullWidth = s.fullHeight = 100;  // cut to the bed
}

// One scan; false when it did not complete.
bool Scan(benchmark::State& state, std::uint32_t baud) {
  SetWholeBedColourScan();
  const double cpu = CpuSeconds();
  const auto start = std::chrono::steady_clock::now();
  if (!IdentifyForDialog()) return false;
  ComputePixelSize();
  FullScan(nullptr);
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  PDFImage& image = Document().image;
  const bool complete = image.state == kPDFComplete;
  const double bytes = 3.0 * image.height * image.width;  // one byte per sample
  ClosePDF(image);
  if (!complete) return false;
  state.SetIterationTime(wall);
  state.counters["cpu_s_per_MB"] = (CpuSeconds() - cpu) / (bytes / 1e6);
  state.counters["wall_s"] = wall;
  state.counters["line_s"] = bytes * 10 / baud;
  state.counters["MB"] = bytes / 1e6;
  return true;
}

void Prepare() {
  static std::string folder;
  if (folder.empty()) {
    char pattern[] = "/tmp/quillon-bench-XXXXXX";
    folder = ::mkdtemp(pattern);
    ::setenv("TMPDIR", folder.c_str(), 1);
    ::setenv("QUILLON_WININI", (folder + "/WIN.INI").c_str(), 1);
  }
  ProgramSettings() = {folder + "/QUILLON.INI", "Quillon for Windows"};
  Connection() = {};
}

constexpr std::uint32_t kBaud = 10'000'000;

void WholeBedOverThePipe(benchmark::State& state) {
  Prepare();
  const std::uint32_t baud = kBaud;
  SteppingClock virtualTime(1);
  if (state.range(0)) SetProgramClock(&virtualTime);
  const EmulatorOptionsResult parsed = ParseEmulatorOptions("latency_us=100,baud=" + std::to_string(baud));
  ScannerDevice device(parsed.options);
  BytePipe pipe(device);
  AttachSerialLine(0, std::make_unique<PipeLine>(pipe));
  ProgramConnectionSettings().ScanDevice = 1;
  for (auto _ : state)
    if (!Scan(state, baud)) state.SkipWithError("the scan did not complete");
  AttachSerialLine(0, nullptr);
  SetProgramClock(nullptr);
}

void WholeBedOverThePseudoTerminal(benchmark::State& state) {
  Prepare();
  const std::uint32_t baud = kBaud;
  const std::string path = std::string(QUILLON_SCANNER_DIR) + ":" + std::getenv("PATH");
  ::setenv("PATH", path.c_str(), 1);
  std::FILE* ini = std::fopen(std::getenv("QUILLON_WININI"), "w");
  std::fprintf(ini, "[ports]\nCOM2=emulator,latency_us=100,baud=%u\n", baud);
  std::fclose(ini);
  ProgramConnectionSettings().ScanDevice = 2;
  for (auto _ : state)
    if (!Scan(state, baud)) state.SkipWithError("the scan did not complete");
}

}  // namespace

// Argument: 0 real time, 1 virtual time.
BENCHMARK(WholeBedOverThePipe)
    ->ArgName("virtual")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK(WholeBedOverThePseudoTerminal)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
