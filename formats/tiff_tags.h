// The TIFF fields that the writer writes and the header reader reads: the tags, the field types
// of their values and the values the program gives them, named as TIFF 6.0 names them (the image
// file header and the field types in Section 2, the tags in Section 8, PageName in Section 12).
#pragma once

#include "platform/kernel/win_types.h"

namespace tiff {

// The image file header: the byte order ("II" or "MM"), 42, the offset of the first directory.
constexpr BYTE kIntelOrder = 'I';
constexpr BYTE kMotorolaOrder = 'M';
constexpr WORD kVersion = 42;
constexpr DWORD kHeaderBytes = 8;
// A directory entry: tag, field type, count, and the value or its offset.
constexpr DWORD kEntryBytes = 12;

// Field types.
constexpr WORD kAscii = 2;
constexpr WORD kShort = 3;
constexpr WORD kLong = 4;
constexpr WORD kRational = 5;

// Tags.
constexpr WORD kSubfileType = 255;
constexpr WORD kImageWidth = 256;
constexpr WORD kImageLength = 257;
constexpr WORD kBitsPerSample = 258;
constexpr WORD kCompression = 259;
constexpr WORD kPhotometricInterpretation = 262;
constexpr WORD kFillOrder = 266;
constexpr WORD kMake = 271;
constexpr WORD kModel = 272;
constexpr WORD kStripOffsets = 273;
constexpr WORD kOrientation = 274;
constexpr WORD kSamplesPerPixel = 277;
constexpr WORD kRowsPerStrip = 278;
constexpr WORD kStripByteCounts = 279;
constexpr WORD kXResolution = 282;
constexpr WORD kYResolution = 283;
constexpr WORD kPlanarConfiguration = 284;
constexpr WORD kPageName = 285;
constexpr WORD kResolutionUnit = 296;
constexpr WORD kSoftware = 305;
constexpr WORD kHostComputer = 316;
constexpr WORD kColorMap = 320;

// Values.
constexpr WORD kFullResolutionImage = 1;  // SubfileType
constexpr WORD kNoCompression = 1;        // Compression
constexpr WORD kBlackIsZero = 1;          // PhotometricInterpretation
constexpr WORD kRGB = 2;
constexpr WORD kPaletteColour = 3;
constexpr WORD kHighBitFirst = 1;  // FillOrder
constexpr WORD kTopLeft = 1;       // Orientation
constexpr WORD kChunky = 1;        // PlanarConfiguration
constexpr WORD kPlanar = 2;
constexpr WORD kInch = 2;  // ResolutionUnit
constexpr WORD kCentimetre = 3;
constexpr DWORD kAllRowsInOneStrip = 0xFFFFFFFF;  // RowsPerStrip: 2^32 - 1

}  // namespace tiff
