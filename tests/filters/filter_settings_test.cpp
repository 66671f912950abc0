/*
 * Checks how the filter settings are read from and written to the settings file: defaults, key
 * order, out-of-range values and a broken matrix. Each test reads into the program-wide settings,
 * and some write them back through WrittenFile to compare the text. The fixture resets that shared
 * state first.
 */
#include "filters/filter_settings.h"

#include <gtest/gtest.h>

#include <string>

#include "base/settings_location.h"
#include "platform/kernel/settings_writer.h"
#include "tests/support/test_files.h"

namespace {

constexpr const char* kSection = "Quillon for Windows";

class FilterSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ProgramSettings() = {TestPath("QUILLON.INI"), kSection};
    // Without this reset, values left by an earlier test could pass for defaults.
    ProgramFilterSettings() = FilterSettings{};
  }
  void UseSettingsFile(const std::string& keys) {
    WriteFileText(ProgramSettings().file, std::string("[") + kSection + "]\r\n" + keys);
  }
  // The writer is closed before the file is read back, so that the text compared is the finished
  // file.
  std::string WrittenFile() {
    OpenSettingsWriter(ProgramSettings().file);
    WriteFilterSettings();
    CloseSettingsWriter();
    return ReadFileText(ProgramSettings().file);
  }
};

TEST_F(FilterSettingsTest, AMissingFileGivesTheDefaultsWrittenInTheirOrder) {
  ASSERT_TRUE(ReadFilterSettings());
  EXPECT_EQ(WrittenFile(),
            "\r\n[Quillon for Windows]\r\n"
            "Dithering=0\r\nPaletteSub=1\r\nPalPalBits=1\r\nPalMemBits=1\r\n"
            "ColSepRed=100\r\nColSepGreen=100\r\nColSepBlue=100\r\n"
            "GrayRed=100\r\nGrayGreen=100\r\nGrayBlue=100\r\n"
            "ColDepthColors=0\r\nRGBGraytoRGB=0\r\nRGBGrayColors=0\r\n"
            "Matrix=0,0,0,0,1,0,0,0,0\r\nMatBright=0\r\nMatDenominator=1\r\nMatStdFilter=0\r\n"
            "BrightBright=0\r\nBrightContrast=0\r\nBrightLinear=0\r\nBrightTresholt=0\r\n"
            "BrightFilter=0\r\nBrightFilterSteps=4\r\nBrightInvert=0\r\n");
}

TEST_F(FilterSettingsTest, ValuesAreKeptAsReadEvenOutsideTheirRanges) {
  // The denominator stands before MatBright here, but the text written back has them the other way
  // round: the order written does not follow the order read.
  UseSettingsFile(
      "Dithering=9\r\nGrayGreen=-3\r\nBrightFilterSteps=300\r\nMatStdFilter=-1\r\n"
      "Matrix=1,-2,3,-4,5,-6,7,-8,20\r\nMatDenominator=7\r\nMatBright=40\r\n");
  ReadFilterSettings();
  const FilterSettings& s = ProgramFilterSettings();
  EXPECT_EQ(s.Dithering, 9);
  EXPECT_EQ(s.GrayGreen, -3);
  EXPECT_EQ(s.BrightFilterSteps, 300);
  EXPECT_EQ(s.MatStdFilter, -1);
  EXPECT_EQ(s.matrix.coefficients[8], 20);
  EXPECT_EQ(s.matrix.denominator, 7);
  EXPECT_EQ(s.matrix.boost, 40);
  EXPECT_NE(WrittenFile().find("\r\nMatrix=1,-2,3,-4,5,-6,7,-8,20\r\nMatBright=40\r\nMatDenominator=7\r\n"
                               "MatStdFilter=-1\r\n"),
            std::string::npos);
}

TEST_F(FilterSettingsTest, AnIncompleteMatrixResetsTheKernelToTheIdentityPreset) {
  // Eight numbers are one short. The matrix is not filled up; denominator, boost and preset number
  // return to their defaults with it, although the file gives valid-looking values for them.
  UseSettingsFile("Matrix=1,1,1,1,2,1,1,1\r\nMatDenominator=10\r\nMatBright=30\r\nMatStdFilter=-1\r\n");
  ReadFilterSettings();
  const FilterSettings& s = ProgramFilterSettings();
  const int identity[9] = {0, 0, 0, 0, 1, 0, 0, 0, 0};
  for (int k = 0; k < 9; ++k) EXPECT_EQ(s.matrix.coefficients[k], identity[k]) << k;
  EXPECT_EQ(s.matrix.denominator, 1);
  EXPECT_EQ(s.matrix.boost, 0);
  EXPECT_EQ(s.MatStdFilter, 0);
}

TEST_F(FilterSettingsTest, KeysAreFoundWithoutRegardToCase) {
  // The search ignores case but not spelling, and the entry found carries the name as it is
  // written to the file.
  ASSERT_NE(FindFilterKey("brighttresholt"), nullptr);
  EXPECT_STREQ(FindFilterKey("brighttresholt")->name, "BrightTresholt");
  EXPECT_EQ(FindFilterKey("BrightThreshold"), nullptr);
}

}  // namespace
