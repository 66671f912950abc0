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
