// A serial line on the scanner emulator's in-process byte pipe, for attaching an emulated scanner
// to a COM port without a terminal (AttachSerialLine). A byte waits for its arrival on the
// program's clock, polling as the BIOS polls a UART.
#pragma once

#include "emulator/byte_pipe.h"
#include "platform/bios/serial_line.h"

class PipeLine : public SerialLine {
 public:
  explicit PipeLine(BytePipe& pipe) : pipe_(pipe) {}
  bool Send(std::uint8_t byte, std::uint64_t deadline) override;
  bool DataReady() override { return pipe_.DataReady(); }
  bool Receive(std::uint8_t& byte, std::uint64_t deadline) override;
  std::uint8_t TakeLineErrors() override { return 0; }

 private:
  BytePipe& pipe_;
};
