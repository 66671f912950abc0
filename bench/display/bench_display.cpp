// How fast the document reaches the screen: a client area of 1000 x 700 repainted from a 24-bit
// 5000 x 7000 image at zoom 1, 4 and -4, from the cached DIB, from the cached device bitmap and
// band by band from the image's lines, on the true-colour and on the 256-colour display; and
// building the cache.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "base/options.h"
#include "display/pdf_display.h"
#include "image/line_packing.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/display.h"
#include "platform/gdi/surface.h"

namespace {

constexpr int kWidth = 5000;
constexpr int kHeight = 7000;
constexpr int kClientWidth = 1000;
constexpr int kClientHeight = 700;

// A photograph's variety of colours, made fast enough for 35 million pixels.
ResultCode ProduceLines(PDFImage& image, int first) {
  image.firstLine = first;
  image.lastLine = std::min(first + image.bufferLines, image.height) - 1;
  std::vector<BYTE> triplets(static_cast<std::size_t>((image.width + 7) / 8 * 8) * 3);
  for (int y = first; y <= image.lastLine; ++y) {
    for (int x = 0; x < image.width; ++x) {
      triplets[3 * static_cast<std::size_t>(x)] = static_cast<BYTE>(x * 7 + y);
      triplets[3 * static_cast<std::size_t>(x) + 1] = static_cast<BYTE>(y * 3 + x / 4);
      triplets[3 * static_cast<std::size_t>(x) + 2] = static_cast<BYTE>((x ^ y) + x / 3);
    }
    BGRToPlanes(triplets.data(), image.linePointers[y - first], image.width, 24, false);
  }
  return 0;
}

PDFImage& Document() {
  static PDFImage image = [] {
    PDFImage made;
    made.width = kWidth;
    made.height = kHeight;
    made.xRes = made.yRes = 300;
    made.bits = 8;
    made.planes = 3;
    made.type = kImageRGB;
    if (CreatePDF(made, "") != 0 || FillPDF(made, kHeight, ProduceLines) != 0) std::abort();
    return made;
  }();
  return image;
}

// The document's cache as the technique builds it on the display, rebuilt when either changes.
void Prepare(int technique, bool paletteDevice) {
  static int builtTechnique = -1;
  static bool builtOnPalette = false;
  if (technique == builtTechnique && paletteDevice == builtOnPalette) return;
  DisplayConfig config;
  config.paletteDevice = paletteDevice;
  ConfigureDisplay(config);
  FreePDFDisplay(Document());
  ProgramOptions().DisplayTechnique = technique;
  ProgramOptions().KeepDIB = 1;
  if (!CreatePDFBitmap(Document())) std::abort();
  builtTechnique = technique;
  builtOnPalette = paletteDevice;
}

// The image rectangle that fills the client area at a zoom, from the middle of the document.
struct View {
  int sourceX, sourceY, width, height;
};
View ViewAt(int zoom) {
  if (zoom >= 1) return {1500, 2000, kClientWidth / zoom, kClientHeight / zoom};
  return {500, 1000, kClientWidth * -zoom, kClientHeight * -zoom};
}

void Repaint(benchmark::State& state, int technique, bool paletteDevice) {
  Prepare(technique, paletteDevice);
  const int zoom = static_cast<int>(state.range(0));
  const View view = ViewAt(zoom);
  Surface client(kClientWidth, kClientHeight, DisplayPixelFormat());
  HDC dc = CreateSurfaceDC(client, 0, 0, client.Bounds());
  for (auto _ : state) {
    if (!PDFToScreen(dc, Document(), view.sourceX, view.sourceY, 0, 0, view.width, view.height, zoom))
      state.SkipWithError("PDFToScreen failed");
    benchmark::DoNotOptimize(client.Row(0));
  }
  DeleteDC(dc);
  state.SetItemsProcessed(state.iterations() * kClientWidth * kClientHeight);
}

void BuildCache(benchmark::State& state) {
  Prepare(1, false);
  for (auto _ : state) {
    FreePDFDisplay(Document());
    if (!CreatePDFBitmap(Document())) state.SkipWithError("CreatePDFBitmap failed");
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(kWidth) * kHeight * 3);
}

void Zooms(benchmark::internal::Benchmark* benchmark) {
  benchmark->Arg(1)->Arg(4)->Arg(-4)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(Repaint, FromDIB, 1, false)->Apply(Zooms);
BENCHMARK_CAPTURE(Repaint, FromDDB, 3, false)->Apply(Zooms);
BENCHMARK_CAPTURE(Repaint, FromBands, 0, false)->Apply(Zooms);
BENCHMARK_CAPTURE(Repaint, FromDIBOn256Colors, 1, true)->Apply(Zooms);
BENCHMARK_CAPTURE(Repaint, FromDDBOn256Colors, 3, true)->Apply(Zooms);
BENCHMARK_CAPTURE(Repaint, FromBandsOn256Colors, 0, true)->Apply(Zooms);
BENCHMARK(BuildCache)->Unit(benchmark::kMillisecond);

}  // namespace
