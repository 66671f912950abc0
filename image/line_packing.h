// The bit-plane line and its converters. A line of W pixels with P bits per pixel is P planes of
// PlaneBytes(W) bytes, plane k holding bit k of every pixel value (plane 0 the least significant),
// pixel x at bit 7 - (x mod 8) of byte x / 8. RGB lines of B bits per colour hold blue in planes
// 0..B-1, green in B..2B-1 and red in 2B..3B-1, so that read across all planes a pixel value is
// (red << 2B) | (green << B) | blue.
//
// Converters work on whole groups of 8 pixels, so packed buffers must hold the width rounded up
// to a multiple of 8 pixels. "scaled" places D planes into the top D bits of a wider field (TIFF
// samples, expansion to 24 bits); unscaled keeps them in the low bits (palette indices, BMP, PCX,
// TGA). In the reverse direction unscaled takes the low D bits and scaled the top D bits.
#pragma once

#include "platform/kernel/win_types.h"

// ((W + 31) / 32) x 4: each plane is a whole number of 32-bit words.
int PlaneBytes(int width);

// Byte offsets from the start of a line of the planes of three colour groups: group 0 entry i is
// i x planeBytes, group 1 entry i (B + i) x planeBytes, group 2 entry i (2B + i) x planeBytes.
// For gray and palette lines B is 0, so the three groups are the same.
struct PlaneTable {
  LONG group[3][8];
};
PlaneTable MakePlaneTable(int bitsPerColour, int planeBytes);

// Planes to packed forms. "planes" points at plane 0; the planes follow PlaneBytes(W) apart.
void PlaneToChunky1(const BYTE* plane, BYTE* out, int W);
void PlanesToChunky2(const BYTE* planes, BYTE* out, int W);
void PlanesToChunky4(const BYTE* planes, BYTE* out, int W, int D, bool scaled);
void PlanesToChunky8(const BYTE* planes, BYTE* out, int W, int D, bool scaled);
// Blue-green-red triplets from the three colour groups of P / 3 planes each.
void PlanesToBGR(const BYTE* line, BYTE* out, int W, int P, bool scaled);
// One byte per pixel from the D planes of one colour group (2 red, 1 green, 0 blue; 0 for gray
// and palette lines).
void ColourPlanesToBytes(const BYTE* line, const PlaneTable& table, int group, BYTE* out, int W, int D,
                         bool scaled);

// Packed forms to planes.
// n plane rows of (W + 7) / 8 bytes, back to back, into n planes of PlaneBytes(W), zero-filling
// the rest of each plane.
void PadPlaneRows(const BYTE* rows, BYTE* planes, int W, int n);
// n rows of packed pixels, ((W + 7) / 8) x bits bytes apart, into n lines of D planes each.
void Chunky2ToPlanes(const BYTE* rows, BYTE* line, int W, int n);
void Chunky4ToPlanes(const BYTE* rows, BYTE* line, int W, int n, int D, bool scaled);
void Chunky8ToPlanes(const BYTE* rows, BYTE* line, int W, int n, int D, bool scaled);
void BGRToPlanes(const BYTE* triplets, BYTE* line, int W, int P, bool scaled);
// Overwrites (does not OR) the D planes of one colour group.
void BytesToColourPlanes(BYTE* line, const PlaneTable& table, int group, const BYTE* in, int W, int D,
                         bool scaled);

// Per-pixel accessors over up to eight plane offsets. bitPosition is 7 for the first pixel of a
// byte, counting down to 0; byteOffset is the byte of the pixel within each plane.
int GetPlanePixel(const BYTE* line, const LONG* planeOffsets, int bitPosition, LONG byteOffset, int D);
// ORs the value's bits in: the destination line must be zero beforehand.
void PutPlanePixel(BYTE* line, const LONG* planeOffsets, int bitPosition, LONG byteOffset, int D, int value);
