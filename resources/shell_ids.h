// The ids of resources/shell.rc.
#pragma once

#include "platform/kernel/win_types.h"

// The program's names.
inline constexpr UINT kSettingsSectionText = 100;  // the section of the settings file
inline constexpr UINT kMessageCaptionText = 101;   // the caption of the program's message boxes
inline constexpr UINT kWindowTitleText = 102;
inline constexpr UINT kShortNameText = 103;

// The messages of the result codes.
inline constexpr UINT kOpenFailedText = 117;
inline constexpr UINT kCreateFailedText = 119;
inline constexpr UINT kReadFailedText = 121;
inline constexpr UINT kWriteFailedText = 123;
inline constexpr UINT kCloseFailedText = 125;
inline constexpr UINT kRenameFailedText = 129;
inline constexpr UINT kCodingErrorText = 183;
inline constexpr UINT kFormatErrorText = 184;
inline constexpr UINT kWrongStateText = 185;
inline constexpr UINT kNotPDFText = 186;
inline constexpr UINT kContentInvalidText = 187;
inline constexpr UINT kCancelledText = 188;
inline constexpr UINT kNoMemoryText = 189;
inline constexpr UINT kNothingToDoText = 190;
inline constexpr UINT kNoChangeText = 191;
inline constexpr UINT kWouldDestroyText = 192;
inline constexpr UINT kFormatsDifferText = 193;
inline constexpr UINT kOutsideTargetText = 195;
inline constexpr UINT kNoGrayImagesText = 196;
inline constexpr UINT kOnlyGrayImagesText = 197;
inline constexpr UINT kNoPaletteImagesText = 198;
inline constexpr UINT kOnlyPaletteImagesText = 199;
inline constexpr UINT kPaletteTooLargeText = 200;
inline constexpr UINT kTooManyColoursText = 310;
inline constexpr UINT kTargaCompressionText = 311;
inline constexpr UINT kTargaStandardOnlyText = 319;
inline constexpr UINT kBadMatrixText = 629;

// "WatchBox": the progress box of long operations.
inline constexpr int kWatchLine1 = 1053;
inline constexpr int kWatchLine2 = 1054;
inline constexpr int kWatchLine3 = 1055;
inline constexpr int kWatchCancel = 1050;  // "Abbruch"
inline constexpr UINT kPleaseWaitText = 202;
inline constexpr UINT kLineOfText = 227;  // "Zeile %d von %d"
inline constexpr UINT kPercentText = 228;

// The length units of the dialog fields, in the order of SystemUnit, and a size in them.
inline constexpr UINT kMillimetreText = 29100;
inline constexpr UINT kInchText = 29101;
inline constexpr UINT kPointText = 29102;
inline constexpr UINT kPhysicalSizeText = 29103;  // width, height, unit

// The temporary folder that takes no file (missing, not writable, full).
inline constexpr UINT kTemporaryFolderText = 29050;
