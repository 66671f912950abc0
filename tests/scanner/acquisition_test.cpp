// Every kind of Full-Scan on the byte pipe: the setup the scanner receives and the pixels that
// land in the image, against the chart's formula at the requested area and resolution.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "scan/full_scan.h"
#include "scan/identify_for_dialog.h"
#include "scan/scan_area.h"
#include "scan/scan_settings.h"
#include "shell/document_state.h"
#include "tests/scanner/scan_pixels.h"
#include "tests/scanner/scanner_rig.h"

namespace {

// Drives one parameterised test from a table whose rows pair the user's settings with the setup
// they must turn into. The left half of a row goes into the program's scan settings, which the
// scanner's identification and the pixel size computation then work on before the scan runs. The
// right half, the q fields, is used twice: to build the expected command bytes, and as the
// geometry from which the chart's pixels are computed. A wrong q value therefore shows up in the
// command log and usually in the image too.
struct ScanCase {
  const char* name;
  int colour;  // ScanColor
  int sequence;
  int dataFormat;
  int resolutionX, resolutionY, zoomX, zoomY;
  float offsetX, offsetY, width, height;  // inches
  // The requested setup the rules give.
  std::uint8_t colourCode;
  int qResolutionX, qResolutionY, qZoomX, qZoomY;
  // Pixels at the effective resolution, which is resolution times zoom. Offsets round to the
  // nearest pixel, the height is cut to whole pixels, and the width is then raised to a multiple
  // of 8. For gray2 at 150 dpi: offset 37.5 gives 38, width 75 gives 80, height 37.5 gives 37. For
  // gray4 the effective 150 dpi at 86 % is 129, so the width 64.5 becomes 64, not the 72 that 130
  // dpi would give.
  int qOffsetX, qOffsetY, qWidth, qHeight;
};

// The B3 scanner of the emulator's defaults: 50 to 400 dpi, zoom in 1 % steps, bed 3424 x 4640
// pixels at 400 dpi.
const ScanCase kCases[] = {
    {"gray1", 0,    0,   1,   100, 100, 100, 100, 0.25f, 0.5f, 0.5f,
     0.25f,   0x00, 100, 100, 100, 100, 25,  50,  56,    25},
    {"gray2", 0,    0,   2,   150, 150, 100, 100, 0.25f, 0.5f, 0.5f,
     0.25f,   0x00, 150, 150, 100, 100, 38,  75,  80,    37},
    // Zoom 50 % of 200 dpi is the listed 100 dpi at 100 %.
    {"gray3", 0,    0,   3,   200, 200, 50, 100, 0.25f, 0.5f, 0.5f,
     0.25f,   0x00, 100, 200, 100, 100, 25, 100, 56,    50},
    // 130 dpi: the nearest listed 150 dpi at 86 %.
    {"gray4", 0, 0, 4, 100, 100, 130, 100, 0.25f, 0.5f, 0.5f, 0.25f, 0x00, 150, 100, 86, 100, 32, 50, 64, 25},
    {"gray5", 0,    0,   5,   300, 300, 100, 100, 0.25f, 0.5f, 0.25f,
     0.125f,  0x00, 300, 300, 100, 100, 75,  150, 80,    37},
    {"gray6", 0, 0, 6, 75, 75, 100, 100, 0.5f, 0.25f, 1.0f, 0.5f, 0x00, 75, 75, 100, 100, 38, 19, 80, 37},
    {"gray7", 0,    0,   7,   400, 400, 100, 100, 0.125f, 0.0625f, 0.125f,
     0.0625f, 0x00, 400, 400, 100, 100, 50,  25,  56,     25},
    // Zoom 200 % of 50 dpi is the listed 100 dpi at 100 %.
    {"gray8", 0, 0, 8, 50, 50, 200, 200, 0.25f, 0.5f, 0.5f, 0.25f, 0x00, 100, 100, 100, 100, 25, 50, 56, 25},
    {"red8", 2, 0, 8, 100, 100, 100, 100, 0.25f, 0.5f, 0.5f, 0.25f, 0x10, 100, 100, 100, 100, 25, 50, 56, 25},
    {"green4", 3,    0,   4,   100, 100, 100, 100, 0.25f, 0.5f, 0.5f,
     0.25f,    0x20, 100, 100, 100, 100, 25,  50,  56,    25},
    {"blue1", 4,    0,   1,   100, 100, 100, 100, 0.25f, 0.5f, 0.5f,
     0.25f,   0x30, 100, 100, 100, 100, 25,  50,  56,    25},
    {"pages8", 1,    0,   8,   100, 100, 100, 100, 0.25f, 0.5f, 0.5f,
     0.25f,    0x01, 100, 100, 100, 100, 25,  50,  56,    25},
    {"pages2", 1,    0,   2,   150, 150, 100, 100, 0.25f, 0.5f, 0.5f,
     0.25f,    0x01, 150, 150, 100, 100, 38,  75,  80,    37},
    {"lines8", 1,    1,   8,   100, 100, 100, 100, 0.25f, 0.5f, 0.5f,
     0.25f,    0x02, 100, 100, 100, 100, 25,  50,  56,    25},
    {"lines3", 1,    1,   3,   100, 100, 130, 100, 0.25f, 0.5f, 0.5f,
     0.25f,    0x02, 150, 100, 86,  100, 32,  50,  64,    25},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ScanCase; a failure then shows the case's name instead of the raw bytes of the struct.
void PrintTo(const ScanCase& c, std::ostream* out) { *out << c.name; }

class AcquisitionTest : public ScannerTest, public ::testing::WithParamInterface<ScanCase> {};

// Low byte first, two bytes a word: 400 (0x190) becomes 0x90, 0x01. Values must lie within 0 to
// 65535, since higher bits are dropped.
std::vector<std::uint8_t> Words(std::initializer_list<int> words) {
  std::vector<std::uint8_t> bytes;
  for (int word : words) {
    bytes.push_back(static_cast<std::uint8_t>(word & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(word >> 8));
  }
  return bytes;
}

TEST_P(AcquisitionTest, TheImageHoldsTheChartAtTheRequestedAreaAndResolution) {
  const ScanCase& c = GetParam();
  ScannerDevice& device = PipeScanner();
  ScanSettings& s = ProgramScanSettings();
  s.colour = c.colour;
  s.sequence = c.sequence;
  s.dataFormat = c.dataFormat;
  s.resolutionX = c.resolutionX;
  s.resolutionY = c.resolutionY;
  s.zoomX = c.zoomX;
  s.zoomY = c.zoomY;
  s.fullOffsetX = c.offsetX;
  s.fullOffsetY = c.offsetY;
  s.fullWidth = c.width;
  s.fullHeight = c.height;
  ASSERT_TRUE(IdentifyForDialog());
  ComputePixelSize();

  // A result of 1 does not prove success, because a cancelled or failed scan returns 1 as well.
  // The empty message list and the complete image state below make the difference.
  ASSERT_EQ(FullScan(nullptr), 1);
  EXPECT_TRUE(Messages().empty()) << Messages().front();

  // The setup sent before the scan, command by command, and the requests of the blocks.
  const std::vector<ReceivedCommand>& log = device.Log();
  // The search runs backwards to find the last ESC C, so that commands logged earlier, before this
  // scan's setup, do not shift the comparison.
  const auto start = std::find_if(log.rbegin(), log.rend(),
                                  [](const ReceivedCommand& r) { return r.escaped && r.code == 'C'; });
  ASSERT_NE(start, log.rend());
  // Turns the reverse iterator into a forward index: in a log of 10 commands with the match at
  // index 4, rend minus start is 5, less 1 is 4.
  const std::size_t first = static_cast<std::size_t>(log.rend() - start - 1);
  const std::vector<ReceivedCommand> expected = {
      {'C', true, {c.colourCode}, true},
      {'R', true, Words({c.qResolutionX, c.qResolutionY}), true},
      {'H', true, {static_cast<std::uint8_t>(c.qZoomX), static_cast<std::uint8_t>(c.qZoomY)}, true},
      {'A', true, Words({c.qOffsetX, c.qOffsetY, c.qWidth, c.qHeight}), true},
      {'D', true, {static_cast<std::uint8_t>(c.dataFormat)}, true},
      {'B', true, {0x01}, true},
      {'L', true, {0x00}, true},
      {'Z', true, {0x01}, true},
      {'M', true, {0x80}, true},
      {'G', true, {}, true},
  };
  // Has to be an assertion that ends the test, as the loop below indexes the log without a check
  // of its own.
  ASSERT_GE(log.size(), first + expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(log[first + i], expected[i]) << "command " << i;
  // Each block but those that follow on their own is asked for with ACK; nothing is sent after the last.
  const int blocks = c.colour == 1 ? 3 * c.qHeight : c.qHeight;
  // Page by page, the first block of each of the three pages comes unasked; otherwise only the
  // very first block does. With 25 rows, pages8 expects 75 - 3 = 72 ACKs, lines8 75 - 1 = 74 and
  // gray1 25 - 1 = 24.
  const int unasked = c.colourCode == 0x01 ? 3 : 1;
  EXPECT_EQ(CommandLetters(first + expected.size()),
            std::string(static_cast<std::size_t>(blocks - unasked), '\x06'));

  PDFImage& image = Document().image;
  ASSERT_EQ(image.state, kPDFComplete);
  EXPECT_EQ(image.width, c.qWidth);
  EXPECT_EQ(image.height, c.qHeight);
  // The image carries the resolution the user asked for, not the one sent to the scanner: gray3
  // scans at 100 dpi across but is still marked 200.
  EXPECT_EQ(image.xRes, c.resolutionX);
  EXPECT_EQ(image.yRes, c.resolutionY);
  // The depth lies in the number of planes, each of one bit: gray4 has 4 planes, lines3 has 3 * 3
  // = 9.
  EXPECT_EQ(image.bits, 1);
  const ScanGeometry geometry{c.qOffsetX,     c.qOffsetY,     c.qWidth, c.qHeight,
                              c.qResolutionX, c.qResolutionY, c.qZoomX, c.qZoomY};
  const ImagePlanes planes(image);
  const int d = c.dataFormat;
  if (c.colour == 1) {
    EXPECT_EQ(image.type, kImageRGB);
    EXPECT_EQ(image.planes, 3 * d);
    // Planes are stored blue, green, red, whatever order the scanner sends the colours in. For
    // pages8, blue takes planes 0-7, green 8-15 and red 16-23.
    EXPECT_TRUE(MatchesChart(planes, geometry, Channel::kBlue, d, 0)) << "blue";
    EXPECT_TRUE(MatchesChart(planes, geometry, Channel::kGreen, d, d)) << "green";
    EXPECT_TRUE(MatchesChart(planes, geometry, Channel::kRed, d, 2 * d)) << "red";
  } else {
    // Indexed by ScanColor. Entry 1 only keeps the later indices in step, since colour 1 takes the
    // branch above.
    static constexpr Channel kChannels[] = {Channel::kGray, Channel::kGray, Channel::kRed, Channel::kGreen,
                                            Channel::kBlue};
    EXPECT_EQ(image.type, kImageGray);
    EXPECT_EQ(image.planes, d);
    EXPECT_TRUE(MatchesChart(planes, geometry, kChannels[c.colour], d, 0));
  }
}

// The name becomes part of the test's name, so it must be unique in the table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(EveryKind, AcquisitionTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ScanCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
