// A test with the program's clock replaced by a stepping clock, and an emulated scanner on the
// byte pipe with a host at its other end.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "emulator/byte_pipe.h"
#include "emulator/scanner_device.h"
#include "platform/kernel/clock.h"
#include "tests/emulator/host_side.h"

class ClockedTest : public ::testing::Test {
 protected:
  void SetUp() override { SetProgramClock(&clock_); }
  void TearDown() override { SetProgramClock(nullptr); }

  SteppingClock clock_{20};
};

struct PipeRig {
  explicit PipeRig(const EmulatorOptions& options) : device(options), pipe(device), host(pipe) {}

  ScannerDevice device;
  BytePipe pipe;
  PipeHost host;
};

// Fast lines unless the options say otherwise.
inline std::unique_ptr<PipeRig> MakePipeRig(std::string_view options) {
  const EmulatorOptionsResult parsed =
      ParseEmulatorOptions("baud=1000000,latency_us=100," + std::string(options));
  EXPECT_TRUE(parsed) << parsed.error;
  return std::make_unique<PipeRig>(parsed.options);
}
