// The eight filter dialogs, opened from the "&Filter" menu. Each edits its settings in place as the
// user goes (so "Abbruch" keeps the edits, and the settings file gets them at exit) and runs its
// filter on the document with "Start".
#pragma once

#include "filters/filter_frame.h"
#include "platform/kernel/win_types.h"

// Opens the filter's dialog modally, owned by the window.
void ShowFilterDialog(HWND window, FilterKind kind);

BOOL PALETTEDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);      // "PaletteBox"
BOOL PAL2RGBGRAYDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);  // "Pal2RGBGrayBox"
BOOL COLDEPTHDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);     // "ColDepthBox"
BOOL GRAYDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);         // "GrayBox"
BOOL COLSEPDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);       // "ColSepBox"
BOOL MATRIXDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);       // "MatrixBox"
BOOL DITHERDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);       // "DitherBox"
BOOL BRIGHTDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);       // "BrightBox"
