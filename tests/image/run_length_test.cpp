#include "image/run_length.h"

#include <gtest/gtest.h>

#include <random>

#include "platform/kernel/files.h"
#include "tests/image/fixtures/pdf_fixture.h"
#include "tests/support/test_files.h"

namespace {

Bytes Repeat(int count, std::uint8_t value) { return Bytes(static_cast<std::size_t>(count), value); }
// Values count up from start and wrap to a byte after 255. Sequence(72, 128) gives 128 to 199, the
// tail of Sequence(200).
Bytes Sequence(int count, int start = 0) {
  Bytes bytes;
  for (int i = 0; i < count; ++i) bytes.push_back(static_cast<std::uint8_t>(start + i));
  return bytes;
}
Bytes Join(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

Bytes Encode(const Bytes& row) {
  Bytes out(pdf::RunLengthWorstCase(static_cast<UINT>(row.size())) + pdf::kRunLengthSlack);
  out.resize(pdf::RunLengthEncodeRow(row.data(), static_cast<UINT>(row.size()), out.data()));
  return out;
}

// Decodes n bytes from a file holding the stream; ok tells whether the decoder accepted it.
Bytes Decode(const Bytes& stream, UINT n, bool& ok) {
  const std::string path = TestPath("stream.bin");
  WriteFileBytes(path, stream);
  const HFILE file = _lopen(path, OF_READ);
  EXPECT_NE(file, HFILE_ERROR);
  pdf::PdfInput input(file);
  Bytes out(n + pdf::kRunLengthSlack);
  ok = pdf::RunLengthDecode(input, out.data(), n);
  _lclose(file);
  out.resize(n);
  return out;
}

TEST(RunLength, RowsCodeIntoTheExpectedPackets) {
  const std::uint8_t a = 0x41, b = 0x42, x = 0x58;
  // A packet byte up to 0x7F announces that many literal bytes plus one; from 0x80 on, the next
  // byte repeats, value minus 0x7F times. So 300 equal bytes become 128 + 128 + 44, with 0xAB -
  // 0x7F = 44. The 129th equal byte is left alone and goes out as a literal, 0x00.
  struct Case {
    const char* what;
    Bytes row;
    Bytes coded;
  } cases[] = {
      {"300 equal bytes", Repeat(300, x), {0xFF, x, 0xFF, x, 0xAB, x}},
      {"200 different bytes", Sequence(200), Join({{0x7F}, Sequence(128), {0x47}, Sequence(72, 128)})},
      {"a a", {a, a}, {0x81, a}},
      {"a b", {a, b}, {0x01, a, b}},
      {"one byte", {a}, {0x00, a}},
      {"a b b", {a, b, b}, {0x00, a, 0x81, b}},
      {"a b c c c d", {a, b, 0x43, 0x43, 0x43, 0x44}, {0x01, a, b, 0x82, 0x43, 0x00, 0x44}},
      {"129 equal bytes", Repeat(129, x), {0xFF, x, 0x00, x}},
      {"128 different, then a pair", Join({Sequence(128), {200, 200}}),
       Join({{0x7F}, Sequence(128), {0x81, 200}})},
      {"127 different, then a pair", Join({Sequence(127), {200, 200}}),
       Join({{0x7E}, Sequence(127), {0x81, 200}})},
      {"empty", {}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Encode(c.row), c.coded) << c.what;
}

// A row of `length` bytes: stretches of equal bytes (one in four of 1 to 260) between bytes drawn
// from `alphabet` values, so that a wide alphabet makes literal stretches of any length.
Bytes RandomRow(std::mt19937& random, int length, unsigned alphabet) {
  Bytes row;
  while (static_cast<int>(row.size()) < length) {
    const std::size_t run = random() % 4 == 0 ? 1 + random() % 260 : 1;
    row.insert(row.end(), run, static_cast<std::uint8_t>(random() % alphabet));
  }
  row.resize(static_cast<std::size_t>(length));
  return row;
}

TEST(RunLength, CodingAgreesWithTheIndependentCoder) {
  // Rows of every mixture of runs and literals, of lengths around the 8-byte steps and the
  // 128-byte packet limit; the wide alphabets make literals longer than the 32 bytes the coder
  // moves at once, up to and past a whole packet.
  std::mt19937 random(29);
  for (int trial = 0; trial < 3000; ++trial) {
    const int length = 1 + static_cast<int>(random() % (trial < 1000 ? 20 : 600));
    const auto alphabet = static_cast<unsigned>(trial % 3 == 0 ? 1 + random() % 256 : 1 + random() % 6);
    const Bytes row = RandomRow(random, length, alphabet);
    ASSERT_EQ(Encode(row), RunLengthEncodeRow(row)) << "trial " << trial;
  }
  // The longest row there is, of runs crossing the 64-byte words of the coder's mask.
  Bytes longest;
  while (longest.size() < pdf::kMaxRunLengthRow)
    longest.insert(longest.end(), 1 + random() % 200, static_cast<std::uint8_t>(random() % 3));
  longest.resize(pdf::kMaxRunLengthRow);
  EXPECT_EQ(Encode(longest), RunLengthEncodeRow(longest));
  EXPECT_EQ(Encode(Repeat(pdf::kMaxRunLengthRow, 9)), RunLengthEncodeRow(Repeat(pdf::kMaxRunLengthRow, 9)));
}

TEST(RunLength, CodedRowsDecodeBackAndStayWithinTheWorstCase) {
  // Literals and runs shorter and longer than the 32 bytes the decoder stores at once.
  std::mt19937 random(17);
  for (int trial = 0; trial < 300; ++trial) {
    const int length = 1 + static_cast<int>(random() % 700);
    const Bytes row = RandomRow(random, length, trial % 2 == 0 ? 4 : 256);
    const Bytes coded = Encode(row);
    EXPECT_LE(coded.size(), pdf::RunLengthWorstCase(static_cast<UINT>(row.size())));
    bool ok = false;
    EXPECT_EQ(Decode(coded, static_cast<UINT>(row.size()), ok), row);
    EXPECT_TRUE(ok);
  }
  // The costliest pattern: single bytes between pairs.
  Bytes pairs;
  for (int i = 0; i < 99; ++i) pairs.insert(pairs.end(), {static_cast<std::uint8_t>(i), 0xEE, 0xEE});
  EXPECT_EQ(Encode(pairs).size(), 396u);
}

TEST(RunLength, DecodingStopsAtBrokenStreams) {
  struct Case {
    const char* what;
    Bytes stream;
    UINT n;
    bool ok;
    Bytes out;
  } cases[] = {
      {"0x80 is a run of one", {0x80, 7}, 1, true, {7}},
      {"packets may cross rows", {0x00, 1, 0x82, 2}, 4, true, {1, 2, 2, 2}},
      {"a run past the line", {0x81, 7}, 1, false, {}},
      {"a literal past the line", {0x02, 1, 2, 3}, 2, false, {}},
      {"data ends inside a literal", {0x02, 1, 2}, 3, false, {}},
      {"data ends before a run byte", {0x85}, 6, false, {}},
      {"no data", {}, 1, false, {}},
  };
  for (const Case& c : cases) {
    // Starting from the opposite of the expected answer, the check can pass only on a value that
    // Decode stored.
    bool ok = !c.ok;
    const Bytes out = Decode(c.stream, c.n, ok);
    EXPECT_EQ(ok, c.ok) << c.what;
    // Decode returns n bytes even when the stream is refused, so the output is compared only for
    // accepted streams.
    if (c.ok) {
      EXPECT_EQ(out, c.out) << c.what;
    }
  }
}

}  // namespace
