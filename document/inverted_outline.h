// The rubber bands of the program's small windows (the overview's frame, the quick view's mark):
// the outline of a rectangle drawn by inverting its pixels, each once, so that drawing it again
// removes it and leaves the picture below as it was.
#pragma once

#include "platform/kernel/win_types.h"

// The outline of r (right and bottom exclusive); nothing for an empty rectangle.
void InvertOutline(HDC dc, const RECT& r);
