// The save dialog: names completed with the format's extension, the format list with the
// options it leaves to choose and their captions, option clicks kept at once, and the dialog
// without its option panel.
#include <gtest/gtest.h>

#include <functional>

#include "formats/convert_settings.h"
#include "formats/file_dialogs.h"
#include "formats/image_formats.h"
#include "platform/gdi/gdi.h"
#include "platform/kernel/files.h"
#include "platform/kernel/text.h"
#include "resources/app_ids.h"
#include "resources/document_ids.h"
#include "resources/formats_ids.h"
#include "shell/dialog_fields.h"
#include "shell/document_state.h"
#include "tests/dialogs/dialog_test_support.h"
#include "tests/support/list_entries.h"
#include "tests/support/test_files.h"

namespace {

// Each test waits for this exact title before its script touches the dialog, so it has to agree
// with the text behind kSaveTitleText.
constexpr const char* kCaption = "Datei speichern unter ...";
// The flags for saving an image. The last test passes 0 instead and gets the dialog without its
// option panel.
constexpr DWORD kImageFlags = kFileInfo | kFileSaveOptions;

using Entries = std::vector<std::string>;

class SaveDialogTest : public DialogTest {
 protected:
  // The convert settings are program-wide and outlive a test, so they go back to their defaults
  // here. Otherwise a format or option chosen in one test would decide what the next one sees.
  void SetUp() override {
    DialogTest::SetUp();
    // The names mix upper and lower case on purpose: the tests check that patterns match either
    // way and that an existing file keeps its spelling. BMP and DIB have no file here, TIF has
    // two, and "sub" is there to be typed as part of a path.
    MakeFiles({"c/BILDER/a.pdf", "c/BILDER/pict.TIF", "c/BILDER/scan.tif", "c/BILDER/x.pcx", "c/BILDER/y.tga",
               "c/BILDER/old.SCN", "c/BILDER/sub/"});
    ProgramConvertSettings() = ConvertSettings{};
  }

  // The name goes in as the path to propose and comes back as the path chosen. The result is 0
  // when the dialog is cancelled, 1 when the chosen file exists already and -1 when it does not.
  // The driver's steps run while this call is in progress, so a test queues its whole script first
  // and asks Finished() afterwards.
  int Save(DWORD flags, std::string& name, std::string_view patterns = "") {
    return SaveFileDialog(owner_, kSaveTitleText, kSaveAsHelpContext, FileDialogFlags(flags, OF_EXIST),
                          patterns, name);
  }
};

// A typed name without an extension gets the format's, while one with its own keeps it: "picture"
// becomes PICTURE.PCX, but "a.b" stays A.B although the format is PCX. New names come back in
// capitals. What is on the disk keeps its spelling, as "pict.TIF" and the directory "sub" show.
TEST_F(SaveDialogTest, ANameGetsTheFormatsExtensionAndComesBackAsAFullPath) {
  struct Case {
    int format;
    const char* typed;
    int result;
    std::string path;
  } cases[] = {
      {kFormatPCX, "picture", -1, TestPath("c/BILDER/PICTURE.PCX")},
      {kFormatPCX, "A.B.PCX", -1, TestPath("c/BILDER/A.B.PCX")},
      {kFormatPCX, "a.b", -1, TestPath("c/BILDER/A.B")},
      // A name that ends in a dot has an empty extension of its own.
      {kFormatPCX, "dot.", -1, TestPath("c/BILDER/DOT.")},
      {kFormatTIF, "pict", 1, TestPath("c/BILDER/pict.TIF")},
      {kFormatPDF, "sub\\new", -1, TestPath("c/BILDER/sub/NEW.PDF")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    ProgramConvertSettings().ConvertFormat = c.format;
    const std::string extension = FormatExtension(c.format);
    // The proposal ends in PDF whatever the format is, so the first check below proves that the
    // dialog itself swaps the extension: for TIF it shows NONAME.TIF.
    std::string name = "C:\\BILDER\\NONAME.PDF";
    WaitFor(kCaption);
    // The steps hold references to this iteration's variables. That works because Save runs them
    // before the iteration ends.
    driver_
        .Expect([&] {
          EXPECT_EQ(ProgramDriver::ControlText(kSaveName), "NONAME." + extension);
          // The last three letters are compared in capitals because the TIF list holds both
          // "pict.TIF" and "scan.tif".
          for (const std::string& file : ListEntries(kSaveFiles))
            EXPECT_EQ(AnsiUpper(file.substr(file.size() - 3)), extension);
        })
        .Type(c.typed)
        .Press(VK_RETURN);
    EXPECT_EQ(Save(kImageFlags, name), c.result);
    EXPECT_EQ(name, c.path);
    EXPECT_TRUE(driver_.Finished()) << driver_.Problems();
  }
}

// What each format leaves to choose for each kind of image, and what the order buttons say.
struct FormatRow {
  int format;
  bool compression, strips;
  bool expansion[3];  // RGB, gray, palette image
  // Both arrays are indexed with the image type itself, so kImageRGB, kImageGray and kImagePalette
  // have to be 0, 1 and 2 in this order.
  bool order[3];
  const char* orderCaptions;  // group, first, second button, first expansion button
};

// The four texts are joined with "|" in the order in which OrderCaptions reads them. The "&" marks
// the letter used with Alt and is part of the control's text.
constexpr const char* kTiffCaptions = "&Byte-Order|Intel|Motorola|passend";
constexpr const char* kTargaCaptions = "&Palettenformat|RGB|BGR|8/16/32 bit";

// The rows stand in the order of the dialog's format list, because the test walks down that list
// one key press per row. The first four formats have no order to choose, yet they expect the TIFF
// captions: those stand until TGA is reached.
constexpr FormatRow kFormatRows[] = {
    {kFormatPDF, true, false, {false, false, false}, {false, false, false}, kTiffCaptions},
    {kFormatBMP, false, false, {false, false, false}, {false, false, false}, kTiffCaptions},
    {kFormatDIB, false, false, {false, false, false}, {false, false, false}, kTiffCaptions},
    {kFormatPCX, false, false, {false, false, false}, {false, false, false}, kTiffCaptions},
    {kFormatTIF, false, true, {true, false, false}, {true, true, true}, kTiffCaptions},
    {kFormatTGA, false, false, {true, false, false}, {false, false, true}, kTargaCaptions},
};

std::string OrderCaptions() {
  return ProgramDriver::ControlText(kSaveOrderGroup) + "|" + ProgramDriver::ControlText(kSaveOrderFirst) +
         "|" + ProgramDriver::ControlText(kSaveOrderSecond) + "|" +
         ProgramDriver::ControlText(kSaveExpansionOff);
}

// Reads the controls of the open dialog, so it has to run as a driver step. The format is checked
// too, since moving through the list changes the setting at once and not only on OK.
void ExpectRow(const FormatRow& row, int kind) {
  SCOPED_TRACE(row.format);
  EXPECT_EQ(ProgramConvertSettings().ConvertFormat, row.format);
  for (const int id : {kSaveCompressionOff, kSaveCompressionOn}) EXPECT_EQ(IsEnabled(id), row.compression);
  for (const int id : {kSaveOneStrip, kSaveManyStrips}) EXPECT_EQ(IsEnabled(id), row.strips);
  for (const int id : {kSaveExpansionOff, kSaveExpansionOn}) EXPECT_EQ(IsEnabled(id), row.expansion[kind]);
  for (const int id : {kSaveOrderFirst, kSaveOrderSecond}) EXPECT_EQ(IsEnabled(id), row.order[kind]);
  EXPECT_EQ(OrderCaptions(), row.orderCaptions);
}

TEST_F(SaveDialogTest, EachFormatOffersItsOwnOptionsForTheKindOfImage) {
  for (const int kind : {kImageRGB, kImageGray, kImagePalette}) {
    SCOPED_TRACE(kind);
    // The image type is set before the dialog opens and stays the same while the script goes
    // through the formats.
    Document().image.type = kind;
    ProgramConvertSettings().ConvertFormat = kFormatPDF;
    std::string name = "C:\\BILDER\\NONAME.PDF";
    WaitFor(kCaption);
    driver_
        .Expect([] {
          HWND formats = ProgramDriver::Control(kSaveFormatList);
          std::vector<std::string> texts;
          for (LRESULT i = 0; i < SendMessage(formats, CB_GETCOUNT, 0, 0); ++i) {
            std::string text;
            // The entry's text comes back in a std::string whose address is passed, not in a
            // character buffer as in the usual Windows call.
            SendMessage(formats, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&text));
            texts.push_back(text);
          }
          EXPECT_EQ(texts, (Entries{"NORVA PDF", "OS/2 PM (BMP)", "Windows (DIB)", "Paintbrush (PCX)",
                                    "TIFF (TIF)", "TARGA (TGA)"}));
        })
        .Expect([kind] { ExpectRow(kFormatRows[0], kind); })
        .PressWith(VK_MENU, 'F');
    // PDF was checked before the focus moved to the list, so it is skipped here. Five presses of
    // Down then lead from BMP to TGA. Home and one more Down end at BMP, which is the format
    // expected after the dialog closes.
    for (const FormatRow& row : kFormatRows)
      if (row.format != kFormatPDF) driver_.Press(VK_DOWN).Expect([&row, kind] { ExpectRow(row, kind); });
    // Back at formats without an order: the buttons keep the last captions.
    driver_.Press(VK_HOME)
        .Press(VK_DOWN)
        .Expect([] { EXPECT_EQ(OrderCaptions(), kTargaCaptions); })
        .Press(VK_ESCAPE);
    EXPECT_EQ(Save(kImageFlags, name), 0);
    // The format chosen stays chosen.
    EXPECT_EQ(ProgramConvertSettings().ConvertFormat, kFormatBMP);
    EXPECT_TRUE(driver_.Finished()) << driver_.Problems();
  }
}

TEST_F(SaveDialogTest, AFormatChangeBringsItsPatternAndExtension) {
  ProgramConvertSettings().ConvertFormat = kFormatTIF;
  std::string name = "C:\\BILDER\\NONAME.PDF";
  WaitFor(kCaption);
  driver_
      .Expect([] {
        // The proposed name gets the extension of the format set before opening, here TIF in place
        // of PDF.
        EXPECT_EQ(ProgramDriver::ControlText(kSaveName), "NONAME.TIF");
        EXPECT_EQ(ListEntries(kSaveFiles), (Entries{"pict.TIF", "scan.tif"}));
      })
      .Type("scan")
      .PressWith(VK_MENU, 'F')
      .Press(VK_UP)
      .Expect([] {
        // Up goes from TIFF to its neighbour in the list, Paintbrush. The name, the file list and
        // the setting all follow without a confirmation.
        EXPECT_EQ(ProgramConvertSettings().ConvertFormat, kFormatPCX);
        // The extension follows the case of the name typed.
        EXPECT_EQ(ProgramDriver::ControlText(kSaveName), "scan.pcx");
        EXPECT_EQ(ListEntries(kSaveFiles), Entries{"x.pcx"});
      })
      .PressWith(VK_MENU, 'N')
      .Type("*.TIF")
      .Press(VK_RETURN)
      .Expect([] {
        // Enter on a name with a wildcard does not close the dialog: it fills the file list by
        // that pattern, even though the format chosen is still PCX.
        EXPECT_EQ(ProgramDriver::ControlText(kSaveName), "*.TIF");
        EXPECT_EQ(ListEntries(kSaveFiles), (Entries{"pict.TIF", "scan.tif"}));
      })
      // The typed pattern gives way to the next format's.
      .PressWith(VK_MENU, 'F')
      .Press(VK_END)
      .Expect([] {
        // With a pattern in the name field there is no file name to keep, so the whole field is
        // replaced and not just an extension.
        EXPECT_EQ(ProgramDriver::ControlText(kSaveName), "*.TGA");
        EXPECT_EQ(ListEntries(kSaveFiles), Entries{"y.tga"});
      })
      .Press(VK_ESCAPE);
  EXPECT_EQ(Save(kImageFlags, name), 0);
  EXPECT_EQ(ProgramConvertSettings().ConvertFormat, kFormatTGA);
  EXPECT_TRUE(driver_.Finished()) << driver_.Problems();
}

// The palette image with TGA opens the dialog with the caption "Palettenformat", and Up changes it
// to the shorter "Byte-Order". The test then looks at the pixels that only the longer caption
// covered.
TEST_F(SaveDialogTest, AShorterGroupCaptionLeavesNothingOfTheLongerOneStanding) {
  Document().image.type = kImagePalette;
  ProgramConvertSettings().ConvertFormat = kFormatTGA;
  std::string name = "C:\\BILDER\\NONAME.PDF";
  WaitFor(kCaption);
  driver_.PressWith(VK_MENU, 'F')
      .Press(VK_UP)
      .Expect([] {
        HWND box = ProgramDriver::Control(kSaveOrderGroup);
        RECT client;
        GetClientRect(box, &client);
        HDC dc = GetDC(box);
        const int height = TextHeight(dc, "X", GetStockObject(SYSTEM_FONT));
        // The caption's strip runs from 8 pixels in to its text's end; the old one was wider.
        const int now = 8 + TextWidth(dc, "Byte-Order", GetStockObject(SYSTEM_FONT)) + 4;
        // The captions are measured without their "&", which is not drawn as a character.
        const int before = 8 + TextWidth(dc, "Palettenformat", GetStockObject(SYSTEM_FONT)) + 4;
        // The device context is released before the first ASSERT, because a failing ASSERT leaves
        // the lambda at once.
        ReleaseDC(box, dc);
        // Guarantees at least two columns between the two ends. Without them the loop below could
        // pass without looking at a single pixel.
        ASSERT_LT(now + 2, before);
        const COLORREF window = GetSysColor(COLOR_WINDOW);
        const COLORREF frame = GetSysColor(COLOR_WINDOWFRAME);
        // Where the old text stood, the group's frame line has to run through again at half the
        // text height, with plain window colour above and below it. ASSERT stops at the first
        // wrong pixel instead of reporting hundreds.
        for (int y = 0; y < height; ++y)
          for (int x = now + 1; x < before; ++x)
            ASSERT_EQ(ProgramDriver::ClientPixel(box, x, y), y == height / 2 ? frame : window)
                << x << "," << y;
      })
      .Press(VK_ESCAPE);
  EXPECT_EQ(Save(kImageFlags, name), 0);
  EXPECT_TRUE(driver_.Finished()) << driver_.Problems();
}

TEST_F(SaveDialogTest, AnOptionClickedIsKeptAtOnceEvenWhenTheDialogIsCancelled) {
  using Setting = int ConvertSettings::*;
  struct Case {
    const char* what;
    int format;
    int kind;
    // A pointer to the member the click should change, so that one loop can set, read and compare
    // any of the settings.
    Setting setting;
    int before;
    // The kind of image in each case is one for which the format enables the control: expansion
    // for TGA needs an RGB image, its order buttons a palette image.
    std::function<void(ProgramDriver&)> act;
    int after;
  } cases[] = {
      {"mehrere", kFormatTIF, kImageGray, &ConvertSettings::ConvertMultiStrip, 0,
       [](ProgramDriver& d) { d.Click(kSaveManyStrips); }, 1},
      {"einer, by the keyboard", kFormatTIF, kImageGray, &ConvertSettings::ConvertMultiStrip, 1,
       // Alt+S comes into the group at "mehrere", the button checked; Left goes to "einer".
       [](ProgramDriver& d) { d.PressWith(VK_MENU, 'S').Press(VK_LEFT); }, 0},
      {"aus", kFormatPDF, kImageGray, &ConvertSettings::ConvertCompressed, 1,
       [](ProgramDriver& d) { d.Click(kSaveCompressionOff); }, 0},
      {"24 bit", kFormatTGA, kImageRGB, &ConvertSettings::ConvertExpanded, 0,
       [](ProgramDriver& d) { d.Click(kSaveExpansionOn); }, 1},
      {"Motorola", kFormatTIF, kImageRGB, &ConvertSettings::ConvertMotorola, 0,
       [](ProgramDriver& d) { d.Click(kSaveOrderSecond); }, 1},
      {"BGR", kFormatTGA, kImagePalette, &ConvertSettings::ConvertPaletteBGR, 0,
       [](ProgramDriver& d) { d.Click(kSaveOrderSecond); }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Starts every case from the defaults, so that the option changed by the case before cannot
    // hide a wrong write.
    ProgramConvertSettings() = ConvertSettings{};
    ProgramConvertSettings().ConvertFormat = c.format;
    ProgramConvertSettings().*c.setting = c.before;
    const ConvertSettings untouched = ProgramConvertSettings();
    Document().image.type = c.kind;
    std::string name = "C:\\BILDER\\NONAME.PDF";
    WaitFor(kCaption);
    c.act(driver_);
    // The setting is checked while the dialog is still open and before Cancel is clicked, which
    // proves that the click alone stored it.
    driver_.Expect([&] { EXPECT_EQ(ProgramConvertSettings().*c.setting, c.after); }).Click(IDCANCEL);
    EXPECT_EQ(Save(kImageFlags, name), 0);
    ConvertSettings expected = untouched;
    expected.*c.setting = c.after;
    // Compares all of these settings and not just the one clicked. The second order button, for
    // example, stands for Motorola with TIF and for BGR with TGA, and must not write the other
    // one.
    for (const Setting s : {&ConvertSettings::ConvertFormat, &ConvertSettings::ConvertCompressed,
                            &ConvertSettings::ConvertExpanded, &ConvertSettings::ConvertMotorola,
                            &ConvertSettings::ConvertMultiStrip, &ConvertSettings::ConvertPaletteBGR})
      EXPECT_EQ(ProgramConvertSettings().*s, expected.*s);
    EXPECT_TRUE(driver_.Finished()) << driver_.Problems();
  }
}

// Both formats share one pair of buttons but have a setting each. The two start with opposite
// values, so buttons that were not refreshed on a format change would show the wrong one.
TEST_F(SaveDialogTest, TheOrderButtonsShowTheSettingOfTheFormatTheyStandFor) {
  Document().image.type = kImagePalette;
  ProgramConvertSettings().ConvertFormat = kFormatTIF;
  ProgramConvertSettings().ConvertMotorola = 1;
  ProgramConvertSettings().ConvertPaletteBGR = 0;
  std::string name = "C:\\BILDER\\NONAME.PDF";
  WaitFor(kCaption);
  driver_.Expect([] { EXPECT_TRUE(IsChecked(kSaveOrderSecond)); })
      .PressWith(VK_MENU, 'F')
      .Press(VK_DOWN)
      .Expect([] {
        EXPECT_TRUE(IsChecked(kSaveOrderFirst));
        EXPECT_FALSE(IsChecked(kSaveOrderSecond));
      })
      .Click(kSaveOrderSecond)
      .Expect([] {
        EXPECT_EQ(ProgramConvertSettings().ConvertPaletteBGR, 1);
        EXPECT_EQ(ProgramConvertSettings().ConvertMotorola, 1);
      })
      .PressWith(VK_MENU, 'F')
      .Press(VK_UP)
      .Click(kSaveOrderFirst)
      .Expect([] {
        // Back at TIF the click changes only the byte order; the palette order chosen under TGA
        // stays at 1.
        EXPECT_EQ(ProgramConvertSettings().ConvertMotorola, 0);
        EXPECT_EQ(ProgramConvertSettings().ConvertPaletteBGR, 1);
      })
      .Press(VK_ESCAPE);
  EXPECT_EQ(Save(kImageFlags, name), 0);
  EXPECT_TRUE(driver_.Finished()) << driver_.Problems();
}

TEST_F(SaveDialogTest, WithoutTheOptionPanelTheDialogEndsAtTheSeparator) {
  ProgramConvertSettings().ConvertFormat = kFormatTIF;
  std::string name = "C:\\BILDER\\SCAN.SCN";
  WaitFor(kCaption);
  driver_
      .Expect([] {
        // The panel's controls exist even without the panel and are only hidden, so the separator
        // can still be found and measured.
        HWND dialog = ProgramDriver::ActiveWindow();
        RECT separator;
        GetWindowRect(GetDlgItem(dialog, kSavePanelSeparator), &separator);
        POINT edge{separator.left, separator.top};
        // The separator's rectangle is in screen coordinates and is converted to compare it with
        // the client area, whose right edge has to fall exactly on it.
        ScreenToClient(dialog, &edge);
        RECT client;
        GetClientRect(dialog, &client);
        EXPECT_EQ(client.right, edge.x);
        for (const int id : {kSaveFormatList, kSaveCompressionOff, kSaveManyStrips, kSaveOrderFirst,
                             kSaveExpansionOn, kSaveOrderGroup, kSavePanelSeparator})
          EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, id))) << id;
        // The scan parameter file keeps its extension, and the format list its pattern.
        EXPECT_EQ(ProgramDriver::ControlText(kSaveName), "SCAN.SCN");
        EXPECT_EQ(ListEntries(kSaveFiles), Entries{"old.SCN"});
      })
      // The keyboard goes round the visible controls only.
      .PressWith(VK_SHIFT, VK_TAB)
      .Expect([] { EXPECT_EQ(GetFocus(), ProgramDriver::Control(kSaveHelpButton)); })
      .PressWith(VK_MENU, 'N')
      .Type("new")
      .Press(VK_RETURN);
  // With a pattern of its own the dialog ignores the convert format: "new" becomes NEW.SCN
  // although TIF is set, and TIF is still set afterwards.
  EXPECT_EQ(Save(0, name, "*.SCN"), -1);
  EXPECT_EQ(name, TestPath("c/BILDER/NEW.SCN"));
  EXPECT_EQ(ProgramConvertSettings().ConvertFormat, kFormatTIF);
  EXPECT_TRUE(driver_.Finished()) << driver_.Problems();
}

}  // namespace
