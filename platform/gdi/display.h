// The display device: a virtual desktop of a fixed size, true colour or 256 colours with a system
// palette. WIN.INI's [desktop] section sets it: Width= and Height= (1024 x 768 unless given),
// Scale= (the whole factor a presenter enlarges the desktop by, 1 unless given) and Colors=
// (256 makes the palette device; anything else is true colour).
#pragma once

#include "platform/gdi/device_caps.h"
#include "platform/gdi/pixel_format.h"
#include "platform/gdi/system_palette.h"

struct DisplayConfig {
  int width = 1024;
  int height = 768;
  int scale = 1;
  bool paletteDevice = false;

  static DisplayConfig FromWinIni();
};

// The configuration in force: read from WIN.INI at first use.
const DisplayConfig& CurrentDisplayConfig();
// Replaces it (tests, and a screen that is told its size), with a fresh system palette.
void ConfigureDisplay(const DisplayConfig& config);

// The display's system palette; only the 256-colour display draws through it.
SystemPalette& DisplaySystemPalette();
// The pixels of window surfaces and of bitmaps compatible with the display.
PixelFormat DisplayPixelFormat();
DeviceCaps DisplayCaps();
