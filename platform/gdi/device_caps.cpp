/*
 * Answers capability queries from a DC's DeviceCaps, deriving physical size, colour count and
 * palette figures from the stored fields; an unknown index gives 0.
 */
#include "platform/gdi/device_caps.h"

namespace {

constexpr int kDriverVersion = 0x300;

int Millimetres(int pixels, int pixelsPerInch) {
  // An inch is 25.4 mm, scaled by ten to stay in integers: 640 pixels at 96 per inch give 162560 /
  // 960 = 169, rounded down.
  return pixelsPerInch > 0 ? pixels * 254 / (pixelsPerInch * 10) : 0;
}

}  // namespace

int DeviceCapsValue(const DeviceCaps& caps, int index) {
  switch (index) {
    case DRIVERVERSION:
      return kDriverVersion;
    case TECHNOLOGY:
      return caps.technology;
    case HORZSIZE:
      return Millimetres(caps.horzRes, caps.logPixelsX);
    case VERTSIZE:
      return Millimetres(caps.vertRes, caps.logPixelsY);
    case HORZRES:
      return caps.horzRes;
    case VERTRES:
      return caps.vertRes;
    case BITSPIXEL:
      return caps.bitsPixel;
    case PLANES:
      return caps.planes;
    case NUMCOLORS:
      // A palette device counts its static colours; true colour has no colour table at all.
      if (caps.paletteDevice) return 20;
      // One plane of 4 bits gives 1 << 4 = 16 colours; from 16 bits in total the answer is -1.
      return caps.bitsPixel * caps.planes >= 16 ? -1 : 1 << (caps.bitsPixel * caps.planes);
    case RASTERCAPS:
      // The palette bit follows paletteDevice, so it agrees with the palette sizes reported below.
      return caps.rasterCaps | (caps.paletteDevice ? RC_PALETTE : 0);
    case LOGPIXELSX:
      return caps.logPixelsX;
    case LOGPIXELSY:
      return caps.logPixelsY;
    case SIZEPALETTE:
      return caps.paletteDevice ? 256 : 0;
    case NUMRESERVED:
      return caps.paletteDevice ? 20 : 0;
    case COLORRES:
      return caps.paletteDevice ? 18 : 0;
    default:
      return 0;
  }
}
