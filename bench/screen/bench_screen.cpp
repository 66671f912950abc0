// Composing the desktop from the windows' pictures and showing it: a whole frame of the default
// desktop with a few windows open, in true colour and on the 256-colour display; a small part
// of it, as a caret or a progress line changes; and presenting a frame through SDL's offscreen
// driver.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "platform/gdi/display.h"
#include "platform/gdi/gdi.h"
#include "platform/screen/compositor.h"
#include "platform/screen/headless_presenter.h"
#include "platform/screen/sdl_presenter.h"
#include "platform/user/desktop.h"
#include "platform/user/desktop_picture.h"
#include "platform/user/user.h"

namespace {

LRESULT Plain(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProc(window, message, wParam, lParam);
}

// A desktop like the program's at work: the main window with a menu, a dialog with controls, a
// message box's worth of popup, all painted.
void OpenBusyDesktop(HeadlessPresenter& presenter, bool palette) {
  ConfigureDisplay(DisplayConfig{1024, 768, 1, palette});
  OpenDesktop(presenter);
  WNDCLASS windowClass;
  windowClass.lpfnWndProc = Plain;
  windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  windowClass.lpszClassName = "Bench";
  RegisterClass(windowClass);
  HMENU menu = CreateMenu();
  for (const char* label : {"&Datei", "&Filter", "&Anzeige", "&Optionen", "&Info", "&Hilfe"})
    AppendMenu(menu, MF_STRING, 1, label);
  HWND main = CreateWindow("Bench", "Quillon für Windows", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 900, 700,
                           nullptr, menu, nullptr, nullptr);
  SetScrollRange(main, SB_VERT, 0, 100, TRUE);
  HWND dialog = CreateWindow("Bench", "Datei Operation", WS_POPUP | WS_CAPTION | WS_VISIBLE, 300, 250, 320,
                             160, main, nullptr, nullptr, nullptr);
  CreateWindow("STATIC", "Zeile 10 von 25", WS_CHILD | WS_VISIBLE | SS_CENTER, 10, 10, 300, 20, dialog,
               nullptr, nullptr, nullptr);
  CreateWindow("BUTTON", "Abbruch", WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON, 110, 100, 100, 26, dialog,
               nullptr, nullptr, nullptr);
  MSG message;
  while (PeekMessage(&message, nullptr, 0, 0, PM_REMOVE | PM_NOYIELD)) DispatchMessage(&message);
}

void ComposeWholeDesktop(benchmark::State& state) {
  HeadlessPresenter presenter;
  OpenBusyDesktop(presenter, state.range(0) != 0);
  for (auto _ : state) benchmark::DoNotOptimize(ComposeDesktop().pixels.data());
  state.SetItemsProcessed(state.iterations() * 1024 * 768);
  CloseDesktop();
}
BENCHMARK(ComposeWholeDesktop)->Arg(0)->Arg(1)->ArgName("palette");

void ComposeProgressLine(benchmark::State& state) {
  HeadlessPresenter presenter;
  OpenBusyDesktop(presenter, false);
  Frame frame = ComposeDesktop();
  // The layers of the desktop as it is: its background and the windows' pictures.
  Surface background(1024, 768, PixelFormat::kRgb32);
  Surface window(320, 160, PixelFormat::kRgb32);
  const Layer layers[] = {{&background, 0, 0}, {&window, 300, 250}};
  const RECT line{310, 260, 610, 280};
  for (auto _ : state) {
    ComposeFrame(frame, layers, DisplaySystemPalette(), line);
    benchmark::DoNotOptimize(frame.pixels.data());
  }
  state.SetItemsProcessed(state.iterations() * 300 * 20);
  CloseDesktop();
}
BENCHMARK(ComposeProgressLine);

void PresentOffscreen(benchmark::State& state) {
  ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
  SdlPresenter presenter(1024, 768, 1);
  if (!presenter.Open()) {
    state.SkipWithError(presenter.Error().c_str());
    return;
  }
  Frame frame(1024, 768);
  std::uint32_t shade = 0;
  for (auto _ : state) {
    frame.At(0, 0) = ++shade;
    presenter.Present(frame);
  }
  state.SetItemsProcessed(state.iterations() * 1024 * 768);
}
BENCHMARK(PresentOffscreen);

}  // namespace
