// The brightness dialog's curve graph: what one change of a slider costs, from the new value to
// the redrawn graph, against the 16.7 ms of a frame at 60 Hz. The curve alone, the drawing alone
// onto a surface of the control's size, and the dialog's whole reaction to one step of a scroll
// bar on the headless desktop.
#include <benchmark/benchmark.h>

#include "dialogs/filters/curve_preview.h"
#include "dialogs/filters/filter_dialogs.h"
#include "filters/bright_curve.h"
#include "filters/filter_settings.h"
#include "platform/gdi/display.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/surface.h"
#include "platform/kernel/module.h"
#include "platform/testing/program_driver.h"
#include "platform/user/user.h"
#include "resources/filters_ids.h"
#include "shell/shell_state.h"

namespace {

// The control is 104 x 104 dialog units: 208 x 182 pixels in the system font.
constexpr int kGraphWidth = 208;
constexpr int kGraphHeight = 182;

struct Setting {
  int kind, steps, brightness, contrast, linearity;
};
// 0: the identity; 1: five periods of a sine, bent and raised; 2: a curve far outside the graph.
constexpr Setting kSettings[] = {
    {kCurveIdentity, 4, 0, 0, 0}, {kCurveSine, 5, 20, 30, 40}, {kCurveSine, 2, 0, 100, -100}};

FilterSettings SettingsOf(int which) {
  const Setting& s = kSettings[which];
  FilterSettings settings;
  settings.BrightFilter = s.kind;
  settings.BrightFilterSteps = s.steps;
  settings.BrightBright = s.brightness;
  settings.BrightContrast = s.contrast;
  settings.BrightLinear = s.linearity;
  return settings;
}

void BM_TransferCurve(benchmark::State& state) {
  const FilterSettings settings = SettingsOf(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(TransferCurveOf(settings));
}
BENCHMARK(BM_TransferCurve)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

void BM_DrawCurvePreview(benchmark::State& state) {
  ConfigureDisplay(DisplayConfig{});
  const TransferCurve curve = TransferCurveOf(SettingsOf(static_cast<int>(state.range(0))));
  Surface surface(kGraphWidth, kGraphHeight, PixelFormat::kRgb32);
  HDC dc = CreateSurfaceDC(surface, 0, 0, surface.Bounds());
  const RECT area{0, 0, kGraphWidth, kGraphHeight};
  for (auto _ : state) {
    DrawCurvePreview(dc, area, curve);
    benchmark::ClobberMemory();
  }
  DeleteDC(dc);
}
BENCHMARK(BM_DrawCurvePreview)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// One step of the brightness bar, to the right and back, in the real dialog: the value stored and
// shown in the bar and the field, the curve computed and the graph drawn.
void BM_SliderStep(benchmark::State& state) {
  ProgramDriver desktop;
  Shell().instance = ProgramInstance();
  ProgramFilterSettings() = SettingsOf(static_cast<int>(state.range(0)));
  HWND dialog = CreateDialog(ProgramInstance(), "BrightBox", nullptr, BRIGHTDLGPROC);
  const auto bar = static_cast<LPARAM>(MAKELONG(0, WindowWord(GetDlgItem(dialog, kBrightBrightnessBar))));
  WPARAM step = SB_LINERIGHT;
  for (auto _ : state) {
    SendMessage(dialog, WM_HSCROLL, step, bar);
    step = step == SB_LINERIGHT ? SB_LINELEFT : SB_LINERIGHT;
  }
  DestroyWindow(dialog);
}
BENCHMARK(BM_SliderStep)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

}  // namespace
