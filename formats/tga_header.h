// The 18-byte header of a TGA file as the Truevision TGA File Format (version 2.0)
// lays it out; the colour map, if any, follows directly. All numbers are little-endian.
#pragma once

#include "platform/kernel/win_types.h"

constexpr UINT kTGAHeaderBytes = 18;

// Image types of the TGA file format.
constexpr BYTE kTGAColourMapped = 1;
constexpr BYTE kTGATrueColour = 2;
constexpr BYTE kTGABlackAndWhite = 3;
constexpr BYTE kTGATopLeft = 0x20;  // descriptor bit 5: the first row is the top row

struct TGAHeader {
  BYTE idLength = 0;
  BYTE colourMapType = 0;
  BYTE imageType = 0;
  WORD colourMapFirst = 0;
  WORD colourMapLength = 0;
  BYTE colourMapEntryBits = 0;
  WORD xOrigin = 0;
  WORD yOrigin = 0;
  WORD width = 0;
  WORD height = 0;
  BYTE pixelDepth = 0;
  BYTE descriptor = 0;  // attribute bits per pixel, and the origin bits
};

void EncodeTGAHeader(const TGAHeader& header, BYTE* out);
TGAHeader DecodeTGAHeader(const BYTE* in);
