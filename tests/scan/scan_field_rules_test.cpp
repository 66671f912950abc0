// The rules of the scan dialog's fields as values: what each keeps of what the user gives, what
// follows from it, and how settings read from a file are brought within what the dialog offers
// before anything divides by them or sends them to the scanner.
#include "scan/scan_field_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/user/scroll_bars.h"
#include "scan/scan_area.h"
#include "scan/scan_settings.h"
#include "scan/scan_setup.h"
#include "scanner/scan_connect.h"
#include "scanner/scanner_state.h"
#include "tests/scanner/scanner_rig.h"

namespace {

// The emulator's B3 scanner, 50 to 400 dpi, a bed of 3424 x 4640 pixels at 400 dpi, or a scanner
// of another class and level.
class FieldRulesTest : public ScannerTest {
 protected:
  void Connect(std::string_view scanner = "") {
    PipeScanner(scanner);
    ASSERT_TRUE(ScanConnect(TRUE, FALSE));
    ClampResolution();
  }
};

TEST_F(FieldRulesTest, ResolutionZoomAndPixelSizeKeepTheirRangesAndMoveTogether) {
  Connect("resolutions=100:200:400");
  ScanSettings& s = ProgramScanSettings();
  ScanAreaValues& area = ScanArea();
  s.fullWidth = 2;
  s.fullHeight = 1;
  ComputePixelSize();
  EXPECT_EQ(area.pixelWidth, 200);
  EXPECT_FALSE(SetResolution(Axis::kX, 50));  // 100 dpi, as it was
  EXPECT_TRUE(SetResolution(Axis::kX, 300));  // 300 dpi: the listed 200 at 150 %
  EXPECT_EQ(s.resolutionX, 300);
  EXPECT_EQ(area.pixelWidth, 600);
  EXPECT_TRUE(SetResolution(Axis::kY, 5000));
  EXPECT_EQ(s.resolutionY, 400);
  EXPECT_EQ(area.pixelHeight, 400);
  EXPECT_EQ(area.bedPixelsY, 4640);

  EXPECT_TRUE(SetZoom(Axis::kX, 250));
  EXPECT_EQ(s.zoomX, 200);
  EXPECT_TRUE(SetZoom(Axis::kX, 20));
  EXPECT_EQ(s.zoomX, 50);
  EXPECT_FALSE(SetZoom(Axis::kX, 10));

  // Typing a pixel size chooses the resolution: 2 inch at 100 % takes 200 to 800 pixels.
  EXPECT_TRUE(SetZoom(Axis::kX, 100));
  EXPECT_TRUE(SetPixelSize(Axis::kX, 1000));
  EXPECT_EQ(area.pixelWidth, 800);
  EXPECT_EQ(s.resolutionX, 400);
  EXPECT_TRUE(SetPixelSize(Axis::kX, 300));
  EXPECT_EQ(s.resolutionX, 150);
  EXPECT_TRUE(SetPixelSize(Axis::kX, 10));
  EXPECT_EQ(area.pixelWidth, 200);
  EXPECT_EQ(s.resolutionX, 100);
  // An area of no width has no pixels to choose a resolution with.
  s.fullWidth = 0;
  EXPECT_TRUE(SetPixelSize(Axis::kX, 100));
  EXPECT_EQ(area.pixelWidth, 0);
  EXPECT_EQ(s.resolutionX, 100);
}

TEST_F(FieldRulesTest, TheBrightnessStepsWithinItsBarAndTheScannerNeverGetsMoreThanItAllows) {
  struct Step {
    int from;
    unsigned code;
    int thumb;
    int to;
  } steps[] = {
      {0, SB_LINELEFT, 0, -1},   {-2, SB_LINELEFT, 0, -3}, {-3, SB_LINELEFT, 0, -3},
      {2, SB_LINERIGHT, 0, 3},   {3, SB_LINERIGHT, 0, 3},  {2, SB_PAGELEFT, 0, -1},
      {1, SB_PAGELEFT, 0, -2},   {0, SB_PAGELEFT, 0, -3},  {-1, SB_PAGERIGHT, 0, 2},
      {0, SB_PAGERIGHT, 0, 3},   {-3, SB_PAGERIGHT, 0, 0}, {0, SB_THUMBPOSITION, 2, 2},
      {1, SB_THUMBTRACK, -2, 1}, {1, SB_ENDSCROLL, 0, 1},
  };
  for (const Step& step : steps)
    EXPECT_EQ(ScrolledBrightness(step.from, step.code, step.thumb), step.to) << step.from << " " << step.code;

  // A B1 scanner has no brightness: whatever the bar or a file says, it stays 0.
  Connect("level=1");
  ScanSettings& s = ProgramScanSettings();
  EXPECT_FALSE(SetBrightness(ScrolledBrightness(s.brightness, SB_PAGELEFT, 0)));
  EXPECT_EQ(s.brightness, 0);
  // On a B3 scanner a brightness of 7 from a file goes out as 3.
  Connect();
  s.brightness = 7;
  s.fullWidth = s.fullHeight = 0.5f;
  ComputePixelSize();
  ASSERT_EQ(SetupFullScan(), FullSetup::kSent);
  EXPECT_EQ(RequestedSetup().brightness, 3);
  EXPECT_EQ(Device().Setup().brightness, 3);
}

TEST_F(FieldRulesTest, TheFullAreaFieldsKeepTheAreaOnTheBed) {
  Connect();  // 100 dpi: the bed is 840 x 1160 pixels
  ScanSettings& s = ProgramScanSettings();
  ScanAreaValues& area = ScanArea();
  EXPECT_TRUE(SetFullArea(AreaPart::kWidth, 3));
  EXPECT_EQ(area.pixelWidth, 300);
  EXPECT_TRUE(SetFullArea(AreaPart::kOffsetX, 20));
  EXPECT_NEAR(s.fullOffsetX, 8.32, 1e-5);  // (840 - 8) / 100
  // The new offset cut the width, and its pixels with it.
  EXPECT_NEAR(s.fullWidth, 0.08, 1e-5);
  EXPECT_EQ(area.pixelWidth, 8);
  EXPECT_FALSE(SetFullArea(AreaPart::kWidth, 5));  // nothing more fits
  EXPECT_TRUE(SetFullArea(AreaPart::kOffsetX, -1));
  EXPECT_EQ(s.fullOffsetX, 0.0f);
  EXPECT_TRUE(SetFullArea(AreaPart::kHeight, 12));
  EXPECT_NEAR(s.fullHeight, 11.6, 1e-5);
  EXPECT_EQ(area.pixelHeight, 1160);
  EXPECT_TRUE(SetFullArea(AreaPart::kOffsetY, 11.6f));
  EXPECT_NEAR(s.fullOffsetY, 11.59, 1e-5);  // the last row
  EXPECT_NEAR(s.fullHeight, 0.01, 1e-5);
  EXPECT_TRUE(SetFullArea(AreaPart::kHeight, std::numeric_limits<float>::quiet_NaN()));
  EXPECT_EQ(s.fullHeight, 0.0f);
}

TEST_F(FieldRulesTest, TheQuickAreaFieldsKeepTheAreaOnTheBed) {
  Connect();
  ResetQuickArea();  // 8.42 x 11.6 inch
  ScanSettings& s = ProgramScanSettings();
  EXPECT_FALSE(SetQuickArea(AreaPart::kWidth, 9));
  EXPECT_TRUE(SetQuickArea(AreaPart::kWidth, 0));
  EXPECT_FLOAT_EQ(s.quickWidth, kMinimumQuickSize);
  EXPECT_TRUE(SetQuickArea(AreaPart::kWidth, 8.42f));
  EXPECT_TRUE(SetQuickArea(AreaPart::kOffsetX, 2));
  EXPECT_FLOAT_EQ(s.quickWidth, 6.42f);
  EXPECT_TRUE(SetQuickArea(AreaPart::kOffsetY, 30));
  EXPECT_FLOAT_EQ(s.quickOffsetY, 4639.0f / 400);
  EXPECT_NEAR(s.quickHeight, 1.0 / 400, 1e-6);
  EXPECT_TRUE(SetQuickArea(AreaPart::kOffsetY, -3));
  EXPECT_EQ(s.quickOffsetY, 0.0f);
}

TEST_F(FieldRulesTest, SettingsFromAFileAreBroughtWithinWhatTheDialogOffers) {
  Connect("level=2");  // B2: colours up to blue, no colour correction
  ScanSettings& s = ProgramScanSettings();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  s = ScanSettings{7, 10, 9000, 0, 900, nan, -4, 0, 0, 30, -1, INFINITY, 40, 0, 5, -2, 9, 12, -1};
  ClampScanSettings();
  EXPECT_EQ(s.colour, 4);
  EXPECT_EQ(s.resolutionX, 50);
  EXPECT_EQ(s.resolutionY, 400);
  EXPECT_EQ(s.zoomX, 50);
  EXPECT_EQ(s.zoomY, 200);
  EXPECT_EQ(s.quickOffsetX, 0.0f);
  EXPECT_EQ(s.quickOffsetY, 0.0f);
  EXPECT_FLOAT_EQ(s.quickWidth, kMinimumQuickSize);
  EXPECT_FLOAT_EQ(s.quickHeight, kMinimumQuickSize);
  EXPECT_EQ(s.dataFormat, 1);
  EXPECT_EQ(s.sequence, 1);
  EXPECT_EQ(s.halftoning, 0);
  EXPECT_EQ(s.brightness, 3);
  EXPECT_EQ(s.gammaCorrection, 4);
  EXPECT_EQ(s.colourCorrection, 0);
  // The full-scan area on the bed at 25 dpi (50 dpi at 50 %) by 800 dpi (400 at 200 %).
  const ScanAreaValues& area = ScanArea();
  EXPECT_EQ(area.bedPixelsX, 208);
  EXPECT_NEAR(s.fullOffsetX, 200.0 / 25, 1e-5);
  EXPECT_EQ(s.fullOffsetY, 0.0f);
  EXPECT_EQ(s.fullWidth, 0.0f);  // no number at all
  EXPECT_NEAR(s.fullHeight, 11.6, 1e-5);
  for (float length : {s.quickWidth, s.quickHeight, s.fullWidth, s.fullHeight})
    EXPECT_TRUE(std::isfinite(length));
}

}  // namespace
