#include "filters/filter_choices.h"

#include <gtest/gtest.h>

#include "filters/matrix_filter.h"
#include "resources/filters_ids.h"
#include "tests/filters/filter_images.h"

namespace {

// Fills in the header fields only, without CreatePDF, so the result suits calls that need no
// pixels or palette entries.
PDFImage Header(int type, int bits, int planes) {
  PDFImage image;
  image.type = type;
  image.bits = bits;
  image.planes = planes;
  return image;
}

TEST(FilterChoices, TheListsEachDialogOffersForAnImage) {
  const PDFImage rgb24 = Header(kImageRGB, 8, 3), rgb12 = Header(kImageRGB, 4, 3),
                 gray4 = Header(kImageGray, 1, 4);
  struct Case {
    const char* what;
    DialogList list;
    UINT label;
    int count, openingLimit;
  } cases[] = {
      {"depth of 24-bit RGB", ColourDepthList(rgb24), kDepthRGBText, 8, 7},
      {"depth of 12-bit RGB", ColourDepthList(rgb12), kDepthRGBText, 8, 3},
      {"depth of 4-bit gray", ColourDepthList(gray4), kDepthGrayText, 8, 3},
      {"possible of 24-bit RGB", PossibleColoursList(rgb24), kPossibleColoursText, 8, 7},
      {"simultaneous for 8 colours", SimultaneousColoursList(rgb24, 0), kSimultaneousColoursText, 3, 2},
      {"simultaneous for 4096 colours", SimultaneousColoursList(rgb24, 3), kSimultaneousColoursText, 8, 7},
      {"possible of 4-bit gray", PossibleColoursList(gray4), kPossibleGraysText, 4, 3},
      {"simultaneous for 4 grays", SimultaneousColoursList(gray4, 1), kSimultaneousGraysText, 2, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.list.label, c.label) << c.what;
    EXPECT_EQ(c.list.count, c.count) << c.what;
    EXPECT_EQ(c.list.openingLimit, c.openingLimit) << c.what;
  }
  EXPECT_TRUE(PaletteAlgorithmNeeded(rgb24, 7, 7));
  EXPECT_FALSE(PaletteAlgorithmNeeded(Header(kImageRGB, 2, 3), 1, 5));
  EXPECT_FALSE(PaletteAlgorithmNeeded(Header(kImageGray, 8, 1), 7, 7));
}

TEST(FilterChoices, PaletteListsFollowTheEffectiveDepthOfThePalette) {
  // 36, 73 and 109 are the 3-bit values 1, 2 and 3 expanded to a byte, so the palette has an
  // effective depth of three. Opening the dialog lowers the stored 6 to the last position, 2, and
  // keeps the 1.
  PDFImage image = MakeImage(kImagePalette, 2, 4, 1, [](int x, int, int) { return x; },
                             {{0, 0, 0}, {255, 255, 255}, {36, 73, 109}, {0, 0, 0}});
  EXPECT_EQ(ColourDepthList(image).count, 3);
  EXPECT_EQ(RGBGrayList(image, true).label, 608u);
  EXPECT_EQ(RGBGrayList(image, false).items, 237u);
  EXPECT_EQ(RGBGrayList(image, false).count, 3);
  FilterSettings settings;
  settings.ColDepthColors = 6;
  settings.RGBGrayColors = 1;
  OpenFilterDialog(FilterKind::kColourDepth, settings, image);
  OpenFilterDialog(FilterKind::kPal2RGBGray, settings, image);
  EXPECT_EQ(settings.ColDepthColors, 2);
  EXPECT_EQ(settings.RGBGrayColors, 1);
  ClosePDF(image);
}

TEST(FilterChoices, ChoicesActAsTheDialogsMakeThem) {
  const PDFImage rgb = Header(kImageRGB, 8, 3);
  FilterSettings settings;
  OpenFilterDialog(FilterKind::kPalette, settings, rgb);
  EXPECT_EQ(settings.PalPalBits, 7);
  EXPECT_EQ(settings.PalMemBits, 7);
  // One bit per component leaves 8 possible colours, so the palette size falls from position 7 to
  // position 2, which is 2^3 entries.
  EXPECT_FALSE(ChooseInDialog(settings, rgb, "PalPalBits", 0));
  EXPECT_EQ(settings.PalMemBits, 2);

  settings.BrightBright = 40;
  settings.BrightInvert = 1;
  EXPECT_FALSE(ChooseInDialog(settings, rgb, "BrightFilter", 3));
  EXPECT_EQ(settings.BrightBright, 0);
  EXPECT_EQ(settings.BrightInvert, 0);

  EXPECT_FALSE(ChooseInDialog(settings, rgb, "MatStdFilter", 9));
  EXPECT_EQ(settings.matrix.coefficients[3], MatrixPresets()[9].coefficients[3]);
  EXPECT_FALSE(ChooseInDialog(settings, rgb, "MatDenominator", 1));
  EXPECT_EQ(settings.MatStdFilter, 9);  // unchanged value: the preset stays
  EXPECT_FALSE(ChooseInDialog(settings, rgb, "MatDenominator", 2));
  EXPECT_EQ(settings.MatStdFilter, -1);

  const auto refused = ChooseInDialog(settings, rgb, "GrayBlue", 101);
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->low, 0);
  EXPECT_EQ(refused->high, 100);
  EXPECT_EQ(settings.GrayBlue, 100);
}

TEST(FilterChoices, ATypedNumberIsClampedToWhatTheDialogOffersAndChosen) {
  const PDFImage gray = Header(kImageGray, 8, 1);
  struct Case {
    const char* key;
    int typed;
    int shown;
  } cases[] = {
      {"GrayRed", 150, 100},         {"ColSepBlue", -5, 0},
      {"MatDenominator", 0, 1},      {"MatDenominator", 300, 255},
      {"MatBright", 120, 100},       {"BrightContrast", -250, -100},
      {"BrightTresholt", 42, 42},    {"BrightFilterSteps", 99999, 32767},
      {"BrightFilterSteps", -3, -3},
  };
  for (const Case& c : cases) {
    FilterSettings settings;
    EXPECT_EQ(TypeInDialog(settings, gray, c.key, c.typed), c.shown) << c.key << " " << c.typed;
    EXPECT_EQ(FindFilterKey(c.key)->integer(settings), c.shown) << c.key << " " << c.typed;
  }

  // A coefficient field takes -14..14; only a changed one drops the preset.
  FilterSettings settings;
  ChooseInDialog(settings, gray, "MatStdFilter", 10);
  EXPECT_EQ(TypeMatrixCoefficient(settings, 4, 4), 4);
  EXPECT_EQ(settings.MatStdFilter, 10);
  EXPECT_EQ(TypeMatrixCoefficient(settings, 4, 20), 14);
  EXPECT_EQ(settings.matrix.coefficients[4], 14);
  EXPECT_EQ(settings.MatStdFilter, -1);
}

TEST(FilterChoices, TheRGBGrayTargetAndAStoredNegativeIndexKeepTheListsChoiceInsideIt) {
  PDFImage image = MakeImage(kImagePalette, 2, 4, 1, [](int x, int, int) { return x; },
                             {{0, 0, 0}, {255, 255, 255}, {36, 73, 109}, {0, 0, 0}});
  FilterSettings settings;
  settings.RGBGrayColors = 6;
  EXPECT_FALSE(ChooseInDialog(settings, image, "RGBGraytoRGB", 1));
  EXPECT_EQ(settings.RGBGrayColors, 2);
  settings.ColDepthColors = -4;
  OpenFilterDialog(FilterKind::kColourDepth, settings, image);
  EXPECT_EQ(settings.ColDepthColors, 0);
  ClosePDF(image);
}

}  // namespace
