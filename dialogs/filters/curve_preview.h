// The brightness dialog's graph of its transfer curve: input 0..255 from left to right, output
// upwards, over a grid of eighths.
#pragma once

#include "filters/bright_curve.h"
#include "platform/kernel/win_types.h"

// Draws the graph into area of dc (device units): a black frame on the border, white inside it,
// and within the frame and a pixel more the grid in gray and the curve as a red staircase, in
// logical units 0..256 each way with y upwards. Leaves the DC in MM_TEXT.
void DrawCurvePreview(HDC dc, const RECT& area, const TransferCurve& curve);
