/*
 * Converts the scan settings between inches and pixels for the identified scanner and keeps both
 * scan areas on its bed. The functions read the scanner's identity and share the settings and the
 * pixel values of ScanArea. Order matters for the full area: BedPixels turns the effective
 * resolution into bed pixels, and ConstrainFullArea relies on them, so a change of resolution or
 * zoom needs BedPixels first. The quick area is limited at the maximum resolution instead and
 * needs no bed pixels.
 */
#include "scan/scan_area.h"

#include <algorithm>

#include "image/small_routines.h"
#include "scan/scan_settings.h"
#include "scanner/scanner_state.h"

namespace {

constexpr int kLowestZoom = 50;
constexpr int kHighestZoom = 200;
constexpr int kColour = 1;

// A scanner model that reports a bed of 3424 x 4640 pixels at 400 dpi scans only 3370 of its
// 3424 columns.
constexpr int kShortBedReportedWidth = 3424;
constexpr int kShortBedHeight = 4640;
constexpr int kShortBedResolution = 400;
constexpr int kShortBedWidth = 3370;

// The bed width at the maximum resolution that the area rules use.
int UsableBedWidth() {
  const ScannerIdentity& identity = ProgramIdentity();
  if (identity.maximumWidth == kShortBedReportedWidth && identity.maximumHeight == kShortBedHeight &&
      identity.maximumResolution == kShortBedResolution)
    return kShortBedWidth;
  return identity.maximumWidth;
}

// For 2 inches at 100 % on a scanner from 50 to 400 dpi the range is 100 to 800 pixels.
PixelRange RangeOf(int zoom, float size) {
  const ScannerIdentity& identity = ProgramIdentity();
  return {TruncToInt(zoom * identity.minimumResolution * static_cast<double>(size) * 0.01),
          TruncToInt(zoom * identity.maximumResolution * static_cast<double>(size) * 0.01)};
}

int PixelsOf(double dpi, float size, PixelRange range) {
  return LimitValue(TruncToInt(dpi * size), range.low, range.high);
}

}  // namespace

ScanAreaValues& ScanArea() {
  static ScanAreaValues values;
  return values;
}

float EffectiveDpi(int resolution, int zoom) {
  const ScannerIdentity& identity = ProgramIdentity();
  // 300 dpi at 150 % gives 45000, a wanted 450 dpi. If 400 is the nearest listed resolution, the
  // zoom is 45000 / 400 = 112, which a step of 10 turns into 110, so the scan really has 440 dpi.
  const LONG wanted = static_cast<LONG>(zoom) * resolution;
  const int listed = NearestResolution(identity, static_cast<int>(wanted / 100));
  // Returns before the division below when no resolution is listed.
  if (listed <= 0) return 0;
  int z = static_cast<int>(wanted / listed);
  // A zoom step of 0 means the scanner cannot zoom, so the listed resolution is used as it is.
  z = identity.zoomStep == 0 ? 100 : RoundNearest(z, identity.zoomStep);
  z = std::clamp(z, kLowestZoom, kHighestZoom);
  return static_cast<float>(z * listed * 0.01);
}

float EffectiveDpiX() {
  const ScanSettings& s = ProgramScanSettings();
  return EffectiveDpi(s.resolutionX, s.zoomX);
}

float EffectiveDpiY() {
  const ScanSettings& s = ProgramScanSettings();
  return EffectiveDpi(s.resolutionY, s.zoomY);
}

// The short bed of 3370 columns gives 3368 here.
int BedWidthAtMaximum() { return RoundDown(UsableBedWidth(), 8); }
int BedHeightAtMaximum() { return ProgramIdentity().maximumHeight; }

void BedPixels() {
  const ScannerIdentity& identity = ProgramIdentity();
  ScanAreaValues& area = ScanArea();
  // Without a scanner the maximum resolution is 0 and cannot be divided by.
  if (identity.maximumResolution == 0) {
    area.bedPixelsX = area.bedPixelsY = 0;
    return;
  }
  const double resolution = identity.maximumResolution;
  area.bedPixelsX = RoundDown(TruncToInt(EffectiveDpiX() / resolution * UsableBedWidth()), 8);
  area.bedPixelsY = TruncToInt(EffectiveDpiY() / resolution * identity.maximumHeight);
}

PixelRange PixelWidthRange() {
  const ScanSettings& s = ProgramScanSettings();
  return RangeOf(s.zoomX, s.fullWidth);
}

PixelRange PixelHeightRange() {
  const ScanSettings& s = ProgramScanSettings();
  return RangeOf(s.zoomY, s.fullHeight);
}

void ComputePixelSize() {
  const ScanSettings& s = ProgramScanSettings();
  ScanAreaValues& area = ScanArea();
  area.pixelWidth = PixelsOf(EffectiveDpiX(), s.fullWidth, PixelWidthRange());
  area.pixelHeight = PixelsOf(EffectiveDpiY(), s.fullHeight, PixelHeightRange());
}

QuickAreaLimits QuickLimits() {
  const double resolution = ProgramIdentity().maximumResolution;
  const int width = BedWidthAtMaximum(), height = BedHeightAtMaximum();
  // The highest offsets stop one pixel short of the bed's edge, so that an area placed there still
  // has a pixel.
  return {static_cast<float>((width - 1) / resolution), static_cast<float>((height - 1) / resolution),
          static_cast<float>(width / resolution), static_cast<float>(height / resolution)};
}

void ResetQuickArea() {
  const QuickAreaLimits limits = QuickLimits();
  ScanSettings& s = ProgramScanSettings();
  s.quickOffsetX = 0;
  s.quickOffsetY = 0;
  s.quickWidth = limits.bedWidth;
  s.quickHeight = limits.bedHeight;
}

void ClampResolution() {
  const ScannerIdentity& identity = ProgramIdentity();
  ScanSettings& s = ProgramScanSettings();
  s.resolutionX = LimitValue(s.resolutionX, identity.minimumResolution, identity.maximumResolution);
  s.resolutionY = LimitValue(s.resolutionY, identity.minimumResolution, identity.maximumResolution);
  // The bed in pixels follows from the resolutions just changed.
  BedPixels();
}

void ConstrainFullArea() {
  const double dpiX = EffectiveDpiX(), dpiY = EffectiveDpiY();
  if (dpiX <= 0 || dpiY <= 0) return;
  ScanSettings& s = ProgramScanSettings();
  ScanAreaValues& area = ScanArea();
  const auto keep = [](float& value, double highest) {
    value = static_cast<float>(std::max(0.0, std::min<double>(value, highest)));
  };
  // At least one group of 8 columns stays to the right of the offset: a bed of 3368 pixels at 400
  // dpi allows at most 3360 / 400 = 8.4 inches.
  keep(s.fullOffsetX, (area.bedPixelsX - 8) / dpiX);
  keep(s.fullOffsetY, (area.bedPixelsY - 1) / dpiY);
  const float width = s.fullWidth, height = s.fullHeight;
  // The sizes are limited after the offsets because the room left depends on the corrected offset.
  keep(s.fullWidth, area.bedPixelsX / dpiX - s.fullOffsetX);
  keep(s.fullHeight, area.bedPixelsY / dpiY - s.fullOffsetY);
  // Pixel sizes are recomputed only for a length that was shortened; otherwise the present value
  // stays and is merely brought into its range below.
  if (s.fullWidth < width) area.pixelWidth = TruncToInt(dpiX * s.fullWidth);
  if (s.fullHeight < height) area.pixelHeight = TruncToInt(dpiY * s.fullHeight);
  // The ranges are read from the settings, so they must be taken after the lengths have their
  // final values.
  const PixelRange widthRange = PixelWidthRange(), heightRange = PixelHeightRange();
  area.pixelWidth = LimitValue(area.pixelWidth, widthRange.low, widthRange.high);
  area.pixelHeight = LimitValue(area.pixelHeight, heightRange.low, heightRange.high);
}

void ConstrainQuickArea() {
  const QuickAreaLimits limits = QuickLimits();
  ScanSettings& s = ProgramScanSettings();
  s.quickOffsetX = std::min(s.quickOffsetX, limits.maximumOffsetX);
  s.quickOffsetY = std::min(s.quickOffsetY, limits.maximumOffsetY);
  // Uses the offset limited just above, so offset and width together end on the bed.
  s.quickWidth = std::min(s.quickWidth, limits.bedWidth - s.quickOffsetX);
  s.quickHeight = std::min(s.quickHeight, limits.bedHeight - s.quickOffsetY);
}

LONG EstimatedFileSize() {
  const ScanSettings& s = ProgramScanSettings();
  const ScanAreaValues& area = ScanArea();
  // Each bit of depth counts as a plane whose lines fill whole bytes: 101 x 200 pixels at 4 bits
  // take 13 * 200 * 4 = 10400 bytes, or 31200 in colour.
  const LONG size = static_cast<LONG>((area.pixelWidth + 7) / 8) * area.pixelHeight * s.dataFormat;
  return s.colour == kColour ? size * 3 : size;
}
