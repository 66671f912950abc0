// Screenshots: a frame, or a part of it, written as a PNG file (8-bit RGB); and pictures with
// transparent parts (the program's icon for the desktop) as 8-bit RGBA.
#pragma once

#include <string>

#include "platform/kernel/win_types.h"
#include "platform/screen/frame.h"

// FALSE when the file cannot be written or the area is empty.
BOOL WritePng(const std::string& path, const Frame& frame, const RECT& area);
BOOL WritePng(const std::string& path, const Frame& frame);
// The frame's pixels as 0xAARRGGBB, alpha 0 transparent.
BOOL WritePngWithAlpha(const std::string& path, const Frame& frame);
