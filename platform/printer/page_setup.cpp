/*
 * Turns a destination's facts and an optional device mode into a page setup, and a setup back into
 * a device mode, pixel geometry or device capabilities. ChooseSetup matches each wanted value
 * against the facts, so values that are not offered never reach the setup. CapsOf builds on
 * GeometryOf, which keeps the DC's size in step with the printable area. The functions share no
 * state.
 */
#include "platform/printer/page_setup.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

constexpr int kHundredthsPerInch = 2540;

// Pixels at dpi of a length in hundredths of a millimetre, rounded down or up.
int PixelsDown(int length, int dpi) {
  // The product is formed in long long so that long media at high resolutions do not overflow. A
  // width of 21000 at 300 dpi gives 2480.3, so 2480.
  return static_cast<int>(static_cast<long long>(length) * dpi / kHundredthsPerInch);
}
int PixelsUp(int length, int dpi) {
  // Adding the divisor less one rounds any fraction up: a margin of 423 at 300 dpi is 49.96 pixels
  // and becomes 50.
  return static_cast<int>((static_cast<long long>(length) * dpi + kHundredthsPerInch - 1) /
                          kHundredthsPerInch);
}

template <class T>
bool Offers(const std::vector<T>& list, const T& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// The result points into facts.media and is valid only as long as that list is unchanged.
const MediaSize* FindMedia(const DestinationFacts& facts, std::string_view name) {
  for (const MediaSize& media : facts.media)
    if (media.name == name) return &media;
  return nullptr;
}

ColorMode ModeOf(SHORT color) {
  switch (color) {
    case DMCOLOR_COLOR:
      return ColorMode::kColor;
    case DMCOLOR_GRAY:
      return ColorMode::kGray;
    // Any other value, including the 0 of a cleared record, counts as black.
    default:
      return ColorMode::kBlack;
  }
}

SHORT ColorOf(ColorMode mode) {
  switch (mode) {
    case ColorMode::kColor:
      return DMCOLOR_COLOR;
    case ColorMode::kGray:
      return DMCOLOR_GRAY;
    default:
      return DMCOLOR_MONOCHROME;
  }
}

// The wanted mode if offered, else the richest offered one below it, else the default.
ColorMode OfferedMode(const DestinationFacts& facts, ColorMode wanted) {
  // Counting down relies on the order of ColorMode. Wanted colour with black and gray on offer
  // gives gray; wanted black with only gray on offer finds nothing and takes the default.
  for (int m = static_cast<int>(wanted); m >= 0; --m)
    if (Offers(facts.modes, static_cast<ColorMode>(m))) return static_cast<ColorMode>(m);
  return facts.defaultMode;
}

// A fixed-size text field: the text cut to fit, always terminated.
template <std::size_t N>
void CopyField(char (&field)[N], std::string_view text) {
  const std::size_t n = std::min(text.size(), N - 1);
  std::memcpy(field, text.data(), n);
  field[n] = '\0';
}

template <std::size_t N>
std::string_view FieldText(const char (&field)[N]) {
  // The search for the terminator stops at N, so a field that has none is not read past its end.
  return std::string_view(field, strnlen(field, N));
}

}  // namespace

// facts.media must not be empty, since front() stands in when the default's name is not found.
PageSetup ChooseSetup(const DestinationFacts& facts, const DEVMODE* mode) {
  PageSetup setup;
  const MediaSize* media = FindMedia(facts, facts.defaultMedia);
  setup.media = media ? *media : facts.media.front();
  setup.resolution = facts.defaultResolution;
  setup.mode = facts.defaultMode;
  if (!mode) return setup;
  if (const MediaSize* chosen = FindMedia(facts, FieldText(mode->dmMediaName))) setup.media = *chosen;
  // x and y are matched as a pair; if either differs, the default resolution stays.
  const Resolution resolution{mode->dmXResolution, mode->dmYResolution};
  if (Offers(facts.resolutions, resolution)) setup.resolution = resolution;
  setup.mode = OfferedMode(facts, ModeOf(mode->dmColor));
  return setup;
}

void WriteDeviceMode(const PageSetup& setup, std::string_view printer, DEVMODE& mode) {
  mode = DEVMODE{};
  CopyField(mode.dmDeviceName, printer);
  mode.dmSize = sizeof(DEVMODE);
  CopyField(mode.dmMediaName, setup.media.name);
  mode.dmXResolution = static_cast<SHORT>(setup.resolution.x);
  mode.dmYResolution = static_cast<SHORT>(setup.resolution.y);
  mode.dmColor = ColorOf(setup.mode);
}

PageGeometry GeometryOf(const PageSetup& setup) {
  const MediaSize& m = setup.media;
  const int dx = setup.resolution.x;
  const int dy = setup.resolution.y;
  PageGeometry g;
  g.width = PixelsDown(m.width, dx);
  g.height = PixelsDown(m.length, dy);
  // The printable area keeps clear of the margins: its edges are rounded inwards.
  g.printableX = std::min(PixelsUp(m.left, dx), g.width);
  g.printableY = std::min(PixelsUp(m.top, dy), g.height);
  // The right edge is rounded down and the left offset taken off. With 21000 wide, margins of 423
  // and 300 dpi, that is 2430 - 50 = 2380. Margins wider than the sheet give 0, not a negative
  // size.
  g.horzRes = std::max(0, std::min(PixelsDown(m.width - m.right, dx), g.width) - g.printableX);
  g.vertRes = std::max(0, std::min(PixelsDown(m.length - m.bottom, dy), g.height) - g.printableY);
  return g;
}

DeviceCaps CapsOf(const PageSetup& setup) {
  const PageGeometry g = GeometryOf(setup);
  DeviceCaps caps;
  caps.technology = DT_RASPRINTER;
  caps.horzRes = g.horzRes;
  caps.vertRes = g.vertRes;
  caps.logPixelsX = setup.resolution.x;
  caps.logPixelsY = setup.resolution.y;
  caps.bitsPixel = setup.mode == ColorMode::kColor ? 24 : setup.mode == ColorMode::kGray ? 8 : 1;
  caps.planes = 1;
  caps.rasterCaps = kRasterCapsAll;
  return caps;
}
