// Inside the window layer: the drawing the frames, menus and controls share, in the Windows 3.0
// look (grey raised buttons, black frames, system colours).
#pragma once

#include <string>
#include <string_view>

#include "platform/gdi/color.h"
#include "platform/kernel/win_types.h"

// A brush of a system colour, as classes name their background.
HBRUSH SysColorBrush(int colorIndex);
void FillSys(HDC dc, const RECT& rect, int colorIndex);
void FillColor(HDC dc, const RECT& rect, COLORREF color);
// A line one pixel wide just inside the rectangle.
void FrameSys(HDC dc, const RECT& rect, int colorIndex);
// A raised face: highlight on the top and left edges, shadow on the bottom and right, width
// pixels each, the inside in the button face colour; pushed shows it pressed in.
void DrawRaisedFace(HDC dc, const RECT& rect, int width, bool pushed);
// The push button of Windows 3.0: a black frame with cut corners around a raised face; the
// default button's frame is two pixels.
void DrawPushButtonFrame(HDC dc, const RECT& rect, bool isDefault, bool pushed);

enum class Arrow { kUp, kDown, kLeft, kRight };
// A solid triangle centred in the rectangle.
void DrawArrow(HDC dc, const RECT& rect, Arrow direction, COLORREF color);

// Text laid out as DrawText does, drawn transparently in a colour; greyed text is drawn in the
// grey text colour.
int DrawLabel(HDC dc, std::string_view text, RECT rect, UINT format, COLORREF color);
// The width of a single line of text in the DC's font.
int TextWidth(HDC dc, std::string_view text);
// A text without its "&" marks ("&&" stays one "&"), as it shows.
std::string WithoutPrefix(std::string_view text);
// A DC for measuring text in the system font, without pixels. Delete it with DeleteDC.
HDC MeasuringDC();
// The height of a line of the system font (tmHeight), as the controls lay out their text.
int SystemFontHeight();
