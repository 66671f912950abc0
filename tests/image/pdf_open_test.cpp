/*
 * Checks what OpenPDF accepts, what it stores in the image record and which code it returns for a
 * broken file. Fixtures are encoded to bytes, damaged or overwritten at offsets the encoder
 * reports, written to the test folder and opened. OpenPDF takes in the header and palette but no
 * lines, so a changed header need not match the pixel data behind it. A refused file must leave
 * the record free, with no palette or descriptor held, and an opened record must go through
 * ClosePDF before it is used again.
 */
#include <gtest/gtest.h>

#include <functional>

#include "image/pdf_image.h"
#include "platform/kernel/global_memory.h"
#include "tests/image/fixtures/pdf_fixture.h"
#include "tests/image/image_test_support.h"

namespace {

// Overwrites two bytes, low byte first. A negative value is stored in two's complement, so -8
// becomes F8 FF.
void SetWord(Bytes& bytes, std::size_t at, int value) {
  bytes[at] = static_cast<std::uint8_t>(value & 0xFF);
  bytes[at + 1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
}
void SetLong(Bytes& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i)
    bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
}

// Copies the entries while the block is locked, since the pointer must not be used after
// GlobalUnlock. The image must have a palette; paletteSize counts entries of 3 bytes, not bytes.
Bytes PaletteEntries(const PDFImage& image) {
  const auto* entries = static_cast<const BYTE*>(GlobalLock(image.palette));
  Bytes bytes(entries, entries + image.paletteSize * 3);
  GlobalUnlock(image.palette);
  return bytes;
}

// 2 bits in 2 planes give 4 bits per pixel, so the palette has 16 entries, 0 to 15. The range
// checks below depend on that size.
PdfFixture PaletteFixture() {
  return RandomFixture({.width = 9, .height = 3, .bits = 2, .planes = 2, .type = kImagePalette}, 4);
}

TEST(OpenPDF, ReadsTheHeaderAndPalette) {
  PdfFixture fixture = PaletteFixture();
  fixture.xRes = 150;
  fixture.yRes = 75;
  fixture.compression = kCompressRunLength;
  const PdfFixtureFile file = EncodePdfFixtureFile(fixture);
  WriteFileBytes(TestPath("palette.pdf"), file.bytes);

  PDFImage image;
  ASSERT_EQ(OpenPDF(image, TestPath("palette.pdf")), 0);
  EXPECT_EQ(image.state, kPDFOpened);
  EXPECT_EQ(image.isTemporary, 0);
  EXPECT_EQ(image.name, TestPath("palette.pdf"));
  EXPECT_EQ(image.width, 9);
  EXPECT_EQ(image.height, 3);
  EXPECT_EQ(image.xRes, 150);
  EXPECT_EQ(image.yRes, 75);
  EXPECT_EQ(image.bits, 2);
  EXPECT_EQ(image.planes, 2);
  EXPECT_EQ(image.type, kImagePalette);
  EXPECT_EQ(image.compression, kCompressRunLength);
  // The line blocks begin right behind the 16-byte image header.
  EXPECT_EQ(image.dataOffset, static_cast<LONG>(file.imageHeader + 16));
  EXPECT_EQ(image.bufferLines, 0);
  EXPECT_EQ(image.paletteSize, 16);
  Bytes expected;
  for (const auto& entry : fixture.palette) expected.insert(expected.end(), entry.begin(), entry.end());
  EXPECT_EQ(PaletteEntries(image), expected);
  EXPECT_EQ(image.file, HFILE_ERROR);
  EXPECT_EQ(ClosePDF(image), 0);
}

TEST(OpenPDF, ChunksAreFoundInAnyOrderAndPastUnknownOnes) {
  for (bool paletteAfterImage : {false, true}) {
    PdfFixture fixture = PaletteFixture();
    fixture.paletteAfterImage = paletteAfterImage;
    fixture.unknownChunkBetween = true;
    PDFImage image;
    ASSERT_EQ(OpenPDF(image, WriteFixture("order.pdf", fixture)), 0) << paletteAfterImage;
    // Byte 45 is 15 * 3, the first colour of the last entry, so this fails if the palette was
    // skipped or read from the wrong place.
    EXPECT_EQ(PaletteEntries(image)[45], fixture.palette[15][0]);
    ClosePDF(image);
  }
}

// A palette chunk stores a range of entries, while an image of 8 bits per pixel has 256 whatever
// the range. First 10 with count 3 fills entries 10 to 12, which are bytes 30 to 38, and leaves
// zeros around them.
TEST(OpenPDF, StoredPaletteRangesLandAtTheirIndicesAndTheRestIsZero) {
  struct Case {
    int first, count;
  } cases[] = {{0, 16}, {10, 3}, {255, 1}, {0, 256}};
  for (const Case& c : cases) {
    PdfFixture fixture =
        RandomFixture({.width = 5, .height = 2, .bits = 8, .planes = 1, .type = kImagePalette}, 9);
    fixture.palette.resize(static_cast<std::size_t>(c.count));
    fixture.paletteFirst = c.first;
    PDFImage image;
    ASSERT_EQ(OpenPDF(image, WriteFixture("range.pdf", fixture)), 0) << c.first;
    const Bytes entries = PaletteEntries(image);
    ASSERT_EQ(entries.size(), 768u);
    for (int index = 0; index < 256; ++index)
      for (int colour = 0; colour < 3; ++colour) {
        const bool stored = index >= c.first && index < c.first + c.count;
        ASSERT_EQ(
            entries[static_cast<std::size_t>(index * 3 + colour)],
            stored
                ? fixture.palette[static_cast<std::size_t>(index - c.first)][static_cast<std::size_t>(colour)]
                : 0)
            << c.first << " " << index;
      }
    ClosePDF(image);
  }
}

// The codes tell the failures apart: 1 for a file that cannot be recognised, 24 for chunks that
// are malformed, absent or hold a wrong palette range, and 3 for a chunk that ends before its
// contents do.
TEST(OpenPDF, RefusesBrokenFilesWithTheFormatsCodes) {
  const PdfFixtureFile gray = EncodePdfFixtureFile(RandomFixture({.width = 9, .height = 3}, 2));
  const PdfFixtureFile palette = EncodePdfFixtureFile(PaletteFixture());
  using Damage = std::function<void(Bytes&)>;
  struct Case {
    const char* what;
    const PdfFixtureFile& file;
    Damage damage;
    ResultCode code;
  } cases[] = {
      {"empty", gray, [](Bytes& b) { b.clear(); }, 1},
      {"shorter than the file header", gray, [](Bytes& b) { b.resize(7); }, 1},
      {"wrong magic", gray, [](Bytes& b) { b[1] = 0x13; }, 1},
      {"no chunks", gray, [](Bytes& b) { b.resize(8); }, 24},
      {"chunk length below 8", palette, [&](Bytes& b) { SetLong(b, palette.paletteChunk + 4, 7); }, 24},
      {"chunk length past the end", palette,
       [&](Bytes& b) { SetLong(b, palette.paletteChunk + 4, 0xFFFFFFF0); }, 24},
      {"image chunk cut inside its header", gray, [&](Bytes& b) { b.resize(gray.imageHeader + 15); }, 3},
      {"palette image without a palette", palette, [&](Bytes& b) { SetWord(b, palette.paletteChunk, 0x33); },
       24},
      {"palette range below 0", palette, [&](Bytes& b) { SetWord(b, palette.paletteChunk + 8, 0xFFFF); }, 24},
      {"palette range reversed", palette,
       [&](Bytes& b) {
         // First index 5, last index 4. Both ends belong to the range, so equal values would still
         // mean one entry.
         SetWord(b, palette.paletteChunk + 8, 5);
         SetWord(b, palette.paletteChunk + 10, 4);
       },
       24},
      {"palette range past the palette", palette,
       [&](Bytes& b) { SetWord(b, palette.paletteChunk + 10, 16); }, 24},
  };
  for (const Case& c : cases) {
    Bytes bytes = c.file.bytes;
    c.damage(bytes);
    WriteFileBytes(TestPath("broken.pdf"), bytes);
    const int descriptors = OpenDescriptors();
    PDFImage image;
    EXPECT_EQ(OpenPDF(image, TestPath("broken.pdf")), c.code) << c.what;
    EXPECT_EQ(image.state, kPDFFree) << c.what;
    EXPECT_EQ(image.palette, nullptr) << c.what;
    EXPECT_EQ(OpenDescriptors(), descriptors) << c.what;
  }

  // A palette chunk cut inside its range or its entries: the file is moved so that the palette
  // chunk comes last.
  PdfFixture last = PaletteFixture();
  last.paletteAfterImage = true;
  const PdfFixtureFile tail = EncodePdfFixtureFile(last);
  // An 8-byte chunk header and two index words come before the entries. The first cut keeps just
  // one of the two words; the second keeps 47 of the 16 * 3 = 48 entry bytes, one short.
  for (std::size_t cut : {tail.paletteChunk + 10, tail.paletteChunk + 12 + 47}) {
    Bytes bytes = tail.bytes;
    bytes.resize(cut);
    WriteFileBytes(TestPath("cut.pdf"), bytes);
    const DWORD free = GetFreeSpace(0);
    PDFImage image;
    EXPECT_EQ(OpenPDF(image, TestPath("cut.pdf")), 3) << cut;
    EXPECT_EQ(image.palette, nullptr);
    EXPECT_EQ(GetFreeSpace(0), free);  // the palette was given back
  }
  PDFImage missing;
  EXPECT_EQ(OpenPDF(missing, TestPath("missing.pdf")), 1);
}

// The line limit is tried from both sides: 8 planes of 32767 one-bit pixels need 8 * 4096 = 32768
// bytes and are refused, while 7 planes need 28672 and pass. A resolution of 0 is accepted, a
// negative one is not.
TEST(OpenPDF, RefusesHeadersTheStoreCannotHold) {
  struct Case {
    const char* what;
    Header header;
    ResultCode code;
  } cases[] = {
      {"RGB of 8 bits per pixel", {.bits = 8, .planes = 1, .type = kImageRGB}, 10},
      {"palette of 24 bits per pixel", {.bits = 8, .planes = 3, .type = kImagePalette}, 10},
      {"palette of 9 bits per pixel", {.bits = 3, .planes = 3, .type = kImagePalette}, 10},
      {"9 bits per sample", {.bits = 9, .planes = 1}, 10},
      {"25 bits per pixel", {.bits = 5, .planes = 5}, 10},
      {"a line above 32767 bytes", {.width = 32767, .bits = 1, .planes = 8}, 10},
      {"width 0", {.width = 0}, 10},
      {"negative width", {.width = -8}, 10},
      {"height 0", {.height = 0}, 10},
      {"negative height", {.height = -1}, 10},
      {"negative horizontal resolution", {.xRes = -1}, 10},
      {"negative vertical resolution", {.yRes = -300}, 10},
      {"no planes", {.planes = 0}, 10},
      {"no bits", {.bits = 0}, 10},
      {"unknown image type", {.type = 3}, 10},
      {"unknown compression", {.compression = 3}, 10},
      {"the widest line that fits", {.width = 32767, .bits = 1, .planes = 7}, 0},
      {"RGB of 24 bit planes", {.bits = 1, .planes = 24, .type = kImageRGB}, 0},
      {"resolution 0", {.xRes = 0, .yRes = 0}, 0},
  };
  // The header fields are written over a valid file's, since no encoder writes such headers.
  const PdfFixtureFile valid = EncodePdfFixtureFile(RandomFixture({}, 3));
  for (const Case& c : cases) {
    Bytes bytes = valid.bytes;
    const std::size_t at = valid.imageHeader;
    // The header holds four words, then four single bytes in the order bits, type, planes and
    // compression.
    SetWord(bytes, at, c.header.width);
    SetWord(bytes, at + 2, c.header.height);
    SetWord(bytes, at + 4, c.header.xRes);
    SetWord(bytes, at + 6, c.header.yRes);
    bytes[at + 8] = static_cast<std::uint8_t>(c.header.bits);
    bytes[at + 9] = static_cast<std::uint8_t>(c.header.type);
    bytes[at + 10] = static_cast<std::uint8_t>(c.header.planes);
    bytes[at + 11] = static_cast<std::uint8_t>(c.header.compression);
    WriteFileBytes(TestPath("header.pdf"), bytes);
    PDFImage image;
    EXPECT_EQ(OpenPDF(image, TestPath("header.pdf")), c.code) << c.what;
    EXPECT_EQ(image.state, c.code == 0 ? kPDFOpened : kPDFFree) << c.what;
    // ClosePDF accepts a free image, so it can be called whether or not the open succeeded.
    ClosePDF(image);
  }
}

TEST(OpenPDF, NeedsAFreeRecord) {
  PDFImage image;
  ASSERT_EQ(OpenPDF(image, WriteFixture("a.pdf", RandomFixture({}, 1))), 0);
  // A second open on the same record is refused with 11 although the file is valid. The first
  // image stays in place and has to be closed before the record can take another.
  EXPECT_EQ(OpenPDF(image, TestPath("a.pdf")), 11);
  ClosePDF(image);
  EXPECT_EQ(image.state, kPDFFree);
  EXPECT_TRUE(PathExists(TestPath("a.pdf")));  // an opened file of the user stays
}

}  // namespace
