// Painting the main window: the part of the document image behind the update rectangle at the
// zoom, or a blank client area while the image is not shown.
#pragma once

#include "platform/kernel/win_types.h"

void PaintDocument(HWND window);
