// The ids of resources/formats.rc.
#pragma once

#include "platform/kernel/win_types.h"

// File names, formats and the header readers.
inline constexpr UINT kNoNameText = 152;
inline constexpr UINT kUnknownFormatText = 154;
inline constexpr UINT kPaletteKindText = 169;  // "(Palette)"
inline constexpr UINT kGrayKindText = 170;
inline constexpr UINT kRGBKindText = 171;
inline constexpr UINT kNotTIFFText = 550;
inline constexpr UINT kNoTIFFImagesText = 551;
inline constexpr UINT kTIFFUnreadableText = 552;
// The TIFF writer's planar colour passes: red, then green and blue in the two texts after it.
inline constexpr UINT kTIFFRedPassText = 514;
inline constexpr UINT kTIFFGreenPassText = 515;
inline constexpr UINT kTIFFBluePassText = 516;

// "OpenFileBox": the open dialog.
inline constexpr int kOpenName = 9101;
inline constexpr int kOpenFiles = 9102;
inline constexpr int kOpenDirectories = 9103;
inline constexpr int kOpenCurrent = 9104;  // the current directory
inline constexpr int kOpenInfo = 9105;     // "&Info ..."
inline constexpr int kOpenHelpButton = 9106;
inline constexpr UINT kParentEntryText = 130;  // "[..]", in the list of both file dialogs

// "SaveFileBox": the save dialog, and right of its separator the output format and its options.
inline constexpr int kSaveName = 9301;
inline constexpr int kSaveFiles = 9302;
inline constexpr int kSaveDirectories = 9303;
inline constexpr int kSaveCurrent = 9304;
inline constexpr int kSaveInfo = 9305;
inline constexpr int kSaveHelpButton = 9318;
inline constexpr int kSavePanelSeparator = 9319;
inline constexpr int kSaveFormatList = 9306;
inline constexpr int kSaveCompressionGroup = 9320;
inline constexpr int kSaveCompressionOff = 9307;
inline constexpr int kSaveCompressionOn = 9308;
inline constexpr int kSaveExpansionGroup = 9321;
inline constexpr int kSaveExpansionOff = 9314;  // "passend"
inline constexpr int kSaveExpansionOn = 9315;   // "24 bit"
inline constexpr int kSaveStripsGroup = 9322;
inline constexpr int kSaveOneStrip = 9310;
inline constexpr int kSaveManyStrips = 9311;
inline constexpr int kSaveOrderGroup = 9323;   // the byte order (TIFF), the palette order (TGA)
inline constexpr int kSaveOrderFirst = 9312;   // "Intel", "RGB"
inline constexpr int kSaveOrderSecond = 9313;  // "Motorola", "BGR"
inline constexpr UINT kFormatNamesText = 315;  // the format list, "|"-separated
inline constexpr UINT kByteOrderText = 243;
inline constexpr UINT kIntelText = 244;
inline constexpr UINT kMotorolaText = 245;
inline constexpr UINT kPaletteOrderText = 246;
inline constexpr UINT kRGBOrderText = 247;
inline constexpr UINT kBGROrderText = 248;
inline constexpr UINT kAnyDepthText = 249;  // "8/16/32 bit"
inline constexpr UINT kFittingText = 250;   // "passend"

// "FileInfoBox": the facts of a file.
inline constexpr int kFileInfoName = 9801;
inline constexpr int kFileInfoFileSize = 9802;
inline constexpr int kFileInfoImageData = 9803;
inline constexpr int kFileInfoResolution = 9804;
inline constexpr int kFileInfoDimensions = 9805;    // "Breite x Höhe"
inline constexpr int kFileInfoPhysicalSize = 9806;  // "Abmessungen", a click cycles the unit
inline constexpr int kFileInfoColours = 9807;
inline constexpr int kFileInfoCoding = 9809;  // how a bitmap stores its pixels, hidden for others
inline constexpr int kFileInfoCodingLabel = 9810;
inline constexpr int kFileInfoHelpButton = 9808;
inline constexpr DWORD kFileInfoHelpContext = 16400;

// "ImageInfoBox": the facts of the current image.
inline constexpr int kImageInfoName = 9401;
inline constexpr int kImageInfoFileSize = 9402;
inline constexpr int kImageInfoImageData = 9403;
inline constexpr int kImageInfoDIBSize = 9409;
inline constexpr int kImageInfoDDBSize = 9410;
inline constexpr int kImageInfoResolution = 9404;
inline constexpr int kImageInfoDimensions = 9405;
inline constexpr int kImageInfoPhysicalSize = 9406;
inline constexpr int kImageInfoColours = 9407;
inline constexpr int kImageInfoHelpButton = 9408;

// The texts of both information dialogs.
inline constexpr UINT kBytesText = 903;         // " bytes"
inline constexpr UINT kNotAvailableText = 904;  // "nicht verfügbar"
inline constexpr UINT kUnknownText = 905;       // "unbekannt"
inline constexpr UINT kResolutionText = 29104;  // "%d x %d dpi"
inline constexpr UINT kDimensionsText = 29105;  // "%d x %d"
inline constexpr UINT kColoursText = 29106;     // the count, the kind

// The coding of a bitmap file in its facts: a header kind each, from the core header to V5, in
// that order; the compressions 0 to 2 in order; bit fields with their widths; any other
// compression by its number; the whole line.
inline constexpr UINT kCoreHeaderText = 29107;
inline constexpr UINT kOS2HeaderText = 29108;
inline constexpr UINT kWindowsHeaderText = 29109;
inline constexpr UINT kV2HeaderText = 29110;
inline constexpr UINT kV3HeaderText = 29111;
inline constexpr UINT kV4HeaderText = 29112;
inline constexpr UINT kV5HeaderText = 29113;
inline constexpr UINT kUncompressedText = 29114;
inline constexpr UINT kRunLength8Text = 29115;
inline constexpr UINT kRunLength4Text = 29116;
inline constexpr UINT kBitFieldsText = 29117;
inline constexpr UINT kCompressionNumberText = 29118;
inline constexpr UINT kCodingText = 29119;

// "DiskInfoBox": the drives.
inline constexpr int kDiskInfoDrives = 9501;
inline constexpr int kDiskInfoHelpButton = 9502;
inline constexpr UINT kDriveLineText = 108;
inline constexpr UINT kNoLabelText = 906;
