// The mapping calls of a DC: its mapping mode, its origins and extents, and the conversion of
// points between its logical and its device coordinates.
#pragma once

#include "platform/gdi/mapping.h"
#include "platform/kernel/win_types.h"

// MM_TEXT or MM_ANISOTROPIC; returns the previous mode, 0 for any other mode. Setting MM_TEXT
// puts the extents back to 1 x 1.
int SetMapMode(HDC dc, int mode);
// Each returns the previous value packed as MAKELONG(x, y), 0 on failure. The extents change
// only under MM_ANISOTROPIC and never to 0.
DWORD SetWindowOrg(HDC dc, int x, int y);
DWORD SetViewportOrg(HDC dc, int x, int y);
DWORD SetWindowExt(HDC dc, int x, int y);
DWORD SetViewportExt(HDC dc, int x, int y);
BOOL LPtoDP(HDC dc, POINT* points, int count);
BOOL DPtoLP(HDC dc, POINT* points, int count);
