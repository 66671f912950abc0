#include "image/file_streams.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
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

// Sizes around the buffer's and larger, so that the calls start, end and span bufferfuls at
// every kind of place, and go through the buffer or past it.
constexpr UINT kChunks[] = {1, 2047, 2048, 2049, 3, 4095, 4096, 70000, 2, 2048, 5, 300000, 1, 6143};

Bytes Pattern(std::size_t n) {
  Bytes bytes(n);
  for (std::size_t i = 0; i < n; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 % 251);
  return bytes;
}

TEST(InputStream, ReadsOfAnySizeGiveTheFileInOrder) {
  std::size_t total = 0;
  for (UINT chunk : kChunks) total += chunk;
  const Bytes data = Pattern(total);
  WriteFileBytes(TestPath("large.bin"), data);
  ASSERT_TRUE(InOpen(TestPath("large.bin")));
  std::size_t at = 0;
  for (UINT chunk : kChunks) {
    Bytes got(chunk, 0xEE);
    if (chunk == 1)
      got[0] = InByte();
    else
      InRead(got.data(), chunk);
    ASSERT_EQ(got, Bytes(data.begin() + static_cast<std::ptrdiff_t>(at),
                         data.begin() + static_cast<std::ptrdiff_t>(at + chunk)))
        << "chunk of " << chunk << " at " << at;
    at += chunk;
  }
  EXPECT_FALSE(InFailed());

  // A long read that runs past the end gives the last bytes, then zeros, and the flag.
  InSeek(static_cast<LONG>(total - 3));
  Bytes tail(300000, 0xEE);
  InRead(tail.data(), 300000);
  EXPECT_TRUE(InFailed());
  Bytes expected(data.end() - 3, data.end());
  expected.resize(300000, 0);
  EXPECT_EQ(tail, expected);
  InClose();
}

TEST(OutputStream, WritesOfAnySizeLandInOrder) {
  std::size_t total = 0;
  for (UINT chunk : kChunks) total += chunk;
  Bytes expected = Pattern(total);
  ASSERT_TRUE(OutCreate(TestPath("large.bin")));
  std::size_t at = 0;
  for (UINT chunk : kChunks) {
    if (chunk == 1)
      OutByte(expected[at]);
    else
      OutWrite(expected.data() + at, chunk);
    at += chunk;
    ASSERT_EQ(OutTell(), static_cast<LONG>(at)) << "after a chunk of " << chunk;
  }
  // Back into what went out early, and on at the end again.
  OutSeek(4096);
  OutWrite("seek", 4);
  OutSeek(static_cast<LONG>(total));
  OutWrite("end", 3);
  ASSERT_TRUE(OutClose());
  std::copy_n("seek", 4, expected.begin() + 4096);
  expected.insert(expected.end(), {'e', 'n', 'd'});
  EXPECT_EQ(ReadFileBytes(TestPath("large.bin")), expected);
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
