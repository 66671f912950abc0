// The eight filter dialogs through the test driver: what each shows of the settings and of the
// image when it opens, what its lists offer for gray, palette and RGB images of several depths,
// how typed values are clamped and shown again, that "Abbruch" keeps the edits (and the settings
// file gets them at exit), and the help topic of each.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "filters/filter_settings.h"
#include "platform/user/user.h"
#include "resources/app_ids.h"
#include "resources/filters_ids.h"
#include "shell/document_state.h"
#include "shell/shell_state.h"
#include "tests/app/viewer_support.h"
#include "tests/dialogs/filter_dialog_support.h"
#include "tests/image/fixtures/pdf_fixture.h"
#include "tests/support/list_entries.h"
#include "tests/support/test_files.h"

namespace {

using Items = std::vector<std::string>;

// Entry k stands for k + 1 bits per component, 8 to the power k + 1 colours: entry 3 is 16 x 16 x
// 16 = 4096. The tests compare the settings with these positions, so the order counts as much as
// the texts.
const Items kColours = {"8", "64", "512", "4096", "32768", "262144", "2097152", "16777216"};
// The same positions for one component, 2 to the power k + 1: entry 3 is 16. An index therefore
// means the same depth in both lists, which lets a dialog swap one list for the other and keep the
// selection.
const Items kGrays = {"2", "4", "8", "16", "32", "64", "128", "256"};

// Gives the entries for the depths 1 to count. A count above 8 is cut to the full list, so both
// lists must keep eight entries; a negative count is not caught.
Items First(const Items& items, int count) {
  return Items(items.begin(), items.begin() + std::min<std::ptrdiff_t>(count, 8));
}

// Four entries that three bits of each component hold exactly (36 = 001001 00, 73, 109).
const PaletteEntries kThreeBitPalette = {{0, 0, 0}, {255, 255, 255}, {36, 73, 109}, {0, 0, 0}};

// The test images of the tables: RGB of 8, 4 and 1 bits per component, gray of 8, 4 and 1 bits,
// palettes of 8 bits (every entry needs all 8 bits) and of 2 bits (3 bits hold them).
void WriteImages() {
  WriteTestPdf("RGB24.PDF", kImageRGB, 8, 40, 24);
  WriteTestPdf("RGB12.PDF", kImageRGB, 4, 40, 24);
  WriteTestPdf("RGB3.PDF", kImageRGB, 1, 40, 24);
  WriteTestPdf("GRAY8.PDF", kImageGray, 8, 40, 24);
  WriteTestPdf("GRAY4.PDF", kImageGray, 4, 40, 24);
  WriteTestPdf("GRAY1.PDF", kImageGray, 1, 40, 24);
  WriteTestPdf("PAL8.PDF", kImagePalette, 8, 40, 24, FullPalette(8));
  // The pixels have 2 bits, but the lists in the dialogs go by the palette's components: the
  // expected lists for this file end at 3 bits (512 colours or 8 grays), not at 2. In 73 = 010 010
  // 01 and 109 = 011 011 01 the three upper bits repeat just as in 36.
  WriteTestPdf("PAL2.PDF", kImagePalette, 2, 40, 24, kThreeBitPalette);
}

// A test first queues its steps on the driver and then calls Run(), which plays them against the
// program. The functions given to Expect and Then therefore run long after the line that queues
// them: what they capture by reference, such as a row of a case table, must live until Run()
// returns, and locals of a loop body must be captured by value. WriteSettings and the writing of
// images act at once, before the program starts.
class FilterDialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteImages();
    // The help file is laid out under the test folder, where the test of the help buttons needs it
    // to find the topics.
    WriteFileText(TestPath("bin/QUILLON.HLP"), ReadFileText(SourcePath("resources/quillon.hlp")));
  }

  // Opens the file and the filter's dialog on it.
  void Open(const std::string& file, FilterKind kind) {
    // Both calls only queue steps. The file comes first because the filter items of the menu are
    // grayed as long as no document is open.
    OpenThroughDialog(driver_, file);
    OpenFilter(driver_, kind);
  }
  // Types text into the field that a mnemonic label names (or the one so many stops after it),
  // and leaves it with Tab.
  void TypeInto(UINT mnemonic, const std::string& text, int stopsAfter = 0) {
    // Alt with the letter of a label moves the focus to the control that follows the label. The
    // letter has to be the one the label shows at that moment, and some labels change with the
    // choices made in the dialog.
    driver_.PressWith(VK_MENU, mnemonic);
    for (int k = 0; k < stopsAfter; ++k) driver_.Press(VK_TAB);
    // Nothing is deleted before typing. The expected values rely on the old text being selected on
    // arrival: "42" typed over a 7 must read 42, not 742 or 427, which would be clamped to 100.
    // Leaving the field with Tab is what makes the dialog take the text, clamp it and show it
    // again.
    driver_.Type(text).Press(VK_TAB);
  }
  // Has to be the last driver call of a test, since steps queued later are not played. The
  // settings file is written when the program exits, so WrittenSetting may be asked only after
  // this returns. A step that was never reached shows up as Finished() being false, with the
  // reason in Problems().
  void Run() {
    Quit(driver_);
    RunProgram();
    EXPECT_TRUE(driver_.Finished()) << driver_.Problems();
  }

  ProgramDriver driver_;
};

// Whether each of the eight items of the open "&Filter" menu is enabled, in the menu's order.
std::vector<bool> FilterItemsEnabled() {
  // The order of the commands below is the order of the flags in the case table, from palette
  // substitution to brightness and contrast. Asking by command makes the result independent of the
  // items' positions in the menu.
  std::vector<bool> enabled;
  HMENU menu = GetMenu(Shell().mainWindow);
  for (UINT command :
       {kPaletteSubstitutionCommand, kRGBGraySubstitutionCommand, kColourDepthCommand, kGrayFilterCommand,
        kColourSeparationCommand, kHalftoneFilterCommand, kMatrixFilterCommand, kBrightnessContrastCommand})
    enabled.push_back((GetMenuState(menu, command, MF_BYCOMMAND) & MF_GRAYED) == 0);
  return enabled;
}

// Each row is checked with the menu really open, because that is when the state of its items
// counts. PAL2.PDF, for example, gets RGB/gray substitution, depth, gray filter, separation and
// brightness, but neither palette substitution, halftone nor matrix.
TEST_F(FilterDialogs, TheMenuOffersEachFilterForTheImagesItsEngineTakes) {
  struct Case {
    const char* file;  // nullptr: no document
    std::vector<bool> enabled;
  } cases[] = {
      {nullptr, {false, false, false, false, false, false, false, false}},
      {"RGB24.PDF", {true, false, true, true, true, false, true, true}},
      {"GRAY8.PDF", {true, false, true, false, false, true, true, true}},
      // The halftone filter is offered, and tells that a black and white image needs nothing.
      {"GRAY1.PDF", {true, false, true, false, false, true, true, true}},
      {"PAL2.PDF", {false, true, true, true, true, false, false, true}},
      // A gray image of 16 bits is no image any filter reads.
      {"GRAY16.PDF", {false, false, false, false, false, false, false, false}},
  };
  // Two planes of 8 bits make the 16 bits per pixel. The fixture is filled in by hand and encoded
  // here, as WriteImages has no such image.
  PdfFixture deep;
  deep.width = 40;
  deep.height = 24;
  deep.bits = 8;
  deep.planes = 2;
  WriteFileBytes(TestPath("GRAY16.PDF"), EncodePdfFixture(deep));
  // The row without a file has to stay first: a document remains open from one row to the next, so
  // later there would be no state without one.
  for (const Case& c : cases) {
    if (c.file) OpenThroughDialog(driver_, c.file);
    driver_.Expect([&c] { EXPECT_EQ(Document().documentName, c.file ? TestPath(c.file) : ""); });
    // The first Escape closes the opened menu and the second leaves the menu bar, so that the next
    // row starts with the keyboard back in the window.
    driver_.PressWith(VK_MENU, 'F')
        .Expect([&c] {
          EXPECT_NE(ProgramDriver::OpenMenu(), nullptr);
          EXPECT_EQ(FilterItemsEnabled(), c.enabled) << (c.file ? c.file : "no document");
        })
        .Press(VK_ESCAPE)
        .Press(VK_ESCAPE);
  }
  Run();
}

// The stored indices are 0, yet the last entry of each list must be selected and its index written
// to the settings merely by opening. For RGB12.PDF that is 3 of the possible (4096) and 7 of the
// simultaneous colours (256). The algorithm buttons are enabled only where the possible colours
// outnumber the simultaneous ones, as 4096 do 256; with 8 against 8, or equal numbers of grays,
// there is nothing to reduce.
TEST_F(FilterDialogs, ThePaletteDialogOffersTheColoursTheImageCanHoldAndSelectsTheLastOfBoth) {
  struct Case {
    const char* file;
    const char* possibleLabel;
    Items possible;
    const char* simultaneousLabel;
    Items simultaneous;
    bool algorithms;
  } cases[] = {
      {"RGB24.PDF", "&Mögliche Farben", kColours, "&Gleichzeitige Farben", kGrays, true},
      {"RGB12.PDF", "&Mögliche Farben", First(kColours, 4), "&Gleichzeitige Farben", kGrays, true},
      // 8 colours fit a palette of 8: no algorithm is needed.
      {"RGB3.PDF", "&Mögliche Farben", First(kColours, 1), "&Gleichzeitige Farben", First(kGrays, 3), false},
      {"GRAY8.PDF", "&Mögliche Graustufen", kGrays, "&Gleichzeitige Graustufen", kGrays, false},
      {"GRAY4.PDF", "&Mögliche Graustufen", First(kGrays, 4), "&Gleichzeitige Graustufen", First(kGrays, 4),
       false},
  };
  // The stored list indices are not used; the algorithm is.
  WriteSettings({"PalPalBits=0", "PalMemBits=0", "PaletteSub=2"});
  for (const Case& c : cases) {
    Open(c.file, FilterKind::kPalette);
    driver_.Expect([&c] {
      EXPECT_EQ(ProgramDriver::ControlText(kPalettePossibleLabel), c.possibleLabel) << c.file;
      EXPECT_EQ(ComboEntries(kPalettePossibleList), c.possible) << c.file;
      EXPECT_EQ(ComboSelection(kPalettePossibleList), c.possible.back()) << c.file;
      EXPECT_EQ(ProgramDriver::ControlText(kPaletteSimultaneousLabel), c.simultaneousLabel) << c.file;
      EXPECT_EQ(ComboEntries(kPaletteSimultaneousList), c.simultaneous) << c.file;
      EXPECT_EQ(ComboSelection(kPaletteSimultaneousList), c.simultaneous.back()) << c.file;
      const FilterSettings& s = ProgramFilterSettings();
      EXPECT_EQ(s.PalPalBits, static_cast<int>(c.possible.size()) - 1) << c.file;
      EXPECT_EQ(s.PalMemBits, static_cast<int>(c.simultaneous.size()) - 1) << c.file;
      // The stored algorithm 2 stays checked even in the rows where the buttons are disabled, so
      // an image that needs no algorithm does not lose the user's choice.
      EXPECT_TRUE(Checked(kPaletteColourGroups)) << c.file;
      for (int button : {kPaletteFrequency, kPaletteColourGroups, kPaletteMinimumError})
        EXPECT_EQ(Enabled(button), c.algorithms) << c.file << " " << button;
    });
    driver_.Click(IDCANCEL);
  }
  Run();
}

TEST_F(FilterDialogs, ThePaletteDialogsSimultaneousListFollowsThePossibleColours) {
  Open("RGB24.PDF", FilterKind::kPalette);
  // 8 possible colours: at most 8 at once, and then no algorithm.
  driver_.PressWith(VK_MENU, 'M').Press(VK_HOME).Expect([] {
    EXPECT_EQ(ComboEntries(kPaletteSimultaneousList), First(kGrays, 3));
    EXPECT_EQ(ComboSelection(kPaletteSimultaneousList), "8");
    EXPECT_FALSE(Enabled(kPaletteMinimumError));
  });
  // 4096 possible: all eight again, the simultaneous choice kept.
  driver_.Press(VK_DOWN).Press(VK_DOWN).Press(VK_DOWN).Expect([] {
    EXPECT_EQ(ComboSelection(kPalettePossibleList), "4096");
    EXPECT_EQ(ComboEntries(kPaletteSimultaneousList), kGrays);
    EXPECT_EQ(ComboSelection(kPaletteSimultaneousList), "8");
    EXPECT_TRUE(Enabled(kPaletteMinimumError));
  });
  // One step down from 8 simultaneous colours is 16, index 3. The possible colours are at index 3
  // (4096) already, and the button for the minimum error stores algorithm 3, so all three settings
  // read 3.
  driver_.PressWith(VK_MENU, 'G').Press(VK_DOWN).Click(kPaletteMinimumError).Expect([] {
    const FilterSettings& s = ProgramFilterSettings();
    EXPECT_EQ(s.PalPalBits, 3);
    EXPECT_EQ(s.PalMemBits, 3);
    EXPECT_EQ(s.PaletteSub, 3);
  });
  driver_.Click(IDCANCEL);
  Run();
  EXPECT_EQ(WrittenSetting("PalPalBits"), "3");
  EXPECT_EQ(WrittenSetting("PalMemBits"), "3");
  EXPECT_EQ(WrittenSetting("PaletteSub"), "3");
}

// The stored index 5 is shown as it is for an 8 bit palette (262144 colours or 64 grays) and
// limited to the last entry, 2, for a 3 bit one (512 colours or 8 grays). Changing between RGB and
// gray swaps the label and the list but keeps the index.
TEST_F(FilterDialogs, TheRGBGrayDialogOffersTheDepthsThePaletteHolds) {
  struct Case {
    const char* file;
    int depth;  // of the palette
  } cases[] = {{"PAL8.PDF", 8}, {"PAL2.PDF", 3}};
  WriteSettings({"RGBGraytoRGB=0", "RGBGrayColors=5"});
  for (const Case& c : cases) {
    // Taken from the stored 5 and the depth: min(5, 8 - 1) = 5 and min(5, 3 - 1) = 2. It changes
    // with each pass of the loop, so the steps below capture it by value.
    const int selected = std::min(5, c.depth - 1);
    Open(c.file, FilterKind::kPal2RGBGray);
    driver_
        .Expect([&c, selected] {
          EXPECT_TRUE(Checked(kRGBGrayToRGB)) << c.file;
          EXPECT_FALSE(Checked(kRGBGrayToGray)) << c.file;
          EXPECT_EQ(ProgramDriver::ControlText(kRGBGrayLabel), "Anzahl &Farben") << c.file;
          EXPECT_EQ(ComboEntries(kRGBGrayList), First(kColours, c.depth)) << c.file;
          EXPECT_EQ(ComboSelection(kRGBGrayList), kColours[static_cast<std::size_t>(selected)]) << c.file;
        })
        .Click(kRGBGrayToGray)
        .Expect([&c, selected] {
          EXPECT_EQ(ProgramFilterSettings().RGBGraytoRGB, 1) << c.file;
          EXPECT_EQ(ProgramDriver::ControlText(kRGBGrayLabel), "Anzahl &Graustufen") << c.file;
          EXPECT_EQ(ComboEntries(kRGBGrayList), First(kGrays, c.depth)) << c.file;
          EXPECT_EQ(ComboSelection(kRGBGrayList), kGrays[static_cast<std::size_t>(selected)]) << c.file;
        })
        .Click(kRGBGrayToRGB)
        .Expect([&c] { EXPECT_EQ(ProgramFilterSettings().RGBGraytoRGB, 0) << c.file; })
        .Click(IDCANCEL);
  }
  // The list's own choice is kept by "Abbruch" as well.
  Open("PAL8.PDF", FilterKind::kPal2RGBGray);
  // Alt+F reaches the list only while the label reads "Anzahl &Farben", that is in RGB mode, in
  // which the last click of the loop left the dialog. End then selects index 7, the full 8 bits.
  driver_.PressWith(VK_MENU, 'F').Press(VK_END).Click(IDCANCEL);
  Run();
  EXPECT_EQ(WrittenSetting("RGBGraytoRGB"), "0");
  EXPECT_EQ(WrittenSetting("RGBGrayColors"), "7");
}

// For RGB and gray images the list stays complete and only the selection is limited: a 4 bit image
// turns the stored 6 into 3, a 1 bit image into 0. For a palette the list itself ends at the depth
// its entries need, so PAL2.PDF has three items and index 2.
TEST_F(FilterDialogs, TheColourDepthDialogLimitsItsChoiceToTheImage) {
  struct Case {
    const char* file;
    const char* label;
    Items items;
    int selected;  // the stored 6, limited to the image's own depth
  } cases[] = {
      {"RGB24.PDF", "RGB-Farben", kColours, 6},
      {"RGB12.PDF", "RGB-Farben", kColours, 3},
      {"GRAY8.PDF", "Graustufen", kGrays, 6},
      {"GRAY4.PDF", "Graustufen", kGrays, 3},
      {"GRAY1.PDF", "Graustufen", kGrays, 0},
      {"PAL8.PDF", "Mögliche Farben", kColours, 6},
      {"PAL2.PDF", "Mögliche Farben", First(kColours, 3), 2},
  };
  for (const Case& c : cases) {
    // Each opening starts from the stored 6 again.
    driver_.Then([] { ProgramFilterSettings().ColDepthColors = 6; });
    Open(c.file, FilterKind::kColourDepth);
    driver_.Expect([&c] {
      EXPECT_EQ(ProgramDriver::ControlText(kColDepthLabel), c.label) << c.file;
      EXPECT_EQ(ComboEntries(kColDepthList), c.items) << c.file;
      EXPECT_EQ(ComboSelection(kColDepthList), c.items[static_cast<std::size_t>(c.selected)]) << c.file;
      EXPECT_EQ(ProgramFilterSettings().ColDepthColors, c.selected) << c.file;
    });
    driver_.Click(IDCANCEL);
  }
  // A hand-edited negative index opens on the first item.
  driver_.Then([] { ProgramFilterSettings().ColDepthColors = -3; });
  Open("GRAY4.PDF", FilterKind::kColourDepth);
  // From index 0 two steps down lead to index 2, within the 4 bits of the image, and "Abbruch"
  // leaves that in the settings in place of the -3.
  driver_.Expect([] { EXPECT_EQ(ComboSelection(kColDepthList), "2"); })
      .Press(VK_DOWN)
      .Press(VK_DOWN)
      .Click(IDCANCEL);
  Run();
  EXPECT_EQ(WrittenSetting("ColDepthColors"), "2");
}

// Covers both dialogs with three percentages each. Text is read like a C number: blanks in front
// are skipped, reading stops at the first other character (" 7x" is 7), and text without digits
// counts as 0. The result is clamped to 0 to 100, also where the number is too large for an int.
// "42" must stay the last row, as it is the value expected in the settings file.
TEST_F(FilterDialogs, TheWeightFieldsShowTheSettingsAndClampWhatIsTyped) {
  struct Typed {
    const char* text;
    int value;
  } typed[] = {{"150", 100}, {"-5", 0}, {"abc", 0}, {"99999999999", 100}, {" 7x", 7}, {"42", 42}};
  struct Dialog {
    FilterKind kind;
    int fields[3];
    const char* keys[3];
  } dialogs[] = {
      {FilterKind::kGray, {kGrayRed, kGrayGreen, kGrayBlue}, {"GrayRed", "GrayGreen", "GrayBlue"}},
      {FilterKind::kColourSeparation,
       {kColSepRed, kColSepGreen, kColSepBlue},
       {"ColSepRed", "ColSepGreen", "ColSepBlue"}},
  };
  WriteSettings(
      {"GrayRed=30", "GrayGreen=59", "GrayBlue=11", "ColSepRed=100", "ColSepGreen=0", "ColSepBlue=50"});
  // Looks a setting up by its name in the file, so one table of keys serves both the values in
  // memory and the written ones. The result of the lookup is used unchecked: a name the filters do
  // not know would be a null access here.
  const auto value = [](const char* key) { return FindFilterKey(key)->integer(ProgramFilterSettings()); };
  for (const Dialog& d : dialogs) {
    Open("RGB24.PDF", d.kind);
    driver_.Expect([&d, value] {
      for (int k = 0; k < 3; ++k)
        EXPECT_EQ(ProgramDriver::ControlText(d.fields[k]), std::to_string(value(d.keys[k]))) << d.keys[k];
    });
    for (const Typed& t : typed) {
      // "&Grünanteil" is the field of the middle.
      TypeInto('G', t.text);
      driver_.Expect([&d, &t, value] {
        EXPECT_EQ(ProgramDriver::ControlText(d.fields[1]), std::to_string(t.value)) << t.text;
        EXPECT_EQ(value(d.keys[1]), t.value) << d.keys[1] << " " << t.text;
      });
    }
    // The outer fields are typed last, once in range and once above it: 17 stays and 170 becomes
    // 100. With the 42 of the middle field each of the three gets a different value, so a mix-up
    // of fields or keys would show in the file.
    TypeInto('R', "17");
    TypeInto('B', "170");
    driver_.Click(IDCANCEL);
  }
  Run();
  for (const char* key : {"GrayRed", "ColSepRed"}) EXPECT_EQ(WrittenSetting(key), "17") << key;
  for (const char* key : {"GrayGreen", "ColSepGreen"}) EXPECT_EQ(WrittenSetting(key), "42") << key;
  for (const char* key : {"GrayBlue", "ColSepBlue"}) EXPECT_EQ(WrittenSetting(key), "100") << key;
}

// Follows the link between the fields and the preset list in both directions. Choosing a preset
// overwrites the kernel, denominator and boost; changing a value by hand sets MatStdFilter to -1
// and clears the list's selection. Leaving a field with the value it already had does neither.
TEST_F(FilterDialogs, TheMatrixDialogsFieldsMakeTheKernelTheUsersAndThePresetsFillThemAll) {
  WriteSettings({"Matrix=1,-2,3,-4,5,-6,7,-8,9", "MatDenominator=45", "MatBright=12", "MatStdFilter=-1"});
  // Texts 0 to 8 are the kernel row by row, 9 the denominator and 10 the boost. The loop counts on
  // the control ids of the nine kernel fields being consecutive in that order.
  const auto fields = [] {
    std::vector<std::string> texts;
    for (int k = 0; k < 9; ++k) texts.push_back(ProgramDriver::ControlText(kMatrixRow0Column0 + k));
    texts.push_back(ProgramDriver::ControlText(kMatrixDenominator));
    texts.push_back(ProgramDriver::ControlText(kMatrixBoost));
    return texts;
  };
  using Texts = std::vector<std::string>;
  Open("GRAY8.PDF", FilterKind::kMatrix);
  driver_
      .Expect([fields] {
        EXPECT_EQ(ListEntries(kMatrixPresets),
                  (Items{"Identität", "Weichzeichnung normal", "Weichzeichnung stark",
                         "Weichzeichnung sehr stark", "Relief horizontal", "Relief vertikal",
                         "Relief diagonal", "Relief horizontal & vertikal", "Kantenverschärfung normal",
                         "Kantenverschärfung stark", "Outline horizontal", "Outline diagonal"}));
        EXPECT_EQ(ListBoxSelection(kMatrixPresets), -1);
        EXPECT_EQ(fields(), (Texts{"1", "-2", "3", "-4", "5", "-6", "7", "-8", "9", "45", "12"}));
      })
      // The first field has the focus: typed, clamped to 14, and shown so.
      .Type("20")
      .Press(VK_TAB)
      .Type("-30")
      .Press(VK_TAB)
      .Expect([fields] {
        EXPECT_EQ(fields(), (Texts{"14", "-14", "3", "-4", "5", "-6", "7", "-8", "9", "45", "12"}));
        EXPECT_EQ(ProgramFilterSettings().matrix.coefficients[1], -14);
      });
  // A preset fills all eleven fields. The list comes after the two fields below the kernel.
  for (int k = 0; k < 9; ++k) driver_.Press(VK_TAB);
  // Home selects entry 0 and four steps down entry 4, "Relief horizontal", with the coefficients
  // -1 and 1 in the middle row, the denominator 1 and the boost 50.
  driver_.Press(VK_HOME).Press(VK_DOWN).Press(VK_DOWN).Press(VK_DOWN).Press(VK_DOWN).Expect([fields] {
    EXPECT_EQ(ListBoxSelection(kMatrixPresets), 4);
    EXPECT_EQ(ProgramFilterSettings().MatStdFilter, 4);
    EXPECT_EQ(fields(), (Texts{"0", "0", "0", "-1", "1", "0", "0", "0", "0", "1", "50"}));
  });
  // The same value again changes nothing: the preset stays chosen. A denominator of 0 reads 1.
  TypeInto('N', "0");
  driver_.Expect([fields] {
    EXPECT_EQ(ListBoxSelection(kMatrixPresets), 4);
    EXPECT_EQ(ProgramFilterSettings().MatStdFilter, 4);
    EXPECT_EQ(fields()[9], "1");
  });
  // 120 is clamped to 100, and that differs from the preset's 50: now the kernel counts as the
  // user's own.
  TypeInto('H', "120");
  driver_.Expect([fields] {
    EXPECT_EQ(fields()[10], "100");
    EXPECT_EQ(ListBoxSelection(kMatrixPresets), -1);
    EXPECT_EQ(ProgramFilterSettings().MatStdFilter, -1);
  });
  TypeInto('N', "300");
  driver_.Expect([fields] { EXPECT_EQ(fields()[9], "255"); }).Click(IDCANCEL);
  Run();
  // The kernel is still the preset's, though no preset is chosen any more: giving up the preset
  // changes only its index, not the other fields.
  EXPECT_EQ(WrittenSetting("Matrix"), "0,0,0,-1,1,0,0,0,0");
  EXPECT_EQ(WrittenSetting("MatDenominator"), "255");
  EXPECT_EQ(WrittenSetting("MatBright"), "100");
  EXPECT_EQ(WrittenSetting("MatStdFilter"), "-1");
}

TEST_F(FilterDialogs, TheHalftoneDialogChecksTheStoredAlgorithmAndAClickChoosesOne) {
  // The position in this array is the value of the Dithering setting, so the order must not
  // change: 0 is Bayer, 3 the white spiral, 5 the wide minimum error.
  const int buttons[] = {kDitherBayer,       kDitherNetScreen,        kDitherBlackSpiral,
                         kDitherWhiteSpiral, kDitherNearMinimumError, kDitherWideMinimumError};
  // Gives the state of all six buttons, so a comparison also catches a second button left checked.
  // The array is captured as a copy, which the later steps can use without depending on this
  // scope.
  const auto checked = [buttons] {
    std::vector<bool> on;
    for (int button : buttons) on.push_back(Checked(button));
    return on;
  };
  WriteSettings({"Dithering=3"});
  Open("GRAY8.PDF", FilterKind::kHalftone);
  driver_
      .Expect([checked] {
        EXPECT_EQ(checked(), (std::vector<bool>{false, false, false, true, false, false}));
      })
      .Click(kDitherNearMinimumError)
      .Expect([checked] {
        EXPECT_EQ(ProgramFilterSettings().Dithering, 4);
        EXPECT_EQ(checked(), (std::vector<bool>{false, false, false, false, true, false}));
      })
      // By keys within the group as well.
      .Press(VK_DOWN)
      .Expect([] { EXPECT_EQ(ProgramFilterSettings().Dithering, 5); })
      .Click(IDCANCEL);
  // A value no button stands for checks none.
  driver_.Then([] { ProgramFilterSettings().Dithering = 9; });
  OpenFilter(driver_, FilterKind::kHalftone);
  driver_.Expect([checked] { EXPECT_EQ(checked(), std::vector<bool>(6, false)); })
      .Click(kDitherBayer)
      .Click(IDCANCEL);
  Run();
  EXPECT_EQ(WrittenSetting("Dithering"), "0");
}

// SB_CTL because the sliders are scroll bar controls of their own, not the bars at a window's
// edge.
int BarPosition(int bar) { return GetScrollPos(ProgramDriver::Control(bar), SB_CTL); }

// The setting is the common value behind a scroll bar and its field, and each check compares both,
// whichever of them was moved. The steps build on one another: the values reached by keys and
// typing must be away from 0 before the kind of curve is changed, or the reset could not be seen.
TEST_F(FilterDialogs, TheBrightnessDialogsSlidersFieldsAndCurveKindsWorkTogether) {
  WriteSettings({"BrightBright=10", "BrightContrast=-20", "BrightLinear=30", "BrightTresholt=-40",
                 "BrightFilter=4", "BrightFilterSteps=3", "BrightInvert=1"});
  const int bars[] = {kBrightBrightnessBar, kBrightContrastBar, kBrightLinearityBar, kBrightThresholdBar};
  const int fields[] = {kBrightBrightness, kBrightContrast, kBrightLinearity, kBrightThreshold};
  // Takes the values in the order brightness, contrast, linearity, threshold and demands them of
  // the bar and of the field. Checking all four each time also shows that moving one slider leaves
  // the others alone.
  const auto shown = [bars, fields](std::vector<int> values) {
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(BarPosition(bars[k]), values[static_cast<std::size_t>(k)]) << k;
      EXPECT_EQ(ProgramDriver::ControlText(fields[k]), std::to_string(values[static_cast<std::size_t>(k)]))
          << k;
    }
  };
  Open("RGB24.PDF", FilterKind::kBright);
  driver_.Expect([shown] {
    shown({10, -20, 30, -40});
    int low = 0, high = 0;
    GetScrollRange(ProgramDriver::Control(kBrightBrightnessBar), SB_CTL, &low, &high);
    EXPECT_EQ(low, -100);
    EXPECT_EQ(high, 100);
    EXPECT_EQ(ComboEntries(kBrightCurveKind), (Items{"Identität", "Poster", "Rechteck", "Dreieck", "Sinus"}));
    EXPECT_EQ(ComboSelection(kBrightCurveKind), "Sinus");
    // The field counts periods of the sine, and says so.
    EXPECT_EQ(ProgramDriver::ControlText(kBrightStepsLabel), "&Perioden");
    EXPECT_TRUE(Enabled(kBrightStepsLabel));
    EXPECT_EQ(ProgramDriver::ControlText(kBrightSteps), "3");
    // The brightness bar is the first stop of the keyboard.
    EXPECT_EQ(GetFocus(), ProgramDriver::Control(kBrightBrightnessBar));
  });
  // Arrows by 1, Page keys by 10; Home is no step of a slider.
  driver_.Press(VK_RIGHT).Press(VK_RIGHT).Press(VK_NEXT).Press(VK_LEFT).Press(VK_HOME).Expect([shown] {
    shown({21, -20, 30, -40});
  });
  // Thirteen pages are the fewest that pass the lower end: twelve lead from 21 to -99, the
  // thirteenth would give -109 and is held at -100.
  for (int k = 0; k < 13; ++k) driver_.Press(VK_PRIOR);
  driver_.Expect([shown] { shown({-100, -20, 30, -40}); });
  // Each label names its scroll bar; the field is the next stop.
  TypeInto('K', "150", 1);
  TypeInto('L', "-7", 1);
  driver_.Expect([shown] {
    shown({-100, 100, -7, -40});
    EXPECT_EQ(ProgramFilterSettings().BrightContrast, 100);
    EXPECT_EQ(ProgramFilterSettings().BrightLinear, -7);
  });
  driver_.Click(kBrightInvert).Expect([] { EXPECT_EQ(ProgramFilterSettings().BrightInvert, 0); });
  // A kind of curve resets the sliders and "Invers"; the identity has no steps.
  driver_.Click(kBrightInvert).PressWith(VK_MENU, 'F').Press(VK_HOME).Expect([shown] {
    shown({0, 0, 0, 0});
    const FilterSettings& s = ProgramFilterSettings();
    EXPECT_EQ(s.BrightFilter, 0);
    EXPECT_EQ(s.BrightInvert, 0);
    EXPECT_EQ(ProgramDriver::ControlText(kBrightStepsLabel), "&Perioden");
    EXPECT_FALSE(Enabled(kBrightStepsLabel));
    EXPECT_FALSE(Enabled(kBrightSteps));
  });
  // One step down chooses "Poster", whose steps are gray levels. With the label its letter changes
  // as well, from P to G, which the next two entries make use of.
  driver_.Press(VK_DOWN).Expect([] {
    EXPECT_EQ(ProgramDriver::ControlText(kBrightStepsLabel), "&Graustufen");
    EXPECT_TRUE(Enabled(kBrightSteps));
  });
  // The steps are not clamped to a range of their own, only to what the settings hold.
  TypeInto('G', "99999");
  driver_.Expect([] { EXPECT_EQ(ProgramDriver::ControlText(kBrightSteps), "32767"); });
  TypeInto('G', "-2");
  driver_.Expect([] { EXPECT_EQ(ProgramFilterSettings().BrightFilterSteps, -2); }).Click(IDCANCEL);
  Run();
  EXPECT_EQ(WrittenSetting("BrightFilter"), "1");
  EXPECT_EQ(WrittenSetting("BrightFilterSteps"), "-2");
  // The curve's reset reaches the file too: neither the stored 10 nor the -100 set by keys is
  // left.
  EXPECT_EQ(WrittenSetting("BrightBright"), "0");
}

TEST_F(FilterDialogs, DraggingASlidersThumbSetsItsValueAsItGoes) {
  Open("GRAY8.PDF", FilterKind::kBright);
  auto seen = std::make_shared<std::vector<int>>();
  // The position of the bar is known only once the dialog is on the screen, so the coordinates are
  // worked out inside the step.
  driver_.Then([seen] {
    HWND bar = ProgramDriver::Control(kBrightContrastBar);
    RECT r;
    GetWindowRect(bar, &r);
    // The thumb sits in the middle for 0; drag it most of the way to the right end.
    const POINT from{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    // The target lies one bar height and 4 pixels short of the right edge, which leaves room for
    // the arrow at that end.
    DragNow(from, POINT{r.right - (r.bottom - r.top) - 4, from.y});
  });
  driver_.Expect([] {
    // Only a range is asked for, as the exact value depends on the bar's width in pixels. Setting,
    // bar and field must still agree to the unit.
    const int value = ProgramFilterSettings().BrightContrast;
    EXPECT_GT(value, 50);
    EXPECT_LE(value, 100);
    EXPECT_EQ(BarPosition(kBrightContrastBar), value);
    EXPECT_EQ(ProgramDriver::ControlText(kBrightContrast), std::to_string(value));
  });
  driver_.Click(IDCANCEL);
  Run();
}

TEST_F(FilterDialogs, EachDialogsHelpShowsItsTopicAndGoesWithTheDialog) {
  struct Case {
    FilterKind kind;
    const char* file;
    int helpButton;
    const char* topic;  // its title in the help file
  } cases[] = {
      {FilterKind::kPalette, "RGB24.PDF", kPaletteHelpButton, "Palettensubstitution"},
      {FilterKind::kPal2RGBGray, "PAL8.PDF", kRGBGrayHelpButton, "RGB-/Graustufensubstitution"},
      {FilterKind::kColourDepth, "GRAY4.PDF", kColDepthHelpButton, "Farbtiefe"},
      {FilterKind::kGray, "RGB24.PDF", kGrayHelpButton, "Graufilter"},
      {FilterKind::kColourSeparation, "RGB24.PDF", kColSepHelpButton, "Farbauszug"},
      {FilterKind::kMatrix, "GRAY8.PDF", kMatrixHelpButton, "Matrixfilter"},
      {FilterKind::kHalftone, "GRAY8.PDF", kDitherHelpButton, "Halbtonfilter"},
      {FilterKind::kBright, "PAL8.PDF", kBrightHelpButton, "Helligkeit und Kontrast"},
  };
  for (const Case& c : cases) {
    Open(c.file, c.kind);
    // Help takes the activation away from the dialog, so the dialog is made active again before
    // IDCANCEL is clicked. Closing it must take the help window along; otherwise the next row
    // would start with a topic already open.
    driver_.Click(c.helpButton)
        .Expect([&c] { EXPECT_EQ(ProgramDriver::HelpTopic(), c.topic); })
        .Then([&c] { SetActiveWindow(ProgramDriver::TopLevelWindow(FilterCaption(c.kind))); })
        .Click(IDCANCEL)
        .Expect([&c] { EXPECT_EQ(ProgramDriver::HelpWindow(), nullptr) << c.topic; });
  }
  Run();
}

TEST_F(FilterDialogs, WithoutACompleteImageEveryDialogOpensWithStartDisabled) {
  // These six are the filters the menu offers for RGB24.PDF, so one document serves them all.
  const FilterKind kinds[] = {FilterKind::kColourDepth,      FilterKind::kBright,  FilterKind::kGray,
                              FilterKind::kColourSeparation, FilterKind::kPalette, FilterKind::kMatrix};
  OpenThroughDialog(driver_, "RGB24.PDF");
  for (FilterKind kind : kinds) {
    // An image still being made (as a scan makes it): the dialog edits, but nothing can run.
    driver_.Then([] { Document().image.state = kPDFOpened; });
    OpenFilter(driver_, kind);
    driver_.Expect([kind] { EXPECT_FALSE(Enabled(IDOK)) << FilterCaption(kind); })
        .Press(VK_RETURN)
        .Expect([kind] {
          EXPECT_EQ(ProgramDriver::Text(ProgramDriver::ActiveWindow()), FilterCaption(kind));
          EXPECT_EQ(Document().step, 0);
        })
        .Click(IDCANCEL)
        .Then([] { Document().image.state = kPDFComplete; });
  }
  // The counterpart with the image complete again: Start is enabled, so it was the state of the
  // image that disabled it above.
  OpenFilter(driver_, FilterKind::kBright);
  driver_.Expect([] { EXPECT_TRUE(Enabled(IDOK)); }).Click(IDCANCEL);
  Run();
}

TEST_F(FilterDialogs, TheCloseBoxCancelsAndKeepsTheEdits) {
  Open("GRAY8.PDF", FilterKind::kHalftone);
  // Alt+Space opens the dialog's system menu and c chooses its close item. The main window's title
  // still says "Original" and the step is 0, so the filter did not run, while the chosen button
  // (2) is already in the settings.
  driver_.Click(kDitherBlackSpiral).PressWith(VK_MENU, VK_SPACE).Type("c").Expect([] {
    EXPECT_EQ(ProgramDriver::Text(ProgramDriver::ActiveWindow()), "Quillon - GRAY8.PDF (Original)");
    EXPECT_EQ(ProgramFilterSettings().Dithering, 2);
    EXPECT_EQ(Document().step, 0);
  });
  Run();
  EXPECT_EQ(WrittenSetting("Dithering"), "2");
}

}  // namespace
