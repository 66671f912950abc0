// The parallel transport's handshakes and port-type sequences, watched at the port registers of
// the emulator's model.
#include "scanner/parallel_transport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bios/bios_data_area.h"
#include "platform/bios/io_ports.h"
#include "platform/kernel/clock.h"
#include "platform/kernel/debug_print.h"
#include "scanner/scan_connect.h"
#include "scanner/scan_link.h"
#include "scanner/scanner_state.h"
#include "tests/scanner/scanner_rig.h"

namespace {

constexpr std::uint16_t kBase = 0x378;
constexpr std::uint16_t kData = kBase, kStatus = kBase + 1, kControl = kBase + 2;

std::uint16_t Ticks() { return PeekBiosWord(bios_data::kTimerTicks); }

std::vector<PortAccess> WritesTo(const std::vector<PortAccess>& accesses, std::size_t from,
                                 std::uint16_t port) {
  std::vector<PortAccess> writes;
  for (std::size_t i = from; i < accesses.size(); ++i)
    if (accesses[i].write && accesses[i].port == port) writes.push_back(accesses[i]);
  return writes;
}

struct Trace {
  std::string text;
  std::uint64_t clockReads;
  std::uint64_t microseconds;
};
std::vector<Trace> g_traces;
SteppingClock* g_tracedClock = nullptr;

BOOL RecordTrace(std::string_view text) {
  const std::uint64_t reads = g_tracedClock->Reads();
  g_traces.push_back(Trace{std::string(text), reads, g_tracedClock->NowMicroseconds()});
  return TRUE;
}

TEST_F(ScannerTest, OpeningAParallelPortSleepsUntilFiveSecondsOfTheClockHaveBegun) {
  ParallelScanner(1);
  g_traces.clear();
  g_tracedClock = &clock_;
  SetDebugSink(RecordTrace);
  clock_.Advance(2'600'000);  // within a second, as a wait of whole seconds begins
  const bool opened = InitParallel(5, 1);
  SetDebugSink(nullptr);
  ASSERT_TRUE(opened);
  ASSERT_EQ(g_traces.size(), 3u);
  EXPECT_EQ(g_traces[1].text, "After InitParallel ...\n");
  EXPECT_EQ(g_traces[2].text, "InitParallel Return ...\n");
  // The wait ends as the seventh second begins (two plus five), and the clock was read a few
  // times instead of without pause.
  EXPECT_GE(g_traces[2].microseconds, 7'000'000u);
  EXPECT_LT(g_traces[2].microseconds, 7'000'100u);
  EXPECT_LT(g_traces[2].clockReads - g_traces[1].clockReads, 10u);
}

TEST_F(ScannerTest, AScannerStuckBusyFailsAWriteAfter200TicksBeforeTheDataIsSet) {
  ParallelScanner(1, "fault=busy");
  ASSERT_TRUE(InitParallel(5, 1));
  const std::size_t from = portAccesses_.size();
  const std::uint16_t start = Ticks();
  EXPECT_FALSE(ScanWriteByte(0x1B));
  const int waited = static_cast<std::uint16_t>(Ticks() - start);
  EXPECT_GE(waited, 200);
  EXPECT_LE(waited, 201);
  EXPECT_TRUE(WritesTo(portAccesses_, from, kData).empty());
}

int g_longWaits = 0;
void CountLongWait() { ++g_longWaits; }

TEST_F(ScannerTest, TheSettleTimeAndAScannerStuckBusySayTheyTakeLong) {
  ParallelScanner(1, "fault=busy");
  g_longWaits = 0;
  SetLongWaitNotice(CountLongWait);
  ASSERT_TRUE(InitParallel(5, 1));
  EXPECT_EQ(g_longWaits, 1);
  // Once for each tick of the 200 that the write waits.
  EXPECT_FALSE(ScanWriteByte(0x1B));
  SetLongWaitNotice(nullptr);
  EXPECT_GE(g_longWaits, 200);
  EXPECT_LE(g_longWaits, 202);
}

TEST_F(ScannerTest, AReadWithoutAcknowledgeFailsBeforeTheStrobe) {
  ParallelScanner(4);
  ASSERT_TRUE(InitParallel(5, 4));
  const std::size_t from = portAccesses_.size();
  BYTE byte = 0;
  EXPECT_FALSE(ScanReadByte(&byte));  // the scanner has nothing to send
  for (const PortAccess& write : WritesTo(portAccesses_, from, kControl)) EXPECT_EQ(write.value & 0x01, 0);
  // Read mode for type 4: select released, data lines in by control bit 7.
  ASSERT_FALSE(WritesTo(portAccesses_, from, kControl).empty());
  EXPECT_EQ(WritesTo(portAccesses_, from, kControl).back().value, 0x84);
}

TEST_F(ScannerTest, AnEmptyBlockOnlySwitchesToReading) {
  ParallelScanner(2);
  ASSERT_TRUE(InitParallel(5, 2));
  const std::size_t from = portAccesses_.size();
  BYTE byte = 0;
  EXPECT_TRUE(ScanReadBlock(&byte, 0));
  // Port 0x65 bit 7 cleared, then read mode; no strobe.
  const std::vector<PortAccess> port65 = WritesTo(portAccesses_, from, 0x65);
  ASSERT_EQ(port65.size(), 1u);
  EXPECT_EQ(port65[0].value & 0x80, 0);
  EXPECT_EQ(WritesTo(portAccesses_, from, kControl), (std::vector<PortAccess>{{true, kControl, 0x04}}));
}

TEST_F(ScannerTest, EveryPortTypeClosesInOutputDirectionWithSelectAsserted) {
  for (int type = 1; type <= 4; ++type) {
    ParallelScanner(type);
    ASSERT_TRUE(ScanConnect(TRUE, FALSE)) << type;
    const std::size_t from = portAccesses_.size();
    ScanClose();
    const std::vector<PortAccess> control = WritesTo(portAccesses_, from, kControl);
    ASSERT_GE(control.size(), 2u) << type;
    // INIT asserted for the reset, then released.
    EXPECT_EQ(control[control.size() - 2].value, 0x08) << type;
    EXPECT_EQ(control.back().value, 0x0C) << type;
    if (type == 2) {
      EXPECT_EQ(WritesTo(portAccesses_, from, 0x65).back().value & 0x80, 0x80);
    }
    if (type == 3) {
      EXPECT_EQ(WritesTo(portAccesses_, from, 0x102).back().value & 0x81, 0x01);
    }
    portAccesses_.clear();
  }
}

TEST_F(ScannerTest, TypeThreeSetsUpTheSystemBoardOnceAtOpening) {
  ParallelScanner(3);
  ASSERT_TRUE(InitParallel(5, 3));
  std::vector<PortAccess> board;
  for (const PortAccess& access : portAccesses_)
    if (access.port != kData && access.port != kStatus && access.port != kControl) board.push_back(access);
  // Setup: 0x94 bit 7 cleared, 0x95 bit 3 cleared, 0x96 bit 5 set, POS register 2 bit 7 set, then
  // setup off. Output direction: 0x94 0x7F, POS register 2 bit 7 cleared and bit 0 set, 0x94 0xFF.
  ASSERT_EQ(board.size(), 14u);
  const std::uint16_t ports[] = {0x94,  0x94, 0x95, 0x95, 0x96,  0x96,  0x102,
                                 0x102, 0x94, 0x95, 0x94, 0x102, 0x102, 0x94};
  for (std::size_t i = 0; i < std::size(ports); ++i) EXPECT_EQ(board[i].port, ports[i]) << i;
  EXPECT_EQ(board[1].value, board[0].value & 0x7F);
  EXPECT_EQ(board[3].value, board[2].value & ~0x08);
  EXPECT_EQ(board[5].value, board[4].value | 0x20);
  EXPECT_EQ(board[7].value, board[6].value | 0x80);
  EXPECT_EQ(board[8], (PortAccess{true, 0x94, 0xFF}));
  EXPECT_EQ(board[9], (PortAccess{true, 0x95, 0x00}));
  EXPECT_EQ(board[10], (PortAccess{true, 0x94, 0x7F}));
  EXPECT_EQ(board[12].value, (board[11].value & 0x7F) | 0x01);
  EXPECT_EQ(board[13], (PortAccess{true, 0x94, 0xFF}));
}

TEST_F(ScannerTest, APortTheBiosDoesNotKnowCannotBeOpenedOrClosed) {
  ParallelScanner(1);
  ASSERT_TRUE(InitParallel(5, 1));
  const std::size_t from = portAccesses_.size();
  EXPECT_FALSE(InitParallel(6, 1));  // LPT2: nothing attached
  EXPECT_FALSE(InitParallel(5, 0));  // no such port type
  EXPECT_FALSE(InitParallel(5, 5));
  Connection().device = 6;
  Connection().portType = 1;
  ExitParallel();
  EXPECT_EQ(portAccesses_.size(), from);
  // The slots still hold LPT1's routines.
  EXPECT_TRUE(ScanWriteByte(0x1B));
  EXPECT_FALSE(WritesTo(portAccesses_, from, kData).empty());
}

}  // namespace
