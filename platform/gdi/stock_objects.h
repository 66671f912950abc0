// The stock objects every DC starts with and programs borrow: they are never deleted.
#pragma once

#include "platform/gdi/surface.h"
#include "platform/kernel/win_types.h"

constexpr int WHITE_BRUSH = 0;
constexpr int LTGRAY_BRUSH = 1;
constexpr int GRAY_BRUSH = 2;
constexpr int DKGRAY_BRUSH = 3;
constexpr int BLACK_BRUSH = 4;
constexpr int NULL_BRUSH = 5;
constexpr int HOLLOW_BRUSH = NULL_BRUSH;
constexpr int WHITE_PEN = 6;
constexpr int BLACK_PEN = 7;
constexpr int NULL_PEN = 8;
constexpr int SYSTEM_FONT = 13;
constexpr int DEFAULT_PALETTE = 15;
constexpr int SYSTEM_FIXED_FONT = 16;

// nullptr for an index not kept.
HGDIOBJ GetStockObject(int index);

// The 1 x 1 bitmap a new memory DC holds until the program selects its own, one per pixel format.
HBITMAP DefaultBitmap(PixelFormat format);

// The dialog base units: the system font's average character width and its height.
struct BaseUnits {
  int cx = 0;
  int cy = 0;
};
BaseUnits SystemFontBaseUnits();
