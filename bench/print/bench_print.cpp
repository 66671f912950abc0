// Printing a 24-bit 5000 x 7000 image fitted on A4 at 600 dpi in colour: the page drawn by
// PDFToDevice and sent as PWG raster to a printer that takes every byte, band by band from the
// image's lines and from the image's display cache. Each run reports the time, which path drew
// the page (from the traces), the page surface that SET_BOUNDS keeps, the largest band, and the
// peak of the process's resident memory above what it held before the page (the image and its
// cache), which the kernel tracks from a reset. And the question for the default printer with no
// print system at all.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "base/options.h"
#include "bench/filters/photo_image.h"
#include "display/pdf_display.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/gdi.h"
#include "platform/kernel/debug_print.h"
#include "platform/printer/cups_destination.h"
#include "platform/printer/print_system.h"
#include "platform/printer/printer_driver.h"
#include "print/page_layout.h"
#include "print/pdf_to_device.h"
#include "print/printer_access.h"

namespace {

constexpr int kWidth = 5000;
constexpr int kHeight = 7000;

// A4 with the margins an IPP Everywhere printer reports (1/4 inch at the sides, 1/2 inch at top
// and bottom) at 600 dpi, in colour; the bytes are counted and dropped.
class CountingJob final : public PrintJob {
 public:
  explicit CountingJob(std::size_t& bytes) : bytes_(bytes) {}
  bool StartDocument() override { return true; }
  bool Write(const std::uint8_t*, std::size_t count) override {
    bytes_ += count;
    return true;
  }
  bool Finish() override { return true; }
  void Cancel() override {}

 private:
  std::size_t& bytes_;
};

std::size_t g_sent = 0;

class BenchPrinter final : public Destination {
 public:
  BenchPrinter() {
    facts_.media = {MediaSize{"iso_a4_210x297mm", 21000, 29700, 635, 1270, 635, 1270}};
    facts_.defaultMedia = "iso_a4_210x297mm";
    facts_.resolutions = {Resolution{600, 600}};
    facts_.defaultResolution = Resolution{600, 600};
    facts_.modes = {ColorMode::kColor};
    facts_.defaultMode = ColorMode::kColor;
  }
  const DestinationFacts& Facts() const override { return facts_; }
  std::unique_ptr<PrintJob> CreateJob(const std::string&, const MediaSize&, ColorMode) override {
    return std::make_unique<CountingJob>(g_sent);
  }

 private:
  DestinationFacts facts_;
};

PDFImage& Image() {
  static PDFImage image = [] {
    RegisterPrinterDriver("BENCHPWG", [](const std::string&) { return std::make_unique<BenchPrinter>(); });
    return MakePhotoImage(kWidth, kHeight, true);
  }();
  return image;
}

long StatusKilobytes(const char* field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind(field, 0) == 0) return std::stol(line.substr(std::string(field).size()));
  return -1;
}

// Resets the kernel's peak of resident memory to what is resident now.
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

std::vector<std::string> g_traces;
BOOL Keep(std::string_view text) {
  g_traces.emplace_back(text);
  return TRUE;
}

const char* PathOf(const std::vector<std::string>& traces) {
  for (const std::string& t : traces)
    if (t.rfind("PDFToDevice DIB direkt", 0) == 0) return "the cached DIB straight to the page";
  for (const std::string& t : traces)
    if (t.rfind("PDFToScreen BitmapInfo", 0) == 0) return "bands of the image's lines";
  return "the cached DIB through a device bitmap";
}

void PrintFitted(benchmark::State& state, bool cached) {
  PDFImage& image = Image();
  FreePDFDisplay(image);
  if (cached) {
    ProgramOptions().DisplayTechnique = 1;
    if (!CreatePDFBitmap(image)) std::abort();
  }
  long peakAbove = 0;
  long boundsBytes = 0;
  for (auto _ : state) {
    g_traces.clear();
    SetDebugSink(Keep);
    const long before = StatusKilobytes("VmRSS:");
    ResetPeak();
    HDC dc = CreateDC("BENCHPWG", "Bench", "port", nullptr);
    const PageFacts page{GetDeviceCaps(dc, HORZRES), GetDeviceCaps(dc, VERTRES),
                         GetDeviceCaps(dc, LOGPIXELSX), GetDeviceCaps(dc, LOGPIXELSY)};
    PrintSettings fitted;
    fitted.PrintSize = 5;
    const RECT r = LayOutPage(fitted, page, kWidth, kHeight).rect;
    Escape(dc, SET_BOUNDS, sizeof(RECT), &r, nullptr);
    Escape(dc, STARTDOC, 5, "bench", nullptr);
    boundsBytes = static_cast<long>(dc->surface->stride()) * dc->surface->height();
    SetStretchBltMode(dc, COLORONCOLOR);
    if (!PDFToDevice(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, image, 0, 0, kWidth, kHeight))
      std::abort();
    if (Escape(dc, NEWFRAME, 0, nullptr, nullptr) < 0 || Escape(dc, ENDDOC, 0, nullptr, nullptr) < 0)
      std::abort();
    DeleteDC(dc);
    peakAbove = std::max(peakAbove, StatusKilobytes("VmHWM:") - before);
    SetDebugSink(nullptr);
  }
  state.SetLabel(PathOf(g_traces));
  state.counters["page_MB"] = static_cast<double>(boundsBytes) / 1e6;
  state.counters["peak_above_image_MB"] = static_cast<double>(peakAbove) * 1024 / 1e6;
  state.counters["sent_MB"] = static_cast<double>(g_sent) / 1e6 / static_cast<double>(state.iterations());
  g_sent = 0;
}

void BM_PrintFittedA4At600(benchmark::State& state) { PrintFitted(state, state.range(0) != 0); }
BENCHMARK(BM_PrintFittedA4At600)
    ->ArgName("cached")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// The main window's question for the default printer with no print system: no WIN.INI entry and a
// CUPS client that finds no scheduler.
void BM_DefaultPrinterWithoutAPrintSystem(benchmark::State& state) {
  ::setenv("CUPS_SERVER", "/nonexistent/cups.sock", 1);
  ::setenv("QUILLON_WININI", "/nonexistent/WIN.INI", 1);
  UsePrintSystem();
  for (auto _ : state) {
    HDC dc = GetPrinterDC();
    if (dc) std::abort();
    benchmark::DoNotOptimize(dc);
  }
}
BENCHMARK(BM_DefaultPrinterWithoutAPrintSystem)->Unit(benchmark::kMicrosecond);

}  // namespace
