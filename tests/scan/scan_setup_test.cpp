// The requested setups of the Full-Scan and the Quick-Scan, sent to the emulated scanner, and a
// Quick-Scan from end to end.
#include "scan/scan_setup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/options.h"
#include "resources/scan_ids.h"
#include "scan/full_scan.h"
#include "scan/quick_scan.h"
#include "scan/scan_area.h"
#include "scan/scan_settings.h"
#include "scanner/scan_connect.h"
#include "scanner/scanner_state.h"
#include "shell/document_state.h"
#include "tests/scanner/scan_pixels.h"
#include "tests/scanner/scanner_rig.h"

namespace {

int RoundUp8(int value) { return (value + 7) / 8 * 8; }

class SetupTest : public ScannerTest {
 protected:
  // Connects to an emulated scanner and sets the dialog's values.
  void Connect(std::string_view scanner) {
    PipeScanner(scanner);
    ASSERT_TRUE(ScanConnect(TRUE, FALSE));
  }
  void Set(int resolution, int zoomX, int zoomY, int pixelWidth, int pixelHeight = 2) {
    ScanSettings& s = ProgramScanSettings();
    s.resolutionX = s.resolutionY = resolution;
    s.zoomX = zoomX;
    s.zoomY = zoomY;
    ScanArea().pixelWidth = pixelWidth;
    ScanArea().pixelHeight = pixelHeight;
  }
};

TEST_F(SetupTest, AOneBitRowIsRoundedUpToWholeBytes) {
  Connect("");
  Set(100, 100, 100, 100, 3);
  ASSERT_EQ(FullScan(nullptr), 1);
  EXPECT_TRUE(Messages().empty());
  // Width 104 arrived as blocks of 13 bytes (any other length fails the scan).
  EXPECT_EQ(RequestedSetup().width, 104);
  EXPECT_EQ(Document().image.width, 104);
  EXPECT_EQ(Document().image.state, kPDFComplete);
}

TEST_F(SetupTest, ARowFitsTheBedAtItsOffsetAndAt4096Pixels) {
  struct Case {
    int resolution, zoom;
    float offsetX;
    int pixelWidth;
    FullSetup result;
    int zoomSent;
  } cases[] = {
      // 400 dpi: the bed is 3424 pixels wide.
      {400, 100, 0, 3424, FullSetup::kSent, 100},
      {400, 100, 0, 3425, FullSetup::kTooWide, 0},
      // 300 dpi at 200 %: 400 dpi at 150 %, a bed of 5136 pixels, of which a row takes 4096.
      {300, 200, 0, 4096, FullSetup::kSent, 150},
      {300, 200, 0, 4100, FullSetup::kTooWide, 0},
      // 8 inch in: 224 pixels are left.
      {400, 100, 8, 224, FullSetup::kSent, 100},
      {400, 100, 8, 225, FullSetup::kTooWide, 0},
  };
  for (const Case& c : cases) {
    Connect("");
    Set(c.resolution, c.zoom, c.zoom, c.pixelWidth, 1);
    ProgramScanSettings().fullOffsetX = c.offsetX;
    const std::size_t before = Device().Log().size();
    EXPECT_EQ(SetupFullScan(), c.result) << c.resolution << " " << c.pixelWidth;
    if (c.result == FullSetup::kTooWide) {
      EXPECT_EQ(Device().Log().size(), before);
    } else {
      EXPECT_EQ(Device().Setup().width, RoundUp8(c.pixelWidth));
      EXPECT_EQ(Device().Setup().zoomX, c.zoomSent);
    }
  }
}

TEST_F(SetupTest, ARowWiderThan4096PixelsIsRefusedWithItsMessage) {
  Connect("");
  Set(300, 200, 200, 4100, 1);
  EXPECT_EQ(FullScan(nullptr), 0);
  EXPECT_EQ(Messages(), std::vector<std::string>{MessageText(kRowTooWideText)});
  EXPECT_EQ(Document().image.state, kPDFFree);
}

TEST_F(SetupTest, ZoomsAreRoundedToTheScannersStep) {
  struct Case {
    const char* scanner;
    int resolution, zoomX, zoomY;
    int resolutionX, resolutionY, sentX, sentY;
  } cases[] = {
      {"zoom=10", 100, 95, 100, 100, 100, 100, 100},
      {"zoom=1", 100, 95, 100, 100, 100, 95, 100},
      // A level-1 scanner has no zoom: the nearest resolutions at 100 %.
      {"class=B,level=1", 100, 150, 80, 150, 75, 100, 100},
      // A zoom beyond one byte (only with a sparse list) is held at the largest, not wrapped.
      {"resolutions=50:400", 100, 200, 100, 50, 75 /* unused */, 255, 200},
      {"resolutions=50:400,zoom=10", 100, 200, 100, 50, 75, 250, 200},
  };
  for (const Case& c : cases) {
    Connect(c.scanner);
    Set(c.resolution, c.zoomX, c.zoomY, 8);
    SetupFullScan();
    const ScannerSetup& q = RequestedSetup();
    EXPECT_EQ(q.resolutionX, c.resolutionX) << c.scanner;
    EXPECT_EQ(q.zoomX, c.sentX) << c.scanner;
    if (std::string_view(c.scanner).find("resolutions") == std::string_view::npos) {
      EXPECT_EQ(q.resolutionY, c.resolutionY) << c.scanner;
      EXPECT_EQ(q.zoomY, c.sentY) << c.scanner;
    }
  }
}

TEST_F(SetupTest, WithoutAnIdentifiedScannerNothingIsSent) {
  PipeScanner();
  Set(100, 100, 100, 8);
  EXPECT_EQ(SetupFullScan(), FullSetup::kRefused);
  EXPECT_FALSE(SetupQuickScan());
  EXPECT_TRUE(Device().Log().empty());
}

TEST_F(SetupTest, TheQuickScanFillsThreeQuartersOfTheScreen) {
  struct Case {
    const char* scanner;
    float width, height;
    int resolution, zoom;
  } cases[] = {
      // 1024 x 768 screen: 768 / 4 and 576 / 4 pixels per inch, the smaller 144: 150 dpi at 96 %.
      {"", 4, 4, 150, 96},
      {"zoom=10", 4, 4, 150, 100},
      {"class=B,level=1", 4, 4, 150, 100},
      // The whole bed: 576 / 11.6 is 50 dpi.
      {"", 8.42f, 11.6f, 50, 100},
      // A tiny area: at most twice the highest resolution.
      {"", 0.1f, 0.1f, 400, 200},
  };
  for (const Case& c : cases) {
    Connect(c.scanner);
    ScanSettings& s = ProgramScanSettings();
    s.quickWidth = c.width;
    s.quickHeight = c.height;
    const std::optional<QuickPlacement> placement = SetupQuickScan();
    ASSERT_TRUE(placement) << c.scanner;
    const ScannerSetup& q = RequestedSetup();
    EXPECT_EQ(q.resolutionX, c.resolution) << c.scanner << " " << c.width;
    EXPECT_EQ(q.resolutionY, c.resolution) << c.scanner << " " << c.width;
    EXPECT_EQ(q.zoomX, c.zoom) << c.scanner << " " << c.width;
    EXPECT_EQ(q.dataFormat, 1);
    EXPECT_FLOAT_EQ(placement->scaleX, static_cast<float>(c.resolution * c.zoom) / 100.0f);
    EXPECT_FLOAT_EQ(placement->scaleY, static_cast<float>(c.resolution * c.zoom) / 100.0f);
  }
}

TEST_F(SetupTest, TheQuickScanColourFollowsTheOption) {
  struct Case {
    const char* scanner;
    int option, colour;
    std::uint8_t code;
  } cases[] = {
      {"", 0, 1, 0},
      {"", 1, 0, 2},
      {"class=A,level=2", 1, 0, 0},
      {"class=B,level=2", 1, 0, 1},  // line by line only from level 3 on
      {"", 2, 1, 2},
      {"", 2, 3, 0},
  };
  for (const Case& c : cases) {
    Connect(c.scanner);
    ProgramOptions().ScanQuickColor = c.option;
    ProgramScanSettings().colour = c.colour;
    ProgramScanSettings().quickWidth = ProgramScanSettings().quickHeight = 4;
    ASSERT_TRUE(SetupQuickScan());
    EXPECT_EQ(RequestedSetup().colour, c.code) << c.scanner << " " << c.option;
  }
}

TEST_F(SetupTest, AQuickScanMakesAOneBitImageAtItsOwnResolution) {
  Connect("");
  ProgramOptions().ScanQuickColor = 0;
  ScanSettings& s = ProgramScanSettings();
  s.quickOffsetX = 0.5f;
  s.quickOffsetY = 0.25f;
  s.quickWidth = s.quickHeight = 4;
  QuickScan(nullptr);
  EXPECT_TRUE(Messages().empty());
  QuickScanState& quick = QuickScanImage();
  ASSERT_TRUE(quick.imagePresent);
  PDFImage& image = quick.image;
  ASSERT_EQ(image.state, kPDFComplete);
  // 150 dpi at 96 %: 144 pixels per inch.
  EXPECT_EQ(image.width, 576);
  EXPECT_EQ(image.height, 576);
  EXPECT_EQ(image.xRes, 144);
  EXPECT_EQ(image.bits, 1);
  EXPECT_EQ(image.planes, 1);
  EXPECT_FLOAT_EQ(quick.placement.scaleX, 144.0f);
  EXPECT_EQ(quick.placement.originX, 0.5f);
  EXPECT_EQ(quick.placement.originY, 0.25f);
  // The preview is dithered (halftoning type A).
  const ScanGeometry geometry{72, 36, 576, 576, 150, 150, 96, 96};
  EXPECT_TRUE(MatchesChart(ImagePlanes(image), geometry, Channel::kGray, 1, 0, Halftone::kTypeA));
  ReleaseQuickScanImage();
  EXPECT_FALSE(quick.imagePresent);
}

}  // namespace
