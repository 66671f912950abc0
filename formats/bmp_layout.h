// The bitmap file layout as the Windows SDK describes it: the 14-byte BITMAPFILEHEADER, then
// either the 40-byte BITMAPINFOHEADER (Windows bitmaps, "DIB" here) or the 12-byte
// BITMAPCOREHEADER (OS/2 1.x bitmaps, "BMP" here); the writers make only these two. Files of
// other programs may also carry the longer headers of bmp_info_header.h. All numbers are
// little-endian.
#pragma once

#include "platform/kernel/win_types.h"

constexpr DWORD kBMPFileHeaderBytes = 14;
constexpr DWORD kBMPCoreHeaderBytes = 12;
constexpr DWORD kBMPInfoHeaderBytes = 40;
constexpr WORD kBMPType = 0x4D42;  // "BM"

// Compression values of the information header.
constexpr DWORD kBMPUncompressed = 0;
constexpr DWORD kBMPRunLength8 = 1;
constexpr DWORD kBMPRunLength4 = 2;
constexpr DWORD kBMPBitFields = 3;

struct BMPHeaders {
  WORD type = kBMPType;
  DWORD fileSize = 0;
  DWORD dataOffset = 0;
  DWORD headerSize = kBMPInfoHeaderBytes;
  // Signed in the information header (a negative height is a top-down bitmap), unsigned 16-bit
  // in the core header.
  LONG width = 0;
  LONG height = 0;
  WORD planes = 1;
  WORD bitCount = 0;
  // The information header only.
  DWORD compression = 0;
  DWORD imageSize = 0;
  DWORD xPelsPerMeter = 0;
  DWORD yPelsPerMeter = 0;
  DWORD colorsUsed = 0;
  DWORD colorsImportant = 0;
  // Bit-field compression: the red, green and blue masks, from the header (V2 on) or from the
  // mask block behind a 40-byte header; given is false where the header has no room for them.
  DWORD masks[3] = {};
  bool masksGiven = false;
};
