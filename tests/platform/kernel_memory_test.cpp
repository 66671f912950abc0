/*
 * Checks the global and local heaps: nested locks, the free figure, and the refusal of stale
 * handles. Both heaps draw on one pool, whose size is set by a call or read from WIN.INI, so an
 * allocation in either lowers the same figure.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/kernel/global_memory.h"
#include "tests/support/test_files.h"
#include "tests/support/trace_capture.h"

namespace {

TEST(GlobalMemory, LocksNestAndUnlockReportsTheLastOne) {
  HGLOBAL block = GlobalAlloc(GHND, 100);
  ASSERT_NE(block, nullptr);
  auto* first = static_cast<unsigned char*>(GlobalLock(block));
  auto* second = static_cast<unsigned char*>(GlobalLock(block));
  EXPECT_EQ(first, second);
  EXPECT_EQ(first[99], 0);  // zero-initialised
  EXPECT_TRUE(GlobalUnlock(block));
  // Two locks need two unlocks; the result tells whether the block is still locked, so FALSE here
  // means the last lock has gone.
  EXPECT_FALSE(GlobalUnlock(block));
  EXPECT_FALSE(GlobalUnlock(block));  // not locked any more
  EXPECT_EQ(GlobalFree(block), nullptr);
}

TEST(GlobalMemory, TheFreeFigureFollowsThePool) {
  SetMemoryPoolSize(1000);
  EXPECT_EQ(GetFreeSpace(0), 1000u);
  HGLOBAL a = GlobalAlloc(GMEM_MOVEABLE, 600);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(GetFreeSpace(0), 400u);
  EXPECT_EQ(GlobalCompact(0), 400u);
  // With 1000 - 600 = 400 bytes free, 401 are refused, while the local block below may take
  // exactly the remaining 400.
  EXPECT_EQ(GlobalAlloc(GMEM_MOVEABLE, 401), nullptr);
  HLOCAL b = LocalAlloc(LMEM_FIXED, 400);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(GetFreeSpace(0), 0u);
  LocalFree(b);
  GlobalFree(a);
  EXPECT_EQ(GetFreeSpace(0), 1000u);
  SetMemoryPoolSize(0xFFFFFFFFu);
  // Larger requests are capped at this size.
  EXPECT_EQ(MemoryPoolSize(), 0x7FFF0000u);
}

TEST(GlobalMemory, ThePoolComesFromWinIni) {
  WriteFileText(TestPath("WIN.INI"), "[memory]\nFreeSpace=123456\n");
  EXPECT_EQ(GetFreeSpace(0), 123456u);
}

// A block freed or never handed out is refused with a trace, never used or freed again.
TEST(GlobalMemory, AStaleHandleFailsWithATrace) {
  const TraceCapture traces;
  HGLOBAL global = GlobalAlloc(GHND, 100);
  HLOCAL local = LocalAlloc(LHND, 100);
  // Taken while both 100-byte blocks are still held, so the figure must end exactly 200 higher,
  // however often they are freed.
  const DWORD free = GetFreeSpace(0);
  ASSERT_EQ(GlobalFree(global), nullptr);
  ASSERT_EQ(LocalFree(local), nullptr);
  EXPECT_EQ(GlobalLock(global), nullptr);
  EXPECT_FALSE(GlobalUnlock(global));
  EXPECT_EQ(GlobalFree(global), global);  // freed twice
  EXPECT_EQ(LocalLock(local), nullptr);
  EXPECT_EQ(LocalFree(local), local);
  EXPECT_EQ(GetFreeSpace(0), free + 200);  // counted free once
  // A block of the other heap is no block of this one.
  HLOCAL other = LocalAlloc(LHND, 10);
  EXPECT_EQ(GlobalLock(reinterpret_cast<HGLOBAL>(other)), nullptr);
  EXPECT_EQ(LocalFree(other), nullptr);
  // One refusal is for the freed block, the other for the local handle.
  EXPECT_EQ(traces.Texts("GlobalLock").size(), 2u);
  EXPECT_EQ(traces.Texts("GlobalUnlock").size(), 1u);
  EXPECT_EQ(traces.Texts("GlobalFree").size(), 1u);
  EXPECT_EQ(traces.Texts("LocalLock").size(), 1u);
  EXPECT_EQ(traces.Texts("LocalFree").size(), 1u);
  EXPECT_EQ(traces.Texts()[0].find("GlobalLock: invalid handle "), 0u);
  EXPECT_EQ(GlobalFree(nullptr), nullptr);  // nothing to free, nothing to trace
  // 2 + 1 + 1 + 1 + 1 = 6 traces, so freeing null added none.
  EXPECT_EQ(traces.Texts().size(), 6u);
}

}  // namespace
