// Raster operations: how a blit combines source, pattern (the DC's brush) and destination.
// Only those that copy one of them, invert the destination or set a constant are kept.
#pragma once

#include <cstdint>

#include "platform/gdi/surface.h"
#include "platform/kernel/win_types.h"

constexpr DWORD SRCCOPY = 0x00CC0020;
constexpr DWORD PATCOPY = 0x00F00021;
constexpr DWORD DSTINVERT = 0x00550009;
constexpr DWORD BLACKNESS = 0x00000042;
constexpr DWORD WHITENESS = 0x00FF0062;

enum class RasterOp : std::uint8_t { kSource, kPattern, kInvert, kBlack, kWhite, kUnsupported };

RasterOp ClassifyRasterOp(DWORD rop);
bool NeedsSource(RasterOp op);

// Applies an operation that takes no source to an area of a surface already clipped to it;
// pattern is the brush's pixel value (kPattern only).
void ApplyToArea(Surface& surface, const RECT& area, RasterOp op, std::uint32_t pattern);
