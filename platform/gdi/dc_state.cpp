/*
 * Reads and replaces the attributes kept in HDC__. std::exchange stores the new value and yields
 * the old one, while a null DC or a refused mode changes nothing.
 */
#include "platform/gdi/dc_state.h"

#include <utility>

#include "platform/gdi/dc.h"

COLORREF SetTextColor(HDC dc, COLORREF color) {
  // The mask clears the top byte, so a stored colour can't equal CLR_INVALID, the failure result.
  return dc ? std::exchange(dc->textColor, color & 0x00FFFFFF) : CLR_INVALID;
}

COLORREF GetTextColor(HDC dc) { return dc ? dc->textColor : CLR_INVALID; }

COLORREF SetBkColor(HDC dc, COLORREF color) {
  return dc ? std::exchange(dc->bkColor, color & 0x00FFFFFF) : CLR_INVALID;
}

COLORREF GetBkColor(HDC dc) { return dc ? dc->bkColor : CLR_INVALID; }

int SetBkMode(HDC dc, int mode) {
  if (!dc || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
  return std::exchange(dc->bkMode, mode);
}

int GetBkMode(HDC dc) { return dc ? dc->bkMode : 0; }

UINT SetTextAlign(HDC dc, UINT align) {
  if (!dc) return 0;
  return std::exchange(dc->textAlign, align & (kTextAlignHorizontal | kTextAlignVertical));
}

UINT GetTextAlign(HDC dc) { return dc ? dc->textAlign : 0; }

int SetStretchBltMode(HDC dc, int mode) {
  // The range test works because the three modes are the consecutive values 1 to 3.
  if (!dc || mode < BLACKONWHITE || mode > COLORONCOLOR) return 0;
  return std::exchange(dc->stretchMode, mode);
}

int GetStretchBltMode(HDC dc) { return dc ? dc->stretchMode : 0; }
