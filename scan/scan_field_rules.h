// The rules of the scan dialog's number fields, as values: each takes what the user gave (typed,
// scrolled, dragged in the quick view, chosen in the quick-area dialog), keeps it within what the
// identified scanner and its bed allow, stores it in the scan settings with whatever follows from
// it (the pixel size, the bed in pixels, the area kept on the bed), and says whether the value
// changed. A dialog that shows the values then rewrites the fields whose values changed.
#pragma once

enum class Axis { kX, kY };

// Resolution: within the scanner's lowest and highest resolution. A new one gives the pixel
// size at the new effective resolution and keeps the full-scan area on the bed.
bool SetResolution(Axis axis, int dpi);
// Zoom: 50 to 200 %, with what follows as for the resolution.
bool SetZoom(Axis axis, int percent);
// The full-scan area's size in pixels, within what the lowest and highest resolution make of its
// size at the zoom. A new one chooses the resolution: pixels / (zoom x size) x 100, within the
// scanner's range.
bool SetPixelSize(Axis axis, int pixels);

// Brightness: within the identified scanner's lowest and highest brightness.
bool SetBrightness(int brightness);
// The brightness a scroll-bar code (SB_LINELEFT ... SB_THUMBPOSITION) makes of the current one:
// a line steps by one within -3 to 3, a page goes three further or to the end, the thumb gives
// its position. The scanner's own limits are applied by SetBrightness.
int ScrolledBrightness(int brightness, unsigned code, int thumb);

enum class AreaPart { kOffsetX, kOffsetY, kWidth, kHeight };
// The full-scan area in inches: offsets from 0 up to the last group of 8 pixels (the last row) of
// the bed at the effective resolution, sizes from 0 up to what the bed leaves right of (below) the
// offset. A new offset keeps the whole area on the bed; a new size gives the pixel size again.
bool SetFullArea(AreaPart part, float inches);
// The quick-scan area in inches: offsets from 0 up to the bed's last pixel, sizes from
// kMinimumQuickSize up to the whole bed. A new offset keeps the whole area on the bed.
bool SetQuickArea(AreaPart part, float inches);

// Every scan setting within what the scan dialog's controls offer on the identified scanner:
// settings read from a file (the settings file, an SCN file) may hold anything. Lists: the values
// they can show; resolutions, zooms and brightness: their ranges; both areas: on the bed, with
// sizes that can be divided by; lengths that are not numbers: 0.
void ClampScanSettings();
