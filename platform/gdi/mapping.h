// Mapping modes: how a DC's logical coordinates become device pixels. MM_TEXT maps one unit to
// one pixel; MM_ANISOTROPIC scales each axis by viewport extent / window extent, either of
// which may be negative to turn the axis around.
#pragma once

#include "platform/kernel/win_types.h"

constexpr int MM_TEXT = 1;
constexpr int MM_ANISOTROPIC = 8;

struct Mapping {
  int mode = MM_TEXT;
  POINT windowOrg{};
  POINT viewportOrg{};
  POINT windowExt{1, 1};
  POINT viewportExt{1, 1};

  // device = viewportOrg + (logical - windowOrg) x viewportExt / windowExt, rounded to the
  // nearest pixel (halves away from zero); ToLogical is the inverse, rounded alike.
  POINT ToDevice(POINT logical) const;
  POINT ToLogical(POINT device) const;
  // A device size as logical units (without sign), for text extents and metrics.
  int WidthToLogical(int pixels) const;
  int HeightToLogical(int pixels) const;
  // The device pixels a logical rectangle covers, with left < right and top < bottom whichever
  // way the axes point.
  RECT ToDevice(const RECT& logical) const;
};

// MM_TEXT or MM_ANISOTROPIC; returns the previous mode, 0 for any other mode. Setting MM_TEXT
// puts the extents back to 1 x 1.
int SetMapMode(HDC dc, int mode);
int GetMapMode(HDC dc);
// Each returns the previous value packed as MAKELONG(x, y), 0 on failure. The extents change
// only under MM_ANISOTROPIC and never to 0.
DWORD SetWindowOrg(HDC dc, int x, int y);
DWORD SetViewportOrg(HDC dc, int x, int y);
DWORD SetWindowExt(HDC dc, int x, int y);
DWORD SetViewportExt(HDC dc, int x, int y);
BOOL LPtoDP(HDC dc, POINT* points, int count);
BOOL DPtoLP(HDC dc, POINT* points, int count);
