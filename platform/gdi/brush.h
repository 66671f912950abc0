// Brushes: solid fills of a colour, or hollow ones that fill nothing.
#pragma once

#include "platform/gdi/color.h"
#include "platform/kernel/win_types.h"

constexpr UINT BS_SOLID = 0;
constexpr UINT BS_NULL = 1;
constexpr UINT BS_HOLLOW = BS_NULL;

class Brush : public HBRUSH__ {
 public:
  Brush(UINT style, COLORREF color) : style_(style), color_(color) {}

  bool fills() const { return style_ != BS_NULL; }
  COLORREF color() const { return color_; }

 private:
  UINT style_;
  COLORREF color_;
};

HBRUSH CreateSolidBrush(COLORREF color);
