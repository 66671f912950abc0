// What the settings mean on the identified scanner: the effective resolution, the bed in pixels,
// the pixel sizes and the rules that keep both areas on the bed.
#include "scan/scan_area.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "scan/scan_settings.h"
#include "scanner/scanner_state.h"

namespace {

// 50 to 400 dpi, a bed of 3424 x 4640 pixels at 400 dpi.
void Identify(int zoomStep,
              std::initializer_list<std::uint16_t> resolutions = {50, 75, 100, 150, 200, 300, 400}) {
  ScannerIdentity& identity = ProgramIdentity();
  // Clearing first matters: the resolutions are appended at resolutionCount, so a second call in
  // the same test would otherwise add to the old list.
  identity = {};
  identity.classB = 1;
  identity.level = 3;
  for (std::uint16_t r : resolutions) identity.resolutions[identity.resolutionCount++] = r;
  // Taking the minimum of an empty list is undefined, so resolutions needs at least one entry.
  identity.minimumResolution = std::min(resolutions);
  identity.maximumResolution = std::max(resolutions);
  identity.zoomStep = zoomStep;
  identity.maximumWidth = 3424;
  identity.maximumHeight = 4640;
}

class ScanAreaTest : public ::testing::Test {
 protected:
  // The settings, the area and the identity are program-wide objects. Each test starts from fresh
  // ones, so no result depends on the test that ran before.
  void SetUp() override {
    ProgramScanSettings() = {};
    ScanArea() = {};
    Identify(1);
  }
};

TEST_F(ScanAreaTest, TheEffectiveResolutionIsWhatTheZoomStepMakesOfTheNearestListed) {
  struct Case {
    int step, resolution, zoom;
    float dpi;
  } cases[] = {
      {1, 100, 100, 100},  {1, 100, 130, 129},  // 130 dpi: 150 dpi at 86 %
      {10, 100, 130, 135}, {0, 100, 130, 150},
      {10, 100, 95, 100},  {1, 400, 250, 800},  // the zoom stays within 200 %
      {1, 50, 40, 25},                          // and from 50 % up: 20 dpi is 50 dpi at 40 %, taken at 50 %
  };
  // Worked for 100 dpi at 130 %: 130 of 150 dpi is 86.67 %. Step 1 takes 86 %, which makes 129
  // dpi; step 10 takes 90 %, which makes 135 dpi; step 0 means no zoom and leaves 150 dpi.
  for (const Case& c : cases) {
    Identify(c.step);
    EXPECT_FLOAT_EQ(EffectiveDpi(c.resolution, c.zoom), c.dpi)
        << c.step << " " << c.resolution << " " << c.zoom;
  }
  ProgramIdentity() = {};
  EXPECT_EQ(EffectiveDpi(100, 100), 0.0f);
}

TEST_F(ScanAreaTest, TheBedInPixelsUsesTheWidthTheScannerReallyScans) {
  EXPECT_EQ(BedWidthAtMaximum(), 3368);
  EXPECT_EQ(BedHeightAtMaximum(), 4640);
  ScanSettings& s = ProgramScanSettings();
  s.resolutionX = s.resolutionY = 400;
  BedPixels();
  EXPECT_EQ(ScanArea().bedPixelsX, 3368);
  EXPECT_EQ(ScanArea().bedPixelsY, 4640);
  s.resolutionX = s.resolutionY = 200;
  // 3368 pixels at 400 dpi are 1684 at 200 dpi, cut to 1680, the next lower multiple of 8.
  BedPixels();
  EXPECT_EQ(ScanArea().bedPixelsX, 1680);
  EXPECT_EQ(ScanArea().bedPixelsY, 2320);
  // Any other bed is taken as reported, in whole groups of 8 pixels.
  ProgramIdentity().maximumWidth = 3430;
  // 3430 is cut to 428 groups of 8.
  EXPECT_EQ(BedWidthAtMaximum(), 3424);
}

TEST_F(ScanAreaTest, ResetQuickAreaTakesTheWholeBed) {
  ScanSettings& s = ProgramScanSettings();
  s.quickOffsetX = 2;
  s.quickOffsetY = 3;
  ResetQuickArea();
  EXPECT_EQ(s.quickOffsetX, 0.0f);
  EXPECT_EQ(s.quickOffsetY, 0.0f);
  // The size is kept in inches: 3368 / 400 = 8.42 and 4640 / 400 = 11.6.
  EXPECT_FLOAT_EQ(s.quickWidth, 8.42f);
  EXPECT_FLOAT_EQ(s.quickHeight, 11.6f);
}

TEST_F(ScanAreaTest, ResolutionsStayWithinTheScannersRange) {
  Identify(1, {100, 200, 400});
  ScanSettings& s = ProgramScanSettings();
  s.resolutionX = 50;
  s.resolutionY = 600;
  // Each direction is clamped on its own, 50 up to 100 and 600 down to 400. The bed in pixels is
  // refreshed by the same call, as no BedPixels call is made here.
  ClampResolution();
  EXPECT_EQ(s.resolutionX, 100);
  EXPECT_EQ(s.resolutionY, 400);
  EXPECT_EQ(ScanArea().bedPixelsX, 840);  // 100 dpi: 3370 / 4
}

TEST_F(ScanAreaTest, ThePixelSizeLiesBetweenTheLowestAndHighestResolution) {
  Identify(1, {100, 200, 400});
  ScanSettings& s = ProgramScanSettings();
  s.fullWidth = 2;
  s.fullHeight = 0.5f;
  // 2 inches at the lowest 100 dpi and at the highest 400 dpi.
  const PixelRange width = PixelWidthRange();
  EXPECT_EQ(width.low, 200);
  EXPECT_EQ(width.high, 800);
  s.resolutionX = s.resolutionY = 200;
  ComputePixelSize();
  EXPECT_EQ(ScanArea().pixelWidth, 400);
  EXPECT_EQ(ScanArea().pixelHeight, 100);
}

TEST_F(ScanAreaTest, TheFullAreaIsKeptOnTheBed) {
  ScanSettings& s = ProgramScanSettings();
  ClampResolution();  // 100 dpi: the bed is 840 x 1160 pixels
  s.fullOffsetX = 9;
  s.fullWidth = 5;
  s.fullOffsetY = -1;
  s.fullHeight = 20;
  ScanArea().pixelWidth = 500;
  ScanArea().pixelHeight = 2000;
  // The X offset of 9 inches is pixel 900, beyond the bed's 840, so it moves back until one group
  // of 8 pixels fits. Vertically the offset -1 becomes 0 and the height is cut to the whole bed,
  // 1160 pixels.
  ConstrainFullArea();
  EXPECT_NEAR(s.fullOffsetX, 8.32, 1e-5);  // (840 - 8) / 100
  EXPECT_NEAR(s.fullWidth, 0.08, 1e-5);
  EXPECT_EQ(ScanArea().pixelWidth, 8);
  EXPECT_EQ(s.fullOffsetY, 0.0f);
  EXPECT_NEAR(s.fullHeight, 11.6, 1e-5);
  EXPECT_EQ(ScanArea().pixelHeight, 1160);

  // An area that fits keeps its pixel size, within its range.
  s.fullOffsetX = s.fullOffsetY = 1;
  s.fullWidth = s.fullHeight = 2;
  ScanArea().pixelWidth = 150;
  ScanArea().pixelHeight = 1000;
  // The default list starts at 50 dpi, so 2 inches may have 100 to 800 pixels: 150 stays and 1000
  // is cut.
  ConstrainFullArea();
  EXPECT_EQ(s.fullWidth, 2.0f);
  EXPECT_EQ(ScanArea().pixelWidth, 150);
  EXPECT_EQ(ScanArea().pixelHeight, 800);  // 2 inch at 400 dpi at most
}

TEST_F(ScanAreaTest, TheQuickAreaIsKeptOnTheBed) {
  ScanSettings& s = ProgramScanSettings();
  s.quickOffsetX = 9;
  s.quickWidth = 5;
  s.quickOffsetY = 2;
  s.quickHeight = 20;
  // The quick area is fitted in pixels of the highest resolution, and a single pixel is enough to
  // remain: 9 inches is pixel 3600, beyond 3368, so the offset becomes 3367. The height keeps what
  // lies below the offset, 11.6 - 2 = 9.6 inches.
  ConstrainQuickArea();
  EXPECT_NEAR(s.quickOffsetX, 3367.0 / 400, 1e-5);
  EXPECT_NEAR(s.quickWidth, 1.0 / 400, 1e-5);
  EXPECT_EQ(s.quickOffsetY, 2.0f);
  EXPECT_NEAR(s.quickHeight, 9.6, 1e-5);
}

TEST_F(ScanAreaTest, TheFileSizeCountsEveryColour) {
  ScanSettings& s = ProgramScanSettings();
  ScanArea().pixelWidth = 800;
  ScanArea().pixelHeight = 1000;
  s.dataFormat = 8;
  s.colour = 1;
  // 800 x 1000 pixels of one byte, times three colours.
  EXPECT_EQ(EstimatedFileSize(), 2400000);
  s.colour = 2;
  s.dataFormat = 1;
  ScanArea().pixelWidth = 801;
  // A single colour counts once, and each row is filled up to whole bytes: 801 bits take 101
  // bytes, times 1000 rows.
  EXPECT_EQ(EstimatedFileSize(), 101000);
}

}  // namespace
