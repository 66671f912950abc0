// Pens: solid lines of a colour, or no line at all.
#pragma once

#include "platform/gdi/color.h"
#include "platform/kernel/win_types.h"

constexpr int PS_SOLID = 0;
constexpr int PS_NULL = 5;

class Pen : public HPEN__ {
 public:
  Pen(int style, int width, COLORREF color) : style_(style), width_(width), color_(color) {}

  bool draws() const { return style_ != PS_NULL; }
  // In logical units; 0 means one device pixel whatever the mapping.
  int width() const { return width_; }
  COLORREF color() const { return color_; }

 private:
  int style_;
  int width_;
  COLORREF color_;
};

// PS_SOLID or PS_NULL; a negative width fails.
HPEN CreatePen(int style, int width, COLORREF color);
