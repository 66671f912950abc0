// The dialogs of the Info menu: the current image's facts with the sizes of its file and its
// display bitmaps, the system information that has no dialog, and the drive list.
#include <gtest/gtest.h>

#include <array>

#include "formats/drive_routines.h"
#include "formats/info_dialogs.h"
#include "platform/gdi/gdi.h"
#include "platform/kernel/global_memory.h"
#include "platform/kernel/text.h"
#include "resources/app_ids.h"
#include "resources/formats_ids.h"
#include "shell/document_state.h"
#include "shell/shell_state.h"
#include "tests/dialogs/dialog_test_support.h"
#include "tests/formats/test_images.h"
#include "tests/support/test_files.h"

namespace {

// WaitFor recognises the open dialog by its caption, so these must match the window titles
// exactly.
constexpr const char* kImageCaption = "Bildinformation";
constexpr const char* kDiskCaption = "Laufwerke";
// The order pairs each control with its text in the expected Fields below; a change here has to be
// made there as well.
constexpr std::array<int, 9> kImageFields = {
    kImageInfoName,       kImageInfoFileSize,     kImageInfoImageData,  kImageInfoDIBSize, kImageInfoDDBSize,
    kImageInfoResolution, kImageInfoPhysicalSize, kImageInfoDimensions, kImageInfoColours};

using Fields = std::array<std::string, 9>;

// Reads the controls of the open dialog, so it is of use only inside a step of the driver.
Fields ShownImageFields() {
  Fields shown;
  for (std::size_t i = 0; i < kImageFields.size(); ++i)
    shown[i] = ProgramDriver::ControlText(kImageFields[i]);
  return shown;
}

class InfoMenuTest : public DialogTest {
 protected:
  // The document is shared by the whole program and outlives the test; an image left in it would
  // be the current one of the next test.
  void TearDown() override { ClosePDF(Document().image); }
};

// Two cases: no image built yet, and one that is opened but not complete. No steps are scripted,
// so both calls have to come back by themselves.
TEST_F(InfoMenuTest, ImageInfoShowsNothingUnlessTheImageIsComplete) {
  ImageInfoDialog(owner_);
  PDFImage& image = Document().image;
  BuildPDFImage(MakeTestImage(kImageGray, 1, 8, 8), image);
  // Giving the buffer back takes the image from complete to kPDFOpened, the state the second call
  // needs.
  ASSERT_EQ(ReleasePDFBuffer(image), 0);
  ASSERT_EQ(image.state, kPDFOpened);
  ImageInfoDialog(owner_);
  EXPECT_EQ(ProgramDriver::ActiveWindow(), owner_);
  EXPECT_TRUE(driver_.Finished()) << driver_.Problems();
}

TEST_F(InfoMenuTest, ImageInfoShowsTheCurrentImageAndTheSizesOfItsFileAndBitmaps) {
  DocumentState& document = Document();
  BuildPDFImage(MakeTestImage(kImagePalette, 8, 37, 11), document.image);
  ProgramShellSettings().SystemUnit = 0;
  // A scan that was never saved, without display bitmaps.
  document.documentName = "SCANNED.PDF";
  // The steps are queued before the call, because ImageInfoDialog returns only when the dialog has
  // been closed.
  WaitFor(kImageCaption);
  driver_
      .Expect([] {
        // The 37 bytes of a line are padded to 40, and 40 x 11 lines give the 440 bytes. The size
        // follows from the resolution: 37 / 300 x 25.4 = 3.13 mm and 11 / 150 x 25.4 = 1.86 mm.
        EXPECT_EQ(ShownImageFields(),
                  (Fields{"SCANNED.PDF", "nicht verfügbar", "440 bytes", "nicht verfügbar", "nicht verfügbar",
                          "300 x 150 dpi", "3.13 x 1.86 mm", "37 x 11", "256 (Palette)"}));
      })
      .Press(VK_RETURN);
  ImageInfoDialog(owner_);
  EXPECT_TRUE(driver_.Finished()) << driver_.Problems();

  // Saved, and with its display bitmaps made.
  MakeFiles({"c/bilder/"});
  const std::string path = TestPath("c/bilder/saved.pdf");
  // Not an image at all: only the length of the file counts here, the other facts come from the
  // image in memory.
  WriteFileText(path, std::string(1234, 'x'));
  document.documentName = path;
  PDFImage& image = document.image;
  // The information block stays when the DIB is freed for the device bitmap (KeepDIB 0): then
  // there is no DIB to show the size of.
  image.bitmapInfo = GlobalAlloc(GHND, sizeof(BITMAPINFOHEADER));
  // The same size as the DIB gets further down, so a dialog that took it from the information
  // block would show 4096 bytes here instead of "nicht verfügbar".
  static_cast<BITMAPINFOHEADER*>(GlobalLock(image.bitmapInfo))->biSizeImage = 4096;
  GlobalUnlock(image.bitmapInfo);
  HDC screen = GetDC(nullptr);
  image.ddb = CreateCompatibleBitmap(screen, 37, 11);
  WaitFor(kImageCaption);
  driver_.Expect([] { EXPECT_EQ(ProgramDriver::ControlText(kImageInfoDIBSize), "nicht verfügbar"); })
      .Press(VK_ESCAPE);
  ImageInfoDialog(owner_);
  EXPECT_TRUE(driver_.Finished()) << driver_.Problems();
  // Now there is a DIB, which begins with its header; the size shown comes from biSizeImage.
  image.dib = GlobalAlloc(GHND, sizeof(BITMAPINFOHEADER));
  static_cast<BITMAPINFOHEADER*>(GlobalLock(image.dib))->biSizeImage = 4096;
  GlobalUnlock(image.dib);
  // Asked of the screen, since the device bitmap was made compatible with it; the expected size
  // then holds at whatever depth the test runs.
  const int bitsPerPixel = GetDeviceCaps(screen, PLANES) * GetDeviceCaps(screen, BITSPIXEL);
  ReleaseDC(nullptr, screen);
  WaitFor(kImageCaption);
  driver_
      .Expect([&] {
        EXPECT_EQ(ProgramDriver::ControlText(kImageInfoName), path);
        EXPECT_EQ(ProgramDriver::ControlText(kImageInfoFileSize), "1234 bytes");
        EXPECT_EQ(ProgramDriver::ControlText(kImageInfoDIBSize), "4096 bytes");
        // 37 x 11 is 407 pixels; at 32 bits each that makes 1628 bytes.
        EXPECT_EQ(ProgramDriver::ControlText(kImageInfoDDBSize),
                  std::to_string(37 * 11 * bitsPerPixel / 8) + " bytes");
      })
      .Press(VK_ESCAPE);
  ImageInfoDialog(owner_);
  EXPECT_TRUE(driver_.Finished()) << driver_.Problems();
}

// At 300 x 150 dpi, 600 x 300 pixels are 2 x 2 inches, and at 72 points an inch 144 x 144 pt. Each
// click on the size moves the unit on by one, from 0 (mm) to 1 (inch) and 2 (pt).
TEST_F(InfoMenuTest, ImageInfoCyclesTheUnitAndHasItsHelp) {
  BuildPDFImage(MakeTestImage(kImageRGB, 24, 600, 300), Document().image);
  ProgramShellSettings().SystemUnit = 0;
  WaitFor(kImageCaption);
  driver_.Click(kImageInfoPhysicalSize)
      .Expect([] { EXPECT_EQ(ProgramDriver::ControlText(kImageInfoPhysicalSize), "2.000 x 2.000 inch"); })
      .Click(kImageInfoPhysicalSize)
      .Expect([] { EXPECT_EQ(ProgramDriver::ControlText(kImageInfoPhysicalSize), "144.0 x 144.0 pt"); });
  ScriptHelp(driver_, kImageInfoHelpButton, kImageInfoHelpContext, IDOK);
  ImageInfoDialog(owner_);
  // The unit chosen by clicking is kept in the shell's settings after the dialog has closed.
  EXPECT_EQ(ProgramShellSettings().SystemUnit, 2);
  EXPECT_TRUE(driver_.Finished()) << driver_.Problems();
  EXPECT_EQ(HelpText(), "");
}

TEST_F(InfoMenuTest, SystemInfoHasNoDialogAndShowsNothing) {
  SystemInfoDialog(owner_);
  EXPECT_EQ(ProgramDriver::ActiveWindow(), owner_);
  // A modal dialog disables its owner while it is open, so an enabled owner shows that none was
  // left behind.
  EXPECT_TRUE(IsWindowEnabled(owner_));
  EXPECT_TRUE(driver_.Finished()) << driver_.Problems();
}

// The label with its comma fills 12 places, and the used and the free bytes are set to the right
// in 9 each, with a space before them. An empty label reads "kein Label". The used bytes are the
// total less the free ones: 20000000 - 5000000 = 15000000, which leaves 25% free.
TEST_F(InfoMenuTest, ADriveLineHoldsItsFiguresInColumns) {
  struct Case {
    char letter;
    const char* label;
    std::uint64_t total, free;
    const char* line;
  } cases[] = {
      {'C', "", 20000000, 5000000,
       "Laufwerk C:  kein Label,   15000000 bytes belegt,   5000000 bytes frei (25%)"},
      // Figures of our time do not fit the columns and are shown whole.
      {'D', "DATEN", 5000000000000, 1000000000000,
       "Laufwerk D:  DATEN,       4000000000000 bytes belegt, 1000000000000 bytes frei (20%)"},
      // The share is cut, not rounded.
      {'E', "X", 512000, 170496,
       "Laufwerk E:  X,              341504 bytes belegt,    170496 bytes frei (33%)"},
      {'F', "VOLL", 1048576, 0,
       "Laufwerk F:  VOLL,          1048576 bytes belegt,         0 bytes frei (0%)"},
      {'G', "WINZIG", 100, 100,
       "Laufwerk G:  WINZIG,              0 bytes belegt,       100 bytes frei (100%)"},
      // A hundred times the free bytes lies beyond 64 bits.
      {'H', "RIESIG", 1ull << 62, 1ull << 61,
       "Laufwerk H:  RIESIG,      2305843009213693952 bytes belegt, 2305843009213693952 bytes frei (50%)"},
  };
  for (const Case& c : cases) EXPECT_EQ(DriveLine(c.letter, c.label, c.total, c.free), c.line);
}

// The text of a line is not asked of the list box itself: each item's data is the handle of a
// local memory block that holds it. The blocks remain the dialog's, so they are locked, copied and
// unlocked here, but not freed.
std::vector<std::string> DriveLines() {
  std::vector<std::string> lines;
  HWND list = ProgramDriver::Control(kDiskInfoDrives);
  for (LRESULT i = 0; i < SendMessage(list, LB_GETCOUNT, 0, 0); ++i) {
    HLOCAL block = reinterpret_cast<HLOCAL>(SendMessage(list, LB_GETITEMDATA, static_cast<WPARAM>(i), 0));
    lines.emplace_back(static_cast<const char*>(LocalLock(block)));
    LocalUnlock(block);
  }
  return lines;
}

TEST_F(InfoMenuTest, TheDriveListShowsTheDrivesThereFromCOn) {
  MakeFiles({"a/", "b/", "g/", "daten/"});
  // Maps the letters to folders, before the dialog looks for its drives. A and B exist but lie
  // before C, the folder of E is never made, and F has no entry, which leaves C, D and G.
  WriteFileText(TestPath("WIN.INI"), "[drives]\r\nA=" + TestPath("a") + "\r\nB=" + TestPath("b") +
                                         "\r\nC=" + TestPath("c") + "\r\nD=" + TestPath("daten") +
                                         "\r\nE=" + TestPath("gone") + "\r\nG=" + TestPath("g") + "\r\n");
  // Taken before the dialog opens, to be compared once it has closed.
  const DWORD freeMemory = GetFreeSpace(0);
  WaitFor(kDiskCaption);
  driver_.Expect([] {
    const std::vector<std::string> lines = DriveLines();
    // Stops this step on a wrong count, as the loop below uses the index of a line for starts too.
    ASSERT_EQ(lines.size(), 3u);
    // Only the beginnings are fixed, with the folder's name as the label; the figures after them
    // depend on the disk the test runs on.
    const char* starts[] = {"Laufwerk C:  c,           ", "Laufwerk D:  daten,       ",
                            "Laufwerk G:  g,           "};  // each label in 12 places
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_EQ(lines[i].rfind(starts[i], 0), 0u) << lines[i];
      EXPECT_NE(lines[i].find(" bytes belegt, "), std::string::npos) << lines[i];
      EXPECT_EQ(lines[i].substr(lines[i].size() - 2), "%)") << lines[i];
    }
    // A line is as high as the system fixed font.
    HWND list = ProgramDriver::Control(kDiskInfoDrives);
    RECT item;
    SendMessage(list, LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&item));
    HDC dc = GetDC(list);
    // The font has to be selected before measuring, or the height would be that of the context's
    // default font.
    SelectObject(dc, GetStockObject(SYSTEM_FIXED_FONT));
    // GetTextExtent packs the width into the low word and the height into the high one.
    EXPECT_EQ(item.bottom - item.top, HIWORD(GetTextExtent(dc, "X")));
    ReleaseDC(list, dc);
  });
  ScriptHelp(driver_, kDiskInfoHelpButton, kDiskInfoHelpContext, IDOK);
  DiskInfoDialog(owner_);
  EXPECT_TRUE(driver_.Finished()) << driver_.Problems();
  EXPECT_EQ(HelpText(), "");
  // The lines' blocks went back when the dialog closed.
  EXPECT_EQ(GetFreeSpace(0), freeMemory);
}

}  // namespace
