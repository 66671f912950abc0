// LPTn=emulator: the scanner emulator's parallel-port register model in this process, with the
// emulated scanner on its cable. The model moves on at each port access and by the program's
// clock, so a BIOS wait counted in timer ticks sees the device's timing.
#pragma once

#include <memory>
#include <string>

#include "emulator/parallel_port_model.h"
#include "emulator/scanner_device.h"
#include "platform/bios/parallel_device.h"

class EmulatedParallelPort : public ParallelDevice {
 public:
  // options: the emulator's options plus porttype=1..4 (default 1). nullptr, with the reason in
  // error, when they are refused.
  static std::unique_ptr<EmulatedParallelPort> Create(const std::string& options, std::uint16_t base,
                                                      std::string& error);

  std::uint8_t In(std::uint16_t port) override { return model_.In(port); }
  void Out(std::uint16_t port, std::uint8_t value) override { model_.Out(port, value); }

 private:
  EmulatedParallelPort(const EmulatorOptions& options, int portType, std::uint16_t base)
      : device_(options), model_(device_, portType, base) {}

  ScannerDevice device_;
  ParallelPortModel model_;
};
