#include "image/file_streams.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <numeric>

#include "tests/image/image_test_support.h"

namespace {

Bytes Counting(std::size_t n) {
  Bytes bytes(n);
  std::iota(bytes.begin(), bytes.end(), std::uint8_t{0});
  return bytes;
}

TEST(InputStream, ReadsSeeksAndFailsStickily) {
  const Bytes data = Counting(5000);  // more than two buffers
  WriteFileBytes(TestPath("in.bin"), data);
  ASSERT_TRUE(InOpen(TestPath("in.bin")));
  EXPECT_EQ(InByte(), 0);
  Bytes block(3000);
  InRead(block.data(), 3000);
  EXPECT_EQ(block, Bytes(data.begin() + 1, data.begin() + 3001));
  InSeek(4998);
  EXPECT_EQ(InByte(), data[4998]);
  EXPECT_FALSE(InFailed());

  // Past the end: the flag is set, the missing bytes are zeros, later reads do nothing.
  Bytes tail(4, 0xEE);
  InRead(tail.data(), 4);
  EXPECT_TRUE(InFailed());
  EXPECT_EQ(tail, (Bytes{data[4999], 0, 0, 0}));
  InSeek(0);
  EXPECT_EQ(InByte(), 0);
  EXPECT_TRUE(InFailed());
  InClose();

  // The next open starts afresh; a file that cannot be opened fails at once.
  ASSERT_TRUE(InOpen(TestPath("in.bin")));
  EXPECT_FALSE(InFailed());
  InSeek(-5);
  EXPECT_TRUE(InFailed());
  InClose();
  EXPECT_FALSE(InOpen(TestPath("missing.bin")));
  EXPECT_TRUE(InFailed());
  InClose();
}

TEST(OutputStream, WritesSeeksAndReplacesOnlyOnAGoodClose) {
  WriteFileText(TestPath("out.bin"), "old");
  const int descriptors = OpenDescriptors();
  ASSERT_TRUE(OutCreate(TestPath("out.bin")));
  const Bytes data = Counting(4500);
  OutByte(0xAA);
  OutWrite(data.data(), 4500);
  EXPECT_EQ(OutTell(), 4501);
  OutSeek(1);
  OutByte(0xBB);
  OutSeek(4510);  // past the end: a gap
  OutWrite("end", 3);
  EXPECT_EQ(OutTell(), 4513);
  EXPECT_EQ(ReadFileText(TestPath("out.bin")), "old");  // not before the close
  ASSERT_TRUE(OutClose());
  EXPECT_FALSE(OutFailed());

  Bytes expected = {0xAA, 0xBB};
  expected.insert(expected.end(), data.begin() + 1, data.end());
  expected.resize(4510, 0);
  expected.insert(expected.end(), {'e', 'n', 'd'});
  EXPECT_EQ(ReadFileBytes(TestPath("out.bin")), expected);
  EXPECT_EQ(TestFolderFiles(), std::vector<std::string>{"out.bin"});
  EXPECT_EQ(OpenDescriptors(), descriptors);

  // Abandoned, the new file goes and the old one stays.
  ASSERT_TRUE(OutCreate(TestPath("out.bin")));
  OutWrite("new", 3);
  OutAbandon();
  EXPECT_EQ(ReadFileBytes(TestPath("out.bin")), expected);
  EXPECT_EQ(TestFolderFiles(), std::vector<std::string>{"out.bin"});
  EXPECT_FALSE(OutCreate(TestPath("missing/out.bin")));
  EXPECT_TRUE(OutFailed());
  EXPECT_FALSE(OutClose());
}

TEST(OutputStream, AShortWriteFailsForGoodAndReplacesNothing) {
  WriteFileText(TestPath("out.bin"), "old");
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit old{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  rlimit small = old;
  small.rlim_cur = 3000;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  ASSERT_TRUE(OutCreate(TestPath("out.bin")));
  const Bytes data = Counting(5000);
  OutWrite(data.data(), 5000);
  OutFlush();
  const bool failed = OutFailed();
  const bool closed = OutClose();
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &old), 0);
  EXPECT_TRUE(failed);
  EXPECT_FALSE(closed);
  EXPECT_EQ(ReadFileText(TestPath("out.bin")), "old");
  EXPECT_EQ(TestFolderFiles(), std::vector<std::string>{"out.bin"});

  // A new create clears the flag.
  ASSERT_TRUE(OutCreate(TestPath("out.bin")));
  EXPECT_FALSE(OutFailed());
  OutAbandon();
}

}  // namespace
