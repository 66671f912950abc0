/*
 * Checks that SavePDF writes the file byte for byte, and that a save which fails or is cancelled
 * leaves the file at the target path unchanged. ExpectedFile builds the whole file again from the
 * lines BrowseLines returns, and the tests compare it with what is on disk. An image is created
 * and filled, or opened and loaded, before it is saved, and a rename in between sets the target.
 * The progress callback counts its calls in a global, which has to be zero before each save.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>

#include "base/pump_messages.h"
#include "image/pdf_image.h"
#include "platform/kernel/global_memory.h"
#include "tests/image/fixtures/pdf_fixture.h"
#include "tests/image/image_test_support.h"

namespace {

// Stores the low byte first whatever the host's byte order, so 0x129B becomes 9B 12. Bits above
// the sixteenth are dropped.
void PutWord(Bytes& out, int value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xFF));
  out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}
void PutLong(Bytes& out, std::uint32_t value) {
  PutWord(out, static_cast<int>(value & 0xFFFF));
  PutWord(out, static_cast<int>(value >> 16));
}
// Overwrites four bytes that are already in the vector, so that a length can be filled in once the
// data behind it is there. It does not grow the vector: a placeholder must have been put at this
// offset.
void SetLong(Bytes& out, std::size_t at, std::size_t value) {
  for (int i = 0; i < 4; ++i)
    out[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
}

// The file the writer must make of these memory lines: file header; for palette images the
// palette chunk with the whole palette; the image chunk with a header of one bit per sample and
// blocks of as many lines as fit into 32744 memory-line bytes, each bit-plane row of R bytes
// stored raw or run-length coded by itself.
Bytes ExpectedFile(PDFImage& image, const std::vector<Bytes>& lines, int compression) {
  Bytes out;
  PutWord(out, 0x129B);
  PutWord(out, 100);
  PutLong(out, 0);
  if (image.type == kImagePalette) {
    PutWord(out, 2);
    PutWord(out, 100);
    // The length covers the chunk from its first byte: 8 bytes up to the end of this field, two
    // more words, then three bytes an entry.
    PutLong(out, static_cast<std::uint32_t>(12 + 3 * image.paletteSize));
    PutWord(out, 0);
    PutWord(out, image.paletteSize - 1);
    const auto* entries = static_cast<const BYTE*>(GlobalLock(image.palette));
    out.insert(out.end(), entries, entries + 3 * image.paletteSize);
    GlobalUnlock(image.palette);
  }
  const std::size_t chunk = out.size();
  PutWord(out, 1);
  PutWord(out, 100);
  PutLong(out, 0);
  const int P = image.bits * image.planes;
  for (int field : {image.width, image.height, image.xRes, image.yRes}) PutWord(out, field);
  for (int field : {1, image.type, P, compression}) out.push_back(static_cast<std::uint8_t>(field));
  PutLong(out, 0);

  // A plane's row is padded to 4 bytes in memory but not in the file: a width of 33 gives M = 8
  // and R = 5.
  const int M = ((image.width + 31) / 32) * 4;
  const int R = (image.width + 7) / 8;
  // One memory line takes P * M bytes. At 256 pixels and 24 planes that is 768, so 42 lines fit
  // and 90 lines make blocks of 42, 42 and 6. The lower bound of 1 keeps the loop advancing if a
  // single line is over the limit.
  const int perBlock = std::max(1, 32744 / (P * M));
  for (int y = 0; y < image.height; y += perBlock) {
    const int n = std::min(perBlock, image.height - y);
    const std::size_t block = out.size();
    PutLong(out, 0);
    for (int field : {0, y, image.width - 1, y + n - 1, R, n}) PutWord(out, field);
    for (int k = y; k < y + n; ++k)
      for (int p = 0; p < P; ++p) {
        // The planes of a line lie one behind the other, M bytes apart. Taking R bytes of each
        // leaves the padding out.
        const auto row = lines[static_cast<std::size_t>(k)].begin() + p * M;
        const Bytes raw(row, row + R);
        const Bytes coded = compression == kCompressRunLength ? RunLengthEncodeRow(raw) : raw;
        out.insert(out.end(), coded.begin(), coded.end());
      }
    // The length includes its own four bytes. With run-length coding it depends on the data, so it
    // is known only after the rows.
    SetLong(out, block, out.size() - block);
  }
  SetLong(out, chunk + 4, out.size() - chunk);
  return out;
}

void FillPalette(PDFImage& image) {
  auto* entries = static_cast<BYTE*>(GlobalLock(image.palette));
  // The step of 7 makes neighbouring bytes differ, so shifted or swapped entries show up. Values
  // wrap at 256: byte 36 is 253 and byte 37 is 4.
  for (int i = 0; i < image.paletteSize * 3; ++i) entries[i] = static_cast<BYTE>(i * 7 + 1);
  GlobalUnlock(image.palette);
}

TEST(SavePDF, WritesTheLayoutByteForByte) {
  struct Case {
    const char* what;
    Header header;
  } cases[] = {
      {"1 x 1, one bit", {.width = 1, .height = 1}},
      {"gray of 4 bit planes", {.width = 13, .height = 5, .bits = 1, .planes = 4}},
      {"gray of 8 bits", {.width = 40, .height = 6, .bits = 8, .planes = 1, .xRes = 72, .yRes = 144}},
      {"palette of 8 bits", {.width = 9, .height = 4, .bits = 8, .planes = 1, .type = kImagePalette}},
      {"palette of 2 planes of 2 bits",
       {.width = 17, .height = 3, .bits = 2, .planes = 2, .type = kImagePalette}},
      {"RGB of 24 planes in three blocks",
       {.width = 256, .height = 90, .bits = 1, .planes = 24, .type = kImageRGB}},
      {"RGB of 8 bits", {.width = 33, .height = 4, .bits = 8, .planes = 3, .type = kImageRGB}},
  };
  for (const Case& c : cases) {
    for (int compression : {kCompressNone, kCompressRunLength}) {
      SCOPED_TRACE(testing::Message() << c.what << ", compression " << compression);
      Header header = c.header;
      header.compression = compression;
      PDFImage image;
      SetHeader(image, header);
      ASSERT_EQ(CreatePDF(image, TestPath("out.pdf")), 0);
      if (image.type == kImagePalette) FillPalette(image);
      // 1000 lines are more than any case has, so the producer runs once, with a window clipped to
      // the image's height.
      ASSERT_EQ(FillPDF(image, 1000,
                        [](PDFImage& im, int first) {
                          for (int y = first; y <= im.lastLine; ++y) {
                            const Bytes line = PatternLine(im, y);
                            std::memcpy(im.linePointers[y - first], line.data(), line.size());
                          }
                          return ResultCode{0};
                        }),
                0);
      ASSERT_EQ(SavePDF(image), 0);
      const std::vector<Bytes> lines = BrowseLines(image);
      EXPECT_EQ(ReadFileBytes(TestPath("out.pdf")), ExpectedFile(image, lines, compression));

      // Read back, the file gives the same lines, as bit planes of one bit each.
      PDFImage back;
      ASSERT_EQ(OpenPDF(back, TestPath("out.pdf")), 0);
      EXPECT_EQ(back.bits, 1);
      // The file keeps only the product of bits and planes, so 3 planes of 8 bits come back as 24
      // planes of one bit.
      EXPECT_EQ(back.planes, image.bits * image.planes);
      ASSERT_EQ(LoadPDF(back, 1000), 0);
      EXPECT_EQ(BrowseLines(back), lines);
      ClosePDF(back);
      ClosePDF(image);
      // Neither saving nor loading may leave a working file beside the target.
      EXPECT_EQ(TestFolderFiles(), std::vector<std::string>{"out.pdf"});
    }
  }
}

TEST(SavePDF, LzwImagesAreWrittenRunLengthCoded) {
  PdfFixture fixture =
      RandomFixture({.width = 30, .height = 9, .bits = 4, .planes = 1, .compression = kCompressLZW}, 6);
  // ExpectedFile knows no such chunk, so the comparison also shows that a save does not carry it
  // over.
  fixture.unknownChunkBetween = true;
  PDFImage image;
  ASSERT_EQ(OpenPDF(image, WriteFixture("lzw.pdf", fixture)), 0);
  ASSERT_EQ(LoadPDF(image, 3), 0);
  // The new name makes the save write to copy.pdf, leaving the LZW file as the source.
  ASSERT_EQ(RenamePDF(image, TestPath("copy.pdf")), 0);
  ASSERT_EQ(SavePDF(image), 0);
  const std::vector<Bytes> lines = BrowseLines(image);
  EXPECT_EQ(ReadFileBytes(TestPath("copy.pdf")), ExpectedFile(image, lines, kCompressRunLength));
  ClosePDF(image);
}

// Lines count from 0, so -1 matches none and lets the save run through.
int g_cancelAt = -1;
int g_reported = 0;
int CancelAt(int line, int total) {
  // Reports must come in order without gaps, since the line is compared with the number of earlier
  // calls.
  EXPECT_EQ(line, g_reported++);
  EXPECT_GT(total, line);
  return line == g_cancelAt ? 0 : 1;
}

TEST(SavePDF, ACancelLeavesTheTargetAsItWas) {
  PDFImage image;
  MakeFilledImage(image, {.width = 64, .height = 20, .bits = 1, .planes = 3, .type = kImageRGB}, "", 5);
  WriteFileText(TestPath("keep.pdf"), "the old file");
  ASSERT_EQ(RenamePDF(image, TestPath("keep.pdf")), 0);
  SetPDFProgressProc(CancelAt);
  g_cancelAt = 7;
  EXPECT_EQ(SavePDF(image), 12);
  EXPECT_EQ(g_reported, 8);
  EXPECT_EQ(ReadFileText(TestPath("keep.pdf")), "the old file");
  EXPECT_EQ(TestFolderFiles(), std::vector<std::string>{"keep.pdf"});
  EXPECT_EQ(image.state, kPDFComplete);
  EXPECT_EQ(image.linePointers, nullptr);

  // The image is whole and saves when not cancelled.
  g_cancelAt = -1;
  g_reported = 0;
  EXPECT_EQ(SavePDF(image), 0);
  EXPECT_EQ(g_reported, 20);
  EXPECT_NE(ReadFileText(TestPath("keep.pdf")), "the old file");
  InitPDF();
  ClosePDF(image);
}

TEST(SavePDF, AShortWriteLeavesTheTargetAsItWas) {
  PDFImage image;
  // The rows come to 60 * 8 * 25 = 12000 bytes before coding, twice the limit set below. Filling
  // comes first because it writes to a file too.
  MakeFilledImage(image, {.width = 200, .height = 60, .bits = 1, .planes = 8}, "", 100);
  WriteFileText(TestPath("full.pdf"), "the old file");
  ASSERT_EQ(RenamePDF(image, TestPath("full.pdf")), 0);
  // A file size limit makes the disk run full after a few blocks.
  std::signal(SIGXFSZ, SIG_IGN);
  // With SIGXFSZ ignored, a write beyond the limit returns an error; by default the signal would
  // end the test process.
  rlimit old{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  rlimit small = old;
  // Only the soft limit drops. The hard one stays, so the process may raise it again afterwards.
  small.rlim_cur = 6000;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  // The code is kept and checked later, so that the limit is lifted before anything else writes a
  // file.
  const ResultCode code = SavePDF(image);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &old), 0);
  EXPECT_EQ(code, 4);
  EXPECT_EQ(ReadFileText(TestPath("full.pdf")), "the old file");
  EXPECT_EQ(TestFolderFiles(), std::vector<std::string>{"full.pdf"});
  ClosePDF(image);
}

int g_pumps = 0;
int CountPump() { return ++g_pumps, 0; }

TEST(SavePDF, StatesTargetsAndYields) {
  PDFImage image;
  SetHeader(image, {.width = 8, .height = 12});
  ASSERT_EQ(CreatePDF(image, ""), 0);
  // The image was created but never filled, so there is nothing complete to save.
  EXPECT_EQ(SavePDF(image), 11);
  ClosePDF(image);

  // A folder that went away after the rename.
  MakeFilledImage(image, {.width = 8, .height = 12}, "", 4);
  ASSERT_EQ(::mkdir(TestPath("gone").c_str(), 0700), 0);
  ASSERT_EQ(RenamePDF(image, TestPath("gone/x.pdf")), 0);
  // rmdir takes only empty folders, so this also shows that the rename put no file there.
  ASSERT_EQ(::rmdir(TestPath("gone").c_str()), 0);
  EXPECT_EQ(SavePDF(image), 2);

  // The failed save left the image usable: a new name is enough to save it.
  ASSERT_EQ(RenamePDF(image, TestPath("yield.pdf")), 0);
  // Installed just before the save so that the count covers nothing else: 12 lines, 12 calls.
  SetMessagePump(CountPump);
  EXPECT_EQ(SavePDF(image), 0);
  EXPECT_EQ(g_pumps, 12);  // MultitaskFileIO is 1
  SetMessagePump(nullptr);
  ClosePDF(image);
  EXPECT_TRUE(PathExists(TestPath("yield.pdf")));
}

}  // namespace
