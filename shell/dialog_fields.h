// How dialogs show and read numbers: lengths in the user's unit, plain numbers and texts, lists
// filled from the string table, and the owner-drawn labels beside length fields.
//
// Lengths are held in inches everywhere, as single-precision values, and shown in the unit of
// SystemUnit (the shell's settings): 0 millimetres, 1 inches, 2 points. The unit is one for the
// whole program; a click on any unit label advances it (CycleSystemUnit), the dialog shows its
// labels and lengths again, and the settings file keeps the unit at exit.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/kernel/win_types.h"
#include "platform/user/messages.h"

constexpr int kUnitMillimetre = 0;
constexpr int kUnitInch = 1;
constexpr int kUnitPoint = 2;

// SystemUnit, read as a unit: a value outside 0 to 2 (a hand-edited settings file) counts as mm.
int CurrentUnit();
// mm, inch, pt, then mm again.
void CycleSystemUnit();
// "mm", "inch" or "pt".
std::string UnitLabel();

// The length times the unit's factor, in the unit's field format ("%4.2f" mm, "%5.3f" inch,
// "%3.1f" pt).
void ShowLength(HWND dialog, int field, float inches);
// The text ShowLength puts into the field.
std::string LengthText(float inches);
// A length in the unit, in inches (kept within the range of a float).
float InchesOfLength(double length);
// The field's text (at most 20 characters) as a decimal number in the unit, back in inches; a
// text that does not begin with a number reads as 0. A decimal comma counts as the point
// ("12,5" is 12.5).
float ReadLength(HWND dialog, int field);
// Both lengths in the unit's size format ("%4.2f x %4.2f mm" and so on).
std::string SizeInUnit(float widthInches, float heightInches);
void ShowSize(HWND dialog, int field, float widthInches, float heightInches);

// format is a printf conversion for one double ("%3.1f").
void ShowReal(HWND dialog, int field, double value, const char* format);
// At most 20 characters, decimal conversion (a comma as the point); 0 for a text that is not a
// number.
double ReadReal(HWND dialog, int field);
// "%ld".
void ShowLong(HWND dialog, int field, std::int64_t value);
// At most 20 characters: optional blanks, a sign and digits; 0 for a text that is not a number.
int ReadInt(HWND dialog, int field);
// String textNumber, at most 80 characters, as the field's text.
void ShowText(HWND dialog, int field, UINT textNumber);

// Sends string textNumber (at most 80 characters) with message: CB_ADDSTRING to a combo box,
// LB_ADDSTRING to a list box.
void AddText(HWND control, UINT textNumber, UINT message);
// Splits string textNumber (at most 255 characters) at "|" and sends the pieces in order: all of
// them for a negative count, at most count of them otherwise.
void AddTexts(HWND control, UINT textNumber, UINT message, int count);

// Owner drawing of labels: the control's own text (at most 127 characters) in the system font,
// on the background colour of the item's DC, at the left or right edge of the item, top aligned.
// With the focus (a unit label is a tab stop), a focus frame around the item.
enum class LabelAlignment { kLeft, kRight };
void DrawLabel(const DRAWITEMSTRUCT& item, LabelAlignment alignment);

// The extent of a text in a font (a stock font or one the caller made), measured on dc.
int TextWidth(HDC dc, std::string_view text, HGDIOBJ font);
int TextHeight(HDC dc, std::string_view text, HGDIOBJ font);
