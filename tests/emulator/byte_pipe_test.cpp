// The pipe's line timing, on a clock that moves only when told to.
#include "emulator/byte_pipe.h"

#include <gtest/gtest.h>

#include "platform/kernel/clock.h"
#include "tests/emulator/host_side.h"

namespace {

class BytePipeTest : public ::testing::Test {
 protected:
  void SetUp() override { SetProgramClock(&clock_); }
  void TearDown() override { SetProgramClock(nullptr); }

  // 10000 baud: a byte takes 1000 microseconds; answers start 500 microseconds after a command.
  BytePipe& Pipe(const char* more = "") {
    const EmulatorOptionsResult parsed =
        ParseEmulatorOptions(std::string("baud=10000,latency_us=500,") + more);
    EXPECT_TRUE(parsed) << parsed.error;
    device_ = std::make_unique<ScannerDevice>(parsed.options);
    pipe_ = std::make_unique<BytePipe>(*device_);
    return *pipe_;
  }

  Bytes ReadArrived(BytePipe& pipe) {
    Bytes bytes;
    for (std::uint8_t byte; pipe.Read(byte);) bytes.push_back(byte);
    return bytes;
  }

  SteppingClock clock_{0};
  std::unique_ptr<ScannerDevice> device_;
  std::unique_ptr<BytePipe> pipe_;
};

TEST_F(BytePipeTest, AnswersArriveAfterTheLatencyOneByteTimeApart) {
  BytePipe& pipe = Pipe();
  EXPECT_FALSE(pipe.NextArrival());
  clock_.Advance(10'000);
  pipe.Write(host::kEsc);
  pipe.Write('I');
  ASSERT_TRUE(pipe.NextArrival());
  EXPECT_EQ(*pipe.NextArrival(), 10'000u + 500 + 1000);

  clock_.Advance(1499);
  EXPECT_FALSE(pipe.DataReady());
  clock_.Advance(1);
  EXPECT_EQ(ReadArrived(pipe), (Bytes{host::kStx}));
  clock_.Advance(2999);
  EXPECT_EQ(ReadArrived(pipe), (Bytes{'I', 28}));  // B3 with seven resolutions: 2 + 7 x 3 + 5 bytes
  EXPECT_EQ(*pipe.NextArrival(), 10'000u + 500 + 4000);
}

TEST_F(BytePipeTest, CanDropsWhatHasNotCrossedTheLine) {
  BytePipe& pipe = Pipe();
  Bytes setup{host::kEsc, 'A'};
  for (const std::uint8_t byte : Words({0, 0, 64, 2})) setup.push_back(byte);
  setup.insert(setup.end(), {host::kEsc, 'D', 8});
  for (const std::uint8_t byte : setup) pipe.Write(byte);
  clock_.Advance(100'000);
  ASSERT_EQ(ReadArrived(pipe), (Bytes{host::kAck, host::kAck, host::kAck, host::kAck}));

  pipe.Write(host::kEsc);
  pipe.Write('G');
  clock_.Advance(500 + 10 * 1000);
  pipe.Write(host::kCan);
  clock_.Advance(100'000);
  const Bytes arrived = ReadArrived(pipe);
  // STX, status, length and six data bytes had crossed; then the answer to CAN and nothing else.
  ASSERT_EQ(arrived.size(), 11u);
  EXPECT_EQ(arrived[0], host::kStx);
  EXPECT_EQ(arrived[2], 64);
  EXPECT_EQ(arrived.back(), host::kAck);
  EXPECT_FALSE(pipe.NextArrival());
}

}  // namespace
