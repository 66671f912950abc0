// Blits: copying rectangles between DCs, stretched or not, and filling them by raster operation.
#pragma once

#include "platform/gdi/raster_ops.h"
#include "platform/kernel/win_types.h"

// SRCCOPY copies from src; PATCOPY, DSTINVERT, BLACKNESS and WHITENESS ignore src (which may then
// be nullptr). Other raster operations fail.
BOOL BitBlt(HDC dst, int x, int y, int width, int height, HDC src, int xSrc, int ySrc, DWORD rop);
// Stretches by the rule of stretch.h whatever the stretch mode; a negative extent on one side
// mirrors that axis.
BOOL StretchBlt(HDC dst, int x, int y, int width, int height, HDC src, int xSrc, int ySrc, int srcWidth,
                int srcHeight, DWORD rop);
// The operations that take no source, with the DC's brush as the pattern.
BOOL PatBlt(HDC dc, int x, int y, int width, int height, DWORD rop);

// Inside GDI: applies an operation that takes no source to an area of the DC's surface (surface
// coordinates, clipped here), with pattern as the brush (nullptr or a hollow brush: no pattern).
class Brush;
void ApplyRasterOp(HDC dc, const RECT& area, RasterOp op, const Brush* pattern);
