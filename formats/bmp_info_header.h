// The information headers that other programs write besides the two of our writers: the OS/2
// 2.x header (16 to 64 bytes; the fields it is too short for count as 0) and the Windows V2 (52),
// V3 (56), V4 (108) and V5 (124) headers. All of them begin with the fields of the 40-byte
// header in its layout; V2 and later carry the colour masks of bit fields at byte 40, where a
// 40-byte header has them in a block of their own behind it. What V4 and V5 add (colour space,
// gamma, profile) does not change the pixels and is not read.
#pragma once

#include <string>

#include "formats/bmp_layout.h"
#include "platform/kernel/win_types.h"

enum class BMPHeaderKind { kUnknown, kCore, kOS2, kWindows, kV2, kV3, kV4, kV5 };

constexpr DWORD kBMPLargestHeaderBytes = 124;
constexpr DWORD kBMPMaskBlockBytes = 12;

BMPHeaderKind HeaderKindOf(DWORD headerSize);

// The fields of an information header of any kind but the core header, from its bytes (the size
// field first; headerSize bytes of them).
void DecodeInfoHeader(const BYTE* header, DWORD headerSize, BMPHeaders& h);
// Whether the masks of bit fields stand in a block between the header and the colour table.
bool HasMaskBlock(const BMPHeaders& h);
void DecodeMaskBlock(const BYTE* block, BMPHeaders& h);

// What the file facts say of a bitmap's coding: "Windows V5, RLE8, 8 Bit", the header kind, the
// compression (with the widths of bit fields) and the bits per pixel.
std::string BMPCodingText(const BMPHeaders& h);
