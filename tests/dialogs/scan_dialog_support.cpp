/*
 * Runs the whole program through WinMain against an emulated scanner and builds the scripts that
 * operate it. A test writes the settings, attaches a scanner, queues its steps and calls Run last.
 * The functions that take a driver add steps and return it for chaining; their lambdas run later
 * and so capture their arguments by value. ScrollRange, DoubleClickNow and ClientPixelOf act at
 * once and belong inside a step.
 */
#include "tests/dialogs/scan_dialog_support.h"

#include "app/win_main.h"
#include "emulator/emulator_options.h"
#include "emulator/pipe_line.h"
#include "platform/bios/serial_services.h"
#include "platform/kernel/module.h"
#include "platform/screen/headless_presenter.h"
#include "platform/user/session.h"
#include "platform/user/user.h"
#include "shell/shell_state.h"
#include "tests/support/test_files.h"

void ScanDialogTest::SetUp() { SetProgramClock(&clock_); }

// The line refers to the pipe and the program to the clock, both members of the fixture, so they
// are detached before those are destroyed.
void ScanDialogTest::TearDown() {
  AttachSerialLine(0, nullptr);
  SetProgramClock(nullptr);
}

void ScanDialogTest::WriteSettings(const std::string& lines) {
  WriteFileText(TestPath("bin/QUILLON.INI"), "[Quillon for Windows]\r\nScanDevice=1\r\n" + lines);
}

ScannerDevice& ScanDialogTest::AttachScanner(std::string_view options) {
  // Options are appended to these two: "level=2" gives "baud=1000000,latency_us=100,level=2".
  std::string text = "baud=1000000,latency_us=100";
  if (!options.empty()) text += "," + std::string(options);
  const EmulatorOptionsResult parsed = ParseEmulatorOptions(text);
  EXPECT_TRUE(parsed) << parsed.error;
  auto device = std::make_unique<ScannerDevice>(parsed.options);
  auto pipe = std::make_unique<BytePipe>(*device);
  // The new line replaces the old one while the old pipe and device still exist. Moving the
  // pointers afterwards leaves the objects in place, so the references stay valid.
  AttachSerialLine(0, std::make_unique<PipeLine>(*pipe));
  device_ = std::move(device);
  pipe_ = std::move(pipe);
  return *device_;
}

int ScanDialogTest::Run() { return WinMain(ProgramInstance(), nullptr, "", SW_SHOWNORMAL); }

ProgramDriver& WaitForWindow(ProgramDriver& driver, const std::string& caption) {
  return driver.When("the window " + caption,
                     [caption] { return ProgramDriver::Text(ProgramDriver::ActiveWindow()) == caption; });
}

ProgramDriver& OpenScanDialog(ProgramDriver& driver) { return WaitForWindow(driver.Press(VK_F4), "Scannen"); }

ProgramDriver& EnterField(ProgramDriver& driver, int field, std::string_view text) {
  return driver
      .Then([field] {
        HWND dialog = ProgramDriver::ActiveWindow();
        // TRUE says that the first parameter is a window handle. Moving the focus this way also
        // selects an edit field's text, so typing replaces it.
        SendMessage(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(dialog, field)), TRUE);
      })
      .Type(text)
      .Press(VK_TAB);
}

ProgramDriver& ChooseEntry(ProgramDriver& driver, int list, int from, int to) {
  driver.Then([list] {
    HWND dialog = ProgramDriver::ActiveWindow();
    SendMessage(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(dialog, list)), TRUE);
  });
  // At most one of the loops runs: 0 to 7 presses Down seven times, 1 to 0 presses Up once.
  for (int i = from; i < to; ++i) driver.Press(VK_DOWN);
  for (int i = from; i > to; --i) driver.Press(VK_UP);
  return driver;
}

ProgramDriver& WaitForQuickScan(ProgramDriver& driver) {
  return driver.When("the quick view",
                     [] { return IsWindow(Shell().quickView) && !IsWindow(Shell().watchBox); });
}

ProgramDriver& WaitForMainWindow(ProgramDriver& driver) {
  return driver.When("the main window", [] { return ProgramDriver::ActiveWindow() == Shell().mainWindow; });
}

ProgramDriver& QuitProgram(ProgramDriver& driver) {
  return WaitForMainWindow(driver).ChooseMenu({"&Datei", "&Beenden"});
}

std::string ScrollRange(int bar) {
  int low = 0, high = 0;
  GetScrollRange(ProgramDriver::Control(bar), SB_CTL, &low, &high);
  return std::to_string(low) + ".." + std::to_string(high);
}

void DoubleClickNow(POINT screen) {
  // Long after anything queued before, the second press soon after the first.
  static std::uint32_t time = 300'000'000;
  // Ten seconds separate two calls, while the two presses within one call are 100 ms apart.
  time += 10'000;
  auto* presenter = static_cast<HeadlessPresenter*>(DesktopPresenter());
  std::uint32_t at = time;
  for (InputEvent::Kind kind :
       {InputEvent::Kind::kMouseMove, InputEvent::Kind::kButtonDown, InputEvent::Kind::kButtonUp,
        InputEvent::Kind::kButtonDown, InputEvent::Kind::kButtonUp}) {
    InputEvent event;
    event.kind = kind;
    event.x = screen.x;
    event.y = screen.y;
    event.timeMs = at;
    at += 50;
    presenter->Queue(event);
  }
}

COLORREF ClientPixelOf(const Frame& desktop, HWND window, int x, int y) {
  POINT point{x, y};
  ClientToScreen(window, &point);
  return ColorFromRgbPixel(desktop.At(point.x, point.y));
}

ProgramDriver& ExpectMessage(ProgramDriver& driver, const std::string& text) {
  // Waits for any message box and compares afterwards, so a wrong text is reported as such.
  return driver.When("a message box", [] { return !ProgramDriver::MessageBoxText().empty(); })
      .Expect([text] { EXPECT_EQ(ProgramDriver::MessageBoxText(), text); })
      .Answer(IDOK);
}
