// Helpers around device-independent bitmaps kept in one global block: the information header
// (a Windows header of 40 bytes or an OS/2 core header of 12), its colour table, then the pixel
// rows, bottom row first, each padded to 4 bytes. They count colour entries, make a logical
// palette from a colour table, turn a DIB into a device bitmap, and draw a DIB or a device bitmap
// into a rectangle, 1:1 or stretched.
#pragma once

#include "platform/gdi/dib.h"
#include "platform/kernel/win_types.h"

// Colour entries of the table behind a header: a Windows header's colours-used field when it is
// not 0, otherwise 2, 16 or 256 for 1, 4 or 8 bits and none for any other bit count.
DWORD DIBNumColors(const void* header);
// Bytes of that table: 4 per entry behind a Windows header, 3 behind a core header.
DWORD DIBPaletteSize(const void* header);
// The number of rows.
int DIBHeight(const void* header);
// The first pixel row behind the header and its colour table.
const BYTE* DIBBits(const void* header);

// A logical palette of the header's colour table; for a 24-bit DIB without a table, 8 red x
// 8 green x 4 blue levels (red slowest). nullptr without a Windows header, for any other header
// without a table, or for a table of more than 256 entries.
HPALETTE CreateDIBPalette(const void* header);
// A device bitmap of the display made from the DIB, through the palette (realised in the
// foreground on the screen) when one is given. The hourglass shows meanwhile. nullptr without
// a block or when the bitmap cannot be made.
HBITMAP BitmapFromDIB(HGLOBAL dib, HPALETTE palette);

// Copy the source rectangle of a device bitmap (top-down coordinates) to the destination, 1:1 or
// stretched; FALSE without a DC or bitmap, or when the blit fails.
BOOL DrawBitmap(HDC dc, int x, int y, int width, int height, HBITMAP bitmap, int sourceX, int sourceY,
                DWORD rop);
BOOL StretchBitmap(HDC dc, int x, int y, int width, int height, HBITMAP bitmap, int sourceX, int sourceY,
                   int sourceWidth, int sourceHeight, DWORD rop);

// Draw the source rectangle of a DIB block, whose source Y counts from the DIB's top row, 1:1 or
// stretched (SRCCOPY). Without a block the destination is painted white. TRUE when GDI reports
// success.
BOOL DrawDIB(HDC dc, int x, int y, int width, int height, HGLOBAL dib, int sourceX, int sourceY, UINT usage);
BOOL StretchDIB(HDC dc, int x, int y, int width, int height, HGLOBAL dib, int sourceX, int sourceY,
                int sourceWidth, int sourceHeight, UINT usage);
