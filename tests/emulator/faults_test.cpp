// Each misbehaviour the device can be told to show, seen from the host over the pipe.
#include <gtest/gtest.h>

#include <functional>

#include "tests/emulator/emulator_fixture.h"

namespace {

using FaultTest = ClockedTest;

// A gray 8-bit scan of three rows of 16 pixels: every block carries 16 bytes.
void SetUpSmallScan(HostLink& link) {
  // The fields left out keep the ScanRequest defaults, colour 0, 100 dpi, zoom 100 and data format
  // 8, at one byte per pixel.
  ASSERT_TRUE(SendScanSetup(link, {.offsetX = 16, .offsetY = 16, .width = 16, .height = 3}));
}

TEST_F(FaultTest, ASilentDeviceAnswersNothingButHearsEverything) {
  auto rig = MakePipeRig("fault=silent");
  // SendCommand returns no value only when no byte comes back. A NAK would be a value and fail
  // this check, so silence is told apart from refusal.
  EXPECT_FALSE(SendCommand(rig->host, '@'));
  EXPECT_FALSE(RequestReport(rig->host, 'I'));
  EXPECT_FALSE(SendCommand(rig->host, 'R'));
  ASSERT_TRUE(rig->host.WriteByte(host::kCan));
  EXPECT_FALSE(rig->pipe.NextArrival());
  // The device logs what it hears although it answers nothing. CAN travels as a bare byte, so its
  // second field is false where the three commands led by ESC have true.
  const std::vector<ReceivedCommand> expected{
      {'@', true, {}, false}, {'I', true, {}, false}, {'R', true, {}, false}, {host::kCan, false, {}, false}};
  EXPECT_EQ(rig->device.Log(), expected);

  // On a serial link a stuck busy line means the same.
  auto busy = MakePipeRig("fault=busy");
  EXPECT_FALSE(SendCommand(busy->host, '@'));
}

TEST_F(FaultTest, NoAckLeavesOnlyItsCommandsUnanswered) {
  // Both exchanges run on the same device, first the one that must go unanswered, then one that
  // must still work.
  struct Case {
    const char* fault;
    std::function<bool(HostLink&)> unanswered;
    std::function<bool(HostLink&)> answered;
  } cases[] = {
      {"fault=noack:R", [](HostLink& l) { return !SendCommand(l, 'R'); },
       [](HostLink& l) { return SendSetting(l, 'D', {8}) == host::kAck; }},
      {"fault=noack:reset", [](HostLink& l) { return !SendCommand(l, '@'); },
       [](HostLink& l) {
         // The argument reset means the '@' command, so the setting letter R must keep its answers
         // here.
         return SendSetting(l, 'R', Words({100, 100})) == host::kAck;
       }},
      {"fault=noack:abort", [](HostLink& l) { return l.WriteByte(host::kCan) && !ReadWord(l); },
       [](HostLink& l) { return SendCommand(l, '@') == host::kAck; }},
      {"fault=noack",
       [](HostLink& l) { return !SendCommand(l, 'C') && !SendCommand(l, 'M') && !SendCommand(l, '@'); },
       [](HostLink& l) { return RequestReport(l, 'I').has_value(); }},
  };
  for (const Case& c : cases) {
    auto rig = MakePipeRig(c.fault);
    EXPECT_TRUE(c.unanswered(rig->host)) << c.fault;
    EXPECT_TRUE(c.answered(rig->host)) << c.fault;
  }

  // An unanswered reset does not reset.
  auto rig = MakePipeRig("fault=noack:reset");
  // A setting made beforehand is what would betray a reset: the format would no longer read 4.
  ASSERT_EQ(SendSetting(rig->host, 'D', {4}), host::kAck);
  EXPECT_FALSE(SendCommand(rig->host, '@'));
  EXPECT_EQ(rig->device.Setup().dataFormat, 4);
}

TEST_F(FaultTest, ARefusedSettingIsAcknowledgedThenAnsweredNak) {
  auto rig = MakePipeRig("fault=refuse:A");
  const DeviceSetup before = rig->device.Setup();
  // The two halves are sent separately because SendSetting would return NAK for a refused letter
  // as well as for refused parameters, and only the second is right here.
  EXPECT_EQ(SendCommand(rig->host, 'A'), host::kAck);
  // Words puts the low byte first, so this area goes out as 00 00 00 00 08 00 08 00.
  ASSERT_TRUE(WriteBytes(rig->host, Words({0, 0, 8, 8})));
  std::uint8_t answer = 0;
  ASSERT_TRUE(rig->host.ReadByte(answer));
  EXPECT_EQ(answer, host::kNak);
  EXPECT_EQ(rig->device.Setup(), before);
  EXPECT_EQ(SendSetting(rig->host, 'D', {8}), host::kAck);
}

TEST_F(FaultTest, BlockFaultsHitTheirBlocks) {
  struct Case {
    // The number after @ counts blocks from 0; without it the fault hits all three blocks. Bit 6
    // is 0x40 and bit 7 is 0x80, so both on block 2 give 0xC0.
    const char* fault;
    std::uint8_t status[3];
    // The row's 16 bytes plus the delta: -1@1 makes block 1 15 bytes long, and -16@0 leaves block
    // 0 empty. ReadDataBlock needs every announced byte, so a matching size shows that the bytes
    // were sent too.
    std::size_t length[3];
  } cases[] = {
      {"fault=length:-1@1", {0, 0, 0}, {16, 15, 16}},
      {"fault=length:+2", {0, 0, 0}, {18, 18, 18}},
      {"fault=length:-16@0", {0, 0, 0}, {0, 16, 16}},
      {"fault=status6@0", {0x40, 0, 0}, {16, 16, 16}},
      {"fault=status7", {0x80, 0x80, 0x80}, {16, 16, 16}},
      {"fault=status6@2,fault=status7@2", {0, 0, 0xC0}, {16, 16, 16}},
  };
  // A scan without faults supplies the true first row to compare with.
  auto plain = MakePipeRig("");
  SetUpSmallScan(plain->host);
  ASSERT_TRUE(WriteBytes(plain->host, {host::kEsc, 'G'}));
  const auto reference = ReadDataBlock(plain->host);
  ASSERT_TRUE(reference);

  for (const Case& c : cases) {
    auto rig = MakePipeRig(c.fault);
    SetUpSmallScan(rig->host);
    ASSERT_TRUE(WriteBytes(rig->host, {host::kEsc, 'G'}));
    for (int k = 0; k < 3; ++k) {
      // ESC G brings block 0 by itself and each later block has to be asked for with ACK, so three
      // blocks take two ACKs.
      if (k > 0) {
        ASSERT_TRUE(rig->host.WriteByte(host::kAck));
      }
      const auto block = ReadDataBlock(rig->host);
      ASSERT_TRUE(block) << c.fault << " block " << k;
      EXPECT_EQ(block->status, c.status[k]) << c.fault << " block " << k;
      ASSERT_EQ(block->data.size(), c.length[k]) << c.fault << " block " << k;
      // Only block 0 has a reference row; the later blocks are checked by status and size.
      if (k == 0) {
        // The row itself is unchanged as far as it goes; extra bytes are zero.
        const std::size_t shared = std::min(block->data.size(), reference->data.size());
        EXPECT_TRUE(std::equal(block->data.begin(), block->data.begin() + static_cast<long>(shared),
                               reference->data.begin()))
            << c.fault;
        // With +2 the shared part is 16 bytes, and bytes 16 and 17 must be zero. With -16 it is 0
        // and neither check has anything to compare.
        for (std::size_t i = shared; i < block->data.size(); ++i) EXPECT_EQ(block->data[i], 0) << c.fault;
      }
    }
  }
}

TEST_F(FaultTest, AStalledScanSendsNoMoreBlocksButTheDeviceStillAnswers) {
  auto rig = MakePipeRig("fault=stall@2");
  SetUpSmallScan(rig->host);
  ASSERT_TRUE(WriteBytes(rig->host, {host::kEsc, 'G'}));
  EXPECT_TRUE(ReadDataBlock(rig->host));
  ASSERT_TRUE(rig->host.WriteByte(host::kAck));
  EXPECT_TRUE(ReadDataBlock(rig->host));
  // This ACK asks for block 2, the first one held back.
  ASSERT_TRUE(rig->host.WriteByte(host::kAck));
  EXPECT_FALSE(ReadDataBlock(rig->host));
  // A late block would show here, because its STX would be read in place of the ACK.
  EXPECT_EQ(SendCommand(rig->host, '@'), host::kAck);

  // stall@0 leaves ESC G itself unanswered.
  auto at0 = MakePipeRig("fault=stall@0");
  SetUpSmallScan(at0->host);
  // SendCommand reads one byte, so even the STX of a first block would count as an answer.
  EXPECT_FALSE(SendCommand(at0->host, 'G'));
}

TEST_F(FaultTest, OddIdentityReports) {
  // B3 listing 100 and 200 dpi: the bed is 1712 x 2320 pixels at 200 dpi.
  struct Case {
    const char* fault;
    std::uint16_t length;
    // Words are low byte first: 0xB0, 0x06 is 0x06B0, 1712, half the 3424 pixels of the default
    // 400 dpi bed. The full length is 2 for the class and level, 3 for each resolution and 5 for
    // the bed, 13 in all; without the bed it is 8.
    Bytes payload;
  } cases[] = {
      {"", 13, {'B', '3', 'R', 100, 0, 'R', 200, 0, 'A', 0xB0, 0x06, 0x10, 0x09}},
      {"fault=report:empty", 0, {}},
      {"fault=report:short", 1, {'B'}},
      {"fault=report:nobedsize", 8, {'B', '3', 'R', 100, 0, 'R', 200, 0}},
      {"fault=report:zerowidth", 13, {'B', '3', 'R', 100, 0, 'R', 200, 0, 'A', 0, 0, 0x10, 0x09}},
      {"fault=report:garbled", 14, {'B', '3', '?', 'R', 100, 0, 'R', 200, 0, 'A', 0xB0, 0x06, 0x10, 0x09}},
  };
  for (const Case& c : cases) {
    // The empty fault leaves a trailing comma, which the parser accepts.
    auto rig = MakePipeRig(std::string("resolutions=100:200,") + c.fault);
    const auto report = RequestReport(rig->host, 'I');
    ASSERT_TRUE(report) << c.fault;
    EXPECT_EQ(report->length, c.length) << c.fault;
    EXPECT_EQ(report->payload, c.payload) << c.fault;
  }

  // A truncated report announces the whole payload and stops halfway.
  auto rig = MakePipeRig("resolutions=100:200,fault=report:truncated");
  // Read by hand, since RequestReport returns nothing for a payload that stops early and would
  // drop the bytes that did arrive.
  ASSERT_TRUE(WriteBytes(rig->host, {host::kEsc, 'I'}));
  Bytes received;
  for (std::uint8_t byte; rig->host.ReadByte(byte);) received.push_back(byte);
  // Four header bytes announcing 13, then only 6 of the payload bytes.
  EXPECT_EQ(received, (Bytes{host::kStx, 'I', 13, 0, 'B', '3', 'R', 100, 0, 'R'}));
}

TEST_F(FaultTest, AnEmptyParameterReportLeavesTheSettingsWorking) {
  auto rig = MakePipeRig("fault=params:empty");
  const auto report = RequestReport(rig->host, 'S');
  ASSERT_TRUE(report);
  EXPECT_EQ(report->length, 0);
  EXPECT_EQ(SendSetting(rig->host, 'H', {120, 100}), host::kAck);
  EXPECT_EQ(rig->device.Setup().zoomX, 120);
}

TEST_F(FaultTest, FaultsCanBeSwitchedWhileTheDeviceRuns) {
  auto rig = MakePipeRig("");
  SetUpSmallScan(rig->host);
  ASSERT_TRUE(WriteBytes(rig->host, {host::kEsc, 'G'}));
  ASSERT_TRUE(ReadDataBlock(rig->host));
  // Changed after block 0 was read and before the ACK that asks for block 1, so block 1 is the
  // first that can show it.
  rig->device.Faults().status6 = BlockFault{true, -1};
  ASSERT_TRUE(rig->host.WriteByte(host::kAck));
  const auto block = ReadDataBlock(rig->host);
  ASSERT_TRUE(block);
  EXPECT_EQ(block->status, 0x40);
  rig->device.Faults().silent = true;
  ASSERT_TRUE(rig->host.WriteByte(host::kAck));
  EXPECT_FALSE(ReadDataBlock(rig->host));
}

}  // namespace
