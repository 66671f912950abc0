// The ids of resources/scan.rc: the texts of scanning, the scan dialog, the quick-area dialog and
// the quick view. The scan dialog's help topic is its command's, in app_ids.h.
#pragma once

#include "platform/kernel/win_types.h"

inline constexpr UINT kScannedNameText = 107;  // the name of a scanned image
inline constexpr UINT kScannerRefusedText = 498;
inline constexpr UINT kRowTooWideText = 502;
inline constexpr UINT kEmptyAreaText = 542;  // a Full-Scan of an area without width or height
// The progress of the three colour passes of a scan.
inline constexpr UINT kScanRedPassText = 232;
inline constexpr UINT kScanGreenPassText = 233;
inline constexpr UINT kScanBluePassText = 234;
inline constexpr UINT kPaperSizesText = 528;  // the quick-scan area's sizes, "|"-separated
// The titles of the scan parameter file dialogs, and their help topics.
inline constexpr UINT kLoadScanParametersText = 900;
inline constexpr UINT kSaveScanParametersText = 901;
inline constexpr DWORD kLoadScanParametersHelpContext = 11110;
inline constexpr DWORD kSaveScanParametersHelpContext = 11120;

// The entries of the scan dialog's lists, in the order of the values they stand for.
inline constexpr UINT kGrayText = 530;             // colour 0, "grau"
inline constexpr UINT kColourText = 531;           // colour 1, "farbig"
inline constexpr UINT kSingleColoursText = 532;    // colours 2 to 4, "rot|grün|blau"
inline constexpr UINT kPageByPageText = 533;       // sequence 0
inline constexpr UINT kLineByLineText = 534;       // sequence 1
inline constexpr UINT kOffText = 535;              // halftoning 0, and the only colour correction of gray
inline constexpr UINT kHalftoneTypeAText = 536;    // halftoning 1
inline constexpr UINT kHalftoneTypesBCText = 537;  // halftoning 2 and 3
inline constexpr UINT kGammaCorrectionsText = 538;
inline constexpr UINT kColourCorrectionsText = 539;
// The label of the data-format list: colours in colour mode 1, gray levels otherwise.
inline constexpr UINT kRGBColoursLabelText = 540;
inline constexpr UINT kGrayLevelsLabelText = 541;

// "ScanBox": the scan dialog.
inline constexpr int kScanColourList = 1101;
inline constexpr int kScanDataFormatList = 1102;
inline constexpr int kScanSequenceList = 1103;
inline constexpr int kScanHalftoningList = 1104;
inline constexpr int kScanColourCorrectionList = 1105;
inline constexpr int kScanGammaList = 1106;
inline constexpr int kScanBrightnessBar = 1107;
inline constexpr int kScanBrightnessField = 1108;
inline constexpr int kScanDataFormatLabel = 1109;
inline constexpr int kScanResolutionXBar = 1302;
inline constexpr int kScanResolutionXField = 1303;
inline constexpr int kScanResolutionYBar = 1304;
inline constexpr int kScanResolutionYField = 1305;
inline constexpr int kScanZoomXBar = 1306;
inline constexpr int kScanZoomXField = 1307;
inline constexpr int kScanZoomYBar = 1308;
inline constexpr int kScanZoomYField = 1309;
inline constexpr int kScanPixelWidthField = 1319;
inline constexpr int kScanPixelHeightField = 1320;
inline constexpr int kScanFileSize = 1323;  // kbytes
// The quick-scan area's length fields, each with its unit button after it.
inline constexpr int kScanQuickOffsetXField = 1202;
inline constexpr int kScanQuickOffsetXUnit = 1203;
inline constexpr int kScanQuickOffsetYField = 1204;
inline constexpr int kScanQuickOffsetYUnit = 1205;
inline constexpr int kScanQuickWidthField = 1206;
inline constexpr int kScanQuickWidthUnit = 1207;
inline constexpr int kScanQuickHeightField = 1208;
inline constexpr int kScanQuickHeightUnit = 1209;
// The full-scan area's.
inline constexpr int kScanFullOffsetXField = 1310;
inline constexpr int kScanFullOffsetXUnit = 1311;
inline constexpr int kScanFullOffsetYField = 1312;
inline constexpr int kScanFullOffsetYUnit = 1313;
inline constexpr int kScanFullWidthField = 1314;
inline constexpr int kScanFullWidthUnit = 1315;
inline constexpr int kScanFullHeightField = 1316;
inline constexpr int kScanFullHeightUnit = 1317;
inline constexpr int kScanQuickScanButton = 1210;
inline constexpr int kScanQuickAreaButton = 1211;
inline constexpr int kScanOverviewButton = 1212;  // "Übersicht": the quick view
inline constexpr int kScanFullScanButton = 1318;
inline constexpr int kScanHelpButton = 1321;
inline constexpr int kScanLoadButton = 1324;
inline constexpr int kScanSaveButton = 1325;

// "QuickAreaBox": the quick-scan area from paper and photo sizes.
inline constexpr DWORD kQuickAreaHelpContext = 11200;
inline constexpr int kQuickAreaPresetList = 1410;
inline constexpr int kQuickAreaOffset = 1420;  // owner-drawn: the offset in the unit
inline constexpr int kQuickAreaSize = 1421;
inline constexpr int kQuickAreaMaximum = 1430;     // "&Maximalbereich"
inline constexpr int kQuickAreaAsFullScan = 1431;  // "wie &Fullscan"
inline constexpr int kQuickAreaPortrait = 1440;
inline constexpr int kQuickAreaLandscape = 1441;
inline constexpr int kQuickAreaHelpButton = 1450;
