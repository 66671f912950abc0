// The current document from the user's side: opening files through the open dialog, saving them
// through the save dialog in every format, the title with its steps, and the save prompt that
// stands between a changed document and whatever would drop it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <map>

#include "document/document_title.h"
#include "document/view_state.h"
#include "formats/convert_settings.h"
#include "image/pdf_image.h"
#include "platform/user/desktop.h"
#include "platform/user/user.h"
#include "resources/app_ids.h"
#include "resources/formats_ids.h"
#include "resources/shell_ids.h"
#include "shell/document_state.h"
#include "shell/shell_state.h"
#include "tests/app/viewer_support.h"
#include "tests/formats/outside_readers.h"
#include "tests/formats/test_images.h"
#include "tests/support/test_files.h"

namespace {

// Whole 16-pixel groups: Pillow reads Paintbrush rows only so.
constexpr int kWidth = 48;
constexpr int kHeight = 32;

// The state of a menu item as the menu shows it when it opens.
bool Grey(UINT command) {
  HMENU menu = GetMenu(Shell().mainWindow);
  // The message is sent by hand because no menu is opened here; it gives the window the chance to
  // bring its items up to date before the state is read.
  SendMessage(Shell().mainWindow, WM_INITMENU, reinterpret_cast<WPARAM>(menu), 0);
  return (GetMenuState(menu, command, MF_BYCOMMAND) & MF_GRAYED) != 0;
}

// A change to the document as a filter makes one: the first line inverted, one step more.
void ChangeDocument() {
  DocumentState& document = Document();
  PDFImage& image = document.image;
  // The lines are locked for as long as linePointers is used, and unlocked again before the title
  // changes.
  LockPDFLines(image);
  const LONG bytes = PDFLineBytes(image);
  // Inverts whole bytes, so a palette image gets other indexes (5 becomes 250) and an RGB image
  // the complementary colours. A second call restores the pixels but still counts another step.
  for (LONG i = 0; i < bytes; ++i) image.linePointers[0][i] = static_cast<BYTE>(~image.linePointers[0][i]);
  UnlockPDFLines(image);
  ++document.step;
  // The step is part of the title, so the title has to be set again after the count has gone up;
  // the tests compare it with "(Schritt 1)" and the like.
  SetDocumentTitle(document.documentName, document.step);
}

// The colour of a saved pixel of the changed picture (its first line inverted).
COLORREF ChangedPictureColour(int x, int y) {
  const COLORREF c = PictureColour(x, y);
  // The mask clears the top byte, which the inversion would otherwise set: 0x0000FF becomes
  // 0xFFFF00 and not 0xFFFFFF00.
  return y == 0 ? (~c & 0xFFFFFF) : c;
}

// Loads a whole saved file through the program's own reader and hands back a copy that outlives
// the image. Failures are reported with EXPECT because gtest's ASSERT macros cannot be used in a
// function that returns a value.
TestImage ReadBackPdf(const std::string& path) {
  PDFImage image;
  EXPECT_EQ(OpenPDF(image, path), 0) << path;
  // The height comes from the opened file, so OpenPDF has to go first.
  EXPECT_EQ(LoadPDF(image, image.height), 0) << path;
  // The pixels are taken out before ClosePDF lets the image go.
  TestImage read = ReadPDFImage(image);
  ClosePDF(image);
  return read;
}

// Brings both kinds of image to a COLORREF, so that one comparison serves palette and RGB files.
COLORREF PdfPixel(const TestImage& read, int x, int y) {
  const std::uint32_t v = read.Value(x, y);
  if (read.type == kImagePalette) {
    // In a palette image the value is an index; the entry holds red, green and blue in that order.
    const Colour& c = read.palette[v];
    return RGB(static_cast<BYTE>(c[0]), static_cast<BYTE>(c[1]), static_cast<BYTE>(c[2]));
  }
  // An RGB value has red in its high byte, a COLORREF in its low one: 0x112233 becomes RGB(0x11,
  // 0x22, 0x33), which is 0x332211.
  return RGB(static_cast<BYTE>(v >> 16), static_cast<BYTE>(v >> 8), static_cast<BYTE>(v));
}

// Compares a picture read by an outside reader with a colour function, pixel by pixel. The ASSERT
// macros leave this function at the first difference, so a wrong file gives one message and not
// 1536; the calling test goes on with its next file.
void ExpectPicture(const ReaderView& view, const std::function<COLORREF(int, int)>& colour,
                   const std::string& what) {
  ASSERT_TRUE(view.error.empty()) << what << ": " << view.error;
  ASSERT_EQ(view.width, kWidth) << what;
  ASSERT_EQ(view.height, kHeight) << what;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      // The pixels lie row by row from the top: x = 3, y = 2 is entry 2 * 48 + 3 = 99.
      const Colour& c = view.pixels[static_cast<std::size_t>(y * kWidth + x)];
      ASSERT_EQ(RGB(static_cast<BYTE>(c[0]), static_cast<BYTE>(c[1]), static_cast<BYTE>(c[2])), colour(x, y))
          << what << " at " << x << ", " << y;
    }
}

TEST(OpenDocument, ShowsABitmapOrAPdfFileFittedWithItsNameAndTheFormatToSaveIn) {
  // One RGB picture and one palette picture, because the kind of image decides which filters can
  // be used. The two lists together name the same eight commands in both cases, so each command is
  // checked either as grey or as enabled.
  struct Case {
    const char* file;
    int convertFormat;
    std::function<COLORREF(int, int)> colour;
    std::vector<UINT> grey;     // Filter menu items without use for the image
    std::vector<UINT> enabled;  // and those with
  } cases[] = {
      {"BILD.BMP",
       kFormatBMP,
       PictureColour,
       {kRGBGraySubstitutionCommand, kHalftoneFilterCommand},
       {kPaletteSubstitutionCommand, kColourDepthCommand, kGrayFilterCommand, kColourSeparationCommand,
        kMatrixFilterCommand, kBrightnessContrastCommand}},
      {"PALETTE.PDF",
       kFormatPDF,
       [](int x, int y) { return PaletteColour(PaletteIndex(x, y)); },
       {kPaletteSubstitutionCommand, kMatrixFilterCommand, kHalftoneFilterCommand},
       {kRGBGraySubstitutionCommand, kColourDepthCommand, kGrayFilterCommand, kColourSeparationCommand,
        kBrightnessContrastCommand}},
  };
  WritePictureBitmap(TestPath("BILD.BMP"), kWidth, kHeight);
  WritePalettePdf(TestPath("PALETTE.PDF"), kWidth, kHeight);
  // Each file gets a program run of its own. The steps hold references to the case and to locals
  // of this loop, which is sound because RunProgram returns before the loop body ends.
  for (const Case& c : cases) {
    ProgramDriver driver;
    // Checked before the file is opened, so that the later enabled state is known to come from the
    // document.
    driver.Expect([] {
      EXPECT_TRUE(Grey(kSaveAsCommand));
      EXPECT_TRUE(Grey(kZoomInCommand));
    });
    OpenThroughDialog(driver, c.file);
    driver
        .Expect([&] {
          EXPECT_EQ(ProgramDriver::Text(Shell().mainWindow),
                    std::string("Quillon - ") + c.file + " (Original)");
          EXPECT_EQ(Document().documentName, TestRoot() + "/" + c.file);
          EXPECT_EQ(Document().step, 0);
          // Opening a file also sets the format that the save dialog starts with, taken from the
          // kind of file.
          EXPECT_EQ(ProgramConvertSettings().ConvertFormat, c.convertFormat);
          EXPECT_EQ(MainView().zoom, 1);
          RECT client;
          GetClientRect(Shell().mainWindow, &client);
          // At zoom 1 the client area has to hold at least 48 by 32 pixels, or the comparison of
          // the image would reach outside the window.
          EXPECT_GE(client.right, kWidth);
          EXPECT_GE(client.bottom, kHeight);
          EXPECT_TRUE(ShowsImage(c.colour, kWidth, kHeight));
        })
        .Expect([&] {
          for (UINT id : c.grey) EXPECT_TRUE(Grey(id)) << c.file << " " << id;
          for (UINT id : c.enabled) EXPECT_FALSE(Grey(id)) << c.file << " " << id;
          // Unchanged: nothing to save, but it can be saved under another name.
          EXPECT_TRUE(Grey(kSaveCommand));
          EXPECT_FALSE(Grey(kSaveAsCommand));
          EXPECT_FALSE(Grey(kShowOverviewCommand));
          EXPECT_TRUE(Grey(kShowQuickViewCommand));
          // No printer is set up in this test, and both printing commands stay grey even with a
          // document open.
          EXPECT_TRUE(Grey(kPrintCommand));
          EXPECT_TRUE(Grey(kPrinterSetupCommand));
        })
        .ChooseMenu({"&Datei", "&Beenden"});
    EXPECT_EQ(RunProgram(), 0);
    EXPECT_TRUE(driver.Finished()) << c.file << ": " << driver.Problems();
  }
}

TEST(OpenDocument, AFileItCannotOpenLeavesNoDocument) {
  // Three ways to fail: a format that is not recognised, a read that breaks off and a file that is
  // refused on opening. The last two messages name the full path.
  struct Case {
    const char* file;
    Bytes bytes;
    std::string message;
  } cases[] = {
      {"X.TIF", {'I', 'I', 42, 0, 8, 0, 0, 0}, "Unbekanntes Bildformat."},
      {"KAPUTT.BMP", {'B', 'M', 1, 2, 3}, "Fehler beim Lesen von der Datei\n" + TestRoot() + "/KAPUTT.BMP."},
      {"KAPUTT.PDF",
       {'K', 'E', 'I', 'N', ' ', 'P', 'D', 'F', 0, 0, 0, 0},
       "Fehler beim Öffnen der Datei\n" + TestRoot() + "/KAPUTT.PDF."},
  };
  WritePictureBitmap(TestPath("BILD.BMP"), kWidth, kHeight);
  for (const Case& c : cases) {
    WriteFileBytes(TestPath(c.file), c.bytes);
    ProgramDriver driver;
    // A good picture is opened first, so the failed open has a document to lose: afterwards the
    // name is empty, not BILD.BMP.
    OpenThroughDialog(driver, "BILD.BMP");
    OpenThroughDialog(driver, c.file);
    driver.When("the message", [] { return !ProgramDriver::MessageBoxText().empty(); })
        .Expect([&] { EXPECT_EQ(ProgramDriver::MessageBoxText(), c.message) << c.file; })
        .Answer(IDOK)
        .Expect([&] {
          EXPECT_EQ(Document().documentName, "") << c.file;
          // The image is back in its free state as well, not just without a name.
          EXPECT_EQ(Document().image.state, kPDFFree) << c.file;
          EXPECT_EQ(ProgramDriver::Text(Shell().mainWindow), "Quillon für Windows");
          EXPECT_TRUE(Grey(kSaveAsCommand));
          EXPECT_TRUE(Grey(kImageInfoCommand));
          // The client area is blank, without scroll bars.
          int minimum = 0, maximum = 0;
          // A range that ends at 0 is how a window without a scroll bar shows itself here.
          GetScrollRange(Shell().mainWindow, SB_VERT, &minimum, &maximum);
          EXPECT_EQ(maximum, 0);
          EXPECT_EQ(ProgramDriver::ClientPixel(Shell().mainWindow, 5, 5), RGB(255, 255, 255));
          // The bitmap's temporary image went with it.
          EXPECT_EQ(FolderEntries(TestPath("tmp")), std::vector<std::string>{}) << c.file;
        })
        .ChooseMenu({"&Datei", "&Beenden"});
    RunProgram();
    EXPECT_TRUE(driver.Finished()) << c.file << ": " << driver.Problems();
  }
}

// "quillon FILE" opens FILE as the document, found as the open dialog finds names (relative to
// the current folder, in any letter case) and named by its real path; one it cannot open shows
// the message and leaves no document.
TEST(OpenDocument, TheFileNamedOnTheCommandLineBecomesTheDocument) {
  // The name on disk is in small letters and the command line gives capitals; the expected
  // document name, title and default file all have the spelling on disk.
  WritePictureBitmap(TestPath("bild.bmp"), kWidth, kHeight);
  {
    // The block ends the first driver's life before the second driver for the next run is made.
    ProgramDriver driver;
    driver
        .When("the document",
              [] { return Document().image.state == kPDFComplete && !IsWindow(Shell().watchBox); })
        .Expect([] {
          EXPECT_EQ(Document().documentName, TestPath("bild.bmp"));
          EXPECT_EQ(ProgramDriver::Text(Shell().mainWindow), "Quillon - bild.bmp (Original)");
          EXPECT_EQ(ProgramShellSettings().DefaultFile, TestPath("bild.bmp"));
          EXPECT_TRUE(ShowsImage(PictureColour, kWidth, kHeight));
        })
        .ChooseMenu({"&Datei", "&Beenden"});
    EXPECT_EQ(RunProgram("BILD.BMP"), 0);
    EXPECT_TRUE(driver.Finished()) << driver.Problems();
  }
  ProgramDriver driver;
  driver.When("the message", [] { return !ProgramDriver::MessageBoxText().empty(); })
      .Expect([] { EXPECT_EQ(ProgramDriver::MessageBoxText(), "Unbekanntes Bildformat."); })
      .Answer(IDOK)
      .Expect([] { EXPECT_EQ(Document().documentName, ""); })
      .ChooseMenu({"&Datei", "&Beenden"});
  // The test writes no such file, and the expected message is still the one about the format, not
  // one about opening.
  EXPECT_EQ(RunProgram(TestPath("notes.txt")), 0);
  EXPECT_TRUE(driver.Finished()) << driver.Problems();
}

TEST(OpenDocument, AbbruchInTheWatchBoxStopsTheLoad) {
  // The image has 400 lines where the other pictures have 32, because the load has to be still
  // running when the script presses Cancel.
  WriteGrayPdf(TestPath("LANG.PDF"), 64, 400, 128);
  ProgramDriver driver;
  // This starts the load without waiting for its end, unlike OpenThroughDialog, so the next steps
  // can act in the middle of it.
  StartOpeningThroughDialog(driver, "LANG.PDF");
  driver
      .When(
          "the watch box", [] { return ProgramDriver::TopLevelWindow("Datei Operation") != nullptr; },
          [] { EXPECT_FALSE(IsWindowEnabled(Shell().mainWindow)); })
      .Click(kWatchCancel)
      .When("the message", [] { return !ProgramDriver::MessageBoxText().empty(); })
      .Expect([] { EXPECT_EQ(ProgramDriver::MessageBoxText(), "Funktion abgebrochen!"); })
      .Answer(IDOK)
      .Expect([] {
        // A load that was broken off leaves nothing half read: no name, a free image, no watch
        // box, and a main window that takes input again.
        EXPECT_EQ(Document().documentName, "");
        EXPECT_EQ(Document().image.state, kPDFFree);
        EXPECT_EQ(ProgramDriver::TopLevelWindow("Datei Operation"), nullptr);
        EXPECT_TRUE(IsWindowEnabled(Shell().mainWindow));
      })
      .ChooseMenu({"&Datei", "&Beenden"});
  RunProgram();
  EXPECT_TRUE(driver.Finished()) << driver.Problems();
}

// The session cannot end under an operation that is reading or writing the document.
TEST(OpenDocument, TheSessionGoesOnWhileAFileIsBeingOpened) {
  WriteGrayPdf(TestPath("LANG.PDF"), 64, 400, 128);
  ProgramDriver driver;
  // The load is only started here, so that the first request to end the session arrives while the
  // watch box is still up.
  StartOpeningThroughDialog(driver, "LANG.PDF");
  driver.When("the watch box", [] { return ProgramDriver::TopLevelWindow("Datei Operation") != nullptr; })
      .Then([] { EXPECT_FALSE(EndSession()); });
  WaitForFileOperation(driver);
  driver
      .Expect([] {
        // The refused request has no late effect: the load runs to its end and the document is
        // complete.
        EXPECT_FALSE(TaskEnded());
        EXPECT_EQ(Document().documentName, TestRoot() + "/LANG.PDF");
        EXPECT_EQ(Document().image.state, kPDFComplete);
      })
      .Then([] { EXPECT_TRUE(EndSession()); });
  // No menu item ends this run. The second EndSession, made with no operation going on, is what
  // lets RunProgram return.
  EXPECT_EQ(RunProgram(), 0);
  EXPECT_TRUE(driver.Finished()) << driver.Problems();
}

TEST(SaveDocument, SavesAsEveryFormatWithTheOptionsChosenInTheDialog) {
  // One save: the name typed, the format chosen, the option buttons clicked, and the file name
  // that has to come out of it.
  struct Case {
    const char* name;  // typed; the dialog gives it the format's extension
    int format;
    std::vector<int> clicks;
    std::string file;
  };
  // The list lives in the test and not in the loop, because the queued steps refer to its entries
  // until RunProgram has returned.
  const std::vector<Case> rgb = {
      {"RAW", kFormatPDF, {kSaveCompressionOff}, "RAW.PDF"},
      {"RLE", kFormatPDF, {kSaveCompressionOn}, "RLE.PDF"},
      {"OS2", kFormatBMP, {}, "OS2.BMP"},
      {"WIN", kFormatDIB, {}, "WIN.DIB"},
      {"INTEL", kFormatTIF, {kSaveOrderFirst, kSaveOneStrip}, "INTEL.TIF"},
      {"MOTO", kFormatTIF, {kSaveOrderSecond, kSaveManyStrips}, "MOTO.TIF"},
      {"TARGA", kFormatTGA, {}, "TARGA.TGA"},
  };
  // PALETTE is used for three formats; the extensions differ, so none of these saves meets a file
  // that already exists.
  const std::vector<Case> palette = {
      {"PALRGB", kFormatTGA, {kSaveOrderFirst}, "PALRGB.TGA"},
      {"PALBGR", kFormatTGA, {kSaveOrderSecond}, "PALBGR.TGA"},
      {"PALETTE", kFormatTIF, {kSaveOrderFirst, kSaveManyStrips}, "PALETTE.TIF"},
      {"PALETTE", kFormatBMP, {}, "PALETTE.BMP"},
      {"PALETTE", kFormatPCX, {}, "PALETTE.PCX"},
  };
  WritePictureBitmap(TestPath("BILD.BMP"), kWidth, kHeight);
  WritePalettePdf(TestPath("PAL.PDF"), kWidth, kHeight);
  ProgramDriver driver;
  OpenThroughDialog(driver, "BILD.BMP");
  // Inverting the first line before saving shows that the files are made from the document in
  // memory and not copied from BILD.BMP.
  driver.Then(ChangeDocument);
  for (const Case& c : rgb) {
    SaveAsThroughDialog(driver, c.name, c.format, c.clicks);
    driver.Expect([&] {
      EXPECT_EQ(ProgramDriver::MessageBoxText(), "") << c.file;
      // Every save makes the new file the current document at step 0, which is why the title says
      // "(Original)" again.
      EXPECT_EQ(Document().documentName, TestRoot() + "/" + c.file);
      EXPECT_EQ(Document().step, 0);
      EXPECT_EQ(ProgramDriver::Text(Shell().mainWindow), "Quillon - " + c.file + " (Original)");
    });
  }
  // No question comes up here, since the last save left the document unchanged. PAL.PDF itself is
  // not altered, so its copies are compared with the plain palette colours.
  OpenThroughDialog(driver, "PAL.PDF");
  for (const Case& c : palette) SaveAsThroughDialog(driver, c.name, c.format, c.clicks);
  driver.ChooseMenu({"&Datei", "&Beenden"});
  EXPECT_EQ(RunProgram(), 0);
  // ASSERT, because the comparisons below need the files that a complete script has written.
  ASSERT_TRUE(driver.Finished()) << driver.Problems();

  // The program's own reader and other people's readers see the picture that was saved.
  for (const char* pdf : {"RAW.PDF", "RLE.PDF"}) {
    const TestImage read = ReadBackPdf(TestPath(pdf));
    ASSERT_EQ(read.width, kWidth) << pdf;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) ASSERT_EQ(PdfPixel(read, x, y), ChangedPictureColour(x, y)) << pdf;
  }
  // The pixels read back are the same with or without compression, so the header has to show that
  // the chosen option was used. OpenPDF is enough for that; no lines are loaded.
  PDFImage header;
  ASSERT_EQ(OpenPDF(header, TestPath("RAW.PDF")), 0);
  EXPECT_EQ(header.compression, kCompressNone);
  ClosePDF(header);
  ASSERT_EQ(OpenPDF(header, TestPath("RLE.PDF")), 0);
  EXPECT_EQ(header.compression, kCompressRunLength);
  ClosePDF(header);

  // The PDF files have been checked above with the program's own reader; the rest goes to the
  // outside reader in one call, and the result is looked up by path.
  std::vector<std::string> outside;
  for (const Case& c : rgb)
    if (c.format != kFormatPDF) outside.push_back(TestPath(c.file));
  for (const Case& c : palette) outside.push_back(TestPath(c.file));
  std::map<std::string, ReaderView> views = ReadWithPillow(outside);
  for (const Case& c : rgb)
    if (c.format != kFormatPDF) ExpectPicture(views[TestPath(c.file)], ChangedPictureColour, c.file);
  const auto paletteColour = [](int x, int y) { return PaletteColour(PaletteIndex(x, y)); };
  // A TARGA colour map is blue, green, red: one written red first shows red and blue exchanged.
  const auto exchanged = [&](int x, int y) {
    // RGB(10, 20, 30) becomes RGB(30, 20, 10); green stays where it is.
    const COLORREF c = paletteColour(x, y);
    return RGB(GetBValue(c), GetGValue(c), GetRValue(c));
  };
  ExpectPicture(views[TestPath("PALRGB.TGA")], exchanged, "PALRGB.TGA");
  ExpectPicture(views[TestPath("PALBGR.TGA")], paletteColour, "PALBGR.TGA");
  ExpectPicture(views[TestPath("PALETTE.TIF")], paletteColour, "PALETTE.TIF");
  ExpectPicture(views[TestPath("PALETTE.BMP")], paletteColour, "PALETTE.BMP");
  ExpectPicture(views[TestPath("PALETTE.PCX")], paletteColour, "PALETTE.PCX");
  // A TIFF file begins with "II" for the low byte first and "MM" for the high byte first. Readers
  // accept both, so the comparison of the pictures cannot tell whether the option was followed.
  EXPECT_EQ(ReadFileBytes(TestPath("INTEL.TIF"))[0], 'I');
  EXPECT_EQ(ReadFileBytes(TestPath("MOTO.TIF"))[0], 'M');
}

TEST(SaveDocument, SaveWritesTheDocumentUnderItsNameInTheFormatTheNameSays) {
  WritePalettePdf(TestPath("PAL.PDF"), kWidth, kHeight);
  ProgramDriver driver;
  OpenThroughDialog(driver, "PAL.PDF");
  driver
      .Expect([] { EXPECT_TRUE(Grey(kSaveCommand)); })
      // F2 on an unchanged document does nothing.
      .Press(VK_F2)
      .Expect([] { EXPECT_EQ(ProgramDriver::TopLevelWindow("Datei Operation"), nullptr); })
      // TIFF chosen in the save dialog, which is then cancelled, stays the save format.
      .PressWith(VK_MENU, VK_F2)
      .When("the save dialog",
            [] { return ProgramDriver::Text(ProgramDriver::ActiveWindow()) == "Datei speichern unter ..."; })
      .PressWith(VK_MENU, 'F')
      .Press(VK_HOME)
      .Press(VK_DOWN)
      .Press(VK_DOWN)
      .Press(VK_DOWN)
      .Press(VK_DOWN)
      .Press(VK_ESCAPE)
      .Then(ChangeDocument)
      .Expect([] {
        // Home and four times Down reach TIFF in the list, and Esc does not take the choice back.
        // From here on the chosen format and the name's extension disagree, which is the case F2
        // is tested with.
        EXPECT_EQ(ProgramConvertSettings().ConvertFormat, kFormatTIF);
        EXPECT_EQ(ProgramDriver::Text(Shell().mainWindow), "Quillon - PAL.PDF (Schritt 1)");
        EXPECT_FALSE(Grey(kSaveCommand));
      })
      .Press(VK_F2);
  WaitForFileOperation(driver);
  driver
      .Expect([] {
        // F2 saves without a dialog, under the same name, and the step count starts again at 0.
        EXPECT_EQ(Document().step, 0);
        EXPECT_EQ(ProgramDriver::Text(Shell().mainWindow), "Quillon - PAL.PDF (Original)");
      })
      .ChooseMenu({"&Datei", "&Beenden"});
  RunProgram();
  ASSERT_TRUE(driver.Finished()) << driver.Problems();
  // PAL.PDF is still a PDF file, now with the changed first line.
  const TestImage read = ReadBackPdf(TestPath("PAL.PDF"));
  // The file has kept its palette, so Value gives indexes below and not colours.
  ASSERT_EQ(read.type, kImagePalette);
  // The index is widened to int before it is inverted, and the mask brings it back to one byte: 5
  // gives 250.
  EXPECT_EQ(read.Value(0, 0), static_cast<std::uint32_t>(~PaletteIndex(0, 0) & 0xFF));
  // The second line was not touched by the change and has to be the same as before.
  EXPECT_EQ(read.Value(0, 1), static_cast<std::uint32_t>(PaletteIndex(0, 1)));
}

TEST(SaveDocument, AnExistingFileIsOverwrittenOnlyWhenTheUserSaysSo) {
  WritePictureBitmap(TestPath("BILD.BMP"), kWidth, kHeight);
  // The content is no picture at all, so it can be seen at once whether the file was left alone or
  // written over.
  WriteFileText(TestPath("ALT.PDF"), "the old file");
  ProgramDriver driver;
  OpenThroughDialog(driver, "BILD.BMP");
  driver.Then(ChangeDocument);
  // The typed name has no extension; the chosen format makes it ALT.PDF, the file that exists.
  SaveAsThroughDialog(driver, "ALT", kFormatPDF);
  driver.When("the question", [] { return !ProgramDriver::MessageBoxText().empty(); })
      .Expect([] {
        EXPECT_EQ(ProgramDriver::MessageBoxText(), "Die Ausgabedatei existiert schon. Überschreiben?");
      })
      .Answer(IDNO)
      .Expect([] {
        // After No the document has neither taken the new name nor lost its step, and the old file
        // still has its text.
        EXPECT_EQ(Document().documentName, TestRoot() + "/BILD.BMP");
        EXPECT_EQ(Document().step, 1);
        EXPECT_EQ(ProgramDriver::Text(Shell().mainWindow), "Quillon - BILD.BMP (Schritt 1)");
        EXPECT_EQ(ReadFileText(TestPath("ALT.PDF")), "the old file");
      });
  // The same save once more, this time answered with Yes, so the two answers are compared from the
  // same starting point.
  SaveAsThroughDialog(driver, "ALT", kFormatPDF);
  driver.Answer(IDYES);
  WaitForFileOperation(driver);
  driver
      .Expect([] {
        EXPECT_EQ(Document().documentName, TestRoot() + "/ALT.PDF");
        EXPECT_EQ(Document().step, 0);
      })
      .ChooseMenu({"&Datei", "&Beenden"});
  RunProgram();
  ASSERT_TRUE(driver.Finished()) << driver.Problems();
  EXPECT_EQ(PdfPixel(ReadBackPdf(TestPath("ALT.PDF")), 3, 1), PictureColour(3, 1));
}

TEST(SaveDocument, AFailedSaveIsReportedAndLeavesTheDocumentAsItWas) {
  // This picture is saved as RGB, and the refusal depends on that: the palette image in the test
  // of the formats goes into a Paintbrush file without complaint.
  WritePictureBitmap(TestPath("BILD.BMP"), kWidth, kHeight);
  ProgramDriver driver;
  OpenThroughDialog(driver, "BILD.BMP");
  driver.Then(ChangeDocument);
  // A Paintbrush file holds at most 256 colours.
  SaveAsThroughDialog(driver, "PAINT", kFormatPCX);
  driver.When("the message", [] { return !ProgramDriver::MessageBoxText().empty(); })
      .Expect([] {
        EXPECT_EQ(ProgramDriver::MessageBoxText(), "Das Bild enthält zu viele Farben für dieses Format.");
      })
      .Answer(IDOK)
      .Expect([] {
        // Name and step are those from before the attempt. The document therefore still counts as
        // changed, and leaving the program brings up the save prompt, which the script answers
        // with No.
        EXPECT_EQ(Document().documentName, TestRoot() + "/BILD.BMP");
        EXPECT_EQ(Document().step, 1);
        EXPECT_EQ(ProgramDriver::Text(Shell().mainWindow), "Quillon - BILD.BMP (Schritt 1)");
        EXPECT_FALSE(PathExists(TestPath("PAINT.PCX")));
      })
      .ChooseMenu({"&Datei", "&Beenden"})
      .Answer(IDNO);
  EXPECT_EQ(RunProgram(), 0);
  EXPECT_TRUE(driver.Finished()) << driver.Problems();
}

TEST(SaveDocument, AbbruchInTheWatchBoxStopsTheSaveAndLeavesNoFile) {
  // As with the cancelled load, the 400 lines keep the save going until the click on Cancel
  // arrives.
  WriteGrayPdf(TestPath("LANG.PDF"), 64, 400, 128);
  ProgramDriver driver;
  OpenThroughDialog(driver, "LANG.PDF");
  driver.Then(ChangeDocument)
      .PressWith(VK_MENU, VK_F2)
      .When("the save dialog",
            [] { return ProgramDriver::Text(ProgramDriver::ActiveWindow()) == "Datei speichern unter ..."; })
      .Type("NEU")
      .Press(VK_RETURN)
      .Click(kWatchCancel)
      .When("the message", [] { return !ProgramDriver::MessageBoxText().empty(); })
      .Expect([] { EXPECT_EQ(ProgramDriver::MessageBoxText(), "Funktion abgebrochen!"); })
      .Answer(IDOK)
      .Expect([] {
        // The name NEU was typed but must not be taken over when the save is broken off.
        EXPECT_EQ(Document().documentName, TestRoot() + "/LANG.PDF");
        EXPECT_EQ(Document().step, 1);
        EXPECT_EQ(ProgramDriver::Text(Shell().mainWindow), "Quillon - LANG.PDF (Schritt 1)");
        EXPECT_TRUE(IsWindowEnabled(Shell().mainWindow));
        // Neither the file nor a piece of it.
        for (const std::string& entry : FolderEntries(TestRoot()))
          EXPECT_EQ(entry.find("NEU"), std::string::npos) << entry;
      })
      .ChooseMenu({"&Datei", "&Beenden"})
      .Answer(IDNO);
  EXPECT_EQ(RunProgram(), 0);
  EXPECT_TRUE(driver.Finished()) << driver.Problems();
  // The document's own file is as it was.
  EXPECT_EQ(ReadBackPdf(TestPath("LANG.PDF")).Value(0, 0), 128u);
}

TEST(SavePrompt, AnUnchangedDocumentIsDroppedWithoutAQuestion) {
  WritePictureBitmap(TestPath("BILD.BMP"), kWidth, kHeight);
  ProgramDriver driver;
  OpenThroughDialog(driver, "BILD.BMP");
  driver.PressWith(VK_MENU, VK_F3)
      .Expect([] {
        // At step 0 there is nothing to ask about, so the document goes at once.
        EXPECT_EQ(ProgramDriver::MessageBoxText(), "");
        EXPECT_EQ(Document().documentName, "");
        EXPECT_EQ(ProgramDriver::Text(Shell().mainWindow), "Quillon für Windows");
        // The point lies inside the 48 by 32 picture that was shown before, so white here means
        // that the window was cleared.
        EXPECT_EQ(ProgramDriver::ClientPixel(Shell().mainWindow, 2, 2), RGB(255, 255, 255));
      })
      .ChooseMenu({"&Datei", "&Beenden"});
  EXPECT_EQ(RunProgram(), 0);
  EXPECT_TRUE(driver.Finished()) << driver.Problems();
}

// Each way of dropping a changed document asks first; Cancel keeps it, No drops it.
TEST(SavePrompt, CancelKeepsTheChangedDocumentAndNoLetsItGo) {
  // Serves twice: as a way of dropping the document, and as the normal end of the runs that
  // survive a No.
  const auto endProgram = [](ProgramDriver& d) { d.ChooseMenu({"&Datei", "&Beenden"}); };
  // A way to drop the document and what follows it. The steps in drop are queued twice in each
  // run, first for Cancel and then for No.
  struct Way {
    const char* name;
    std::function<void(ProgramDriver&)> drop;
    // After No: what the run checks and how it ends; nothing when No ended the program.
    std::function<void(ProgramDriver&)> afterNo;
  } ways[] = {
      {"Verwerfen", [](ProgramDriver& d) { d.PressWith(VK_MENU, VK_F3); },
       [&](ProgramDriver& d) {
         d.Expect([] {
           EXPECT_EQ(Document().documentName, "");
           EXPECT_EQ(ProgramDriver::Text(Shell().mainWindow), "Quillon für Windows");
         });
         endProgram(d);
       }},
      // Open asks before its dialog; the document goes only when another one is opened.
      {"Öffnen", [](ProgramDriver& d) { d.Press(VK_F3); },
       [&](ProgramDriver& d) {
         // No lets the open dialog appear, but Esc then opens nothing, so the changed document is
         // still there with its two steps.
         d.When("the open dialog",
                [] { return ProgramDriver::Text(ProgramDriver::ActiveWindow()) == "Datei öffnen ..."; })
             .Press(VK_ESCAPE)
             .Expect([] { EXPECT_EQ(Document().step, 2); });
         endProgram(d);
         // Since the document was kept, leaving the program asks once more and needs this answer.
         d.Answer(IDNO);
       }},
      {"Beenden", endProgram, {}},
      {"the session's end", [](ProgramDriver& d) { d.Then([] { EndSession(); }); }, {}},
  };
  WritePictureBitmap(TestPath("BILD.BMP"), kWidth, kHeight);
  for (const Way& way : ways) {
    ProgramDriver driver;
    OpenThroughDialog(driver, "BILD.BMP");
    // The second change inverts the first line back, so the pixels equal the file again while the
    // step is 2. The question is still expected: it goes by the steps, not by a comparison of the
    // pictures.
    driver.Then(ChangeDocument).Then(ChangeDocument);
    way.drop(driver);
    driver.When("the save prompt", [] { return !ProgramDriver::MessageBoxText().empty(); })
        .Expect([&] {
          EXPECT_EQ(ProgramDriver::MessageBoxText(),
                    "Sie haben die aktuelle Datei bearbeitet.\nSoll Sie gesichert werden?")
              << way.name;
        })
        .Answer(IDCANCEL)
        .Expect([&] {
          // Cancel has to stop the whole action, including the end of the program or the session,
          // and give the main window the focus back as active window.
          EXPECT_FALSE(TaskEnded()) << way.name;
          EXPECT_TRUE(IsWindow(Shell().mainWindow)) << way.name;
          EXPECT_EQ(Document().step, 2) << way.name;
          EXPECT_EQ(ProgramDriver::Text(Shell().mainWindow), "Quillon - BILD.BMP (Schritt 2)") << way.name;
          EXPECT_EQ(ProgramDriver::ActiveWindow(), Shell().mainWindow) << way.name;
        });
    // The same action again, now answered with No, shows that a Cancel does not block the next
    // attempt.
    way.drop(driver);
    driver.Answer(IDNO);
    // The function is empty where No has already ended the program; calling an empty std::function
    // would throw.
    if (way.afterNo) way.afterNo(driver);
    EXPECT_EQ(RunProgram(), 0);
    EXPECT_TRUE(driver.Finished()) << way.name << ": " << driver.Problems();
    // The settings are written however the program ends.
    EXPECT_TRUE(PathExists(TestPath("bin/QUILLON.INI"))) << way.name;
    ::unlink(TestPath("bin/QUILLON.INI").c_str());
  }
}

TEST(SavePrompt, YesSavesThroughTheSaveDialogAndAsksAgainForAnotherName) {
  WritePalettePdf(TestPath("PAL.PDF"), kWidth, kHeight);
  ProgramDriver driver;
  OpenThroughDialog(driver, "PAL.PDF");
  driver.Then(ChangeDocument)
      .PressWith(VK_MENU, VK_F3)
      .Answer(IDYES)
      // The dialog proposes the document's own name, which exists: No shows the dialog again.
      .When("the save dialog",
            [] { return ProgramDriver::Text(ProgramDriver::ActiveWindow()) == "Datei speichern unter ..."; })
      .Expect([] { EXPECT_EQ(ProgramDriver::ControlText(kSaveName), "PAL.PDF"); })
      .Press(VK_RETURN)
      .Answer(IDNO)
      .When("the save dialog again",
            [] { return ProgramDriver::Text(ProgramDriver::ActiveWindow()) == "Datei speichern unter ..."; })
      .Press(VK_RETURN)
      .Answer(IDYES);
  // The second Yes starts the writing, and the result can be checked only after that operation is
  // over.
  WaitForFileOperation(driver);
  driver
      .Expect([] {
        // The save came from the command that drops the document, so after it the window is empty
        // and not showing the saved file.
        EXPECT_EQ(Document().documentName, "");
        EXPECT_EQ(ProgramDriver::Text(Shell().mainWindow), "Quillon für Windows");
      })
      .ChooseMenu({"&Datei", "&Beenden"});
  EXPECT_EQ(RunProgram(), 0);
  ASSERT_TRUE(driver.Finished()) << driver.Problems();
  // The pixel is in the inverted first line, which shows that the second answer really wrote the
  // changed image over PAL.PDF.
  EXPECT_EQ(ReadBackPdf(TestPath("PAL.PDF")).Value(1, 0),
            static_cast<std::uint32_t>(~PaletteIndex(1, 0) & 0xFF));
}

// A document that could not be saved is not dropped: the program stays with it.
TEST(SavePrompt, AFailedSaveKeepsTheWindowAndTheDocument) {
  WritePictureBitmap(TestPath("BILD.BMP"), kWidth, kHeight);
  ProgramDriver driver;
  OpenThroughDialog(driver, "BILD.BMP");
  driver.Then(ChangeDocument)
      .ChooseMenu({"&Datei", "&Beenden"})
      .Answer(IDYES)
      .When("the save dialog",
            [] { return ProgramDriver::Text(ProgramDriver::ActiveWindow()) == "Datei speichern unter ..."; })
      .Type("FEHLT/NEU.BMP")
      .Press(VK_RETURN)
      .When("the message", [] { return !ProgramDriver::MessageBoxText().empty(); })
      .Expect(
          [] { EXPECT_EQ(ProgramDriver::MessageBoxText().rfind("Fehler beim Anlegen der Datei\n", 0), 0u); })
      .Answer(IDOK)
      .Expect([] {
        // Yes was given to the question on leaving, but the save failed, so the program must still
        // be running with the old name and the same step.
        EXPECT_FALSE(TaskEnded());
        EXPECT_EQ(Document().documentName, TestRoot() + "/BILD.BMP");
        EXPECT_EQ(Document().step, 1);
        EXPECT_EQ(ProgramDriver::Text(Shell().mainWindow), "Quillon - BILD.BMP (Schritt 1)");
      })
      .ChooseMenu({"&Datei", "&Beenden"})
      .Answer(IDNO);
  // The document is still changed, so the second attempt to leave asks again; No ends the run
  // without saving.
  EXPECT_EQ(RunProgram(), 0);
  EXPECT_TRUE(driver.Finished()) << driver.Problems();
}

TEST(DocumentTitle, NamesTheLastPartOfThePathAndTheStep) {
  // A backslash, a slash and a drive's colon all end the folder part, also when mixed in one path.
  // An empty name gives the program's own title whatever the step, here 3.
  struct Case {
    const char* name;
    int step;
    const char* title;
  } cases[] = {
      {"C:\\BILDER\\TEST.PDF", 2, "Quillon - TEST.PDF (Schritt 2)"},
      {"/home/bilder/TEST.PDF", 0, "Quillon - TEST.PDF (Original)"},
      {"A:SCAN.PDF", 1, "Quillon - SCAN.PDF (Schritt 1)"},
      {"C:\\BILDER/UNTER\\X.BMP", 12, "Quillon - X.BMP (Schritt 12)"},
      {"SCANNED.PDF", 1, "Quillon - SCANNED.PDF (Schritt 1)"},
      {"", 3, "Quillon für Windows"},
  };
  // DocumentTitle just returns a text, but SetDocumentTitle writes to the main window, so the
  // checks run inside the program.
  ProgramDriver driver;
  driver
      .Expect([&] {
        for (const Case& c : cases) EXPECT_EQ(DocumentTitle(c.name, c.step), c.title) << c.name;
        // The first case is enough here, because the texts themselves have been compared already;
        // this checks that the title reaches the window.
        SetDocumentTitle(cases[0].name, cases[0].step);
        EXPECT_EQ(ProgramDriver::Text(Shell().mainWindow), cases[0].title);
      })
      .ChooseMenu({"&Datei", "&Beenden"});
  RunProgram();
  EXPECT_TRUE(driver.Finished()) << driver.Problems();
}

}  // namespace
