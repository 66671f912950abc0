// The bitmap file layout as the Windows SDK describes it: the 14-byte BITMAPFILEHEADER, then
// either the 40-byte BITMAPINFOHEADER (Windows bitmaps, "DIB" here) or the 12-byte
// BITMAPCOREHEADER (OS/2 1.x bitmaps, "BMP" here). All numbers are little-endian.
#pragma once

#include "platform/kernel/win_types.h"

constexpr DWORD kBMPFileHeaderBytes = 14;
constexpr DWORD kBMPCoreHeaderBytes = 12;
constexpr DWORD kBMPInfoHeaderBytes = 40;
constexpr WORD kBMPType = 0x4D42;  // "BM"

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
};

// Writes the file header and the header of headerSize (12 or 40) bytes: 14 + headerSize bytes.
void EncodeBMPHeaders(const BMPHeaders& headers, BYTE* out);

enum class BMPHeaderStatus {
  kOk,
  kShortFileHeader,  // the file ends within its 14-byte file header
  kNotBitmap,        // the type is not "BM"
  kShortHeader,      // the file ends within the header that follows
  kUnknownHeader,    // a header size other than 12 and 40
};
// Reads both headers from the start of the open input stream.
BMPHeaderStatus ReadBMPHeaders(BMPHeaders& headers);

// Resolutions: pixels per metre = dpi x 10000 / 254 and back dpi = ppm x 254 / 10000, integer
// divisions both ways (300 dpi is 11811 and comes back as 299). A figure that is no 16-bit
// resolution counts as not given (0).
DWORD PixelsPerMetre(int dpi);
int DpiOfPixelsPerMetre(DWORD pixelsPerMetre);
