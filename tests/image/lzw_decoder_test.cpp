#include "image/lzw_decoder.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/kernel/files.h"
#include "tests/image/fixtures/pdf_fixture.h"
#include "tests/support/test_files.h"

namespace {

constexpr int kClear = 256;
constexpr int kEnd = 257;

// Packs codes most significant bit first, each at the width the decoder reads it with: 9 bits
// after a clear, one more each time the table's next free code reaches 512, 1024, ... The
// codes themselves are the test's choice, which is how streams no encoder makes are built.
class CodeStream {
 public:
  CodeStream& Put(int code) {
    for (int bit = width_ - 1; bit >= 0; --bit) {
      accumulator_ = (accumulator_ << 1) | static_cast<unsigned>((code >> bit) & 1);
      if (++bits_ == 8) {
        bytes_.push_back(static_cast<std::uint8_t>(accumulator_));
        accumulator_ = 0;
        bits_ = 0;
      }
    }
    if (code == kClear) {
      width_ = 9;
      nextFree_ = 258;
      first_ = true;
    } else if (code != kEnd) {
      if (!first_ && ++nextFree_ == (1 << width_)) ++width_;
      first_ = false;
    }
    return *this;
  }
  Bytes Finish() {
    Bytes out = bytes_;
    if (bits_ > 0) out.push_back(static_cast<std::uint8_t>(accumulator_ << (8 - bits_)));
    return out;
  }
  int NextFree() const { return nextFree_; }

 private:
  Bytes bytes_;
  unsigned accumulator_ = 0;
  int bits_ = 0;
  int width_ = 9;
  int nextFree_ = 258;
  bool first_ = true;
};

// Decodes the stream into lines of the given sizes; ok tells whether every line came out.
std::vector<Bytes> DecodeLines(const Bytes& stream, const std::vector<UINT>& lines, bool& ok) {
  const std::string path = TestPath("block.lzw");
  WriteFileBytes(path, stream);
  const HFILE file = _lopen(path, OF_READ);
  EXPECT_NE(file, HFILE_ERROR);
  pdf::PdfInput input(file);
  pdf::LzwDecoder decoder;
  EXPECT_EQ(decoder.Begin(), 0);
  std::vector<Bytes> out;
  ok = true;
  for (UINT n : lines) {
    out.emplace_back(n);
    if (!decoder.Decode(input, out.back().data(), n)) {
      ok = false;
      break;
    }
  }
  _lclose(file);
  return out;
}

Bytes DecodeAll(const Bytes& stream, UINT n, bool& ok) { return DecodeLines(stream, {n}, ok).front(); }

TEST(LzwDecoder, DecodesTheIndependentEncodersStreams) {
  std::mt19937 random(8);
  Bytes mixed;
  for (int i = 0; i < 6000; ++i)
    mixed.push_back(static_cast<std::uint8_t>(random() % 3 == 0 ? random() : 'A' + random() % 4));
  struct Case {
    const char* what;
    Bytes data;
  } cases[] = {
      // Each new string of a run of equal bytes is the code the decoder is about to define.
      {"codes equal to the next free code", Bytes(5000, 'A')},
      // Thousands of codes: the width goes from 9 to 10 at 512 and on to 12 bits.
      {"width changes from 512 on", mixed},
      {"one byte", Bytes{0x5A}},
  };
  for (const Case& c : cases) {
    bool ok = false;
    EXPECT_EQ(DecodeAll(LzwEncode(c.data), static_cast<UINT>(c.data.size()), ok), c.data) << c.what;
    EXPECT_TRUE(ok) << c.what;
  }
}

TEST(LzwDecoder, StringsLeftOverGoToTheNextLine) {
  // "ABABABA": codes A, B, 258 (AB), 260 (ABA); the last string crosses the line boundary.
  const Bytes stream = CodeStream().Put(kClear).Put('A').Put('B').Put(258).Put(260).Put(kEnd).Finish();
  bool ok = false;
  const std::vector<Bytes> lines = DecodeLines(stream, {3, 4}, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(lines[0], (Bytes{'A', 'B', 'A'}));
  EXPECT_EQ(lines[1], (Bytes{'B', 'A', 'B', 'A'}));
}

TEST(LzwDecoder, ClearCodesRestartTheTable) {
  // After the clear, 258 is defined anew (as CD), and codes are 9 bits wide again.
  CodeStream codes;
  codes.Put(kClear).Put('A').Put('B').Put(258).Put(kClear).Put('C').Put('D').Put(258).Put(kEnd);
  bool ok = false;
  EXPECT_EQ(DecodeAll(codes.Finish(), 8, ok), (Bytes{'A', 'B', 'A', 'B', 'C', 'D', 'C', 'D'}));
  EXPECT_TRUE(ok);
}

TEST(LzwDecoder, BrokenStreamsAreCodingErrors) {
  struct Case {
    const char* what;
    std::vector<int> codes;
    UINT n;
    bool ok;
  } cases[] = {
      {"a stream without its first clear code is read as if it had one", {'A', 'B', 258, kEnd}, 4, true},
      {"the end code before the line is complete", {kClear, 'A', kEnd}, 2, false},
      {"a code past the next free code", {kClear, 'A', 'B', 260, kEnd}, 4, false},
      {"a table code as the first code after a clear", {kClear, 258, kEnd}, 2, false},
      {"the end of the data inside the line", {kClear, 'A'}, 3, false},
  };
  for (const Case& c : cases) {
    CodeStream stream;
    for (int code : c.codes) stream.Put(code);
    bool ok = !c.ok;
    DecodeAll(stream.Finish(), c.n, ok);
    EXPECT_EQ(ok, c.ok) << c.what;
  }
}

TEST(LzwDecoder, StringsUpTo3838BytesDecode) {
  // Each code defined by itself is one byte longer than the one before: 258 is AA, 258 + k is
  // k + 2 bytes of A. The longest allowed string is reached at 258 + 3836.
  CodeStream stream;
  stream.Put(kClear).Put('A');
  UINT total = 1;
  for (int k = 0; k <= 3836; ++k) {
    stream.Put(258 + k);
    total += static_cast<UINT>(k + 2);
  }
  CodeStream tooLong = stream;
  stream.Put(kEnd);
  bool ok = false;
  EXPECT_EQ(DecodeAll(stream.Finish(), total, ok), Bytes(total, 'A'));
  EXPECT_TRUE(ok);

  tooLong.Put(258 + 3837).Put(kEnd);  // 3839 bytes
  DecodeAll(tooLong.Finish(), total + 3839, ok);
  EXPECT_FALSE(ok);
}

TEST(LzwDecoder, TheTableHoldsAtMost20465Entries) {
  CodeStream stream;
  stream.Put(kClear).Put('A');
  UINT total = 1;
  while (stream.NextFree() < pdf::LzwDecoder::kTableEntries) {
    stream.Put('A');
    ++total;
  }
  CodeStream overfull = stream;
  stream.Put(kEnd);
  bool ok = false;
  EXPECT_EQ(DecodeAll(stream.Finish(), total, ok), Bytes(total, 'A'));
  EXPECT_TRUE(ok);

  overfull.Put('A').Put(kEnd);
  DecodeAll(overfull.Finish(), total + 1, ok);
  EXPECT_FALSE(ok);
}

}  // namespace
