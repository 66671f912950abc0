// Creating, renaming and closing images: which files appear, stay and go.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>

#include "image/pdf_image.h"
#include "platform/gdi/gdi_object.h"
#include "platform/kernel/global_memory.h"
#include "tests/image/image_test_support.h"

namespace {

// Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole string comes back;
// "/tmp/a" gives "a".
std::string Leaf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

TEST(CreatePDF, WithoutANameTheImageLivesInATemporaryFile) {
  PDFImage image;
  SetHeader(image, {.width = 30, .height = 5});
  TraceCapture traces;
  ASSERT_EQ(CreatePDF(image, ""), 0);
  EXPECT_EQ(image.state, kPDFOpened);
  EXPECT_EQ(image.isTemporary, 1);
  EXPECT_EQ(image.bufferLines, 0);
  EXPECT_EQ(image.palette, nullptr);
  // Comparing the whole list proves both that the file exists and that it is the only temporary
  // one. TemporaryFiles gives bare names, hence Leaf on the image's path.
  EXPECT_EQ(TemporaryFiles(), std::vector<std::string>{Leaf(image.name)});
  // Searching backwards from position 0 can match only at the very start, so a result of 0 means
  // the name begins with this prefix.
  EXPECT_EQ(Leaf(image.name).rfind("~RB", 0), 0u);
  EXPECT_EQ(traces.Texts(), std::vector<std::string>{"CreatePDF: creating PDF " + image.name + "\n"});
  // The image is already open, so a second create is refused; only an image in state kPDFFree can
  // be created.
  EXPECT_EQ(CreatePDF(image, ""), 11);

  // The name is copied before the close, so the two checks below don't depend on what ClosePDF
  // leaves in the image.
  const std::string name = image.name;
  ClosePDF(image);
  EXPECT_EQ(image.state, kPDFFree);
  EXPECT_FALSE(PathExists(name));
  EXPECT_TRUE(traces.Contains("ClosePDF: removing PDF " + name + "\n"));
}

TEST(CreatePDF, ANamedFileKeepsItsContentsUntilSaved) {
  WriteFileText(TestPath("old.pdf"), "old contents");
  PDFImage image;
  SetHeader(image, {.width = 30, .height = 5});
  ASSERT_EQ(CreatePDF(image, TestPath("old.pdf")), 0);
  EXPECT_EQ(image.isTemporary, 0);
  EXPECT_EQ(ReadFileText(TestPath("old.pdf")), "old contents");
  ClosePDF(image);
  EXPECT_EQ(ReadFileText(TestPath("old.pdf")), "old contents");  // a user's file stays

  // A new name makes no file before the image is saved.
  SetHeader(image, {.width = 30, .height = 5});
  ASSERT_EQ(CreatePDF(image, TestPath("new.pdf")), 0);
  EXPECT_EQ(image.name, TestPath("new.pdf"));
  // Only the older file is listed: the create took the new name and reported success without
  // making anything on disk.
  EXPECT_EQ(TestFolderFiles(), std::vector<std::string>{"old.pdf"});
  ClosePDF(image);

  // The folder in this path doesn't exist, so the name could never be written. The create has to
  // notice that now, although a good name makes no file until the save.
  EXPECT_EQ(CreatePDF(image, TestPath("missing/new.pdf")), 2);
  EXPECT_EQ(image.state, kPDFFree);
  ::chmod(TestPath("old.pdf").c_str(), 0444);
  // The read-only mode set above stops ordinary users only, so the check would fail under root.
  if (::geteuid() != 0) {  // root writes any file
    EXPECT_EQ(CreatePDF(image, TestPath("old.pdf")), 2);
  }
}

TEST(CreatePDF, RefusedHeadersAndPalettes) {
  struct Case {
    const char* what;
    // Fields a row leaves out keep the defaults of Header, so each row breaks one rule. In the
    // first, 32767 pixels of 1 bit take 4096 bytes a plane, and 8 planes make 32768, one byte
    // above the limit.
    Header header;
    ResultCode code;
  } cases[] = {
      {"a line above 32767 bytes", {.width = 32767, .bits = 1, .planes = 8}, 10},
      {"9 bits", {.bits = 9}, 10},
      {"25 bits per pixel", {.bits = 5, .planes = 5}, 10},
      {"palette of 9 bits per pixel", {.bits = 3, .planes = 3, .type = kImagePalette}, 10},
      {"RGB of 4 bits per pixel", {.bits = 4, .planes = 1, .type = kImageRGB}, 10},
      {"width 0", {.width = 0}, 10},
      {"height 0", {.height = 0}, 10},
      {"no planes", {.planes = 0}, 10},
  };
  // Each row gets a fresh image, so that no state or header from the row before can influence the
  // result.
  for (const Case& c : cases) {
    PDFImage image;
    SetHeader(image, c.header);
    EXPECT_EQ(CreatePDF(image, ""), c.code) << c.what;
    EXPECT_EQ(image.state, kPDFFree) << c.what;
    EXPECT_TRUE(TemporaryFiles().empty()) << c.what;  // the file it created is gone
  }

  PDFImage image;
  SetHeader(image, {.width = 8, .height = 2, .bits = 4, .planes = 2, .type = kImagePalette});
  ASSERT_EQ(CreatePDF(image, ""), 0);
  // 4 bits in each of 2 planes make 8 bits per pixel, hence 2^8 = 256 entries. At 3 bytes each
  // they fill the 768 bytes checked next, which must start out as zeros.
  EXPECT_EQ(image.paletteSize, 256);
  const auto* entries = static_cast<const BYTE*>(GlobalLock(image.palette));
  EXPECT_EQ(Bytes(entries, entries + 768), Bytes(768, 0));
  GlobalUnlock(image.palette);
  // Taken while the palette is still allocated, so the close has to raise it by exactly the
  // palette's 768 bytes.
  const DWORD free = GetFreeSpace(0);
  ClosePDF(image);
  EXPECT_EQ(GetFreeSpace(0), free + 768);

  // Pool size less free space is what is in use now; adding 700 leaves 700 bytes free, too few for
  // the 768 of the palette. The create then fails after the header was accepted, and must also
  // undo its temporary file.
  SetMemoryPoolSize(MemoryPoolSize() - GetFreeSpace(0) + 700);
  EXPECT_EQ(CreatePDF(image, ""), 8);
  EXPECT_EQ(image.state, kPDFFree);
  EXPECT_TRUE(TemporaryFiles().empty());
}

TEST(RenamePDF, ATemporaryImageTakesAName) {
  PDFImage image;
  MakeFilledImage(image, {.width = 30, .height = 5}, "", 10);
  const std::string temporary = image.name;
  WriteFileText(TestPath("there.pdf"), "already there");
  TraceCapture traces;
  ASSERT_EQ(RenamePDF(image, TestPath("there.pdf")), 0);
  EXPECT_EQ(image.isTemporary, 0);
  EXPECT_EQ(image.name, TestPath("there.pdf"));
  EXPECT_FALSE(PathExists(temporary));
  EXPECT_EQ(ReadFileText(TestPath("there.pdf")), "already there");  // not truncated
  // The whole list is compared, so the order counts: the old temporary file is removed first, then
  // the new name is taken.
  EXPECT_EQ(traces.Texts(),
            (std::vector<std::string>{"RenamePDF: removing PDF " + temporary + "\n",
                                      "RenamePDF: creating PDF " + TestPath("there.pdf") + "\n"}));
  EXPECT_EQ(image.state, kPDFComplete);  // the pixels stay in the buffer

  // A name that cannot be written changes nothing.
  EXPECT_EQ(RenamePDF(image, TestPath("missing/x.pdf")), 7);
  // The failed rename must leave the image usable under its old name.
  EXPECT_EQ(image.name, TestPath("there.pdf"));
  ::mkdir(TestPath("folder").c_str(), 0700);
  // A folder exists under this name but can't be opened for writing, so it gives the same code as
  // a path that is missing.
  EXPECT_EQ(RenamePDF(image, TestPath("folder")), 7);

  ASSERT_EQ(RenamePDF(image, TestPath("fresh.pdf")), 0);
  // "fresh.pdf" is absent because a rename alone writes nothing, and "there.pdf" remains because
  // the image was no longer temporary when it gave up that name.
  EXPECT_EQ(TestFolderFiles(), (std::vector<std::string>{"folder", "there.pdf"}));
  ClosePDF(image);
}

TEST(RenamePDF, AnEmptyNameMakesANewTemporaryFile) {
  PDFImage image;
  MakeFilledImage(image, {.width = 30, .height = 5}, "", 10);
  const std::string first = image.name;
  ASSERT_EQ(RenamePDF(image, ""), 0);
  EXPECT_EQ(image.isTemporary, 1);
  EXPECT_NE(image.name, first);
  // One entry only: the rename made the new temporary file and removed the first one.
  EXPECT_EQ(TemporaryFiles(), std::vector<std::string>{Leaf(image.name)});

  // A user's file is left where it is.
  ASSERT_EQ(RenamePDF(image, TestPath("mine.pdf")), 0);
  // The save is what puts "mine.pdf" on disk; without it there would be no file for the next
  // rename to spare.
  ASSERT_EQ(SavePDF(image), 0);
  ASSERT_EQ(RenamePDF(image, ""), 0);
  EXPECT_TRUE(PathExists(TestPath("mine.pdf")));
  ClosePDF(image);
  EXPECT_TRUE(PathExists(TestPath("mine.pdf")));
  EXPECT_TRUE(TemporaryFiles().empty());
}

// Every temporary file of the image store fails with the code whose message names the
// temporary folder, not the image's source or target.
TEST(TemporaryFiles, AFolderThatTakesNoneGives25) {
  PDFImage image;
  MakeFilledImage(image, {.width = 30, .height = 5}, "", 5);
  // Copied into a string because setenv may invalidate the pointer getenv returned. TMPDIR must be
  // set when the test starts, as a null pointer can't be turned into a string.
  const std::string folder = std::getenv("TMPDIR");
  ::setenv("TMPDIR", TestPath("gone").c_str(), 1);
  EXPECT_EQ(RenamePDF(image, ""), 25);
  PDFImage other;
  SetHeader(other, {.width = 30, .height = 5});
  EXPECT_EQ(CreatePDF(other, ""), 25);
  EXPECT_EQ(other.state, kPDFFree);
  // A named image needs no temporary file at this point, so the create works even with the folder
  // gone. The buffer does need one: 3 lines of 5 leave the rest to a buffer file, and the next
  // call fails.
  ASSERT_EQ(CreatePDF(other, TestPath("named.pdf")), 0);
  EXPECT_EQ(AllocPDFBitMap(other, 3), 25);
  ::setenv("TMPDIR", folder.c_str(), 1);
  ClosePDF(other);
  ClosePDF(image);
  EXPECT_TRUE(TemporaryFiles().empty());
}

TEST(ClosePDF, ReleasesEverythingOnce) {
  // Measured before the image exists, so the comparison after the close covers its lines and
  // palette as well as the blocks added by hand.
  const DWORD free = GetFreeSpace(0);
  PDFImage image;
  MakeFilledImage(image, {.width = 64, .height = 12, .bits = 8, .planes = 1, .type = kImagePalette}, "", 4);
  image.bitmapInfo = GlobalAlloc(GHND, 40);
  image.dib = GlobalAlloc(GHND, 100);
  image.logicalPalette = AdoptObject(std::make_unique<HPALETTE__>());
  image.ddb = AdoptObject(std::make_unique<HBITMAP__>());
  // ClosePDF clears the image's fields, so the handles are kept here to ask afterwards whether the
  // objects still exist.
  HGDIOBJ palette = image.logicalPalette;
  HGDIOBJ bitmap = image.ddb;
  // The palette is left locked on purpose: the close has to release it in that state too, and drop
  // the pointer into it.
  image.paletteData = static_cast<BYTE*>(GlobalLock(image.palette));
  const std::string name = image.name;

  EXPECT_EQ(ClosePDF(image), 0);
  EXPECT_EQ(GetFreeSpace(0), free);
  EXPECT_FALSE(IsGdiObject(palette));
  EXPECT_FALSE(IsGdiObject(bitmap));
  EXPECT_EQ(image.palette, nullptr);
  EXPECT_EQ(image.paletteData, nullptr);
  EXPECT_EQ(image.bitmapInfo, nullptr);
  EXPECT_EQ(image.ddb, nullptr);
  EXPECT_TRUE(TemporaryFiles().empty());

  // Closing again finds nothing left to remove; a name handed out again in between survives.
  WriteFileText(name, "someone else's");
  EXPECT_EQ(ClosePDF(image), 0);
  EXPECT_TRUE(PathExists(name));
}

TEST(FreePDFDisplay, ReleasesOnlyTheDisplayCache) {
  PDFImage image;
  MakeFilledImage(image, {.width = 64, .height = 12}, "", 20);
  // Taken after the pixels are in the buffer and before the display blocks are added. Equal free
  // space afterwards thus means that both blocks went and that the line buffer stayed.
  const DWORD before = GetFreeSpace(0);
  image.bitmapInfo = GlobalAlloc(GHND, 40);
  image.dib = GlobalAlloc(GHND, 100);
  image.logicalPalette = AdoptObject(std::make_unique<HPALETTE__>());
  HGDIOBJ palette = image.logicalPalette;
  FreePDFDisplay(image);
  EXPECT_EQ(GetFreeSpace(0), before);
  EXPECT_FALSE(IsGdiObject(palette));
  EXPECT_EQ(image.dib, nullptr);
  EXPECT_EQ(image.state, kPDFComplete);
  // The image has 12 lines, so the 20 asked for above come down to 12, and freeing the display
  // cache leaves them alone.
  EXPECT_EQ(image.bufferLines, 12);
  ClosePDF(image);
}

}  // namespace
