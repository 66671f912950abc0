#include "tests/scanner/scan_fixture.h"

#include <gtest/gtest.h>

#include "scan/identify_for_dialog.h"
#include "scan/scan_area.h"
#include "scan/scan_settings.h"
#include "tests/scanner/scan_pixels.h"

void SetSmallScan(int colour, int sequence, int dataFormat) {
  ScanSettings& s = ProgramScanSettings();
  s.colour = colour;
  s.sequence = sequence;
  s.dataFormat = dataFormat;
  s.resolutionX = s.resolutionY = 100;
  s.zoomX = s.zoomY = 100;
  s.fullOffsetX = 0.25f;
  s.fullOffsetY = 0.5f;
  s.fullWidth = 0.5f;
  s.fullHeight = 0.25f;
}

bool PrepareFullScan() {
  if (!IdentifyForDialog()) return false;
  ComputePixelSize();
  return true;
}

void ExpectSmallColourScan(PDFImage& image) {
  ASSERT_EQ(image.state, kPDFComplete);
  ASSERT_EQ(image.width, 56);
  ASSERT_EQ(image.height, 25);
  ASSERT_EQ(image.planes, 24);
  const ScanGeometry geometry{25, 50, 56, 25, 100, 100, 100, 100};
  const ImagePlanes planes(image);
  EXPECT_TRUE(MatchesChart(planes, geometry, Channel::kBlue, 8, 0));
  EXPECT_TRUE(MatchesChart(planes, geometry, Channel::kGreen, 8, 8));
  EXPECT_TRUE(MatchesChart(planes, geometry, Channel::kRed, 8, 16));
}
