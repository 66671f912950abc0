// The serial transport's routines over the BIOS services.
#include "scanner/serial_transport.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/bios/bios_data_area.h"
#include "platform/bios/serial_status.h"
#include "platform/kernel/debug_print.h"
#include "scanner/connection_settings.h"
#include "scanner/scan_link.h"
#include "scanner/scanner_state.h"
#include "tests/scanner/scanner_rig.h"

namespace {

TEST_F(ScannerTest, OpeningSetsTheTimeOutAndResetsTheScanner) {
  ScannerDevice& device = PipeScanner();
  ASSERT_TRUE(InitSerial(1));
  // InitSerial counts ports from 1 but the time-out bytes start with port 0, so COM1's is the
  // first of them.
  EXPECT_EQ(PeekBiosByte(bios_data::kSerialTimeOuts), 10);
  ASSERT_EQ(device.Log().size(), 1u);
  EXPECT_EQ(device.Log()[0], (ReceivedCommand{'@', true, {}, true}));
}

TEST_F(ScannerTest, OnlyTheFourPortsHaveTimeOuts) {
  // Port 3 has its byte at 0x7F, so a write for port 4 that slipped past the range check would
  // show at 0x80.
  const std::uint8_t before[] = {PeekBiosByte(0x7C), PeekBiosByte(0x7D), PeekBiosByte(0x7E),
                                 PeekBiosByte(0x7F), PeekBiosByte(0x80)};
  SerialSetTimeout(4, 99);
  SerialSetTimeout(-1, 99);
  for (std::uint16_t i = 0; i < 5; ++i)
    EXPECT_EQ(PeekBiosByte(static_cast<std::uint16_t>(0x7C + i)), before[i]);
  SerialSetTimeout(3, 7);
  EXPECT_EQ(PeekBiosByte(0x7F), 7);
}

TEST_F(ScannerTest, AnEmptyBlockCallsNoService) {
  PipeScanner();
  ASSERT_TRUE(InitSerial(1));
  // Opening may have asked for bytes already, so only the count from here on matters.
  const int receives = Line().Receives();
  BYTE byte = 0;
  EXPECT_TRUE(SerialReadBlock(0, &byte, 0));
  EXPECT_EQ(Line().Receives(), receives);
}

TEST_F(ScannerTest, ALineErrorFailsTheReadButKeepsItsByte) {
  ScannerDevice& device = PipeScanner();
  ASSERT_TRUE(InitSerial(1));
  ASSERT_TRUE(ScanWriteByte(0x18));  // CAN is always acknowledged
  // One ACK is waiting at the start of each round: the failing read takes it and the next CAN
  // brings another. Five CANs against four reads leave the last ACK for ScanWaitAck.
  for (std::uint8_t error :
       {line_status::kOverrun, line_status::kParityError, line_status::kFramingError, line_status::kBreak}) {
    Line().InjectErrors(error);
    BYTE byte = 0;
    EXPECT_FALSE(SerialReadByte(0, &byte)) << int{error};
    // The byte was zeroed before the read, so 0x06 shows that the ACK was handed over although the
    // read returned false.
    EXPECT_EQ(byte, 0x06) << int{error};
    ASSERT_TRUE(ScanWriteByte(0x18));
  }
  EXPECT_TRUE(ScanWaitAck());
  EXPECT_EQ(device.Log().back().code, 0x18);
}

TEST_F(ScannerTest, OpeningGivesTheLineTheParityAndStopBitsOfTheConnectionSettings) {
  struct Case {
    int parity;
    int stopBits;
    SerialFormat format;
  } cases[] = {
      {1, 1, {SerialParity::kNone, 1}},
      {2, 1, {SerialParity::kEven, 1}},
      {3, 2, {SerialParity::kOdd, 2}},
      {1, 2, {SerialParity::kNone, 2}},
      // Values a hand-edited settings file may hold.
      {0, 0, {SerialParity::kNone, 1}},
      {7, 3, {SerialParity::kNone, 1}},
  };
  PipeScanner();
  for (const Case& c : cases) {
    ProgramConnectionSettings().ScanParity = c.parity;
    ProgramConnectionSettings().ScanStopBits = c.stopBits;
    const int before = Line().FormatsSet();
    ASSERT_TRUE(InitSerial(1)) << c.parity << " " << c.stopBits;
    EXPECT_EQ(Line().FormatsSet(), before + 1);
    EXPECT_EQ(Line().Format(), c.format) << c.parity << " " << c.stopBits;
  }
}

std::string g_debugText;
BOOL KeepDebugText(std::string_view text) {
  g_debugText += text;
  return TRUE;
}

TEST_F(ScannerTest, APortThatRefusesTheFormatIsNotTakenAndSaysWhy) {
  ScannerDevice& device = PipeScanner();
  Line().RefuseFormats();
  g_debugText.clear();
  SetDebugSink(KeepDebugText);
  EXPECT_FALSE(InitSerial(1));
  SetDebugSink(nullptr);
  EXPECT_EQ(g_debugText, "COM1: the line takes no format\n");
  EXPECT_TRUE(device.Log().empty());  // nothing was sent
}

TEST_F(ScannerTest, APortThatFailsAtOpeningIsNotTaken) {
  ScannerDevice& device = PipeScanner();
  ASSERT_TRUE(InitSerial(1));
  EXPECT_FALSE(InitSerial(2));  // nothing on COM2
  const std::size_t before = device.Log().size();
  // A failed opening must leave the routines of the earlier port in place, so this command adds
  // exactly one entry to COM1's log.
  EXPECT_TRUE(ScanCommand('@'));  // still COM1's routines
  EXPECT_EQ(device.Log().size(), before + 1);
}

TEST_F(ScannerTest, ClosingDrainsTheLineAndResetsTheScanner) {
  ScannerDevice& device = PipeScanner();
  ASSERT_TRUE(InitSerial(1));
  Connection().device = 1;
  ASSERT_TRUE(ScanWriteByte(0x18));
  clock_.Advance(10'000);  // its ACK has arrived by now and waits
  ExitSerial();
  EXPECT_EQ(device.Log().back(), (ReceivedCommand{'@', true, {}, true}));
  // The waiting ACK was drained and the reset's own taken: nothing is left.
  BYTE byte = 0;
  // A read that succeeded here would mean that an old ACK was left over and could be mistaken for
  // the answer to a later command.
  EXPECT_FALSE(ScanReadByte(&byte));
}

}  // namespace
