// Screenshots: a frame, or a part of it, written as a PNG file (8-bit RGB).
#pragma once

#include <string>

#include "platform/kernel/win_types.h"
#include "platform/screen/frame.h"

// FALSE when the file cannot be written or the area is empty.
BOOL WritePng(const std::string& path, const Frame& frame, const RECT& area);
BOOL WritePng(const std::string& path, const Frame& frame);
