// The parallel-port model: each port type driven through the whole handshake, and the lines
// watched register by register.
#include <gtest/gtest.h>

#include <functional>

#include "emulator/bed_chart.h"
#include "emulator/parallel_port_model.h"
#include "tests/emulator/emulator_fixture.h"

namespace {

// The usual address of a PC's first parallel port: data at the base, status one above it, control
// two above.
constexpr std::uint16_t kBase = 0x378;
constexpr std::uint16_t kStatusPort = kBase + 1;
constexpr std::uint16_t kControlPort = kBase + 2;
// Control values: INIT released (0x04), select asserted (0x08), strobe (0x01), type 1 input (0x20).
constexpr std::uint8_t kWriting = 0x0C;
// INIT released and the lines turned to input, with select released so that the device may drive
// them.
constexpr std::uint8_t kReading = 0x24;
constexpr std::uint8_t kStrobe = 0x01;
constexpr std::uint8_t kIdle = 0x80;
constexpr std::uint8_t kAckReleased = 0x40;

ScannerDevice MakeDevice(const std::string& options) {
  const EmulatorOptionsResult parsed = ParseEmulatorOptions(options);
  EXPECT_TRUE(parsed) << parsed.error;
  return ScannerDevice(parsed.options);
}

// Takes the stepping clock from ClockedTest, which the host's tick-counted waits need, and the
// port type as its parameter.
class ParallelTypeTest : public ClockedTest, public ::testing::WithParamInterface<int> {};

TEST_P(ParallelTypeTest, CarriesCommandsReportsAndBlocks) {
  const int type = GetParam();
  ScannerDevice device = MakeDevice("latency_us=100");
  ParallelPortModel port(device, type, kBase);
  ParallelHost host(port, type, kBase);
  host.Open();
  // The INIT pulse in Open reaches the device as a hardware reset.
  EXPECT_EQ(device.HardwareResets(), 1);

  EXPECT_EQ(SendCommand(host, '@'), host::kAck);
  const auto report = RequestReport(host, 'I');
  ASSERT_TRUE(report);
  // 2 bytes for class and level and 5 for the bed leave 21, which is seven resolutions of 3 bytes.
  EXPECT_EQ(report->payload.size(), 28u);
  EXPECT_EQ(report->payload[0], 'B');
  EXPECT_EQ(report->payload.back(), 0x12);  // bed height 4640, high byte

  ASSERT_TRUE(SendScanSetup(host, {.offsetX = 40, .offsetY = 8, .width = 16, .height = 2}));
  ASSERT_TRUE(WriteBytes(host, {host::kEsc, 'G'}));
  for (std::uint32_t j = 0; j < 2; ++j) {
    // The first row follows ESC G; the second is sent only for an ACK.
    if (j > 0) {
      ASSERT_TRUE(host.WriteByte(host::kAck));
    }
    const auto block = ReadDataBlock(host);
    ASSERT_TRUE(block) << "type " << type << " row " << j;
    Bytes expected;
    for (std::uint32_t i = 0; i < 16; ++i) {
      // Each scanned pixel steps 4 bed pixels: column 3 of row 1 is taken at x = 43 * 4 = 172 and
      // y = 9 * 4 = 36.
      expected.push_back(BedChartValue((40 + i) * 4, (8 + j) * 4, BedChannel::Gray));  // 100 dpi on 400
    }
    EXPECT_EQ(block->data, expected) << "type " << type;
  }

  host.Close();
  // Select asserted, INIT released, strobe and direction bits clear, whatever the type.
  EXPECT_EQ(port.In(kControlPort), 0x0C);
  EXPECT_EQ(device.HardwareResets(), 2);
  // The log covers the whole exchange, so a byte garbled by one type's handshake would show up as
  // a command not accepted.
  for (const ReceivedCommand& command : device.Log()) {
    EXPECT_TRUE(command.accepted) << "type " << type << " command " << command.code;
  }
}

INSTANTIATE_TEST_SUITE_P(AllTypes, ParallelTypeTest, ::testing::Values(1, 2, 3, 4));

// POS register 2 into extended mode, through the system board setup.
void ExtendedMode(ParallelPortModel& port) {
  // 0x7F clears bit 7 of port 0x94 and so opens the setup; 0xFF closes it again. The 0x01 in
  // between clears bit 7 of the register, which selects extended mode, and keeps the port enabled
  // through bit 0.
  port.Out(0x94, 0x7F);
  port.Out(0x102, 0x01);
  port.Out(0x94, 0xFF);
}

using ParallelLinesTest = ClockedTest;

TEST_F(ParallelLinesTest, EachTypeTurnsTheDataLinesItsOwnWay) {
  struct Case {
    int type;
    const char* what;
    // Each value is the writing state 0x0C with one more bit: 0x2C adds bit 5 and 0x8C adds bit 7.
    std::function<void(ParallelPortModel&)> turn;
    bool input;
  } cases[] = {
      {1, "control bit 5", [](ParallelPortModel& p) { p.Out(kControlPort, 0x2C); }, true},
      {1, "control bit 7", [](ParallelPortModel& p) { p.Out(kControlPort, 0x8C); }, false},
      {4, "control bit 7", [](ParallelPortModel& p) { p.Out(kControlPort, 0x8C); }, true},
      {4, "control bit 5", [](ParallelPortModel& p) { p.Out(kControlPort, 0x2C); }, false},
      {2, "control bit 5", [](ParallelPortModel& p) { p.Out(kControlPort, 0x2C); }, false},
      {2, "port 0x65 bit 7 clear", [](ParallelPortModel& p) { p.Out(0x65, 0x00); }, true},
      {3, "control bit 5 in compatible mode", [](ParallelPortModel& p) { p.Out(kControlPort, 0x2C); }, false},
      {3, "control bit 5 in extended mode",
       [](ParallelPortModel& p) {
         ExtendedMode(p);
         p.Out(kControlPort, 0x2C);
       },
       true},
      {3, "extended mode alone", [](ParallelPortModel& p) { ExtendedMode(p); }, false},
  };
  for (const Case& c : cases) {
    ScannerDevice device = MakeDevice("");
    ParallelPortModel port(device, c.type, kBase);
    // The latched byte reads back while the lines are output. It differs from 0xFF, which is what
    // undriven lines give, so one read tells the direction.
    port.Out(kBase, 0x5A);
    c.turn(port);
    // Turned to input with select asserted, nobody drives the lines.
    EXPECT_EQ(port.In(kBase), c.input ? 0xFF : 0x5A) << "type " << c.type << ", " << c.what;
  }

  // A byte strobed out with the lines turned to input reaches the device as 0xFF.
  ScannerDevice device = MakeDevice("");
  // Type 2 turns its lines through port 0x65, so the control port can keep its ordinary writing
  // values here.
  ParallelPortModel port(device, 2, kBase);
  port.Out(0x65, 0x00);
  port.Out(kBase, 'x');
  port.Out(kControlPort, kWriting | kStrobe);
  port.Out(kControlPort, kWriting);
  ASSERT_EQ(device.Log().size(), 1u);
  EXPECT_EQ(device.Log()[0].code, 0xFF);
}

TEST_F(ParallelLinesTest, PosRegister2IsReachableOnlyInSetupAndCanDisableTheType3Port) {
  ScannerDevice device = MakeDevice("");
  ParallelPortModel port(device, 3, kBase);
  // Outside the setup nothing answers at this address and the read gives 0xFF.
  EXPECT_EQ(port.In(0x102), 0xFF);
  port.Out(0x102, 0x00);  // ignored outside setup
  port.Out(0x94, 0x7F);
  // Still bit 7 for compatible mode and bit 0 for port enabled, which shows that the write of 0x00
  // had no effect.
  EXPECT_EQ(port.In(0x102), 0x81);
  port.Out(0x102, 0x80);  // port enable clear
  port.Out(0x94, 0xFF);
  // A disabled port answers like an empty address, at status and control alike.
  EXPECT_EQ(port.In(kStatusPort), 0xFF);
  EXPECT_EQ(port.In(kControlPort), 0xFF);
  port.Out(0x94, 0x7F);
  port.Out(0x102, 0x81);
  // The port is back as soon as bit 0 is set, even with the setup still open.
  EXPECT_EQ(port.In(kControlPort), 0x0C);
  EXPECT_EQ(port.In(0x95), 0x00);

  // Only type 3 is a system board port.
  ParallelPortModel other(device, 1, kBase);
  // The writes that switched off the type 3 port leave a type 1 port in place.
  other.Out(0x94, 0x7F);
  other.Out(0x102, 0x80);
  EXPECT_EQ(other.In(kControlPort), 0x0C);
}

// The device's timing with the clock standing still: only the port accesses move it on.
class ParallelTimingTest : public ::testing::Test {
 protected:
  void SetUp() override { SetProgramClock(&clock_); }
  void TearDown() override { SetProgramClock(nullptr); }

  // The successive distinct states of busy and acknowledge over some status reads.
  std::vector<std::uint8_t> States(ParallelPortModel& port, int reads) {
    std::vector<std::uint8_t> states;
    for (int i = 0; i < reads; ++i) {
      const std::uint8_t state = port.In(kStatusPort) & (kIdle | kAckReleased);
      // Repeated states are dropped, so the result gives the order of the changes and not how long
      // each lasted. The number of reads is also the time allowed for them.
      if (states.empty() || states.back() != state) states.push_back(state);
    }
    return states;
  }

  void WriteByHand(ParallelPortModel& port, std::uint8_t byte) {
    port.Out(kBase, byte);
    port.Out(kControlPort, kWriting | kStrobe);
    port.Out(kControlPort, kWriting);
    // The reads give the device time to finish with the byte; without them the next strobe would
    // find it busy and be lost.
    States(port, 100);
  }

  // A step of 0 keeps the clock from moving when it is read.
  SteppingClock clock_{0};
};

TEST_F(ParallelTimingTest, AWrittenByteMakesTheDeviceBusyThenAcknowledge) {
  ScannerDevice device = MakeDevice("");
  ParallelPortModel port(device, 1, kBase);
  EXPECT_EQ(port.In(kStatusPort) & (kIdle | kAckReleased), kIdle | kAckReleased);
  port.Out(kBase, 'x');
  port.Out(kControlPort, kWriting | kStrobe);
  // Busy for as long as the strobe is held.
  EXPECT_EQ(States(port, 200), (std::vector<std::uint8_t>{kAckReleased}));
  port.Out(kControlPort, kWriting);
  // Busy at first, then idle with acknowledge low, then both lines high at rest: 0x40, 0x80, 0xC0.
  EXPECT_EQ(States(port, 100), (std::vector<std::uint8_t>{kAckReleased, kIdle, kIdle | kAckReleased}));
  ASSERT_EQ(device.Log().size(), 1u);
  EXPECT_EQ(device.Log()[0].code, 'x');

  // A strobe while the device is still busy is lost.
  port.Out(kBase, 'y');
  port.Out(kControlPort, kWriting | kStrobe);
  port.Out(kControlPort, kWriting);
  port.Out(kBase, 'z');
  port.Out(kControlPort, kWriting | kStrobe);
  port.Out(kControlPort, kWriting);
  States(port, 100);
  // Two entries in all, 'x' and 'y', so 'z' was not merely delayed.
  ASSERT_EQ(device.Log().size(), 2u);
  EXPECT_EQ(device.Log()[1].code, 'y');
}

TEST_F(ParallelTimingTest, AReadStrobeFetchesTheByteThatIsReady) {
  // The latency makes the wait for the answer long enough to be seen as a state of its own.
  ScannerDevice device = MakeDevice("latency_us=1000");
  ParallelPortModel port(device, 1, kBase);
  WriteByHand(port, host::kEsc);
  WriteByHand(port, '@');
  port.Out(kControlPort, kReading);
  // Acknowledge comes once the answer is ready.
  EXPECT_EQ(States(port, 2000), (std::vector<std::uint8_t>{kIdle | kAckReleased, kIdle}));
  // Acknowledge says only that a byte is ready; the strobe has to fetch it before the lines carry
  // it.
  EXPECT_EQ(port.In(kBase), 0xFF);
  port.Out(kControlPort, kReading | kStrobe);
  EXPECT_EQ(port.In(kStatusPort) & kIdle, 0);
  EXPECT_EQ(port.In(kBase), 0xFF);  // the byte is on the lines only when the busy ends
  port.Out(kControlPort, kReading);
  // Busy goes on for a while after the strobe is dropped, and acknowledge has already been
  // released.
  EXPECT_EQ(States(port, 100), (std::vector<std::uint8_t>{kAckReleased, kIdle | kAckReleased}));
  EXPECT_EQ(port.In(kBase), host::kAck);

  // With nothing ready a strobe gets no answer.
  port.Out(kControlPort, kReading | kStrobe);
  // The device does not even go busy, so the state stays as it was.
  EXPECT_EQ(States(port, 100), (std::vector<std::uint8_t>{kIdle | kAckReleased}));
  port.Out(kControlPort, kReading);
}

TEST_F(ParallelTimingTest, InitResetsTheDeviceAndKeepsItBusy) {
  ScannerDevice device = MakeDevice("");
  ParallelPortModel port(device, 1, kBase);
  // ESC D and its one parameter, written without fetching any answer, so output is still waiting
  // when INIT falls.
  for (const std::uint8_t byte : {host::kEsc, std::uint8_t{'D'}, std::uint8_t{8}}) WriteByHand(port, byte);
  ASSERT_EQ(device.Setup().dataFormat, 8);
  ASSERT_TRUE(device.HasOutput());

  port.Out(kControlPort, 0x08);  // INIT asserted
  // The reset acts when INIT is asserted, not when it is released: the settings, the pending
  // output and the count have all changed before the line goes back up.
  EXPECT_EQ(port.In(kStatusPort) & kIdle, 0);
  EXPECT_EQ(device.HardwareResets(), 1);
  EXPECT_EQ(device.Setup().dataFormat, 1);
  EXPECT_FALSE(device.HasOutput());
  EXPECT_EQ(States(port, 100), (std::vector<std::uint8_t>{kAckReleased}));
  port.Out(kControlPort, kWriting);
  // The device stays busy for a time after the release and comes back without an acknowledge
  // pulse, unlike after a written byte.
  EXPECT_EQ(States(port, 5000), (std::vector<std::uint8_t>{kAckReleased, kIdle | kAckReleased}));
}

TEST_F(ParallelLinesTest, AStuckBusyLineFailsEveryWriteBeforeTheDeviceHearsAnything) {
  // A coarser step lets the 200-tick time-outs run out in fewer readings. The clock is assigned in
  // place, so the pointer handed over in SetUp stays good.
  clock_ = SteppingClock(200);
  ScannerDevice device = MakeDevice("fault=busy");
  ParallelPortModel port(device, 1, kBase);
  ParallelHost host(port, 1, kBase);
  // Open waits for no status line, so it finishes even with busy stuck.
  host.Open();
  // Fails in the wait for idle, before the byte is put on the data lines, which is why the log
  // stays empty.
  EXPECT_FALSE(host.WriteByte(host::kEsc));
  for (int i = 0; i < 50; ++i) EXPECT_EQ(port.In(kStatusPort) & kIdle, 0);
  EXPECT_TRUE(device.Log().empty());
}

TEST_F(ParallelLinesTest, ASilentDeviceTakesBytesButNeverAcknowledges) {
  clock_ = SteppingClock(200);
  ScannerDevice device = MakeDevice("fault=silent");
  ParallelPortModel port(device, 4, kBase);
  ParallelHost host(port, 4, kBase);
  host.Open();
  // A write needs only the busy handshake and acknowledge released, so both bytes go through.
  EXPECT_TRUE(WriteBytes(host, {host::kEsc, '@'}));
  std::uint8_t byte = 0;
  // The read gives up while waiting for acknowledge to go low, since no answer becomes ready.
  EXPECT_FALSE(host.ReadByte(byte));
  EXPECT_EQ(device.Log(), (std::vector<ReceivedCommand>{{'@', true, {}, false}}));
}

}  // namespace
