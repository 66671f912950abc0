// Test rigs for the scanner link: the emulated scanner on COM1 over the in-process byte pipe or on
// LPT1 through its register model, the program's clock replaced by a stepping clock (so silence
// and time-outs run in milliseconds), the settings in the test's folder, and the messages the
// program shows recorded as their texts.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "emulator/byte_pipe.h"
#include "emulator/parallel_port_model.h"
#include "emulator/pipe_line.h"
#include "emulator/scanner_device.h"
#include "platform/bios/parallel_device.h"
#include "platform/bios/serial_line.h"
#include "platform/kernel/clock.h"
#include "shell/message_boxes.h"

// The pipe line with line errors a test puts on it, counting the bytes asked for.
class PipeSerialLine : public PipeLine {
 public:
  using PipeLine::PipeLine;
  bool Receive(std::uint8_t& byte, std::uint64_t deadline) override;
  std::uint8_t TakeLineErrors() override;
  // Takes the format, unless told to refuse it.
  bool SetFormat(const SerialFormat& format, std::string& error) override;

  // Line errors the next status will report (line-status bits).
  void InjectErrors(std::uint8_t errors) { errors_ |= errors; }
  int Receives() const { return receives_; }
  // The format last set, and how often one was.
  const SerialFormat& Format() const { return format_; }
  int FormatsSet() const { return formatsSet_; }
  void RefuseFormats() { refuseFormats_ = true; }

 private:
  std::uint8_t errors_ = 0;
  int receives_ = 0;
  SerialFormat format_;
  int formatsSet_ = 0;
  bool refuseFormats_ = false;
};

// A line that answers with a script of bytes once the host has sent something: first the ACK of
// the scanner reset that opening the port sends, then the script, then nothing.
class ScriptedSerialLine : public SerialLine {
 public:
  explicit ScriptedSerialLine(std::vector<std::uint8_t> script);
  bool Send(std::uint8_t, std::uint64_t) override { return answering_ = true; }
  bool DataReady() override { return answering_ && next_ < script_.size(); }
  bool Receive(std::uint8_t& byte, std::uint64_t deadline) override;
  std::uint8_t TakeLineErrors() override { return 0; }

 private:
  std::vector<std::uint8_t> script_;
  std::size_t next_ = 0;
  bool answering_ = false;
};

struct PortAccess {
  bool write;
  std::uint16_t port;
  std::uint8_t value;

  bool operator==(const PortAccess&) const = default;
};

// The emulator's register model as an LPT port, every access recorded.
class ModelParallelDevice : public ParallelDevice {
 public:
  ModelParallelDevice(ParallelPortModel& model, std::vector<PortAccess>& record)
      : model_(model), record_(record) {}
  std::uint8_t In(std::uint16_t port) override;
  void Out(std::uint16_t port, std::uint8_t value) override;

 private:
  ParallelPortModel& model_;
  std::vector<PortAccess>& record_;
};

// The text of a message as the program shows it.
template <class... Args>
std::string MessageText(UINT number, const Args&... args) {
  const FormatArg list[] = {FormatArg(args)..., FormatArg(0)};
  return FormatMessageText(number, std::span<const FormatArg>(list, sizeof...(Args)));
}

class ScannerTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The emulated scanner on COM1 over the byte pipe, at fast line timing unless the options say
  // otherwise; the connection settings point at COM1.
  ScannerDevice& PipeScanner(std::string_view options = "");
  PipeSerialLine& Line() { return *line_; }
  // A scripted line on COM1 (ScriptedSerialLine).
  void ScriptedLine(std::vector<std::uint8_t> script);
  // The emulated scanner on LPT1 as a port of this type; the connection settings point at it.
  ScannerDevice& ParallelScanner(int portType, std::string_view options = "");
  ScannerDevice& Device() { return *device_; }

  // What the program has shown, in order.
  std::vector<std::string>& Messages();

  // The commands the device received from log entry `from` on: the letter of each escaped
  // command, lone bytes (ACK, CAN) as themselves.
  std::string CommandLetters(std::size_t from = 0) const;

  SteppingClock clock_{20};
  std::vector<PortAccess> portAccesses_;

 private:
  std::unique_ptr<ScannerDevice> device_;
  std::unique_ptr<BytePipe> pipe_;
  PipeSerialLine* line_ = nullptr;
  std::unique_ptr<ParallelPortModel> model_;
};

// The emulator's options text for a fast byte pipe plus extra options.
std::string FastLine(std::string_view options);
