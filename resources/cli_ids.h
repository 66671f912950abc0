// The ids of resources/cli.rc.
#pragma once

#include "platform/kernel/win_types.h"

// Usage and refusals.
inline constexpr UINT kUsageText = 30000;
inline constexpr UINT kUnknownCommandText = 30001;
inline constexpr UINT kMissingValueText = 30002;
inline constexpr UINT kUnknownOutputFormatText = 30003;
inline constexpr UINT kBadSettingText = 30004;
inline constexpr UINT kUnreadableSettingsText = 30005;
inline constexpr UINT kUnknownOptionText = 30006;
inline constexpr UINT kHelpHintText = 30007;
inline constexpr UINT kVersionText = 30008;

// The usage of each command.
inline constexpr UINT kInfoUsageText = 30040;
inline constexpr UINT kConvertUsageText = 30041;
inline constexpr UINT kFilterUsageText = 30042;
inline constexpr UINT kScanUsageText = 30043;
inline constexpr UINT kPrintUsageText = 30044;
inline constexpr UINT kHelpUsageText = 30045;

// The info command: the facts of a file.
inline constexpr UINT kInfoFileText = 30010;
inline constexpr UINT kInfoSizeText = 30011;
inline constexpr UINT kInfoResolutionText = 30012;
inline constexpr UINT kInfoNoResolutionText = 30030;  // with "unbekannt"
inline constexpr UINT kInfoColoursText = 30031;
inline constexpr UINT kInfoBitmapSizeText = 30032;
inline constexpr UINT kInfoFileSizeText = 30033;
inline constexpr UINT kInfoNoFileSizeText = 30034;  // with "nicht verfügbar"
inline constexpr UINT kInfoCodingText = 30035;      // a bitmap's header kind, compression and bits

// The filter command.
inline constexpr UINT kUnknownFilterText = 30100;
inline constexpr UINT kFilterHelpHeadText = 30110;
inline constexpr UINT kFilterTitlesText = 30111;  // "|"-separated, in the order of the filter names
inline constexpr UINT kFilterHelpLineText = 30112;
inline constexpr UINT kFilterKeysLineText = 30113;
inline constexpr UINT kKeyRangeText = 30114;
inline constexpr UINT kMatrixKeyRangeText = 30115;
inline constexpr UINT kNotANumberText = 30101;
inline constexpr UINT kNotOfferedText = 30102;
inline constexpr UINT kOtherFilterText = 30103;
inline constexpr UINT kMatrixValuesText = 30104;
inline constexpr UINT kStoredOutOfRangeText = 30105;

// The scan command.
inline constexpr UINT kBadDeviceText = 30200;
inline constexpr UINT kBadDeviceTypeText = 30201;
inline constexpr UINT kUnreadableScnText = 30202;
inline constexpr UINT kEmptyScanAreaText = 30203;
inline constexpr UINT kBadResolutionText = 30204;
inline constexpr UINT kBadAreaText = 30205;
inline constexpr UINT kResolutionOutOfRangeText = 30206;
inline constexpr UINT kAreaOffBedText = 30207;

// The print command.
inline constexpr UINT kPrinterUnreachableText = 30300;
inline constexpr UINT kNoDefaultPrinterText = 30301;
inline constexpr UINT kPrintChoiceNotOfferedText = 30302;
