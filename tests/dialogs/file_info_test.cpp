// The file information dialog from the Info buttons of both file dialogs: the facts of each kind
// of file, the size line that cycles the unit, the messages for files it cannot read, and its
// help.
#include <gtest/gtest.h>

#include <array>

#include "formats/convert_settings.h"
#include "formats/file_dialogs.h"
#include "formats/file_facts.h"
#include "image/pdf_image.h"
#include "platform/kernel/files.h"
#include "resources/app_ids.h"
#include "resources/document_ids.h"
#include "resources/formats_ids.h"
#include "shell/shell_state.h"
#include "tests/dialogs/dialog_test_support.h"
#include "tests/formats/bitmap_files.h"
#include "tests/formats/test_images.h"
#include "tests/support/test_files.h"

namespace {

constexpr const char* kOpenCaption = "Datei öffnen ...";
constexpr const char* kInfoCaption = "Dateiinformation";
// Same order as the facts in the test tables, since ShownFacts fills its array by this index.
constexpr std::array<int, 7> kFactFields = {kFileInfoName,       kFileInfoFileSize,     kFileInfoImageData,
                                            kFileInfoResolution, kFileInfoPhysicalSize, kFileInfoDimensions,
                                            kFileInfoColours};
constexpr DWORD kOpenFlags = FileDialogFlags(kFileInfo | kFileMustOpen, OF_EXIST);

using Facts = std::array<std::string, 7>;

// Appends the n low bytes of value, lowest first, as BMP and TGA store numbers: Put(bytes, 62, 4)
// adds 62, 0, 0, 0.
void Put(Bytes& bytes, std::uint32_t value, int n) {
  for (int i = 0; i < n; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// A Windows bitmap (header size 40) or an OS/2 bitmap (12) of one bit per pixel, headers only.
Bytes BitmapHeaders(std::uint32_t headerSize, int width, int height, std::uint32_t pixelsPerMetre) {
  // The file header takes 14 bytes (2 + 4 + 4 + 4), so the files are 14 + 40 = 54 and 14 + 12 = 26
  // bytes long, the file sizes the facts test expects.
  Bytes bytes = {'B', 'M'};
  Put(bytes, 0, 4);
  Put(bytes, 0, 4);
  // The offset of the pixels: 14 + 40 + 8 for a palette of two 4-byte entries. Neither palette nor
  // pixels follow, as only the headers are written.
  Put(bytes, 62, 4);
  Put(bytes, headerSize, 4);
  // The 12-byte header holds width and height in 16 bits, the 40-byte one in 32. A wrong width
  // here would shift the fields behind them.
  const int field = headerSize == 12 ? 2 : 4;
  Put(bytes, static_cast<std::uint32_t>(width), field);
  Put(bytes, static_cast<std::uint32_t>(height), field);
  Put(bytes, 1, 2);  // planes
  Put(bytes, 1, 2);  // bits
  // Compression, image size, both resolutions and two colour counts: 24 bytes that bring the 16
  // written so far to 40. The 12-byte header has none of them, so pixelsPerMetre is ignored for
  // it.
  if (headerSize == 40) {
    Put(bytes, 0, 4);
    Put(bytes, 0, 4);
    Put(bytes, pixelsPerMetre, 4);
    Put(bytes, pixelsPerMetre, 4);
    Put(bytes, 0, 4);
    Put(bytes, 0, 4);
  }
  return bytes;
}

// A TGA header of an 8-bit gray image.
Bytes TargaHeader(int width, int height) {
  // The 3 in the third byte is the TGA type for uncompressed gray. These 12 bytes, two 16-bit
  // sizes, the depth and the descriptor make the 18 bytes of the header.
  Bytes bytes = {0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  Put(bytes, static_cast<std::uint32_t>(width), 2);
  Put(bytes, static_cast<std::uint32_t>(height), 2);
  bytes.push_back(8);
  bytes.push_back(0);
  return bytes;
}

// Reads the dialog that is active at the moment of the call, so it belongs inside a driver step.
Facts ShownFacts() {
  Facts shown;
  for (std::size_t i = 0; i < kFactFields.size(); ++i) shown[i] = ProgramDriver::ControlText(kFactFields[i]);
  return shown;
}

class FileInfoTest : public DialogTest {
 protected:
  // The base class comes first because it maps drive C: to the folder c, where the files below are
  // put. A failed ASSERT here makes gtest skip the test body.
  void SetUp() override {
    DialogTest::SetUp();
    MakeFiles({"c/INFO/notes.txt"});
    // 300 dpi is 11811.02 pixels per metre; the reader's integer division needs one more.
    WriteFileBytes(TestPath("c/INFO/letter.bmp"), BitmapHeaders(40, 2550, 3300, 11812));
    WriteFileBytes(TestPath("c/INFO/os2.bmp"), BitmapHeaders(12, 64, 32, 0));
    BitmapFields v5;
    v5.headerSize = 124;
    v5.width = 32;
    // A negative height marks a bitmap stored from the top row down; the dialog is expected to
    // show it as 16.
    v5.height = -16;
    v5.bitCount = 16;
    // Compression 3 means bit fields: the masks below take 5, 6 and 5 bits, which the format line
    // reports as 5-6-5.
    v5.compression = 3;
    v5.masks = {0xF800, 0x07E0, 0x001F};
    // No pixel data, so the file has 14 + 124 = 138 bytes.
    v5.dataBytes = 0;
    WriteFileBytes(TestPath("c/INFO/v5.bmp"), MakeBitmap(v5));
    WriteFileBytes(TestPath("c/INFO/gray.tga"), TargaHeader(40, 20));
    // A TIFF file starts with II or MM for its byte order. Here only that mark is wrong; the 42
    // and the offset 8 behind it are well formed.
    WriteFileBytes(TestPath("c/INFO/bad.tif"), Bytes{'X', 'X', 42, 0, 8, 0, 0, 0});
    // The BM mark is right but the file ends inside the 14-byte file header, so the error is one
    // of reading and not of an unknown format.
    WriteFileBytes(TestPath("c/INFO/short.dib"), Bytes{'B', 'M', 0, 0});
    PDFImage image;
    BuildPDFImage(MakeTestImage(kImageGray, 4, 37, 11), image);
    ASSERT_EQ(RenamePDF(image, TestPath("c/INFO/gray.pdf")), 0);
    ASSERT_EQ(SavePDF(image), 0);
    ClosePDF(image);
    // Unit 1 is inches. The expected sizes in the facts test and the start of the unit cycle
    // depend on it.
    ProgramShellSettings().SystemUnit = 1;
  }

  // Blocks until the dialog closes and runs the queued steps meanwhile, so the script must be
  // complete before this call. The tests leave with Escape and expect 0.
  int Open() {
    std::string name = "C:\\INFO\\";
    return OpenFileDialog(owner_, kOpenTitleText, kOpenHelpContext, kOpenFlags, "*.*", name);
  }
};

TEST_F(FileInfoTest, InfoShowsTheFactsOfTheFileNamed) {
  // The physical size is pixels divided by dpi: 2550 / 300 = 8.5 inch, and for the PDF 37 / 300 =
  // 0.123 by 11 / 150 = 0.073. The bitmap size counts unpacked data and not the file: letter.bmp
  // needs 319 bytes for 2550 one-bit pixels, times 3300 rows is 1052700. The 16-bit v5.bmp is
  // expected with three bytes per pixel, 32 x 16 x 3 = 1536.
  struct Case {
    const char* typed;
    Facts facts;         // name, file size, bitmap size, resolution, physical size, pixels, colours
    const char* coding;  // the format line of bitmaps; none for other files
  } cases[] = {
      {"letter.bmp",
       {TestPath("c/INFO/letter.bmp"), "54", "1052700", "300 x 300 dpi", "8.500 x 11.000 inch", "2550 x 3300",
        "2 (Palette)"},
       "Windows 3.x, unkomprimiert, 1 Bit"},
      // Neither an OS/2 bitmap nor a TGA file gives a resolution.
      {"os2.bmp",
       {TestPath("c/INFO/os2.bmp"), "26", "256", "unbekannt", "unbekannt", "64 x 32", "2 (Palette)"},
       "OS/2 1.x, unkomprimiert, 1 Bit"},
      {"v5.bmp",
       {TestPath("c/INFO/v5.bmp"), "138", "1536", "96 x 96 dpi", "0.333 x 0.167 inch", "32 x 16",
        "65536 (RGB)"},
       "Windows V5, Bitfelder 5-6-5, 16 Bit"},
      // Typed in capitals, the file is found and shown by its real name.
      {"GRAY.TGA",
       {TestPath("c/INFO/gray.tga"), "18", "800", "unbekannt", "unbekannt", "40 x 20", "256 (Grau)"},
       nullptr},
      {"gray.pdf",
       {TestPath("c/INFO/gray.pdf"), std::to_string(ReadFileBytes(TestPath("c/INFO/gray.pdf")).size()), "220",
        "300 x 150 dpi", "0.123 x 0.073 inch", "37 x 11", "16 (Grau)"},
       nullptr},
  };
  WaitFor(kOpenCaption);
  for (const Case& c : cases) {
    // Alt+N returns to the name field; from the second file on, the typed name has to replace the
    // one before.
    driver_.PressWith(VK_MENU, 'N').Type(c.typed).Click(kOpenInfo);
    WaitFor(kInfoCaption);
    driver_
        .Expect([&c] {
          // The reference to c stays valid because the steps run inside Open() below, while cases
          // still exists.
          EXPECT_EQ(ShownFacts(), c.facts) << c.typed;
          for (const int id : {kFileInfoCodingLabel, kFileInfoCoding})
            EXPECT_EQ(IsWindowVisible(ProgramDriver::Control(id)), c.coding != nullptr)
                << c.typed << " " << id;
          if (c.coding) {
            EXPECT_EQ(ProgramDriver::ControlText(kFileInfoCoding), c.coding) << c.typed;
          }
        })
        .Press(VK_ESCAPE);
    WaitFor(kOpenCaption);
  }
  driver_.Press(VK_ESCAPE);
  EXPECT_EQ(Open(), 0);
  EXPECT_TRUE(driver_.Finished()) << driver_.Problems();
}

// The file noext does not exist, yet it gets the message for an unknown format, while gone.pcx,
// missing too, gets the one for opening. So the extension is judged before the file is opened.
TEST_F(FileInfoTest, AFileThatCannotBeReadShowsItsMessageAndTheDialogStays) {
  struct Case {
    const char* typed;
    const char* message;
  } cases[] = {
      {"notes.txt", "Unbekanntes Bildformat."},
      {"noext", "Unbekanntes Bildformat."},
      {"gone.pcx", "Fehler beim Öffnen der Datei\ngone.pcx."},
      {"short.dib", "Fehler beim Lesen von der Datei\nshort.dib."},
      {"bad.tif", "Weder INTEL noch MOTOROLA Dateikennung gefunden.\nDies ist keine TIFF-Datei."},
  };
  WaitFor(kOpenCaption);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    driver_.PressWith(VK_MENU, 'N')
        .Type(c.typed)
        .Click(kOpenInfo)
        .Expect([c] {
          EXPECT_EQ(ProgramDriver::MessageBoxText(), c.message);
          // The message box must belong to the file dialog, so that answering it leads back there
          // and the next name can be typed.
          EXPECT_EQ(ProgramDriver::Text(GetWindow(ProgramDriver::ActiveWindow(), GW_OWNER)), kOpenCaption);
        })
        .Answer(IDOK)
        .Expect([] { EXPECT_EQ(ProgramDriver::Text(ProgramDriver::ActiveWindow()), kOpenCaption); });
  }
  driver_.Press(VK_ESCAPE);
  EXPECT_EQ(Open(), 0);
  EXPECT_TRUE(driver_.Finished()) << driver_.Problems();
}

// The first file's size is clicked, the second's pressed by Space: the size has the focus when
// the dialog opens.
TEST_F(FileInfoTest, AClickOrSpaceOnTheSizeCyclesTheUnitOfTheWholeProgram) {
  // From inches the unit goes 1, 2, 0, 1. Three steps end where they began, so the second file
  // starts from inches again. The sizes are the same 8.5 x 11 inch: times 72 gives 612 x 792 pt,
  // times 25.4 gives 215.9 x 279.4 mm. Without a resolution the text stays the same, but the
  // setting still changes.
  struct Click {
    int unit;
    const char* letter;  // the size then shown
    const char* os2;
  } clicks[] = {
      {2, "612.0 x 792.0 pt", "unbekannt"},
      {0, "215.90 x 279.40 mm", "unbekannt"},
      {1, "8.500 x 11.000 inch", "unbekannt"},
  };
  WaitFor(kOpenCaption);
  for (const char* file : {"letter.bmp", "os2.bmp"}) {
    const bool letter = std::string(file) == "letter.bmp";
    driver_.PressWith(VK_MENU, 'N').Type(file).Click(kOpenInfo);
    WaitFor(kInfoCaption);
    for (const Click& click : clicks) {
      if (letter) {
        driver_.Click(kFileInfoPhysicalSize);
      } else {
        driver_.Expect([] { EXPECT_EQ(GetDlgCtrlID(GetFocus()), kFileInfoPhysicalSize); }).Press(VK_SPACE);
      }
      driver_.Expect([click, letter] {
        EXPECT_EQ(ProgramShellSettings().SystemUnit, click.unit);
        EXPECT_EQ(ProgramDriver::ControlText(kFileInfoPhysicalSize), letter ? click.letter : click.os2);
      });
    }
    driver_.Press(VK_ESCAPE);
    WaitFor(kOpenCaption);
  }
  driver_.Press(VK_ESCAPE);
  EXPECT_EQ(Open(), 0);
  EXPECT_TRUE(driver_.Finished()) << driver_.Problems();
}

// The name given ends in PDF while the chosen format is BMP. The facts shown are those of
// letter.bmp, so the dialog looks for the name with the extension of the format, and finds it
// whatever its case. The first Escape closes the information, the second the save dialog.
TEST_F(FileInfoTest, TheSaveDialogsInfoShowsTheFactsToo) {
  ProgramConvertSettings().ConvertFormat = kFormatBMP;
  std::string name = "C:\\INFO\\LETTER.PDF";
  WaitFor("Datei speichern unter ...");
  driver_.Click(kSaveInfo);
  WaitFor(kInfoCaption);
  driver_
      .Expect([] {
        EXPECT_EQ(ProgramDriver::ControlText(kFileInfoName), TestPath("c/INFO/letter.bmp"));
        EXPECT_EQ(ProgramDriver::ControlText(kFileInfoDimensions), "2550 x 3300");
      })
      .Press(VK_ESCAPE)
      .Press(VK_ESCAPE);
  EXPECT_EQ(SaveFileDialog(owner_, kSaveTitleText, kSaveAsHelpContext,
                           FileDialogFlags(kFileInfo | kFileSaveOptions, OF_EXIST), "", name),
            0);
  EXPECT_TRUE(driver_.Finished()) << driver_.Problems();
}

TEST_F(FileInfoTest, HelpShowsTheTopicUntilTheDialogCloses) {
  WaitFor(kInfoCaption);
  ScriptHelp(driver_, kFileInfoHelpButton, kFileInfoHelpContext, IDOK);
  // Opened without a file dialog around it. The call returns once IDOK has closed the dialog, so
  // the check for empty help text below sees the state after closing.
  ShowFileInfo(owner_, TestPath("c/INFO/letter.bmp"));
  EXPECT_TRUE(driver_.Finished()) << driver_.Problems();
  EXPECT_EQ(HelpText(), "");
}

}  // namespace
