// Text in the selected font. Strings are UTF-8; glyphs keep the font's device size under any
// mapping, and only their position is mapped.
#pragma once

#include <string>
#include <string_view>

#include "platform/kernel/win_types.h"

struct TEXTMETRIC {
  int tmHeight;
  int tmAscent;
  int tmDescent;
  int tmInternalLeading;
  int tmExternalLeading;
  int tmAveCharWidth;
  int tmMaxCharWidth;
  int tmWeight;
  BYTE tmItalic;
  BYTE tmUnderlined;
  BYTE tmStruckOut;
  BYTE tmFirstChar;
  BYTE tmLastChar;
  BYTE tmDefaultChar;
  BYTE tmBreakChar;
  BYTE tmPitchAndFamily;
  BYTE tmCharSet;
  int tmOverhang;
  int tmDigitizedAspectX;
  int tmDigitizedAspectY;
};

// tmPitchAndFamily: this bit set means variable pitch.
constexpr BYTE TMPF_FIXED_PITCH = 0x01;
constexpr BYTE FF_SWISS = 0x20;
constexpr BYTE FF_MODERN = 0x30;
constexpr int FW_BOLD = 700;
constexpr BYTE ANSI_CHARSET = 0;

// Writes the text with its reference point at the logical point (x, y), as SetTextAlign says;
// in OPAQUE mode the text's cells are filled with the background colour first.
BOOL TextOut(HDC dc, int x, int y, std::string_view text);
// MAKELONG(width, height) of the text in logical units; the height is the font's.
DWORD GetTextExtent(HDC dc, std::string_view text);
BOOL GetTextMetrics(HDC dc, TEXTMETRIC* metrics);

// Inside GDI: text as code points (a byte that does not begin a well-formed UTF-8 sequence
// stands for itself), and drawing it with the cell's top left corner at a device point;
// `underline` is the index of a character to underline, -1 for none.
std::u32string CodePoints(std::string_view text);
void DrawTextRun(HDC dc, POINT deviceTopLeft, std::u32string_view text, int underline);
