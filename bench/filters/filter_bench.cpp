// The filter engines on a photo-like image, and the computing phase of the three palette
// algorithms on the colour counts of a 5000 x 7000 photo.
#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "bench/filters/photo_image.h"
#include "filters/bright_curve.h"
#include "filters/bright_filter.h"
#include "filters/colour_depth.h"
#include "filters/gray_filter.h"
#include "filters/halftone_filter.h"
#include "filters/matrix_filter.h"
#include "filters/palette_computation.h"
#include "filters/palette_substitution.h"

namespace {

// The whole-engine runs work on these 4 million pixels; the palette computing phase has its own
// 5000 x 7000 counts.
constexpr int kWidth = 2000;
constexpr int kHeight = 2000;

// One engine run per iteration on a fresh image; making the image is not timed.
void RunEngine(benchmark::State& state, bool rgb, const std::function<ResultCode(PDFImage&)>& engine) {
  for (auto _ : state) {
    state.PauseTiming();
    PDFImage image = MakePhotoImage(kWidth, kHeight, rgb);
    state.ResumeTiming();
    if (engine(image) != 0) state.SkipWithError("the engine failed");
    // Closing stays off the clock too. The clock must be running again when the body ends, since
    // the next pass begins by pausing it.
    state.PauseTiming();
    ClosePDF(image);
    state.ResumeTiming();
  }
  // Items are pixels, so the reported rate is pixels per second.
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}

void BM_MatrixRGB(benchmark::State& state) {
  RunEngine(state, true, [](PDFImage& image) {
    // The filter gets a local copy of the preset, not the table entry itself.
    MatrixRecord soft = MatrixPresets()[1];
    return MatrixFilterPDF(image, soft);
  });
}
void BM_MatrixGray(benchmark::State& state) {
  RunEngine(state, false, [](PDFImage& image) {
    // The same preset as in the colour run, so the two times differ by the kind of image alone.
    MatrixRecord soft = MatrixPresets()[1];
    return MatrixFilterPDF(image, soft);
  });
}
void BM_OrderedDither(benchmark::State& state) {
  RunEngine(state, false, [](PDFImage& image) { return DitherPDF(image, kBayer); });
}
void BM_ErrorDiffusion(benchmark::State& state) {
  RunEngine(state, false, [](PDFImage& image) { return DitherPDF(image, kNearMinimumError); });
}
void BM_GrayFilter(benchmark::State& state) {
  RunEngine(state, true, [](PDFImage& image) { return GrayFilterPDF(image, 30, 59, 11); });
}
void BM_BrightnessCurve(benchmark::State& state) {
  // Built once before the loop, so the time is that of applying the curve, not of computing it.
  // The lambda may hold it by reference because RunEngine finishes before it goes out of scope.
  const TransferCurve curve = MakeTransferCurve(kCurveIdentity, BaseCurve(kCurveIdentity, 4),
                                                MakeLinearityFactors(20), {.brightness = 10, .contrast = 30});
  RunEngine(state, true, [&](PDFImage& image) { return BrightFilterPDF(image, curve); });
}
void BM_ColourDepth(benchmark::State& state) {
  RunEngine(state, true, [](PDFImage& image) { return ColorDepthPDF(image, 4); });
}
void BM_PaletteSubstitution(benchmark::State& state) {
  const int algorithm = static_cast<int>(state.range(0));
  RunEngine(state, true, [=](PDFImage& image) { return PaletteSubstPDF(image, 8, 8, algorithm); });
}

// The counts of the 4096 codes of 4 bits per colour in a 5000 x 7000 photo.
const std::vector<LONG>& PhotoCounts() {
  static const std::vector<LONG> counts = [] {
    // A code holds the top four bits of red, green and blue, red highest. Red 200, green 100, blue
    // 50 give 12, 6, 3 and so code 0xC63, or 3171; the largest is 4095.
    std::vector<LONG> c(4096, 0);
    for (int y = 0; y < 7000; ++y)
      for (int x = 0; x < 5000; ++x)
        ++c[static_cast<std::size_t>((PhotoValue(x, y, 2) >> 4) << 8 | (PhotoValue(x, y, 1) >> 4) << 4 |
                                     PhotoValue(x, y, 0) >> 4)];
    return c;
  }();
  return counts;
}

void BM_PaletteComputingPhase(benchmark::State& state) {
  const int algorithm = static_cast<int>(state.range(0));
  // Fetched before the loop, so that counting 35 million pixels on the first call is not timed.
  const std::vector<LONG>& counts = PhotoCounts();
  int occurring = 0;
  for (LONG c : counts) occurring += c != 0;
  for (auto _ : state) {
    // Both vectors are made anew on each pass, so that no pass starts from what the one before
    // left in them. Their making is part of the measured time.
    std::vector<LONG> work = counts;
    std::vector<int> entries(256);
    benchmark::DoNotOptimize(ChoosePaletteCodes(algorithm, ColourCodes{true, 4}, work, entries));
  }
  state.counters["occurring_codes"] = occurring;
}

BENCHMARK(BM_MatrixRGB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MatrixGray)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OrderedDither)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ErrorDiffusion)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GrayFilter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BrightnessCurve)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ColourDepth)->Unit(benchmark::kMillisecond);
// One run for each algorithm number, 1, 2 and 3, which the benchmark reads back through range(0).
BENCHMARK(BM_PaletteSubstitution)->DenseRange(1, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaletteComputingPhase)->DenseRange(1, 3)->Unit(benchmark::kMillisecond);

}  // namespace
