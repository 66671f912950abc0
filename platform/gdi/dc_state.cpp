/*
 * Swaps a new attribute into a live DC and returns the old one; a refused call changes nothing.
 */
#include "platform/gdi/dc_state.h"

#include <utility>

#include "platform/gdi/dc.h"

COLORREF SetTextColor(HDC dc, COLORREF color) {
  // Clearing the top byte keeps a stored colour from ever equalling CLR_INVALID, so that result
  // means failure.
  return LiveDC(dc, "SetTextColor") ? std::exchange(dc->textColor, color & 0x00FFFFFF) : CLR_INVALID;
}

COLORREF SetBkColor(HDC dc, COLORREF color) {
  return LiveDC(dc, "SetBkColor") ? std::exchange(dc->bkColor, color & 0x00FFFFFF) : CLR_INVALID;
}

COLORREF GetBkColor(HDC dc) { return LiveDC(dc, "GetBkColor") ? dc->bkColor : CLR_INVALID; }

int SetBkMode(HDC dc, int mode) {
  if (!LiveDC(dc, "SetBkMode") || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
  return std::exchange(dc->bkMode, mode);
}

UINT SetTextAlign(HDC dc, UINT align) {
  if (!LiveDC(dc, "SetTextAlign")) return 0;
  // Bits outside the two alignment masks are dropped. A result of 0 can also be the previous
  // TA_LEFT with TA_TOP.
  return std::exchange(dc->textAlign, align & (kTextAlignHorizontal | kTextAlignVertical));
}

int SetStretchBltMode(HDC dc, int mode) {
  if (!LiveDC(dc, "SetStretchBltMode") || mode < BLACKONWHITE || mode > COLORONCOLOR) return 0;
  return std::exchange(dc->stretchMode, mode);
}
