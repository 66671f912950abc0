// Mapping modes: how a DC's logical coordinates become device pixels. MM_TEXT maps one unit to
// one pixel; MM_ANISOTROPIC scales each axis by viewport extent / window extent, either of
// which may be negative to turn the axis around. A DC keeps one; map_mode.h holds its calls.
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
