// The drawing attributes a DC keeps: text and background colours, background mode, text
// alignment and stretch mode (their values are in dc_modes.h). Each setter returns the previous
// value.
#pragma once

#include "platform/gdi/color.h"
#include "platform/gdi/dc_modes.h"
#include "platform/kernel/win_types.h"

COLORREF SetTextColor(HDC dc, COLORREF color);
COLORREF SetBkColor(HDC dc, COLORREF color);
COLORREF GetBkColor(HDC dc);
// TRANSPARENT or OPAQUE; 0 for anything else.
int SetBkMode(HDC dc, int mode);
// A horizontal choice (TA_LEFT, TA_RIGHT, TA_CENTER) with a vertical one (TA_TOP, TA_BOTTOM,
// TA_BASELINE).
UINT SetTextAlign(HDC dc, UINT align);
// BLACKONWHITE, WHITEONBLACK or COLORONCOLOR; 0 for anything else.
int SetStretchBltMode(HDC dc, int mode);
