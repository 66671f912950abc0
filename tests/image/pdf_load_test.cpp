// Loading files of every kind the format allows, made by the independent encoder, and files
// broken in every place a reader meets.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <vector>

#include "base/options.h"
#include "base/pump_messages.h"
#include "image/pdf_image.h"
#include "platform/kernel/files.h"
#include "platform/kernel/global_memory.h"
#include "tests/image/fixtures/pdf_fixture.h"
#include "tests/image/image_test_support.h"

namespace {

// The compression is left out of the header here, because the test sets each one in turn on a
// copy.
struct Kind {
  const char* what;
  Header header;
};

// Many widths don't fill their last byte: 13 samples of 3 bits are 39 bits, which leaves one bit
// of the fifth byte over. All heights are 7, which the block split 3 + 1 + 3 in the test below
// relies on.
const Kind kKinds[] = {
    {"gray 1 bit", {.width = 13, .height = 7, .bits = 1, .planes = 1}},
    {"gray 2 bits", {.width = 13, .height = 7, .bits = 2, .planes = 1}},
    {"gray 3 bits", {.width = 37, .height = 7, .bits = 3, .planes = 1}},
    {"gray 4 bits", {.width = 37, .height = 7, .bits = 4, .planes = 1}},
    {"gray 5 bits", {.width = 9, .height = 7, .bits = 5, .planes = 1}},
    {"gray 6 bits", {.width = 9, .height = 7, .bits = 6, .planes = 1}},
    {"gray 7 bits", {.width = 70, .height = 7, .bits = 7, .planes = 1}},
    {"gray 8 bits", {.width = 33, .height = 7, .bits = 8, .planes = 1}},
    {"gray of 3 sample planes of 2 bits", {.width = 20, .height = 7, .bits = 2, .planes = 3}},
    {"gray of 8 bit planes", {.width = 1, .height = 7, .bits = 1, .planes = 8}},
    {"palette 1 bit", {.width = 13, .height = 7, .bits = 1, .planes = 1, .type = kImagePalette}},
    {"palette 3 bits", {.width = 13, .height = 7, .bits = 3, .planes = 1, .type = kImagePalette}},
    {"palette 4 bits", {.width = 40, .height = 7, .bits = 4, .planes = 1, .type = kImagePalette}},
    {"palette of 2 planes of 2 bits",
     {.width = 13, .height = 7, .bits = 2, .planes = 2, .type = kImagePalette}},
    {"palette 8 bits", {.width = 31, .height = 7, .bits = 8, .planes = 1, .type = kImagePalette}},
    {"palette of 8 bit planes", {.width = 31, .height = 7, .bits = 1, .planes = 8, .type = kImagePalette}},
    {"RGB 1 bit", {.width = 13, .height = 7, .bits = 1, .planes = 3, .type = kImageRGB}},
    {"RGB 2 bits", {.width = 13, .height = 7, .bits = 2, .planes = 3, .type = kImageRGB}},
    {"RGB 3 bits", {.width = 13, .height = 7, .bits = 3, .planes = 3, .type = kImageRGB}},
    {"RGB 4 bits", {.width = 13, .height = 7, .bits = 4, .planes = 3, .type = kImageRGB}},
    {"RGB 5 bits", {.width = 13, .height = 7, .bits = 5, .planes = 3, .type = kImageRGB}},
    {"RGB 6 bits", {.width = 13, .height = 7, .bits = 6, .planes = 3, .type = kImageRGB}},
    {"RGB 7 bits", {.width = 13, .height = 7, .bits = 7, .planes = 3, .type = kImageRGB}},
    {"RGB 8 bits", {.width = 45, .height = 7, .bits = 8, .planes = 3, .type = kImageRGB}},
    {"RGB of 24 bit planes", {.width = 45, .height = 7, .bits = 1, .planes = 24, .type = kImageRGB}},
    {"RGB of 6 planes of 2 bits", {.width = 11, .height = 7, .bits = 2, .planes = 6, .type = kImageRGB}},
};

// The same image with the whole buffer in memory and with a window of 3 lines over a buffer
// file.
constexpr int kAllLines = 32767;
// With 7 lines this gives windows of 3, 3 and 1 lines, so full windows and a short last one are
// both covered.
constexpr int kWindowLines = 3;

// Each fixture is written once and loaded twice, with all lines in memory and through a buffer
// file, and both loads must give the samples the fixture was made from.
TEST(LoadPDF, EveryKindOfFileLoadsWithItsPixels) {
  unsigned seed = 1;
  for (const Kind& kind : kKinds) {
    for (int compression : {kCompressNone, kCompressRunLength, kCompressLZW}) {
      Header header = kind.header;
      header.compression = compression;
      // The seed goes up here, so the conditions below see the next value: the first fixture is
      // made from 1 but laid out by 2, and therefore gets three blocks.
      PdfFixture fixture = RandomFixture(header, seed++);
      // Several blocks for some, one for the others; the last kinds also vary the chunk order.
      if (seed % 2 == 0) fixture.blockLines = {3, 1, 3};
      // Three compressions per kind make the seed step in time with them: it is 2, 3, 4 for the
      // first kind and 5, 6, 7 for the second. Multiples of 3 therefore fall on the run-length
      // files. Adding a compression or changing their order would shift this.
      fixture.runLengthAcrossRows = seed % 3 == 0;
      // 5 and 4 share no factor with the cycle of 3 compressions, so these two layouts move across
      // the compressions from kind to kind.
      fixture.paletteAfterImage = seed % 5 == 0;
      fixture.unknownChunkBetween = seed % 4 == 1;
      const std::string path = WriteFixture("kind.pdf", fixture);
      for (int lines : {kAllLines, kWindowLines}) {
        SCOPED_TRACE(testing::Message()
                     << kind.what << ", compression " << compression << ", " << lines << " lines");
        PDFImage image;
        ASSERT_EQ(OpenPDF(image, path), 0);
        ASSERT_EQ(LoadPDF(image, lines), 0);
        EXPECT_EQ(image.state, kPDFComplete);
        // The buffer file is used only when the window is smaller than the image; a request for
        // 32767 lines keeps all 7 in memory.
        EXPECT_EQ(image.usesBufferFile, lines == kWindowLines ? 1 : 0);
        ExpectFixtureLines(image, fixture);
        ClosePDF(image);
      }
    }
  }
  EXPECT_TRUE(TemporaryFiles().empty());
}

TEST(LoadPDF, LzwBlocksPastTheWidthChangesAndWithSelfDefiningCodes) {
  // 2400 noisy bytes in the first block take the code width past 9 and 10 bits; the lines of
  // one value in the second block are coded with codes that the decoder is about to define.
  PdfFixture fixture =
      RandomFixture({.width = 80, .height = 40, .bits = 8, .planes = 1, .compression = kCompressLZW}, 21);
  // Only the values change: each row keeps its 80 samples, as the header's width demands.
  for (int y = 30; y < 40; ++y) fixture.samples[static_cast<std::size_t>(y)][0].assign(80, 77);
  fixture.blockLines = {30, 10};
  for (int lines : {kAllLines, kWindowLines}) {
    PDFImage image;
    ASSERT_EQ(OpenPDF(image, WriteFixture("lzw.pdf", fixture)), 0);
    ASSERT_EQ(LoadPDF(image, lines), 0);
    ExpectFixtureLines(image, fixture);
    ClosePDF(image);
  }
}

// Samples of one bit in stretches of one value and of noise, so that the coded rows mix runs and
// literals of every length up to past a packet's 128 bytes.
void StretchedSamples(PdfFixture& fixture, unsigned seed) {
  // A fixed seed makes the same rows on every run, so a failure can be repeated.
  std::mt19937 random(seed);
  for (auto& line : fixture.samples)
    for (auto& row : line)
      for (std::size_t x = 0; x < row.size();) {
        // A stretch is 1 to 1200 samples long, cut at the row's end. The added 1 guarantees
        // progress, since the outer loop has no step of its own. At x = 900 in a row of 997, a
        // drawn length of 300 ends at 997.
        const std::size_t end = std::min(row.size(), x + 1 + random() % 1200);
        const int value = static_cast<int>(random() % 3);  // 0, 1, or 2 for noise
        for (; x < end; ++x) row[x] = value == 2 ? static_cast<int>(random() % 2) : value;
      }
}

TEST(LoadPDF, WideRunLengthRowsDecodeIntoTheirPlacesInTheLine) {
  // Rows of one-bit samples wide enough to be decoded where they go in the memory line, whose
  // padding and next row take the bytes stored past a row's end; rows that fill their plane
  // exactly; rows just too narrow for it; one row a line; and packets across the rows' ends,
  // which send the rest of the line the other way.
  struct Case {
    // Every case has 5 lines, to match the blocks of 2 and 3 lines set below.
    const char* what;
    Header header;
  } cases[] = {
      {"24 planes of padded rows", {.width = 997, .height = 5, .planes = 24, .type = kImageRGB}},
      {"8 planes filling their rows", {.width = 384, .height = 5, .planes = 8}},
      {"8 planes of rows too narrow", {.width = 352, .height = 5, .planes = 8}},
      {"one plane", {.width = 1000, .height = 5}},
  };
  unsigned seed = 40;
  for (const Case& c : cases)
    for (bool acrossRows : {false, true}) {
      Header header = c.header;
      header.compression = kCompressRunLength;
      // RandomFixture comes first because it gives the sample rows their sizes; StretchedSamples
      // only overwrites what is in them.
      PdfFixture fixture = RandomFixture(header, seed);
      StretchedSamples(fixture, seed++);
      fixture.blockLines = {2, 3};
      // The same samples are coded both ways, so the two files differ only in whether packets may
      // run on from one row into the next.
      fixture.runLengthAcrossRows = acrossRows;
      const std::string path = WriteFixture("wide.pdf", fixture);
      for (int lines : {kAllLines, kWindowLines}) {
        SCOPED_TRACE(testing::Message()
                     << c.what << (acrossRows ? ", across rows, " : ", ") << lines << " lines");
        PDFImage image;
        ASSERT_EQ(OpenPDF(image, path), 0);
        ASSERT_EQ(LoadPDF(image, lines), 0);
        ExpectFixtureLines(image, fixture);
        ClosePDF(image);
      }
      // Cut inside the rows of the last block's first line (a sixth of the coding of its three
      // lines), the data fails as a line's data does.
      const PdfFixtureFile file = EncodePdfFixtureFile(fixture);
      Bytes bytes = file.bytes;
      const std::size_t block = file.blocks[1];
      // The 16 bytes of the block's header are kept whole, and a sixth of what follows them. With
      // a block at 500 in a file of 1116 bytes, 600 bytes of coding follow the header and 616
      // bytes of the file remain.
      bytes.resize(block + 16 + (bytes.size() - block - 16) / 6);
      WriteFileBytes(TestPath("cut.pdf"), bytes);
      PDFImage image;
      ASSERT_EQ(OpenPDF(image, TestPath("cut.pdf")), 0);
      // The header must survive the cut for this code to appear: a block header cut short gives 3
      // instead.
      EXPECT_EQ(LoadPDF(image, kAllLines), 9) << c.what;
      ClosePDF(image);
    }
}

TEST(LoadPDF, TheLastWindowStaysInTheBuffer) {
  const PdfFixture fixture = RandomFixture({.width = 16, .height = 10}, 5);
  PDFImage image;
  ASSERT_EQ(OpenPDF(image, WriteFixture("ten.pdf", fixture)), 0);
  // LoadPDF holds this much back from the free memory before it sizes the buffer, and the first
  // trace reports what is left after it. The amount depends on the file's line size, so it is
  // known only once the image is open.
  const LONG reserve = 2 * (PDFFileLineBytes(image) + 8192);
  // Read before the load, whose own allocations would lower the figure.
  const LONG free = static_cast<LONG>(GetFreeSpace(0)) - reserve;
  // Capturing starts after OpenPDF, so the list below holds the messages of the load alone.
  TraceCapture traces;
  ASSERT_EQ(LoadPDF(image, 4), 0);
  // The buffer keeps its size of 4 lines although the last window fills only two of them: 10 lines
  // split into 0 to 3, 4 to 7, and 8 to 9.
  EXPECT_EQ(image.bufferLines, 4);
  EXPECT_EQ(image.firstLine, 8);
  EXPECT_EQ(image.lastLine, 9);
  // The source file is closed once the load is done; later reads of lines rely on the buffer and
  // the buffer file.
  EXPECT_EQ(image.file, HFILE_ERROR);
  EXPECT_EQ(image.linePointers, nullptr);
  // Three dumps, the short last one included, mean that the whole image reaches the buffer file,
  // even the window that also stays in memory.
  const std::vector<std::string> expected = {
      "PDFMemAvail: Free Space is " + std::to_string(free) + " bytes.\n",
      "AllocPDFBitMap: creating TMP " + image.bufferFileName + "\n",
      "AllocPDFBitMap: Buffer is 4 lines of 10.\n",
      "WritePDF: dumping 4 lines ...\n",
      "WritePDF: dumping 4 lines ...\n",
      "WritePDF: dumping 2 lines ...\n",
  };
  EXPECT_EQ(traces.Texts(), expected);
  ExpectFixtureLines(image, fixture);
  ClosePDF(image);
}

using Damage = std::function<void(const PdfFixtureFile& file, Bytes& bytes)>;

// Writes the low byte first, the order of the file's block lengths: 0x7FFFFFF0 is stored as F0 FF
// FF 7F. All four bytes must already exist, as nothing here makes the vector longer.
void SetLong(Bytes& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i)
    bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
}

void Cut(Bytes& bytes, std::size_t size) { bytes.resize(size); }

// Whatever the failure, the image is back in state 1 with nothing held.
void ExpectReleased(const PDFImage& image, DWORD free, int descriptors) {
  // Opened rather than free: the header read by OpenPDF is kept, and the caller still has to close
  // the image.
  EXPECT_EQ(image.state, kPDFOpened);
  EXPECT_EQ(image.bufferLines, 0);
  EXPECT_EQ(image.lineHandles, nullptr);
  EXPECT_EQ(image.usesBufferFile, 0);
  EXPECT_EQ(image.file, HFILE_ERROR);
  // The caller must take both figures after OpenPDF and before LoadPDF, so that what the open
  // image itself holds isn't counted as a leak.
  EXPECT_EQ(GetFreeSpace(0), free);
  EXPECT_EQ(OpenDescriptors(), descriptors);
  EXPECT_TRUE(TemporaryFiles().empty());
}

TEST(LoadPDF, BrokenLineDataEndsWithTheFormatsCodes) {
  // 13 samples of one bit take 2 bytes a line, the figure the damage below counts with. Blocks
  // hold 2, 2 and 3 lines, each after a header of 16 bytes that starts with the length and has the
  // number of lines at byte 10.
  const Header gray{.width = 13, .height = 7};
  struct Case {
    const char* what;
    int compression;
    // Receives the offsets of the intact file along with the bytes to spoil, so a cut or insertion
    // doesn't move the positions it works from.
    Damage damage;
    // 3 stands for a block header that can't be read or a length leading out of the file, 10 for a
    // length or line count that can't fit, and 9 for line data that fails or a block without
    // lines. Two raw lines need 16 + 4 = 20 bytes, so a length of 19 gives 10. A run-length block
    // of 20 passes that check, and fails with 9 when its lines run past the end.
    ResultCode code;
  } cases[] = {
      {"raw data ending inside a line", kCompressNone,
       [](auto& f, Bytes& b) { Cut(b, f.blocks[1] + 16 + 3); }, 9},
      {"a run-length packet past the line", kCompressRunLength,
       [](auto& f, Bytes& b) { b[f.blocks[0] + 16] = 0x7F; }, 9},
      {"a run-length run past the line", kCompressRunLength,
       [](auto& f, Bytes& b) { b[f.blocks[0] + 16] = 0x83; }, 9},
      {"run-length data ending inside a line", kCompressRunLength,
       [](auto& f, Bytes& b) { Cut(b, f.blocks[2] + 16 + 1); }, 9},
      {"LZW data ending inside a line", kCompressLZW, [](auto& f, Bytes& b) { Cut(b, f.blocks[0] + 16 + 2); },
       9},
      {"an LZW stream that ends too soon", kCompressLZW,
       [](auto& f, Bytes& b) {
         // The stream itself is valid but holds 3 bytes, where the last block's three lines need
         // 6. Its end code therefore arrives in the middle of the second line.
         const Bytes shortStream = LzwEncode(Bytes(3, 0x55));
         Cut(b, f.blocks[2] + 16);
         b.insert(b.end(), shortStream.begin(), shortStream.end());
       },
       9},
      {"an LZW stream of nonsense codes", kCompressLZW,
       [](auto& f, Bytes& b) {
         // Bytes of all ones make the first 9-bit code 511, far past anything the table can hold
         // at the start of a stream.
         for (int i = 0; i < 4; ++i) b[f.blocks[1] + 16 + static_cast<std::size_t>(i)] = 0xFF;
       },
       9},
      {"no block after the image header", kCompressNone, [](auto& f, Bytes& b) { Cut(b, f.blocks[0]); }, 3},
      {"a block header cut short", kCompressRunLength, [](auto& f, Bytes& b) { Cut(b, f.blocks[1] + 10); },
       3},
      {"a block length past the end of the file", kCompressNone,
       [](auto& f, Bytes& b) { SetLong(b, f.blocks[0], 0x7FFFFFF0); }, 3},
      {"a block length past any position", kCompressNone,
       [](auto& f, Bytes& b) { SetLong(b, f.blocks[0], 0xFFFFFFFF); }, 3},
      {"a block without lines", kCompressNone, [](auto& f, Bytes& b) { b[f.blocks[1] + 10] = 0; }, 9},
      // A block's length must leave room for its lines: a length of 0 would read the same block
      // again as the next one.
      {"a block length of 0", kCompressNone, [](auto& f, Bytes& b) { SetLong(b, f.blocks[1], 0); }, 10},
      {"a block length of 0, run-length coded", kCompressRunLength,
       [](auto& f, Bytes& b) { SetLong(b, f.blocks[0], 0); }, 10},
      {"a block length one byte short of its raw lines", kCompressNone,
       [](auto& f, Bytes& b) { SetLong(b, f.blocks[1], 16 + 2 * 2 - 1); }, 10},
      {"a block length below any run-length coding of its lines", kCompressRunLength,
       [](auto& f, Bytes& b) { SetLong(b, f.blocks[1], 16 + 3); }, 10},
      {"an LZW block of nothing but its header", kCompressLZW,
       [](auto& f, Bytes& b) { SetLong(b, f.blocks[2], 16); }, 10},
      {"run-length lines running past their block's end", kCompressRunLength,
       [](auto& f, Bytes& b) { SetLong(b, f.blocks[1], 16 + 4); }, 9},
      {"a block whose lines run past the image's height", kCompressRunLength,
       [](auto& f, Bytes& b) { ++b[f.blocks[2] + 10]; }, 10},
      {"a block whose lines run past the image's height, LZW", kCompressLZW,
       [](auto& f, Bytes& b) { ++b[f.blocks[2] + 10]; }, 10},
  };
  for (const Case& c : cases) {
    Header header = gray;
    header.compression = c.compression;
    PdfFixture fixture = RandomFixture(header, 7);
    // The blocks add up to exactly 7 lines. That is why raising the last count by one, to 4, is
    // enough to run past the image's height.
    fixture.blockLines = {2, 2, 3};
    const PdfFixtureFile file = EncodePdfFixtureFile(fixture);
    Bytes bytes = file.bytes;
    // The bytes are a copy, and the offsets in the fixture file still describe the undamaged
    // layout.
    c.damage(file, bytes);
    WriteFileBytes(TestPath("broken.pdf"), bytes);
    for (int lines : {kAllLines, kWindowLines}) {
      SCOPED_TRACE(testing::Message() << c.what << ", " << lines << " lines");
      PDFImage image;
      ASSERT_EQ(OpenPDF(image, TestPath("broken.pdf")), 0);
      const DWORD free = GetFreeSpace(0);
      const int descriptors = OpenDescriptors();
      EXPECT_EQ(LoadPDF(image, lines), c.code);
      ExpectReleased(image, free, descriptors);
      ClosePDF(image);
    }
  }
}

// The callbacks are plain functions without a context argument, so they leave their findings in
// these globals, and the test resets the record and the pump count before each counted load.
std::vector<std::pair<int, int>> g_progress;
// Lines count from 0, so -1 matches none and lets the load run through.
int g_cancelAt = -1;
int g_pumps = 0;
int Record(int line, int total) {
  g_progress.emplace_back(line, total);
  // 0 asks the load to stop and 1 lets it go on. The call is recorded first, so the cancelling
  // line is in the list as well.
  return line == g_cancelAt ? 0 : 1;
}
// The comma operator counts the call and then returns 0, whatever the count is.
int CountPump() { return ++g_pumps, 0; }

TEST(LoadPDF, ReportsEveryLineYieldsEveryIntervalAndCanBeCancelled) {
  const PdfFixture fixture = RandomFixture({.width = 20, .height = 25, .compression = kCompressLZW}, 3);
  const std::string path = WriteFixture("progress.pdf", fixture);
  SetPDFProgressProc(Record);
  SetMessagePump(CountPump);
  for (int interval : {1, 10}) {
    ProgramOptions().MultitaskFileIO = interval;
    g_progress.clear();
    g_pumps = 0;
    PDFImage image;
    ASSERT_EQ(OpenPDF(image, path), 0);
    ASSERT_EQ(LoadPDF(image, 5), 0);
    // Asserted, not just expected, because the loop below reads 25 entries by index.
    ASSERT_EQ(g_progress.size(), 25u);
    for (int y = 0; y < 25; ++y) EXPECT_EQ(g_progress[static_cast<std::size_t>(y)], std::make_pair(y, 25));
    // One yield per full interval: 25 lines give 25 at an interval of 1, and 2 at an interval of
    // 10, with the remaining five lines adding none.
    EXPECT_EQ(g_pumps, interval == 1 ? 25 : 2);
    ClosePDF(image);
  }

  g_cancelAt = 12;
  // The record still holds the 25 lines of the last full load and has to be empty for the count
  // below.
  g_progress.clear();
  PDFImage image;
  ASSERT_EQ(OpenPDF(image, path), 0);
  const DWORD free = GetFreeSpace(0);
  const int descriptors = OpenDescriptors();
  EXPECT_EQ(LoadPDF(image, 5), 12);
  EXPECT_EQ(g_progress.size(), 13u);
  ExpectReleased(image, free, descriptors);
  ClosePDF(image);

  // Puts back the default progress procedure, which answers 1 and so never cancels; this also
  // keeps Record out of later tests.
  InitPDF();
  EXPECT_EQ(PDFProgressProc()(0, 1), 1);
  SetMessagePump(nullptr);
}

TEST(LoadPDF, StatesMemoryAndAMissingFile) {
  const std::string path = WriteFixture("state.pdf", RandomFixture({.width = 64, .height = 30}, 2));
  PDFImage image;
  // Nothing has been opened yet, so there is no file to load from, and the state is refused.
  EXPECT_EQ(LoadPDF(image, 10), 11);
  ASSERT_EQ(OpenPDF(image, path), 0);

  // Room for two lines besides the reserve is not enough.
  const LONG reserve = 2 * (PDFFileLineBytes(image) + 8192);
  // The part in use plus the reserve, plus two lines at their size and 22 bytes each. The extra 21
  // bytes are less than another line's overhead alone, so a third line can't fit.
  SetMemoryPoolSize(MemoryPoolSize() - GetFreeSpace(0) +
                    static_cast<DWORD>(reserve + 2 * (PDFLineBytes(image) + 22) + 21));
  EXPECT_EQ(LoadPDF(image, 10), 8);
  // Running out of memory leaves the image open, which is what lets the same image load further
  // down.
  EXPECT_EQ(image.state, kPDFOpened);
  // Back to 64 MiB, since the next load has to succeed.
  SetMemoryPoolSize(64u << 20);

  ASSERT_EQ(LoadPDF(image, 10), 0);
  // A complete image can't be loaded over; its buffer must be released first, which takes it back
  // to the opened state.
  EXPECT_EQ(LoadPDF(image, 10), 11);
  ReleasePDFBuffer(image);
  EXPECT_EQ(image.state, kPDFOpened);
  EXPECT_TRUE(TemporaryFiles().empty());

  RemoveFile(path);
  // The image is open but the load looks for the file by its name again, so a file removed in
  // between is reported here and the state stays as it was.
  EXPECT_EQ(LoadPDF(image, 10), 1);
  EXPECT_EQ(image.state, kPDFOpened);
  ClosePDF(image);
}

}  // namespace
