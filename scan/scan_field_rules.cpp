/*
 * Applies single edits to the shared scan settings and keeps the values that depend on them in
 * step. A setter limits its input, stores it and returns false when the stored value stays the
 * same, which also skips the follow-up work. Resolution and zoom lead to a new pixel size, while a
 * new pixel size leads back to a resolution. ClampScanSettings applies such limits to the whole
 * set at once.
 */
#include "scan/scan_field_rules.h"

#include <algorithm>
#include <cmath>

#include "image/small_routines.h"
#include "platform/user/scroll_bars.h"
#include "scan/scan_area.h"
#include "scan/scan_settings.h"
#include "scan/scanner_limits.h"
#include "scanner/scanner_state.h"

namespace {

constexpr int kLowestZoom = 50;
constexpr int kHighestZoom = 200;
// The brightness scroll bar's own bounds, whatever the scanner allows.
constexpr int kDarkest = -3;
constexpr int kBrightest = 3;
constexpr int kPage = 3;
// What the lists of the dialog can show.
constexpr int kHighestDataFormat = 8;
constexpr int kHighestHalftoning = 3;
constexpr int kHighestGamma = 4;
constexpr int kHighestColourCorrection = 3;

// Returns a reference, so the setters read and write either axis through the same code.
int& ResolutionOf(Axis axis) {
  ScanSettings& s = ProgramScanSettings();
  return axis == Axis::kX ? s.resolutionX : s.resolutionY;
}

int& ZoomOf(Axis axis) {
  ScanSettings& s = ProgramScanSettings();
  return axis == Axis::kX ? s.zoomX : s.zoomY;
}

float SizeOf(Axis axis) {
  const ScanSettings& s = ProgramScanSettings();
  return axis == Axis::kX ? s.fullWidth : s.fullHeight;
}

int& PixelsOf(Axis axis) {
  ScanAreaValues& area = ScanArea();
  return axis == Axis::kX ? area.pixelWidth : area.pixelHeight;
}

float DpiOf(Axis axis) { return axis == Axis::kX ? EffectiveDpiX() : EffectiveDpiY(); }

// A new resolution or zoom: the pixel size at the new effective resolution, then the area on the
// bed that it now has.
void AfterNewDpi(Axis axis) {
  // The fraction is dropped: 100 dpi over 8.125 inches gives 812 pixels. BedPixels has to follow
  // before the area is constrained, because the bed's pixel count changes with the resolution too.
  PixelsOf(axis) = TruncToInt(static_cast<double>(DpiOf(axis)) * static_cast<double>(SizeOf(axis)));
  BedPixels();
  ConstrainFullArea();
}

bool Store(int& value, int kept) {
  if (kept == value) return false;
  value = kept;
  return true;
}

// Compares after narrowing to float. A double such as 0.1 differs from its float form, so
// comparing it directly would report a change on each repeated call.
bool Store(float& value, double kept) {
  const auto stored = static_cast<float>(kept);
  if (stored == value) return false;
  value = stored;
  return true;
}

// A length from outside that is no number at all counts as 0.
double Finite(double inches) { return std::isfinite(inches) ? inches : 0.0; }

// The lower bound wins when the bounds cross: Within(5, 0, -2) takes min(5, -2) = -2, then max(0,
// -2) = 0. A length therefore can't turn negative when no room is left.
double Within(double value, double low, double high) { return std::max(low, std::min(value, high)); }

}  // namespace

bool SetResolution(Axis axis, int dpi) {
  const ScannerIdentity& identity = ProgramIdentity();
  if (!Store(ResolutionOf(axis), LimitValue(dpi, identity.minimumResolution, identity.maximumResolution)))
    return false;
  AfterNewDpi(axis);
  return true;
}

bool SetZoom(Axis axis, int percent) {
  if (!Store(ZoomOf(axis), LimitValue(percent, kLowestZoom, kHighestZoom))) return false;
  AfterNewDpi(axis);
  return true;
}

// The pixel count is limited first, then the resolution is derived from it, with zoom and size in
// inches held fixed.
bool SetPixelSize(Axis axis, int pixels) {
  const PixelRange range = axis == Axis::kX ? PixelWidthRange() : PixelHeightRange();
  if (!Store(PixelsOf(axis), LimitValue(pixels, range.low, range.high))) return false;
  const double perInch = ZoomOf(axis) * static_cast<double>(SizeOf(axis));
  // 1200 pixels over 4 inches at zoom 200 give 1200 / 800 * 100 = 150 dpi. A size of zero would
  // divide by zero, so the resolution then stays as it is.
  if (perInch > 0) ResolutionOf(axis) = TruncToInt(PixelsOf(axis) / perInch * 100);
  // The derived resolution may fall outside the scanner's range; this limits it and recomputes the
  // bed.
  ClampResolution();
  return true;
}

bool SetBrightness(int brightness) {
  const ScannerLimits limits = LimitsFor(ProgramIdentity());
  return Store(ProgramScanSettings().brightness,
               LimitValue(brightness, limits.lowestBrightness, limits.highestBrightness));
}

// Only computes the new position and stores nothing. The result keeps to the bar's bounds, not the
// scanner's, which SetBrightness applies.
int ScrolledBrightness(int brightness, unsigned code, int thumb) {
  switch (code) {
    case SB_LINELEFT:
      return brightness >= kDarkest + 1 ? brightness - 1 : brightness;
    case SB_LINERIGHT:
      return brightness < kBrightest ? brightness + 1 : brightness;
    case SB_PAGELEFT:
      // A page step stops at the end of the bar: 2 goes to -1, while 0 goes straight to -3.
      return brightness >= 1 ? brightness - kPage : kDarkest;
    case SB_PAGERIGHT:
      return brightness < 0 ? brightness + kPage : kBrightest;
    case SB_THUMBPOSITION:
      return thumb;
    default:
      return brightness;
  }
}

bool SetFullArea(AreaPart part, float inches) {
  const double dpiX = EffectiveDpiX(), dpiY = EffectiveDpiY();
  // The effective resolution is 0 while no scanner with resolutions is identified, and the limits
  // below divide by it.
  if (dpiX <= 0 || dpiY <= 0) return false;
  ScanSettings& s = ProgramScanSettings();
  const ScanAreaValues& area = ScanArea();
  const double value = Finite(inches);
  switch (part) {
    case AreaPart::kOffsetX:
      // Keeps 8 pixels of bed beyond the offset: 2400 pixels at 300 dpi allow at most 2392 / 300,
      // about 7.97 inches. Downwards a single line is enough.
      if (!Store(s.fullOffsetX, Within(value, 0, (area.bedPixelsX - 8) / dpiX))) return false;
      ConstrainFullArea();
      return true;
    case AreaPart::kOffsetY:
      if (!Store(s.fullOffsetY, Within(value, 0, (area.bedPixelsY - 1) / dpiY))) return false;
      ConstrainFullArea();
      return true;
    case AreaPart::kWidth:
      // The width gets what the offset leaves: an 8-inch bed with an offset of 3 allows 5 inches.
      // The offset itself doesn't move.
      if (!Store(s.fullWidth, Within(value, 0, area.bedPixelsX / dpiX - s.fullOffsetX))) return false;
      PixelsOf(Axis::kX) = LimitValue(TruncToInt(dpiX * static_cast<double>(s.fullWidth)),
                                      PixelWidthRange().low, PixelWidthRange().high);
      return true;
    case AreaPart::kHeight:
      if (!Store(s.fullHeight, Within(value, 0, area.bedPixelsY / dpiY - s.fullOffsetY))) return false;
      PixelsOf(Axis::kY) = LimitValue(TruncToInt(dpiY * static_cast<double>(s.fullHeight)),
                                      PixelHeightRange().low, PixelHeightRange().high);
      return true;
  }
  return false;
}

bool SetQuickArea(AreaPart part, float inches) {
  const QuickAreaLimits limits = QuickLimits();
  ScanSettings& s = ProgramScanSettings();
  const double value = Finite(inches);
  switch (part) {
    case AreaPart::kOffsetX:
      // The stored size may reach past the bed from the new offset, so the area is constrained
      // again.
      if (!Store(s.quickOffsetX, Within(value, 0, limits.maximumOffsetX))) return false;
      ConstrainQuickArea();
      return true;
    case AreaPart::kOffsetY:
      if (!Store(s.quickOffsetY, Within(value, 0, limits.maximumOffsetY))) return false;
      ConstrainQuickArea();
      return true;
    case AreaPart::kWidth:
      return Store(s.quickWidth, Within(value, kMinimumQuickSize, limits.bedWidth));
    case AreaPart::kHeight:
      return Store(s.quickHeight, Within(value, kMinimumQuickSize, limits.bedHeight));
  }
  return false;
}

void ClampScanSettings() {
  ScanSettings& s = ProgramScanSettings();
  const ScannerLimits limits = LimitsFor(ProgramIdentity());
  s.colour = LimitValue(s.colour, 0, limits.highestColour);
  s.dataFormat = LimitValue(s.dataFormat, 1, kHighestDataFormat);
  s.sequence = LimitValue(s.sequence, 0, 1);
  s.halftoning = LimitValue(s.halftoning, 0, kHighestHalftoning);
  s.brightness = LimitValue(s.brightness, limits.lowestBrightness, limits.highestBrightness);
  s.gammaCorrection = LimitValue(s.gammaCorrection, 0, kHighestGamma);
  s.colourCorrection = LimitValue(s.colourCorrection, 0, kHighestColourCorrection);
  s.zoomX = LimitValue(s.zoomX, kLowestZoom, kHighestZoom);
  // Both zooms must be in range before ClampResolution, which recomputes the bed from the
  // effective resolution, a product of resolution and zoom.
  s.zoomY = LimitValue(s.zoomY, kLowestZoom, kHighestZoom);
  ClampResolution();

  // The quick-scan area: its sizes divide the screen when the Quick-Scan chooses its resolution.
  const QuickAreaLimits quick = QuickLimits();
  const auto keep = [](float& value, double low, double high) {
    // Finite comes first because NaN compares false with everything and could slip through the
    // bounds. A NaN width becomes 0 and is then raised to 0.01.
    value = static_cast<float>(Within(Finite(value), low, high));
  };
  keep(s.quickOffsetX, 0, quick.maximumOffsetX);
  keep(s.quickOffsetY, 0, quick.maximumOffsetY);
  keep(s.quickWidth, kMinimumQuickSize, quick.bedWidth);
  keep(s.quickHeight, kMinimumQuickSize, quick.bedHeight);
  // What the bed leaves right of the offset is at least one pixel.
  ConstrainQuickArea();

  // This pass only removes negative and non-finite lengths; HUGE_VAL sets no upper bound, and
  // ConstrainFullArea then fits the area to the bed.
  for (float* length : {&s.fullOffsetX, &s.fullOffsetY, &s.fullWidth, &s.fullHeight})
    keep(*length, 0, HUGE_VAL);
  ConstrainFullArea();
}
