// The ids of resources/scan.rc.
#pragma once

#include "platform/kernel/win_types.h"

inline constexpr UINT kScannedNameText = 107;  // the name of a scanned image
inline constexpr UINT kScannerRefusedText = 498;
inline constexpr UINT kRowTooWideText = 502;
// The progress of the three colour passes of a scan.
inline constexpr UINT kScanRedPassText = 232;
inline constexpr UINT kScanGreenPassText = 233;
inline constexpr UINT kScanBluePassText = 234;
inline constexpr UINT kPaperSizesText = 528;  // the quick-scan area's sizes, "|"-separated
// The titles of the scan parameter file dialogs.
inline constexpr UINT kLoadScanParametersText = 900;
inline constexpr UINT kSaveScanParametersText = 901;
