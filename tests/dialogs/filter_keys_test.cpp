// The eight filter dialogs worked by the keyboard alone: Tab and Shift+Tab round every control
// in the order of the layout, the letters of the labels to the controls they name, and the
// arrows in the closed lists, the list boxes and the radio groups, which change the dialog as a
// choice with the mouse does.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "filters/filter_settings.h"
#include "platform/user/user.h"
#include "resources/filters_ids.h"
#include "tests/app/dialog_keys_support.h"
#include "tests/app/viewer_support.h"
#include "tests/dialogs/filter_dialog_support.h"
#include "tests/image/fixtures/pdf_fixture.h"
#include "tests/support/list_entries.h"

namespace {

// One dialog of the walk. The test hands tabs and letters to the driver as they stand, so the
// order of the entries belongs to what is tested.
struct FilterWalk {
  FilterKind kind;
  const char* file;  // an image the filter takes
  // A radio group is one stop here, not one for each button: the halftone row has kDitherBayer
  // alone, though the dialog has more methods to choose from.
  std::vector<int> tabs;
  // Empty for a dialog without such letters, as the colour depth one.
  std::vector<LetterStop> letters;
};

// Each row ends with Start, Cancel and the help button, after the dialog's own controls in layout
// order. The file has to be one of the three the test below writes, and of a type the filter
// takes: a palette image for kPal2RGBGray, a gray one for kHalftone.
const std::vector<FilterWalk> kWalks = {
    {FilterKind::kPalette,
     "RGB24.PDF",
     {kPalettePossibleList, kPaletteSimultaneousList, kPaletteFrequency, IDOK, IDCANCEL, kPaletteHelpButton},
     {{'G', kPaletteSimultaneousList}, {'A', kPaletteFrequency}, {'M', kPalettePossibleList}}},
    {FilterKind::kPal2RGBGray,
     "PAL8.PDF",
     {kRGBGrayToRGB, kRGBGrayList, IDOK, IDCANCEL, kRGBGrayHelpButton},
     {{'F', kRGBGrayList}, {'R', kRGBGrayToRGB}}},
    {FilterKind::kColourDepth, "RGB24.PDF", {kColDepthList, IDOK, IDCANCEL, kColDepthHelpButton}, {}},
    {FilterKind::kGray,
     "RGB24.PDF",
     {kGrayRed, kGrayGreen, kGrayBlue, IDOK, IDCANCEL, kGrayHelpButton},
     {{'G', kGrayGreen}, {'B', kGrayBlue}, {'R', kGrayRed}}},
    {FilterKind::kColourSeparation,
     "RGB24.PDF",
     {kColSepRed, kColSepGreen, kColSepBlue, IDOK, IDCANCEL, kColSepHelpButton},
     {{'B', kColSepBlue}, {'G', kColSepGreen}, {'R', kColSepRed}}},
    {FilterKind::kMatrix,
     "RGB24.PDF",
     {kMatrixRow0Column0, kMatrixRow0Column1, kMatrixRow0Column2, kMatrixRow1Column0, kMatrixRow1Column1,
      kMatrixRow1Column2, kMatrixRow2Column0, kMatrixRow2Column1, kMatrixRow2Column2, kMatrixDenominator,
      kMatrixBoost, kMatrixPresets, IDOK, IDCANCEL, kMatrixHelpButton},
     {{'H', kMatrixBoost}, {'N', kMatrixDenominator}}},
    {FilterKind::kHalftone,
     "GRAY8.PDF",
     {kDitherBayer, IDOK, IDCANCEL, kDitherHelpButton},
     {{'A', kDitherBayer}}},
    {FilterKind::kBright,
     "RGB24.PDF",
     {kBrightBrightnessBar, kBrightBrightness, kBrightContrastBar, kBrightContrast, kBrightLinearityBar,
      kBrightLinearity, kBrightThresholdBar, kBrightThreshold, kBrightCurveKind, kBrightInvert, IDOK,
      IDCANCEL, kBrightHelpButton},
     {{'K', kBrightContrastBar},
      {'L', kBrightLinearityBar},
      {'S', kBrightThresholdBar},
      {'F', kBrightCurveKind},
      {'H', kBrightBrightnessBar}}},
};

// GoogleTest finds this by argument-dependent lookup, so it stays in the namespace of FilterWalk;
// a failure then shows the dialog's caption instead of the bytes of the struct.
void PrintTo(const FilterWalk& walk, std::ostream* out) { *out << FilterCaption(walk.kind); }

class FilterKeys : public ::testing::TestWithParam<FilterWalk> {};

// The steps are only queued on the driver; RunProgram plays them. Finished therefore has to be
// asked afterwards, and it catches a script that got stuck part of the way.
TEST_P(FilterKeys, TheDialogGoesRoundByTabAndItsLettersAndClosesByEsc) {
  const FilterWalk& walk = GetParam();
  WriteTestPdf("RGB24.PDF", kImageRGB, 8, 40, 24);
  WriteTestPdf("GRAY8.PDF", kImageGray, 8, 40, 24);
  WriteTestPdf("PAL8.PDF", kImagePalette, 8, 40, 24, FullPalette(8));
  ProgramDriver driver;
  OpenThroughDialog(driver, walk.file);
  OpenFilter(driver, walk.kind);
  ScriptTabRound(driver, walk.tabs);
  ScriptLetters(driver, walk.letters);
  driver.Press(VK_ESCAPE);
  Quit(driver);
  RunProgram();
  EXPECT_TRUE(driver.Finished()) << driver.Problems();
}

INSTANTIATE_TEST_SUITE_P(EachFilter, FilterKeys, ::testing::ValuesIn(kWalks), [](const auto& info) {
  std::string name(FilterCaption(info.param.kind));
  // GoogleTest takes only letters, digits and underscores in a test name, so "Helligkeit und
  // Kontrast" becomes "HelligkeitundKontrast". What is left must still differ between the filters.
  // The cast is needed because isalnum is undefined for a negative char, such as a byte of an
  // umlaut.
  std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
  return name;
});

// A choice by the arrows in a closed list, a list box or a radio group, and what it changes in
// the dialog.
struct ArrowChoice {
  // Also the name of the test, used unchanged: letters and digits only, and no two alike.
  const char* name;
  FilterKind kind;
  const char* file;
  // Queues the keys; nothing is pressed until RunProgram.
  std::function<void(ProgramDriver&)> keys;
  // Runs as a step of the script while the dialog is still open, so it may read controls and the
  // focus.
  std::function<void()> check;
};

const std::vector<ArrowChoice> kChoices = {
    {"TheCurveKindOpensTheSteps", FilterKind::kBright, "RGB24.PDF",
     [](ProgramDriver& driver) { driver.PressWith(VK_MENU, 'F').Press(VK_DOWN).PressWith(VK_MENU, 'G'); },
     [] {
       EXPECT_EQ(ProgramFilterSettings().BrightFilter, 1);
       // The steps field is no stop in the dialog's walk above; only after the other curve kind is
       // chosen does its letter reach it.
       EXPECT_EQ(FocusId(), kBrightSteps);
     }},
    {"APresetFillsTheKernel", FilterKind::kMatrix, "RGB24.PDF",
     [](ProgramDriver& driver) { driver.PressWith(VK_MENU, 'H').Press(VK_TAB).Press(VK_DOWN); },
     [] {
       // Alt+H leads to the boost field, and the presets are the next stop after it, hence the
       // Tab.
       const FilterSettings& s = ProgramFilterSettings();
       EXPECT_EQ(s.MatStdFilter, 1);  // from the identity
       // Counts on the nine control ids being consecutive, row by row, as the coefficients are: k
       // = 5 is row 1, column 2.
       for (int k = 0; k < 9; ++k)
         EXPECT_EQ(ProgramDriver::ControlText(kMatrixRow0Column0 + k),
                   std::to_string(s.matrix.coefficients[k]));
     }},
    {"TheTargetRefillsTheCounts", FilterKind::kPal2RGBGray, "PAL8.PDF",
     [](ProgramDriver& driver) {
       // The gray target's label, "Anzahl &Graustufen", shares the letter of its radio button:
       // from the button the letter goes on to the list.
       driver.PressWith(VK_MENU, 'R').Press(VK_DOWN).PressWith(VK_MENU, 'G').Press(VK_END);
     },
     [] {
       EXPECT_EQ(FocusId(), kRGBGrayList);
       EXPECT_EQ(ProgramFilterSettings().RGBGraytoRGB, 1);
       // The last entry shows that the list was refilled for the gray target, the selection that
       // End then took it.
       EXPECT_EQ(ComboEntries(kRGBGrayList).back(), "256");
       EXPECT_EQ(ComboSelection(kRGBGrayList), "256");
     }},
    {"ThePossibleColoursRefillTheSimultaneous", FilterKind::kPalette, "RGB24.PDF",
     [](ProgramDriver& driver) { driver.PressWith(VK_MENU, 'M').Press(VK_HOME); },
     [] {
       EXPECT_EQ(ProgramFilterSettings().PalPalBits, 0);
       // With the first entry of the possible colours chosen, the list of simultaneous ones stops
       // at 8.
       EXPECT_EQ(ComboEntries(kPaletteSimultaneousList), (std::vector<std::string>{"2", "4", "8"}));
     }},
};

class FilterArrows : public ::testing::TestWithParam<ArrowChoice> {};

// Writes no gray image, as no entry of kChoices names one; a new choice on GRAY8.PDF needs it
// written here too.
TEST_P(FilterArrows, TheChoiceChangesTheDialogAsTheMouseDoes) {
  const ArrowChoice& choice = GetParam();
  WriteTestPdf("RGB24.PDF", kImageRGB, 8, 40, 24);
  WriteTestPdf("PAL8.PDF", kImagePalette, 8, 40, 24, FullPalette(8));
  ProgramDriver driver;
  OpenThroughDialog(driver, choice.file);
  OpenFilter(driver, choice.kind);
  choice.keys(driver);
  // The check has to come before Esc, which takes away the controls it reads.
  driver.Expect(choice.check).Press(VK_ESCAPE);
  Quit(driver);
  RunProgram();
  EXPECT_TRUE(driver.Finished()) << driver.Problems();
}

void PrintTo(const ArrowChoice& choice, std::ostream* out) { *out << choice.name; }

INSTANTIATE_TEST_SUITE_P(EachList, FilterArrows, ::testing::ValuesIn(kChoices),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
