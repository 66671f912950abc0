// The pixels PDFToScreen leaves, from the band path, the cached DIB and the cached device bitmap,
// for images of every kind on both displays, against the stretch rule and the palette rules.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "base/options.h"
#include "display/pdf_display.h"
#include "tests/display/display_test_support.h"

namespace {

constexpr ImageKind kKinds[] = {
    {"Gray1", kImageGray, 1},       {"Gray2", kImageGray, 2},       {"Gray3", kImageGray, 3},
    {"Gray8", kImageGray, 8},       {"Palette1", kImagePalette, 1}, {"Palette4", kImagePalette, 4},
    {"Palette8", kImagePalette, 8}, {"Rgb3", kImageRGB, 3},         {"Rgb6", kImageRGB, 6},
    {"Rgb12", kImageRGB, 12},       {"Rgb24", kImageRGB, 24},
};

enum class Source { kBands, kDIB, kDDB };

struct Path {
  const char* name;
  Source source;
  int technique;
  int keepDIB;
  std::vector<std::string> traces;  // what each paint prints
};

const Path kPaths[] = {
    {"bands",
     Source::kBands,
     0,
     1,
     {"PDFToScreen BitmapInfo...\n", "PDFToScreen Palette...\n", "PDFToScreen DIB...\n"}},
    {"cached DIB", Source::kDIB, 1, 1, {"PDFToScreen DIB direkt...\n"}},
    {"cached DDB", Source::kDDB, 3, 0, {"PDFToScreen DDB direkt...\n"}},
};

// A 29 x 22 image held 7 lines at a time (so that painting moves the buffer window), drawn from
// column 3 and row 2 with a rectangle larger than the image, so that it is cut at the edges.
constexpr int kWidth = 29;
constexpr int kHeight = 22;
constexpr int kBufferLines = 7;
constexpr int kSourceX = 3;
constexpr int kSourceY = 2;
constexpr int kDestX = 5;
constexpr int kDestY = 4;
constexpr int kShownWidth = kWidth - kSourceX;
constexpr int kShownHeight = kHeight - kSourceY;

ExpectedPaint Expected(const PDFImage& image, Source source, int zoom) {
  ExpectedPaint paint;
  paint.destX = kDestX;
  paint.destY = kDestY;
  paint.columns = StretchAxis(kSourceX, kShownWidth, Zoomed(kShownWidth, zoom));
  paint.rows = source == Source::kBands
                   ? BandedRows(kSourceY, kShownHeight, ExpectedBandRows(image, zoom), zoom)
                   : StretchAxis(kSourceY, kShownHeight, Zoomed(kShownHeight, zoom));
  return paint;
}

void UsePath(const Path& path) {
  ProgramOptions().DisplayTechnique = path.technique;
  ProgramOptions().KeepDIB = path.keepDIB;
}

// Paints the image at each zoom on a fresh screen and compares every pixel.
void CheckZooms(const Path& path, TestImage& test, const ScreenModel& screen, const std::vector<int>& zooms) {
  for (int zoom : zooms) {
    SCOPED_TRACE("zoom " + std::to_string(zoom));
    const int largest = zoom > 1 ? zoom : 1;
    Screen target(kDestX + kShownWidth * largest + 3, kDestY + kShownHeight * largest + 3);
    const TraceCapture traces;
    ASSERT_EQ(PDFToScreen(target.dc(), test.image(), kSourceX, kSourceY, kDestX, kDestY, 100, 100, zoom), 1);
    // The paint's own traces; moving the buffer window adds others.
    EXPECT_EQ(traces.Texts("PDFToScreen"), path.traces);
    EXPECT_TRUE(PaintMatches(target.surface(), Expected(test.image(), path.source, zoom),
                             [&](int x, int y) { return screen.Pixel(test.Color(x, y)); }));
  }
}

void CheckPaths(const ImageKind& kind, bool paletteDevice, const std::vector<int>& zooms) {
  UseDisplay(paletteDevice);
  const ScreenModel screen(paletteDevice, KindPalette(kind));
  for (const Path& path : kPaths) {
    SCOPED_TRACE(path.name);
    UsePath(path);
    TestImage test(kind, kWidth, kHeight, kBufferLines,
                   [&kind](int x, int y) { return Noise(x, y, kind.m); });
    ASSERT_EQ(CreatePDFBitmap(test.image()), 1);
    ASSERT_EQ(test.image().dib != nullptr, path.source == Source::kDIB);
    ASSERT_EQ(test.image().ddb != nullptr, path.source == Source::kDDB);
    CheckZooms(path, test, screen, zooms);
  }
}

using Display = bool;  // the 256-colour palette device, else true colour

std::string DisplayName(Display paletteDevice) { return paletteDevice ? "On256Colors" : "OnTrueColor"; }

class PaintPixels : public ::testing::TestWithParam<std::tuple<ImageKind, Display>> {};

TEST_P(PaintPixels, FollowTheStretchAndPaletteRulesOnEveryPath) {
  const auto& [kind, paletteDevice] = GetParam();
  CheckPaths(kind, paletteDevice, {1, 4, -3});
}

INSTANTIATE_TEST_SUITE_P(AllKinds, PaintPixels,
                         ::testing::Combine(::testing::ValuesIn(kKinds), ::testing::Bool()),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  DisplayName(std::get<1>(info.param));
                         });

// Every zoom the main window offers, on one kind per display.
class EveryZoom : public ::testing::TestWithParam<std::tuple<ImageKind, Display>> {};

TEST_P(EveryZoom, DrawsByTheStretchRule) {
  const auto& [kind, paletteDevice] = GetParam();
  std::vector<int> zooms;
  for (int n = 1; n <= 16; ++n) zooms.insert(zooms.end(), {n, -n});
  CheckPaths(kind, paletteDevice, zooms);
}

INSTANTIATE_TEST_SUITE_P(TwoKinds, EveryZoom,
                         ::testing::Values(std::make_tuple(ImageKind{"Gray8", kImageGray, 8}, false),
                                           std::make_tuple(ImageKind{"Rgb24", kImageRGB, 24}, true)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  DisplayName(std::get<1>(info.param));
                         });

}  // namespace
