// Device-independent bitmaps: the header and colour-table structures with the Windows byte
// layouts (the file formats write them to disk as they are), and the calls that draw DIBs or
// turn them into device bitmaps. DIBs are bottom-up: the first row in memory is the bottom row.
#pragma once

#include <bit>
#include <cstddef>

#include "platform/kernel/win_types.h"

struct BITMAPINFOHEADER {
  DWORD biSize;
  LONG biWidth;
  LONG biHeight;
  WORD biPlanes;
  WORD biBitCount;
  DWORD biCompression;
  DWORD biSizeImage;
  LONG biXPelsPerMeter;
  LONG biYPelsPerMeter;
  DWORD biClrUsed;
  DWORD biClrImportant;
};

struct RGBQUAD {
  BYTE rgbBlue;
  BYTE rgbGreen;
  BYTE rgbRed;
  BYTE rgbReserved;
};

struct BITMAPINFO {
  BITMAPINFOHEADER bmiHeader;
  RGBQUAD bmiColors[1];
};

// The OS/2 form: 12 bytes, 16-bit sizes, colour entries of three bytes.
struct BITMAPCOREHEADER {
  DWORD bcSize;
  WORD bcWidth;
  WORD bcHeight;
  WORD bcPlanes;
  WORD bcBitCount;
};

struct RGBTRIPLE {
  BYTE rgbtBlue;
  BYTE rgbtGreen;
  BYTE rgbtRed;
};

struct BITMAPCOREINFO {
  BITMAPCOREHEADER bmciHeader;
  RGBTRIPLE bmciColors[1];
};

static_assert(std::endian::native == std::endian::little, "the DIB structures are stored little-endian");
static_assert(sizeof(BITMAPINFOHEADER) == 40);
static_assert(offsetof(BITMAPINFOHEADER, biCompression) == 16);
static_assert(offsetof(BITMAPINFOHEADER, biClrUsed) == 32);
static_assert(sizeof(RGBQUAD) == 4);
static_assert(offsetof(BITMAPINFO, bmiColors) == 40);
static_assert(sizeof(BITMAPCOREHEADER) == 12);
static_assert(sizeof(RGBTRIPLE) == 3);
static_assert(offsetof(BITMAPCOREINFO, bmciColors) == 12);

constexpr DWORD BI_RGB = 0;
constexpr UINT DIB_RGB_COLORS = 0;
constexpr UINT DIB_PAL_COLORS = 1;
constexpr DWORD CBM_INIT = 0x00000004;

// The header is a BITMAPINFOHEADER (biSize 40) or a BITMAPCOREHEADER (bcSize 12), followed by
// its colour table: biClrUsed entries when that is not 0, else the full table of the bit count
// (none for 24 bits). Bit counts 1, 4, 8 and 24, uncompressed, one plane, positive height.
// Only DIB_RGB_COLORS is taken. Pixel values beyond the colour table draw black.

// Draws rows startScan .. startScan + numScans - 1 of the DIB (counted from its bottom row; bits
// holds just those) where they fall inside the source rectangle of width x height whose lower
// left corner is (xSrc, ySrc), counted from the DIB's bottom row. The rectangle's top left
// corner lands at the logical point (xDest, yDest); the size is in device pixels. Returns the
// number of rows given, 0 on failure.
int SetDIBitsToDevice(HDC dc, int xDest, int yDest, int width, int height, int xSrc, int ySrc, UINT startScan,
                      UINT numScans, const void* bits, const BITMAPINFO* info, UINT usage);
// Stretches the source rectangle (lower left corner (xSrc, ySrc) from the DIB's bottom row) onto
// the logical destination rectangle by the stretch rule of the blits. Returns the number of
// source rows, 0 on failure. A raster operation that takes no source only fills.
int StretchDIBits(HDC dc, int xDest, int yDest, int destWidth, int destHeight, int xSrc, int ySrc,
                  int srcWidth, int srcHeight, const void* bits, const BITMAPINFO* info, UINT usage,
                  DWORD rop);
// Writes DIB rows startScan .. startScan + numScans - 1 into the bitmap's rows counted from its
// bottom, mapping colours through the DC's palette. Returns the number of rows written.
int SetDIBits(HDC dc, HBITMAP bitmap, UINT startScan, UINT numScans, const void* bits, const BITMAPINFO* info,
              UINT usage);
// A device bitmap compatible with the DC, of the header's size; with CBM_INIT its pixels come
// from the DIB, through the DC's palette.
HBITMAP CreateDIBitmap(HDC dc, const BITMAPINFOHEADER* header, DWORD init, const void* bits,
                       const BITMAPINFO* info, UINT usage);
