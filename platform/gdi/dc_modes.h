// The values of a DC's modes: background mode, text alignment and stretch mode. The DC keeps
// them (dc.h); dc_state.h sets and reads them.
#pragma once

#include "platform/kernel/win_types.h"

constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

constexpr UINT TA_LEFT = 0;
constexpr UINT TA_RIGHT = 2;
constexpr UINT TA_CENTER = 6;
constexpr UINT TA_TOP = 0;
constexpr UINT TA_BOTTOM = 8;
constexpr UINT TA_BASELINE = 24;
constexpr UINT kTextAlignHorizontal = TA_LEFT | TA_RIGHT | TA_CENTER;
constexpr UINT kTextAlignVertical = TA_TOP | TA_BOTTOM | TA_BASELINE;

// Every stretch mode drops or repeats whole rows and columns: destination pixel i takes source
// pixel floor(i x source size / destination size). Nothing blends.
constexpr int BLACKONWHITE = 1;
constexpr int WHITEONBLACK = 2;
constexpr int COLORONCOLOR = 3;
constexpr int STRETCH_ANDSCANS = BLACKONWHITE;
constexpr int STRETCH_ORSCANS = WHITEONBLACK;
constexpr int STRETCH_DELETESCANS = COLORONCOLOR;
