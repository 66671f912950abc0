// From the click on "Full-Scan" to the image in the main window: a Full-Scan of the whole bed in
// colour at 400 dpi and 8 bits per sample (3368 x 4640 pixels, about 47 MB of scan data, line by
// line) through the real program on the headless desktop, the scan dialog opened with F4 and its
// button clicked, until the main window shows the image (the display DIB built, the window fitted
// and painted). Two transports: the emulator program on a pseudo-terminal at 10 Mbaud (the
// fastest the emulator times), and the emulator's parallel-port register model in this process
// (port type 1). The connection the dialog identified is taken as it is (InitScannerBeforeFullScan
// 0), so the parallel port's five-second settling after opening is not part of the figure.
// Reported:
//   shown_s   from the click to the image shown
//   scan_s    from the click to the last line of the transfer in the watch box
//   line_s    the time the bytes alone need on the transport: 10 bit times each on the serial
//             line; on the parallel port the device's busy time of 10 microseconds each, which a
//             real port takes and the register model runs through faster (its clock moves on by
//             a microsecond at every register access, and the host polls the port)
//   cpu_s     processor time of the program (and of an in-process emulator) from click to image
#include <benchmark/benchmark.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/win_main.h"
#include "bench/process_time.h"
#include "platform/kernel/module.h"
#include "platform/testing/program_driver.h"
#include "platform/user/user.h"
#include "resources/scan_ids.h"
#include "resources/shell_ids.h"
#include "shell/document_state.h"
#include "shell/shell_state.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::uint32_t kBaud = 10'000'000;
constexpr double kParallelByteSeconds = 10e-6;

std::string Folder() {
  static std::string folder;
  if (folder.empty()) {
    char pattern[] = "/tmp/quillon-bench-XXXXXX";
    folder = ::mkdtemp(pattern);
    ::mkdir((folder + "/bin").c_str(), 0700);
    ::setenv("TMPDIR", folder.c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
    ::setenv("QUILLON_WININI", (folder + "/WIN.INI").c_str(), 1);
    ::setenv("QUILLON_MODULE_PATH", (folder + "/bin/QUILLON.EXE").c_str(), 1);
    const std::string path = std::string(QUILLON_SCANNER_DIR) + ":" + std::getenv("PATH");
    ::setenv("PATH", path.c_str(), 1);
  }
  return folder;
}

void Write(const std::string& path, const std::string& text) {
  std::FILE* file = std::fopen(path.c_str(), "w");
  std::fputs(text.c_str(), file);
  std::fclose(file);
}

std::string WatchLine() {
  HWND box = Shell().watchBox;
  return box && IsWindow(box) ? ProgramDriver::Text(GetDlgItem(box, kWatchLine1)) : std::string();
}

double Seconds(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

// One scan through the dialog on the device; false when no image was shown.
bool ScanThroughTheDialog(benchmark::State& state, int device, double byteSeconds) {
  const std::string folder = Folder();
  Write(folder + "/bin/QUILLON.INI",
        "[Quillon for Windows]\r\nScanDevice=" + std::to_string(device) +
            "\r\nScanColor=1\r\nScanSequence=1\r\nScanDataFormat=8\r\nScanResX=400\r\nScanResY=400\r\n"
            "ScanFullSizeX=100\r\nScanFullSizeY=100\r\nInitScannerBeforeFullScan=0\r\n");
  Clock::time_point clicked, scanned, shown;
  bool complete = false;
  double bytes = 0;
  double cpu = 0;
  {
    ProgramDriver driver;
    driver.Press(VK_F4)
        .When("the scan dialog",
              [] { return ProgramDriver::Text(ProgramDriver::ActiveWindow()) == "Scannen"; })
        .Then([&clicked, &cpu] {
          clicked = Clock::now();
          cpu = CpuSeconds();
        })
        .Click(kScanFullScanButton)
        .When(
            "the last line", [] { return WatchLine() == "Zeile 4640 von 4640"; },
            [&scanned] { scanned = Clock::now(); })
        .When(
            "the image shown",
            [] { return ProgramDriver::ActiveWindow() == Shell().mainWindow && !IsWindow(Shell().watchBox); },
            [&] {
              shown = Clock::now();
              cpu = CpuSeconds() - cpu;
              const PDFImage& image = Document().image;
              complete = image.state == kPDFComplete;
              bytes = 3.0 * image.width * image.height;
            })
        .ChooseMenu({"&Datei", "&Beenden"})
        .When("the save question", [] { return !ProgramDriver::MessageBoxText().empty(); })
        .Answer(IDNO);
    WinMain(ProgramInstance(), nullptr, "", SW_SHOWNORMAL);
    if (!driver.Finished()) std::fprintf(stderr, "%s\n", driver.Problems().c_str());
  }
  if (!complete) return false;
  state.SetIterationTime(Seconds(clicked, shown));
  state.counters["shown_s"] = Seconds(clicked, shown);
  state.counters["scan_s"] = Seconds(clicked, scanned);
  state.counters["line_s"] = bytes * byteSeconds;
  state.counters["cpu_s"] = cpu;
  state.counters["MB"] = bytes / 1e6;
  return true;
}

void WholeBedOverThePseudoTerminal(benchmark::State& state) {
  Write(Folder() + "/WIN.INI", "[ports]\nCOM2=emulator,latency_us=100,baud=" + std::to_string(kBaud) + "\n");
  for (auto _ : state)
    if (!ScanThroughTheDialog(state, 2, 10.0 / kBaud)) state.SkipWithError("no image was shown");
}

void WholeBedOnTheParallelPort(benchmark::State& state) {
  Write(Folder() + "/WIN.INI", "[ports]\nLPT1=emulator,porttype=1\n");
  for (auto _ : state)
    if (!ScanThroughTheDialog(state, 5, kParallelByteSeconds)) state.SkipWithError("no image was shown");
}

}  // namespace

BENCHMARK(WholeBedOverThePseudoTerminal)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(WholeBedOnTheParallelPort)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
