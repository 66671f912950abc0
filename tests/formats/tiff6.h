// TIFF 6.0 as the tests know it, written out from the description and not from the program's
// tables, so that a wrong number there shows as a wrong byte here.
#pragma once

#include <cstdint>

namespace tiff6 {

// Section 2, "Image File Header": "II" (little-endian) or "MM" (big-endian), then 42, then the
// offset of the first image file directory (IFD).
constexpr std::uint16_t kVersion = 42;
// Section 2, "Image File Directory": a count of 2 bytes, entries of 12 bytes (tag, field type,
// count, and the value when it fits in 4 bytes, else the offset of the value), in ascending order
// of their tags, then the offset of the next IFD (0 for none).
constexpr int kEntryBytes = 12;

// Section 2, "Types".
constexpr std::uint16_t kAscii = 2;
constexpr std::uint16_t kShort = 3;
constexpr std::uint16_t kLong = 4;
constexpr std::uint16_t kRational = 5;

// Section 8, "Baseline Field Reference Guide" (PageName: Section 12, "Document Storage and
// Retrieval"), with the values the tests expect of them.
constexpr std::uint16_t kSubfileType = 255;
constexpr std::uint16_t kFullResolutionImage = 1;
constexpr std::uint16_t kImageWidth = 256;
constexpr std::uint16_t kImageLength = 257;
constexpr std::uint16_t kBitsPerSample = 258;
constexpr std::uint16_t kCompression = 259;
constexpr std::uint16_t kNoCompression = 1;
constexpr std::uint16_t kPhotometricInterpretation = 262;
constexpr std::uint16_t kBlackIsZero = 1;
constexpr std::uint16_t kRGB = 2;
constexpr std::uint16_t kPaletteColor = 3;
constexpr std::uint16_t kFillOrder = 266;
constexpr std::uint16_t kHigherOrderBitsFirst = 1;
constexpr std::uint16_t kMake = 271;
constexpr std::uint16_t kModel = 272;
constexpr std::uint16_t kStripOffsets = 273;
constexpr std::uint16_t kOrientation = 274;
constexpr std::uint16_t kRow0TopColumn0Left = 1;
constexpr std::uint16_t kSamplesPerPixel = 277;
constexpr std::uint16_t kRowsPerStrip = 278;
constexpr std::uint32_t kAllRows = 0xFFFFFFFF;  // 2**32 - 1: the image is one strip
constexpr std::uint16_t kStripByteCounts = 279;
constexpr std::uint16_t kXResolution = 282;
constexpr std::uint16_t kYResolution = 283;
constexpr std::uint16_t kPlanarConfiguration = 284;
constexpr std::uint16_t kChunky = 1;
constexpr std::uint16_t kPlanar = 2;
constexpr std::uint16_t kPageName = 285;
constexpr std::uint16_t kResolutionUnit = 296;
constexpr std::uint16_t kInch = 2;
constexpr std::uint16_t kCentimeter = 3;
constexpr std::uint16_t kSoftware = 305;
constexpr std::uint16_t kHostComputer = 316;
constexpr std::uint16_t kColorMap = 320;

}  // namespace tiff6
