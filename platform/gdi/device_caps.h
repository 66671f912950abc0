// What a device can do and how large it is, as GetDeviceCaps (dc.h) reports it.
#pragma once

#include "platform/kernel/win_types.h"

constexpr int DRIVERVERSION = 0;
constexpr int TECHNOLOGY = 2;
constexpr int HORZSIZE = 4;
constexpr int VERTSIZE = 6;
constexpr int HORZRES = 8;
constexpr int VERTRES = 10;
constexpr int BITSPIXEL = 12;
constexpr int PLANES = 14;
constexpr int NUMCOLORS = 24;
constexpr int RASTERCAPS = 38;
constexpr int LOGPIXELSX = 88;
constexpr int LOGPIXELSY = 90;
constexpr int SIZEPALETTE = 104;
constexpr int NUMRESERVED = 106;
constexpr int COLORRES = 108;

constexpr int DT_RASDISPLAY = 1;
constexpr int DT_RASPRINTER = 2;

constexpr int RC_BITBLT = 0x0001;
constexpr int RC_BANDING = 0x0002;
constexpr int RC_BITMAP64 = 0x0008;
constexpr int RC_DI_BITMAP = 0x0080;
constexpr int RC_PALETTE = 0x0100;
constexpr int RC_DIBTODEV = 0x0200;
constexpr int RC_STRETCHBLT = 0x0800;
constexpr int RC_STRETCHDIB = 0x2000;

// Every device here blits, takes DIBs and stretches both.
constexpr int kRasterCapsAll =
    RC_BITBLT | RC_BITMAP64 | RC_DI_BITMAP | RC_DIBTODEV | RC_STRETCHBLT | RC_STRETCHDIB;

struct DeviceCaps {
  int technology = DT_RASDISPLAY;
  int horzRes = 0;
  int vertRes = 0;
  int logPixelsX = 96;
  int logPixelsY = 96;
  // Colour depth as the program computes it: 2^(planes x bitsPixel) colours. A true-colour
  // device says 24 so that the figure fits 32 bits.
  int bitsPixel = 24;
  int planes = 1;
  int rasterCaps = kRasterCapsAll;
  // A device with a system palette (the 256-colour display): RC_PALETTE, SIZEPALETTE and the
  // palette calls act on it.
  bool paletteDevice = false;
};

// The figure for one index of a set of capabilities; 0 for an index not kept.
int DeviceCapsValue(const DeviceCaps& caps, int index);
