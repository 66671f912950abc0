// GDI objects: palettes, bitmaps, brushes, pens and fonts, all deleted the same way.
#pragma once

#include "platform/kernel/win_types.h"

// Deletes an object made by one of the Create... calls; FALSE for a null handle.
BOOL DeleteObject(HGDIOBJ object);
