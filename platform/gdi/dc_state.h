// The drawing attributes a DC keeps: text and background colours, background mode, text
// alignment and stretch mode. Each setter returns the previous value.
#pragma once

#include "platform/gdi/color.h"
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

constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

COLORREF SetTextColor(HDC dc, COLORREF color);
COLORREF GetTextColor(HDC dc);
COLORREF SetBkColor(HDC dc, COLORREF color);
COLORREF GetBkColor(HDC dc);
// TRANSPARENT or OPAQUE; 0 for anything else.
int SetBkMode(HDC dc, int mode);
int GetBkMode(HDC dc);
// A horizontal choice (TA_LEFT, TA_RIGHT, TA_CENTER) with a vertical one (TA_TOP, TA_BOTTOM,
// TA_BASELINE).
UINT SetTextAlign(HDC dc, UINT align);
UINT GetTextAlign(HDC dc);
// BLACKONWHITE, WHITEONBLACK or COLORONCOLOR; 0 for anything else.
int SetStretchBltMode(HDC dc, int mode);
int GetStretchBltMode(HDC dc);
