/*
 * Moves lengths, numbers and texts between dialog controls and the program. Lengths are held in
 * inches and shown in the unit of the settings: LengthText multiplies by the unit's factor, and
 * ReadLength parses the field and goes back through InchesOfLength. Typed numbers pass through
 * FindNumber first, so blanks and signs are treated alike for decimals and integers, and text
 * without a number reads as 0. Other functions fill lists from one divided string, draw a label
 * and measure text.
 */
#include "shell/dialog_fields.h"

#include <cfloat>
#include <charconv>
#include <climits>
#include <cstdio>

#include "platform/gdi/gdi.h"
#include "platform/kernel/format_text.h"
#include "platform/user/dialog_items.h"
#include "platform/user/message_queue.h"
#include "platform/user/painting.h"
#include "platform/user/window.h"
#include "resources/program_text.h"
#include "resources/shell_ids.h"
#include "shell/shell_state.h"

namespace {

constexpr int kNumberLength = 20;
constexpr int kShortTextLength = 80;
constexpr int kListTextLength = 255;
constexpr int kLabelLength = 127;

struct Unit {
  UINT label;      // string "mm", "inch" or "pt"
  double factor;   // from inches
  double reverse;  // to inches: 1/25.4 and 1/72
  const char* fieldFormat;
};

// Indexed by CurrentUnit(), so the rows must keep the order of the unit constants.
constexpr Unit kUnits[] = {
    {kMillimetreText, 25.4, 0.03937007874015748, "%4.2f"},
    {kInchText, 1.0, 1.0, "%5.3f"},
    {kPointText, 72.0, 0.013888888888888888, "%3.1f"},
};

const Unit& UnitOfSettings() { return kUnits[CurrentUnit()]; }

std::string FormatReal(double value, const char* format) {
  // The first call measures the text without its terminator; the second is given one more than
  // size(), since a string's buffer has room for the closing zero there.
  const int length = std::snprintf(nullptr, 0, format, value);
  if (length <= 0) return {};
  std::string text(static_cast<std::size_t>(length), '\0');
  std::snprintf(text.data(), text.size() + 1, format, value);
  return text;
}

std::string FieldText(HWND dialog, int field) {
  std::string text;
  GetDlgItemText(dialog, field, text, kNumberLength + 1);
  return text;
}

// Where the number of a field's text begins after blanks and a sign, and whether it is
// negative; nothing when no digit (or, for decimals, a point) follows.
struct NumberStart {
  std::size_t at = 0;
  bool negative = false;
  bool found = false;
};

// For "  -12" the result is at 3, negative and found. "-.5" is found for decimals but not for
// integers, and a second sign, as in "--5", gives not found.
NumberStart FindNumber(std::string_view text, bool decimal) {
  NumberStart start;
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) start.negative = text[i++] == '-';
  const bool digit = i < text.size() && text[i] >= '0' && text[i] <= '9';
  start.found = digit || (decimal && i < text.size() && (text[i] == '.' || text[i] == ','));
  start.at = i;
  return start;
}

// The decimal conversion of the C library, without its infinities, NaNs and hexadecimal forms,
// which no user types into a length: a number too large for a double reads as 0 as well. A German
// user writes the decimal point as a comma: the first comma counts as the point.
double DecimalValue(std::string_view text) {
  const NumberStart start = FindNumber(text, true);
  if (!start.found) return 0;
  std::string number(text.substr(start.at));
  // "1,5" becomes 1.5. With no point in the text, find gives npos, which is larger than the
  // comma's index; a point before the comma, as in "1.234,5", leaves the comma alone and the parse
  // stops there with 1.234.
  if (const std::size_t comma = number.find(','); comma != std::string::npos && number.find('.') > comma)
    number[comma] = '.';
  double value = 0;
  const auto result =
      std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::general);
  if (result.ec != std::errc{}) return 0;
  return start.negative ? -value : value;
}

int IntegerValue(std::string_view text) {
  const NumberStart start = FindNumber(text, false);
  if (!start.found) return 0;
  // Parsed without its sign in a wider type, so 2147483648 fits and, negated, gives INT_MIN
  // exactly; a number too large even for this type is clamped by its sign.
  long long value = 0;
  const auto result = std::from_chars(text.data() + start.at, text.data() + text.size(), value);
  if (result.ec == std::errc::result_out_of_range) return start.negative ? INT_MIN : INT_MAX;
  if (start.negative) value = -value;
  return value < INT_MIN ? INT_MIN : value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

DWORD TextExtent(HDC dc, std::string_view text, HGDIOBJ font) {
  HGDIOBJ previous = SelectObject(dc, font);
  const DWORD extent = GetTextExtent(dc, text);
  if (previous) SelectObject(dc, previous);
  return extent;
}

}  // namespace

int CurrentUnit() {
  const int unit = ProgramShellSettings().SystemUnit;
  // A setting outside the known units counts as millimetres, which keeps the index into kUnits
  // valid.
  return unit >= kUnitMillimetre && unit <= kUnitPoint ? unit : kUnitMillimetre;
}

void CycleSystemUnit() { ProgramShellSettings().SystemUnit = (CurrentUnit() + 1) % 3; }

std::string UnitLabel() { return ProgramText(UnitOfSettings().label, kShortTextLength); }

std::string LengthText(float inches) {
  const Unit& unit = UnitOfSettings();
  return FormatReal(static_cast<double>(inches) * unit.factor, unit.fieldFormat);
}

void ShowLength(HWND dialog, int field, float inches) { SetDlgItemText(dialog, field, LengthText(inches)); }

float InchesOfLength(double length) {
  const double inches = length * UnitOfSettings().reverse;
  // Clamped while still a double, because converting a value outside float's range is undefined.
  // For scale, 36 points times 1/72 give 0.5 inch.
  return static_cast<float>(inches < -FLT_MAX ? -FLT_MAX : inches > FLT_MAX ? FLT_MAX : inches);
}

float ReadLength(HWND dialog, int field) { return InchesOfLength(DecimalValue(FieldText(dialog, field))); }

std::string SizeInUnit(float widthInches, float heightInches) {
  return FormatText(ProgramText(kPhysicalSizeText, kShortTextLength), LengthText(widthInches),
                    LengthText(heightInches), UnitLabel());
}

void ShowSize(HWND dialog, int field, float widthInches, float heightInches) {
  SetDlgItemText(dialog, field, SizeInUnit(widthInches, heightInches));
}

void ShowReal(HWND dialog, int field, double value, const char* format) {
  SetDlgItemText(dialog, field, FormatReal(value, format));
}

double ReadReal(HWND dialog, int field) { return DecimalValue(FieldText(dialog, field)); }

void ShowLong(HWND dialog, int field, std::int64_t value) {
  SetDlgItemText(dialog, field, FormatText("%ld", value));
}

int ReadInt(HWND dialog, int field) { return IntegerValue(FieldText(dialog, field)); }

void ShowText(HWND dialog, int field, UINT textNumber) {
  SetDlgItemText(dialog, field, ProgramText(textNumber, kShortTextLength));
}

void AddText(HWND control, UINT textNumber, UINT message) {
  const std::string text = ProgramText(textNumber, kShortTextLength);
  // The pointer is to a local string, so message must be one whose receiver is done with the text
  // when SendMessage returns.
  SendMessage(control, message, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

// Sends the pieces between '|' marks one by one; a negative count means all of them. "a|b|c" with
// count 2 sends a and b, and with count 5 stops after c. An empty string still sends one empty
// piece unless count is 0.
void AddTexts(HWND control, UINT textNumber, UINT message, int count) {
  const std::string text = ProgramText(textNumber, kListTextLength);
  std::size_t begin = 0;
  for (int sent = 0; count < 0 || sent < count; ++sent) {
    const std::size_t end = text.find('|', begin);
    const std::string piece = text.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
    SendMessage(control, message, 0, reinterpret_cast<LPARAM>(piece.c_str()));
    if (end == std::string::npos) break;
    begin = end + 1;
  }
}

void DrawLabel(const DRAWITEMSTRUCT& item, LabelAlignment alignment) {
  std::string text;
  GetWindowText(item.hwndItem, text, kLabelLength + 1);
  HDC dc = item.hDC;
  HBRUSH background = CreateSolidBrush(GetBkColor(dc));
  FillRect(dc, &item.rcItem, background);
  DeleteObject(background);
  HGDIOBJ previousFont = SelectObject(dc, GetStockObject(SYSTEM_FONT));
  const bool right = alignment == LabelAlignment::kRight;
  // With TA_RIGHT the x given to TextOut is the text's right edge, hence rcItem.right below.
  const UINT previousAlign = SetTextAlign(dc, (right ? TA_RIGHT : TA_LEFT) | TA_TOP);
  TextOut(dc, right ? item.rcItem.right : item.rcItem.left, item.rcItem.top, text);
  SetTextAlign(dc, previousAlign);
  if (previousFont) SelectObject(dc, previousFont);
  // Drawn last, as the background fill would cover it.
  if (item.itemState & ODS_FOCUS) DrawFocusRect(dc, &item.rcItem);
}

// GetTextExtent packs both sizes into one DWORD: the width in the low word, the height in the high
// word.
int TextWidth(HDC dc, std::string_view text, HGDIOBJ font) { return LOWORD(TextExtent(dc, text, font)); }

int TextHeight(HDC dc, std::string_view text, HGDIOBJ font) { return HIWORD(TextExtent(dc, text, font)); }
