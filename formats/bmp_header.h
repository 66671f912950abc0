// The headers of bitmap files (bmp_layout.h) written and read, and their resolutions.
#pragma once

#include "formats/bmp_layout.h"
#include "platform/kernel/win_types.h"

// Writes the file header and the header of headerSize (12 or 40) bytes: 14 + headerSize bytes.
void EncodeBMPHeaders(const BMPHeaders& headers, BYTE* out);

enum class BMPHeaderStatus {
  kOk,
  kShortFileHeader,  // the file ends within its 14-byte file header
  kNotBitmap,        // the type is not "BM"
  kShortHeader,      // the file ends within the header that follows
  kUnknownHeader,    // a header size that no bitmap file has
};
// Reads both headers, and the mask block of bit fields behind a 40-byte header, from the start
// of the open input stream.
BMPHeaderStatus ReadBMPHeaders(BMPHeaders& headers);

// Resolutions: pixels per metre = dpi x 10000 / 254 and back dpi = ppm x 254 / 10000, integer
// divisions both ways (300 dpi is 11811 and comes back as 299). A figure that is no 16-bit
// resolution counts as not given (0).
DWORD PixelsPerMetre(int dpi);
int DpiOfPixelsPerMetre(DWORD pixelsPerMetre);
