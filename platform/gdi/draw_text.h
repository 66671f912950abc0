// Formatted text in a rectangle, as window captions, static controls, buttons and message boxes
// lay it out.
#pragma once

#include <string_view>

#include "platform/kernel/win_types.h"

constexpr UINT DT_TOP = 0x0000;
constexpr UINT DT_LEFT = 0x0000;
constexpr UINT DT_CENTER = 0x0001;
constexpr UINT DT_RIGHT = 0x0002;
constexpr UINT DT_VCENTER = 0x0004;
constexpr UINT DT_BOTTOM = 0x0008;
constexpr UINT DT_WORDBREAK = 0x0010;
constexpr UINT DT_SINGLELINE = 0x0020;
constexpr UINT DT_NOCLIP = 0x0100;
constexpr UINT DT_EXTERNALLEADING = 0x0200;
constexpr UINT DT_CALCRECT = 0x0400;
constexpr UINT DT_NOPREFIX = 0x0800;

// Lines break at "\n" (a "\r" before it is dropped) unless DT_SINGLELINE, and with DT_WORDBREAK
// also between words where a line would grow wider than the rectangle (a word wider than the
// rectangle keeps a line of its own). DT_VCENTER and DT_BOTTOM apply to a single line. "&x"
// underlines x and "&&" is "&" unless DT_NOPREFIX. The text is clipped to the rectangle unless
// DT_NOCLIP. DT_CALCRECT draws nothing and sets the rectangle's right and bottom edges to the
// text's extent. Returns the height of the text in logical units.
int DrawText(HDC dc, std::string_view text, RECT* rect, UINT format);
