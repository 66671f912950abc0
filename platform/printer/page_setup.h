// The page setup a printer DC prints with: one of the destination's media, resolutions and colour
// modes, chosen from a device mode or the destination's defaults, and what that makes of the
// sheet in pixels and of the DC's capabilities.
#pragma once

#include <string_view>

#include "platform/gdi/device_caps.h"
#include "platform/printer/destination.h"
#include "platform/printer/device_mode.h"

struct PageSetup {
  MediaSize media;
  Resolution resolution;
  ColorMode mode = ColorMode::kGray;
};

// The destination's defaults, with each value of the device mode that the destination takes
// (a colour mode it lacks falls to the richest lower one it has). mode may be nullptr.
PageSetup ChooseSetup(const DestinationFacts& facts, const DEVMODE* mode);
// The device mode of a setup for the printer of that name (cut to the record's length).
void WriteDeviceMode(const PageSetup& setup, std::string_view printer, DEVMODE& mode);

// The sheet in raster pixels and the printable area on it: device pixel (0, 0) of the DC is the
// sheet's pixel (printableX, printableY), and the DC reaches horzRes x vertRes pixels from there.
struct PageGeometry {
  int width = 0;
  int height = 0;
  int printableX = 0;
  int printableY = 0;
  int horzRes = 0;
  int vertRes = 0;
};
PageGeometry GeometryOf(const PageSetup& setup);

// HORZRES and VERTRES the printable area, LOGPIXELSX and LOGPIXELSY the resolution, BITSPIXEL 24,
// 8 or 1 for colour, gray and black, one plane, and every raster capability.
DeviceCaps CapsOf(const PageSetup& setup);
