// Composes the desktop picture from the pictures of the top-level windows, bottom first, so that
// moving or uncovering a window never needs a repaint.
#pragma once

#include <span>

#include "platform/gdi/surface.h"
#include "platform/gdi/system_palette.h"
#include "platform/kernel/win_types.h"
#include "platform/screen/frame.h"

struct Layer {
  const Surface* surface = nullptr;
  int x = 0;  // where the surface's upper-left corner lies on the desktop
  int y = 0;
};

// Redraws area of the frame (clipped to it) from the layers, bottom first. Indexed surfaces take
// their colours from the system palette.
void ComposeFrame(Frame& frame, std::span<const Layer> layers, const SystemPalette& palette,
                  const RECT& area);
// Inverts the pixels of a rectangle (the caret is drawn so, over the composed picture).
void InvertFrameRect(Frame& frame, const RECT& rect);
