// The ids of resources/filters.rc.
#pragma once

#include "platform/kernel/win_types.h"

inline constexpr UINT kFilterOperationText = 294;  // the watch box caption

// Palette substitution: the progress of its three phases.
inline constexpr UINT kCountingText = 422;
inline constexpr UINT kComputingText = 423;
inline constexpr UINT kReplacingText = 424;

// The lists and labels the filter dialogs set themselves.
inline constexpr UINT kColourCountsText = 600;  // "8|64|512|...|16777216"
inline constexpr UINT kGrayCountsText = 237;    // "2|4|8|...|256"
inline constexpr UINT kPossibleColoursText = 601;
inline constexpr UINT kSimultaneousColoursText = 602;
inline constexpr UINT kPossibleGraysText = 603;
inline constexpr UINT kSimultaneousGraysText = 604;
inline constexpr UINT kDepthRGBText = 605;
inline constexpr UINT kDepthGrayText = 606;
inline constexpr UINT kDepthPaletteText = 607;
inline constexpr UINT kTargetColoursText = 608;
inline constexpr UINT kTargetGraysText = 609;
// The matrix presets, in five consecutive texts from the first, each split at "|".
inline constexpr UINT kMatrixIdentityText = 630;
inline constexpr UINT kMatrixSoftenText = 631;
inline constexpr UINT kMatrixReliefText = 632;
inline constexpr UINT kMatrixSharpenText = 633;
inline constexpr UINT kMatrixOutlineText = 634;
inline constexpr UINT kCurveKindsText = 700;    // "Identität|Poster|Rechteck|Dreieck|Sinus"
inline constexpr UINT kCurveLevelsText = 701;   // "&Graustufen"
inline constexpr UINT kCurvePeriodsText = 702;  // "&Perioden"

// "PaletteBox": the possible and simultaneous colours, the three algorithms.
inline constexpr int kPaletteFrequency = 2101;     // "Häufigkeit"
inline constexpr int kPaletteColourGroups = 2102;  // "Farbgruppen"
inline constexpr int kPaletteMinimumError = 2103;  // "Minimaler Fehler"
inline constexpr int kPalettePossibleLabel = 2104;
inline constexpr int kPalettePossibleList = 2105;
inline constexpr int kPaletteSimultaneousLabel = 2106;
inline constexpr int kPaletteSimultaneousList = 2107;
inline constexpr int kPaletteHelpButton = 2110;

// "Pal2RGBGrayBox": the target type and its depth.
inline constexpr int kRGBGrayToRGB = 2201;   // "&RGB-Farben"
inline constexpr int kRGBGrayToGray = 2202;  // "&Graustufen"
inline constexpr int kRGBGrayLabel = 2203;
inline constexpr int kRGBGrayList = 2204;
inline constexpr int kRGBGrayHelpButton = 2207;

// "ColDepthBox".
inline constexpr int kColDepthLabel = 2301;
inline constexpr int kColDepthList = 2302;
inline constexpr int kColDepthHelpButton = 2305;

// "GrayBox" and "ColSepBox": the three percentages.
inline constexpr int kGrayRed = 2401;
inline constexpr int kGrayGreen = 2402;
inline constexpr int kGrayBlue = 2403;
inline constexpr int kGrayHelpButton = 2406;
inline constexpr int kColSepRed = 2501;
inline constexpr int kColSepGreen = 2502;
inline constexpr int kColSepBlue = 2503;
inline constexpr int kColSepHelpButton = 2506;

// "MatrixBox": the nine coefficients row by row (consecutive, used from the first), the boost,
// the denominator and the presets.
inline constexpr int kMatrixRow0Column0 = 2601;
inline constexpr int kMatrixRow0Column1 = 2602;
inline constexpr int kMatrixRow0Column2 = 2603;
inline constexpr int kMatrixRow1Column0 = 2604;
inline constexpr int kMatrixRow1Column1 = 2605;
inline constexpr int kMatrixRow1Column2 = 2606;
inline constexpr int kMatrixRow2Column0 = 2607;
inline constexpr int kMatrixRow2Column1 = 2608;
inline constexpr int kMatrixRow2Column2 = 2609;
inline constexpr int kMatrixBoost = 2610;
inline constexpr int kMatrixDenominator = 2611;
inline constexpr int kMatrixPresets = 2612;
inline constexpr int kMatrixHelpButton = 2616;

// "DitherBox": the six algorithms (consecutive, used from the first).
inline constexpr int kDitherBayer = 2701;
inline constexpr int kDitherNetScreen = 2702;
inline constexpr int kDitherBlackSpiral = 2703;
inline constexpr int kDitherWhiteSpiral = 2704;
inline constexpr int kDitherNearMinimumError = 2705;
inline constexpr int kDitherWideMinimumError = 2706;
inline constexpr int kDitherHelpButton = 2709;

// "BrightBox": a scroll bar and a field for each of the four sliders, the curve kind and its
// steps, "Invers" and the curve preview.
inline constexpr int kBrightBrightnessBar = 2801;
inline constexpr int kBrightBrightness = 2802;
inline constexpr int kBrightContrastBar = 2803;
inline constexpr int kBrightContrast = 2804;
inline constexpr int kBrightLinearityBar = 2805;
inline constexpr int kBrightLinearity = 2806;
inline constexpr int kBrightThresholdBar = 2807;
inline constexpr int kBrightThreshold = 2808;
inline constexpr int kBrightCurveKind = 2809;
inline constexpr int kBrightStepsLabel = 2810;
inline constexpr int kBrightSteps = 2811;
inline constexpr int kBrightInvert = 2812;
inline constexpr int kBrightHelpButton = 2815;
inline constexpr int kBrightCurve = 2816;
