/*
 * Turns the scan settings and the scanner's identity into the shared RequestedSetup and sends it
 * with ScanSetAll. Both scans take the same path: colour codes, a resolution the scanner lists,
 * the zoom that makes up the remainder, then offsets and sizes in pixels. That order matters,
 * because the bed's size in pixels depends on the final resolution and zoom. The full scan starts
 * from the resolution and zoom the user set and refuses a row that is too wide; the quick scan
 * derives its resolution from the screen and cuts its area to fit.
 */
#include "scan/scan_setup.h"

#include <algorithm>
#include <cstdint>

#include "base/options.h"
#include "image/small_routines.h"
#include "platform/user/system_metrics.h"
#include "scan/scan_area.h"
#include "scan/scan_codes.h"
#include "scan/scan_settings.h"
#include "scan/scanner_limits.h"
#include "scanner/scan_commands.h"
#include "scanner/scanner_state.h"

namespace {

constexpr int kMaximumRow = 4096;
constexpr int kNoZoom = 100;
constexpr std::uint8_t kLineByLine = 2;  // colour codes
constexpr std::uint8_t kPageByPage = 1;
constexpr std::uint8_t kGray = 0;

// A zoom as the scanner takes it, in one byte. A zoom beyond the byte (only with a sparse list
// of resolutions) is held at the largest one the zoom step allows, rather than wrapped round.
std::uint8_t ZoomByte(LONG zoom, int step) {
  // A step of 10 gives 255 - 5 = 250. Steps of 0 and 1 take 255 itself, which also keeps a step of
  // 0 out of the division.
  const LONG highest = step > 1 ? 255 - 255 % step : 255;
  return static_cast<std::uint8_t>(std::clamp<LONG>(zoom, 0, highest));
}

// The bed in pixels at an effective resolution: the width in whole groups of 8 pixels.
int BedWidthAt(int resolution, int zoom) {
  // The factor 0.00125 is 0.01 for the percentage divided by 8 for the groups. A bed 2550 pixels
  // wide at a highest resolution of 300, asked for at 300 and 100 %, makes 318.75 groups, so 318
  // groups or 2544 pixels.
  const ScannerIdentity& identity = ProgramIdentity();
  return 8 * TruncToInt(static_cast<double>(identity.maximumWidth) / identity.maximumResolution * resolution *
                        zoom * 0.00125);
}

int BedHeightAt(int resolution, int zoom) {
  const ScannerIdentity& identity = ProgramIdentity();
  return TruncToInt(static_cast<double>(identity.maximumHeight) / identity.maximumResolution * resolution *
                    zoom * 0.01);
}

// The room for a row right of its offset, at most 4096 pixels, in groups of 8.
int AvailableWidth(int bedWidth, int offset) {
  const int room = static_cast<std::uint16_t>(bedWidth - offset);  // as an unsigned 16-bit value
  // With a bed of 2544 and an offset of 100 the room is 2444, which gives 2440.
  return RoundDown(std::min(room, kMaximumRow), 8);
}

// The scanner is never sent a brightness it does not allow, whatever the settings hold.
std::int8_t AllowedBrightness(int brightness) {
  const ScannerLimits limits = LimitsFor(ProgramIdentity());
  return BrightnessCode(std::clamp(brightness, limits.lowestBrightness, limits.highestBrightness));
}

}  // namespace

FullSetup SetupFullScan() {
  const ScanSettings& s = ProgramScanSettings();
  const ScannerIdentity& identity = ProgramIdentity();
  ScannerSetup& q = RequestedSetup();

  q.colour = ColourCode(s.colour, s.sequence);
  q.gamma = GammaCode(s.gammaCorrection);
  q.halftoning = HalftoningCode(s.halftoning);
  q.colourCorrection = ColourCorrectionCode(s.colourCorrection);

  // Resolution times percent, kept undivided so that the zoom below loses less. 300 dpi at 150 %
  // is 45000, or 450 dpi; if 400 is the nearest listed, the zoom is 45000 / 400 = 112, and a step
  // of 10 makes it 110.
  const LONG wantedX = static_cast<LONG>(s.resolutionX) * s.zoomX;
  const LONG wantedY = static_cast<LONG>(s.resolutionY) * s.zoomY;
  q.resolutionX = static_cast<WORD>(NearestResolution(identity, static_cast<int>(wantedX / 100)));
  q.resolutionY = static_cast<WORD>(NearestResolution(identity, static_cast<int>(wantedY / 100)));
  // This must come before the zooms, which divide by both resolutions.
  if (q.resolutionX == 0 || q.resolutionY == 0) return FullSetup::kRefused;
  const int step = identity.zoomStep;
  q.zoomX = ZoomByte(wantedX / q.resolutionX, step);
  q.zoomY = ZoomByte(wantedY / q.resolutionY, step);
  // A step of 0 means a fixed zoom of 100 %, and testing it first keeps the remainders below from
  // dividing by 0.
  if (step == 0) {
    q.zoomX = q.zoomY = kNoZoom;
  } else if (q.zoomX % step != 0 || q.zoomY % step != 0) {
    q.zoomX = ZoomByte(RoundNearest(q.zoomX, step), step);
    q.zoomY = ZoomByte(RoundNearest(q.zoomY, step), step);
  }

  const int maxW = BedWidthAt(q.resolutionX, q.zoomX);
  const int maxH = BedHeightAt(q.resolutionY, q.zoomY);
  const LONG offsetX = RoundHalfAway(q.zoomX * q.resolutionX * static_cast<double>(s.fullOffsetX) * 0.01);
  const LONG offsetY = RoundHalfAway(q.zoomY * q.resolutionY * static_cast<double>(s.fullOffsetY) * 0.01);
  // The caps leave at least one group of 8 pixels and one row on the bed.
  q.offsetX = static_cast<SHORT>(std::min<LONG>(offsetX, maxW - 8));
  q.offsetY = static_cast<SHORT>(std::min<LONG>(offsetY, maxH - 1));
  const int availW = AvailableWidth(maxW, q.offsetX);
  const int availH = maxH - q.offsetY;

  const ScanAreaValues& area = ScanArea();
  // Nothing has been sent yet, but the shared setup already holds the new colour, resolution, zoom
  // and offsets, also when this or the width check returns.
  if (area.pixelWidth <= 0 || area.pixelHeight <= 0) return FullSetup::kEmpty;
  const int width = RoundUp(area.pixelWidth, 8);
  // With 2440 pixels available, a width of 2441 rounds up to 2448 and is refused.
  if (width > availW) return FullSetup::kTooWide;
  q.width = static_cast<SHORT>(width);
  q.height = static_cast<SHORT>(std::min(area.pixelHeight, availH));
  q.dataFormat = static_cast<std::uint8_t>(s.dataFormat);
  q.brightness = AllowedBrightness(s.brightness);
  return ScanSetAll(q) ? FullSetup::kSent : FullSetup::kRefused;
}

std::optional<QuickPlacement> SetupQuickScan() {
  const ScanSettings& s = ProgramScanSettings();
  const ScannerIdentity& identity = ProgramIdentity();
  ScannerSetup& q = RequestedSetup();

  switch (ProgramOptions().ScanQuickColor) {
    case 0:
      q.colour = kGray;
      break;
    case 1:
      q.colour = identity.classB ? kLineByLine : kGray;
      break;
    case 2:
      q.colour = s.colour == 1 ? kLineByLine : kGray;
      break;
    default:
      break;  // an edited settings file: the colour of the last scan stays
  }
  // Placed after the switch so that it also covers a colour left over from the last scan.
  if (q.colour == kLineByLine && identity.level < 3) q.colour = kPageByPage;
  q.gamma = 1;
  q.halftoning = 0;
  q.colourCorrection = 0x80;

  const int screenWidth = GetSystemMetrics(SM_CXSCREEN), screenHeight = GetSystemMetrics(SM_CYSCREEN);
  // Both sizes must be above 0 here. On a screen of 1024 by 768, an area of 8 by 12 inches gives
  // 768 / 8 = 96 and 576 / 12 = 48; the smaller one is taken so that the whole area fits.
  const LONG cx = RoundHalfAway(((3 * screenWidth) / 4) / static_cast<double>(s.quickWidth));
  const LONG cy = RoundHalfAway(((3 * screenHeight) / 4) / static_cast<double>(s.quickHeight));
  LONG r = std::min(cx, cy);
  // The limits reach past the scanner's own range because the zoom can cover the difference. With
  // a lowest resolution of 100, the 48 becomes 50, and at a listed 100 the zoom is 50 %.
  if (r < identity.minimumResolution / 2)
    r = identity.minimumResolution / 2;
  else
    r = std::min<LONG>(r, 2 * identity.maximumResolution);
  const int resolution = NearestResolution(identity, static_cast<int>(r));
  if (resolution <= 0) return std::nullopt;
  q.resolutionX = q.resolutionY = static_cast<WORD>(resolution);
  int z = ZoomByte(r * 100 / resolution, identity.zoomStep);
  // Below level 2 the zoom stays at 100 %, so the scan runs at the listed resolution itself,
  // whatever the screen asked for.
  if (identity.level < 2)
    z = kNoZoom;
  else if (identity.zoomStep == 10)
    z = ZoomByte(RoundNearest(z, 10), 10);
  q.zoomX = q.zoomY = static_cast<std::uint8_t>(z);

  QuickPlacement quick;
  // Taken from the final zoom and resolution, not from r, since rounding may have moved them
  // apart.
  quick.scaleX = static_cast<float>(z * q.resolutionX * 0.01);
  quick.scaleY = static_cast<float>(z * q.resolutionY * 0.01);
  quick.originX = s.quickOffsetX;
  quick.originY = s.quickOffsetY;

  const int maxW = BedWidthAt(q.resolutionX, z);
  const int maxH = BedHeightAt(q.resolutionY, z);
  q.offsetX = static_cast<SHORT>(
      std::min<LONG>(RoundHalfAway(quick.scaleX * static_cast<double>(s.quickOffsetX)), maxW - 8));
  q.offsetY = static_cast<SHORT>(
      std::min<LONG>(RoundHalfAway(quick.scaleY * static_cast<double>(s.quickOffsetY)), maxH - 1));
  const int availW = AvailableWidth(maxW, q.offsetX);
  const int availH = maxH - q.offsetY;
  const LONG width =
      RoundUp32(RoundHalfAway(z * q.resolutionX * static_cast<double>(s.quickWidth) * 0.01), 8);
  // Both values are multiples of 8, so the smaller one is too.
  q.width = static_cast<SHORT>(std::min<LONG>(width, availW));
  q.height = static_cast<SHORT>(
      std::min<LONG>(RoundHalfAway(z * q.resolutionY * static_cast<double>(s.quickHeight) * 0.01), availH));
  q.dataFormat = 1;
  q.brightness = AllowedBrightness(s.brightness);
  if (!ScanSetAll(q)) return std::nullopt;
  return quick;
}
