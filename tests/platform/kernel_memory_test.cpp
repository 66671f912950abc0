/*
 * Checks that memory blocks count their locks and that the reported free space follows a pool of
 * limited size, shared by the global and local calls.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/kernel/global_memory.h"
#include "tests/support/test_files.h"

namespace {

TEST(GlobalMemory, LocksNestAndUnlockReportsTheLastOne) {
  HGLOBAL block = GlobalAlloc(GHND, 100);
  ASSERT_NE(block, nullptr);
  auto* first = static_cast<unsigned char*>(GlobalLock(block));
  auto* second = static_cast<unsigned char*>(GlobalLock(block));
  EXPECT_EQ(first, second);
  EXPECT_EQ(first[99], 0);  // zero-initialised
  // Two locks are held, so the first unlock reports the block as still locked and the second does
  // not.
  EXPECT_TRUE(GlobalUnlock(block));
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
  // One byte more than the 400 left is refused, while exactly 400 fits below.
  EXPECT_EQ(GlobalAlloc(GMEM_MOVEABLE, 401), nullptr);
  HLOCAL b = LocalAlloc(LMEM_FIXED, 400);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(GetFreeSpace(0), 0u);
  LocalFree(b);
  GlobalFree(a);
  EXPECT_EQ(GetFreeSpace(0), 1000u);
  SetMemoryPoolSize(0xFFFFFFFFu);
  // Larger sizes are cut to this upper limit.
  EXPECT_EQ(MemoryPoolSize(), 0x7FFF0000u);
}

TEST(GlobalMemory, ThePoolComesFromWinIni) {
  WriteFileText(TestPath("WIN.INI"), "[memory]\nFreeSpace=123456\n");
  EXPECT_EQ(GetFreeSpace(0), 123456u);
}

}  // namespace
