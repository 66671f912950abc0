#include "tests/scanner/scanner_rig.h"

#include "base/options.h"
#include "base/settings_location.h"
#include "emulator/emulator_options.h"
#include "platform/bios/io_ports.h"
#include "platform/bios/serial_services.h"
#include "platform/user/message_box.h"
#include "scan/quick_scan.h"
#include "scan/scan_area.h"
#include "scan/scan_settings.h"
#include "scanner/connection_settings.h"
#include "scanner/scan_watch.h"
#include "scanner/scanner_state.h"
#include "shell/document_state.h"
#include "tests/support/test_files.h"

namespace {

std::vector<std::string> g_messages;

// Answers at once with the style's default button, so a message can't hold up a test that has no
// user.
int RecordingBox(HWND, std::string_view text, std::string_view, UINT style) {
  g_messages.emplace_back(text);
  return DefaultMessageBoxButton(style);
}

}  // namespace

bool PipeSerialLine::Receive(std::uint8_t& byte, std::uint64_t deadline) {
  ++receives_;
  return PipeLine::Receive(byte, deadline);
}

std::uint8_t PipeSerialLine::TakeLineErrors() {
  // Taking the errors clears them, so an injected error shows in one status only.
  const std::uint8_t errors = errors_;
  errors_ = 0;
  return errors;
}

bool PipeSerialLine::SetFormat(const SerialFormat& format, std::string& error) {
  if (refuseFormats_) {
    error = "the line takes no format";
    return false;
  }
  format_ = format;
  ++formatsSet_;
  return true;
}

ScriptedSerialLine::ScriptedSerialLine(std::vector<std::uint8_t> script) : script_(std::move(script)) {
  script_.insert(script_.begin(), 0x06);
}

bool ScriptedSerialLine::Receive(std::uint8_t& byte, std::uint64_t deadline) {
  // The wait below ends only when the program's clock reaches the deadline; a clock that stood
  // still would hang the test.
  if (!DataReady()) {
    // Silence: the wait ends at its deadline.
    while (ProgramClock().NowMicroseconds() < deadline) {
    }
    return false;
  }
  byte = script_[next_++];
  return true;
}

std::uint8_t ModelParallelDevice::In(std::uint16_t port) {
  const std::uint8_t value = model_.In(port);
  record_.push_back({false, port, value});
  return value;
}

void ModelParallelDevice::Out(std::uint16_t port, std::uint8_t value) {
  // A write is recorded before the model acts on it, a read after the model has answered, since
  // its value isn't known earlier.
  record_.push_back({true, port, value});
  model_.Out(port, value);
}

std::string FastLine(std::string_view options) {
  return "baud=1000000,latency_us=100" + (options.empty() ? std::string() : "," + std::string(options));
}

void ScannerTest::SetUp() {
  SetProgramClock(&clock_);
  WriteFileText(TestPath("WIN.INI"),
                "[ports]\r\nCOM1=\r\nCOM2=\r\nCOM3=\r\nCOM4=\r\nLPT1=\r\nLPT2=\r\nLPT3=\r\nLPT4=\r\n");
  ProgramSettings() = {TestPath("QUILLON.INI"), "Quillon for Windows"};
  SetMessageBoxPresenter(RecordingBox);
  g_messages.clear();
  // These globals outlive a test, so tests run in one process would otherwise inherit each other's
  // settings.
  ProgramIdentity() = {};
  CurrentSetup() = {};
  RequestedSetup() = {};
  Connection() = {};
  ProgramConnectionSettings() = {};
  ProgramScanSettings() = {};
  ProgramOptions() = {};
  ScanArea() = {};
  SetScanProgressDisplay(nullptr);
}

void ScannerTest::TearDown() {
  ClosePDF(Document().image);
  ClosePDF(QuickScanImage().image);
  // The attached parallel device refers to model_ and portAccesses_, which die with the fixture,
  // so the ports are cleared here while those still exist.
  AttachSerialLine(0, nullptr);
  AttachParallelDevice(1, nullptr);
  SetMessageBoxPresenter(nullptr);
  SetProgramClock(nullptr);
}

ScannerDevice& ScannerTest::PipeScanner(std::string_view options) {
  const EmulatorOptionsResult parsed = ParseEmulatorOptions(FastLine(options));
  EXPECT_TRUE(parsed) << parsed.error;
  device_ = std::make_unique<ScannerDevice>(parsed.options);
  pipe_ = std::make_unique<BytePipe>(*device_);
  auto line = std::make_unique<PipeSerialLine>(*pipe_);
  // The pointer is taken before ownership moves to the port, and Line() is good only as long as
  // this line lives.
  line_ = line.get();
  AttachSerialLine(0, std::move(line));
  ProgramConnectionSettings().ScanDevice = 1;
  return *device_;
}

void ScannerTest::ScriptedLine(std::vector<std::uint8_t> script) {
  AttachSerialLine(0, std::make_unique<ScriptedSerialLine>(std::move(script)));
  ProgramConnectionSettings().ScanDevice = 1;
}

ScannerDevice& ScannerTest::ParallelScanner(int portType, std::string_view options) {
  const EmulatorOptionsResult parsed = ParseEmulatorOptions(std::string(options));
  EXPECT_TRUE(parsed) << parsed.error;
  device_ = std::make_unique<ScannerDevice>(parsed.options);
  model_ = std::make_unique<ParallelPortModel>(*device_, portType, StandardParallelBase(1));
  AttachParallelDevice(1, std::make_unique<ModelParallelDevice>(*model_, portAccesses_));
  // Value 5 selects LPT1 as 1 selects COM1 in PipeScanner. Parallel devices are attached by
  // numbers from 1, serial lines from 0.
  ProgramConnectionSettings().ScanDevice = 5;
  ProgramConnectionSettings().ScanDeviceType = portType;
  return *device_;
}

std::vector<std::string>& ScannerTest::Messages() { return g_messages; }

std::string ScannerTest::CommandLetters(std::size_t from) const {
  std::string letters;
  // Needs PipeScanner or ParallelScanner first, as device_ is null until then. A start at or past
  // the log's end gives an empty string.
  const std::vector<ReceivedCommand>& log = device_->Log();
  for (std::size_t i = from; i < log.size(); ++i) letters += static_cast<char>(log[i].code);
  return letters;
}
