// Every line converter on one line of the 5000-pixel width of a 300 dpi letter page, source and
// destination in cache, as the readers, writers and filters call them once per line; the 24-bit
// converters also over the 7000 lines of a whole page (105 MB, far more than the caches hold),
// as a reader or writer meets them.
//
// Counter per_px: time per pixel of a line (a pixel of a 24-plane line is all three colours).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "image/line_packing.h"

namespace {

constexpr int kWidth = 5000;
constexpr int kGroupWidth = (kWidth + 7) / 8 * 8;
constexpr int kPageLines = 7000;

// Lines of 24 planes and one row of three bytes per pixel of whole groups, made once for each
// number of lines (the converters take the same time whatever the pixels are).
struct Buffers {
  std::vector<std::vector<BYTE>> lines;
  std::vector<BYTE> packed;
  explicit Buffers(int count) : lines(static_cast<std::size_t>(count)), packed(3 * kGroupWidth) {
    std::mt19937 random(1);
    for (auto& line : lines) {
      line.resize(static_cast<std::size_t>(24 * PlaneBytes(kWidth)));
      for (BYTE& b : line) b = static_cast<BYTE>(random());
    }
    for (BYTE& b : packed) b = static_cast<BYTE>(random());
  }
};

Buffers& SharedBuffers(int lines) {
  if (lines == 1) {
    static Buffers line(1);
    return line;
  }
  static Buffers page(kPageLines);
  return page;
}

template <typename Convert>
void Run(benchmark::State& state, Convert convert, int lines = 1) {
  Buffers& buffers = SharedBuffers(lines);
  BYTE* packed = buffers.packed.data();
  std::size_t next = 0;
  for (auto _ : state) {
    convert(buffers.lines[next].data(), packed);
    next = (next + 1) % buffers.lines.size();
    benchmark::ClobberMemory();
  }
  state.counters["per_px"] =
      benchmark::Counter(kWidth, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

const PlaneTable& Colour8() {
  static const PlaneTable table = MakePlaneTable(8, PlaneBytes(kWidth));
  return table;
}

void BM_PlaneToChunky1(benchmark::State& s) {
  Run(s, [](BYTE* line, BYTE* out) { PlaneToChunky1(line, out, kWidth); });
}
void BM_PlanesToChunky2(benchmark::State& s) {
  Run(s, [](BYTE* line, BYTE* out) { PlanesToChunky2(line, out, kWidth); });
}
void BM_PlanesToChunky4(benchmark::State& s, int D, bool scaled) {
  Run(s, [=](BYTE* line, BYTE* out) { PlanesToChunky4(line, out, kWidth, D, scaled); });
}
void BM_PlanesToChunky8(benchmark::State& s, int D, bool scaled) {
  Run(s, [=](BYTE* line, BYTE* out) { PlanesToChunky8(line, out, kWidth, D, scaled); });
}
void BM_PlanesToBGR(benchmark::State& s, int P, int lines) {
  Run(
      s, [=](BYTE* line, BYTE* out) { PlanesToBGR(line, out, kWidth, P, true); }, lines);
}
void BM_ColourPlanesToBytes(benchmark::State& s) {
  Run(s, [](BYTE* line, BYTE* out) { ColourPlanesToBytes(line, Colour8(), 1, out, kWidth, 8, false); });
}
void BM_PadPlaneRows(benchmark::State& s) {
  Run(s, [](BYTE* line, BYTE* rows) { PadPlaneRows(rows, line, kWidth, 24); });
}
void BM_Chunky2ToPlanes(benchmark::State& s) {
  Run(s, [](BYTE* line, BYTE* rows) { Chunky2ToPlanes(rows, line, kWidth, 1); });
}
void BM_Chunky4ToPlanes(benchmark::State& s, int D, bool scaled) {
  Run(s, [=](BYTE* line, BYTE* rows) { Chunky4ToPlanes(rows, line, kWidth, 1, D, scaled); });
}
void BM_Chunky8ToPlanes(benchmark::State& s, int D, bool scaled) {
  Run(s, [=](BYTE* line, BYTE* rows) { Chunky8ToPlanes(rows, line, kWidth, 1, D, scaled); });
}
void BM_BGRToPlanes(benchmark::State& s, int P, int lines) {
  Run(
      s, [=](BYTE* line, BYTE* triplets) { BGRToPlanes(triplets, line, kWidth, P, true); }, lines);
}
void BM_BytesToColourPlanes(benchmark::State& s) {
  Run(s, [](BYTE* line, BYTE* in) { BytesToColourPlanes(line, Colour8(), 1, in, kWidth, 8, false); });
}

BENCHMARK(BM_PlaneToChunky1);
BENCHMARK(BM_PlanesToChunky2);
BENCHMARK_CAPTURE(BM_PlanesToChunky4, 4_planes, 4, false);
BENCHMARK_CAPTURE(BM_PlanesToChunky4, 3_planes_scaled, 3, true);
BENCHMARK_CAPTURE(BM_PlanesToChunky8, 8_planes, 8, false);
BENCHMARK_CAPTURE(BM_PlanesToChunky8, 5_planes_scaled, 5, true);
BENCHMARK_CAPTURE(BM_PlanesToChunky8, 1_plane, 1, false);
BENCHMARK_CAPTURE(BM_PlanesToBGR, 24_planes, 24, 1);
BENCHMARK_CAPTURE(BM_PlanesToBGR, 15_planes, 15, 1);
BENCHMARK_CAPTURE(BM_PlanesToBGR, 24_planes_page, 24, kPageLines);
BENCHMARK(BM_ColourPlanesToBytes);
BENCHMARK(BM_PadPlaneRows);
BENCHMARK(BM_Chunky2ToPlanes);
BENCHMARK_CAPTURE(BM_Chunky4ToPlanes, 4_planes, 4, false);
BENCHMARK_CAPTURE(BM_Chunky4ToPlanes, 3_planes_scaled, 3, true);
BENCHMARK_CAPTURE(BM_Chunky8ToPlanes, 8_planes, 8, false);
BENCHMARK_CAPTURE(BM_Chunky8ToPlanes, 5_planes_scaled, 5, true);
BENCHMARK_CAPTURE(BM_BGRToPlanes, 24_planes, 24, 1);
BENCHMARK_CAPTURE(BM_BGRToPlanes, 15_planes, 15, 1);
BENCHMARK_CAPTURE(BM_BGRToPlanes, 24_planes_page, 24, kPageLines);
BENCHMARK(BM_BytesToColourPlanes);

}  // namespace
