/*
 * Two tables tie controls to settings: kNumbers gives a field and its scroll bar a getter and a
 * rule, kLengths gives a field and its unit button a float of the settings. CommitScanField and
 * ScrollScanValue find the row by control id, pass the new value to its rule, then call
 * ShowChangedScanValues, which reads every value back and so also shows what a rule changed
 * elsewhere. LastWritten is shared by all of them and decides what is rewritten. ShowAllScanValues
 * comes first for a new dialog, as it empties that memory and sets the scroll ranges.
 */
#include "dialogs/scan/scan_dialog_values.h"

#include <map>
#include <string>

#include "platform/kernel/format_text.h"
#include "platform/user/user.h"
#include "resources/scan_ids.h"
#include "scan/scan_area.h"
#include "scan/scan_field_rules.h"
#include "scan/scan_settings.h"
#include "scan/scanner_limits.h"
#include "scanner/scanner_state.h"
#include "shell/dialog_fields.h"

namespace {

// Characters read back to compare with the text last written; a longer text would come back cut
// and pass for a change by the user.
constexpr int kFieldLength = 20;
constexpr int kLowestZoom = 50;
constexpr int kHighestZoom = 200;
constexpr int kPage = 10;

ScanSettings& Settings() { return ProgramScanSettings(); }

// A number field, with the scroll bar that moves it (0 for none), the value it shows and its rule.
struct Number {
  int field;
  int bar;
  // A function and not a member pointer, because the pixel sizes come from ScanArea() and not from
  // a field of the settings.
  int (*value)();
  bool (*set)(int value);
};

const Number kNumbers[] = {
    {kScanBrightnessField, kScanBrightnessBar, [] { return Settings().brightness; }, SetBrightness},
    {kScanResolutionXField, kScanResolutionXBar, [] { return Settings().resolutionX; },
     [](int v) { return SetResolution(Axis::kX, v); }},
    {kScanResolutionYField, kScanResolutionYBar, [] { return Settings().resolutionY; },
     [](int v) { return SetResolution(Axis::kY, v); }},
    {kScanZoomXField, kScanZoomXBar, [] { return Settings().zoomX; },
     [](int v) { return SetZoom(Axis::kX, v); }},
    {kScanZoomYField, kScanZoomYBar, [] { return Settings().zoomY; },
     [](int v) { return SetZoom(Axis::kY, v); }},
    {kScanPixelWidthField, 0, [] { return ScanArea().pixelWidth; },
     [](int v) { return SetPixelSize(Axis::kX, v); }},
    {kScanPixelHeightField, 0, [] { return ScanArea().pixelHeight; },
     [](int v) { return SetPixelSize(Axis::kY, v); }},
};

// A length field with its unit button, the length it shows and the area it belongs to.
struct Length {
  int field;
  int unit;
  // Read for display only; a new length goes through SetQuickArea or SetFullArea, chosen by quick.
  float ScanSettings::*value;
  bool quick;
  AreaPart part;
};

const Length kLengths[] = {
    {kScanQuickOffsetXField, kScanQuickOffsetXUnit, &ScanSettings::quickOffsetX, true, AreaPart::kOffsetX},
    {kScanQuickOffsetYField, kScanQuickOffsetYUnit, &ScanSettings::quickOffsetY, true, AreaPart::kOffsetY},
    {kScanQuickWidthField, kScanQuickWidthUnit, &ScanSettings::quickWidth, true, AreaPart::kWidth},
    {kScanQuickHeightField, kScanQuickHeightUnit, &ScanSettings::quickHeight, true, AreaPart::kHeight},
    {kScanFullOffsetXField, kScanFullOffsetXUnit, &ScanSettings::fullOffsetX, false, AreaPart::kOffsetX},
    {kScanFullOffsetYField, kScanFullOffsetYUnit, &ScanSettings::fullOffsetY, false, AreaPart::kOffsetY},
    {kScanFullWidthField, kScanFullWidthUnit, &ScanSettings::fullWidth, false, AreaPart::kWidth},
    {kScanFullHeightField, kScanFullHeightUnit, &ScanSettings::fullHeight, false, AreaPart::kHeight},
};

// What the dialog last wrote into each field and scroll bar.
struct Written {
  std::map<int, std::string> texts;
  std::map<int, int> positions;
};

Written& LastWritten() {
  static Written written;
  return written;
}

// A control without an entry is written in any case, one with an entry only when the text differs.
void Put(HWND dialog, int control, const std::string& text) {
  auto [entry, added] = LastWritten().texts.try_emplace(control, text);
  if (!added && entry->second == text) return;
  entry->second = text;
  SetDlgItemText(dialog, control, text);
}

void PutPosition(HWND dialog, int bar, int position) {
  auto [entry, added] = LastWritten().positions.try_emplace(bar, position);
  if (!added && entry->second == position) return;
  entry->second = position;
  SetScrollPos(GetDlgItem(dialog, bar), SB_CTL, position, TRUE);
}

// Does not redraw: the PutPosition that follows in ShowAllScanValues draws the bar with its new
// range.
void SetRange(HWND dialog, int bar, int low, int high) {
  SetScrollRange(GetDlgItem(dialog, bar), SB_CTL, low, high, FALSE);
}

const Number* NumberOfField(int field) {
  for (const Number& number : kNumbers)
    if (number.field == field) return &number;
  return nullptr;
}

const Length* LengthOfField(int field) {
  for (const Length& length : kLengths)
    if (length.field == field) return &length;
  return nullptr;
}

}  // namespace

void ShowAllScanValues(HWND dialog) {
  // A newly opened dialog has empty controls; with the old entries kept, values equal to those
  // shown last time would be skipped and stay blank.
  LastWritten() = {};
  const ScannerIdentity& identity = ProgramIdentity();
  const ScannerLimits limits = LimitsFor(identity);
  SetRange(dialog, kScanBrightnessBar, limits.lowestBrightness, limits.highestBrightness);
  for (int bar : {kScanResolutionXBar, kScanResolutionYBar})
    SetRange(dialog, bar, identity.minimumResolution, identity.maximumResolution);
  for (int bar : {kScanZoomXBar, kScanZoomYBar}) SetRange(dialog, bar, kLowestZoom, kHighestZoom);
  ShowChangedScanValues(dialog);
}

void ShowChangedScanValues(HWND dialog) {
  for (const Number& number : kNumbers) {
    const int value = number.value();
    Put(dialog, number.field, FormatText("%d", value));
    if (number.bar) PutPosition(dialog, number.bar, value);
  }
  // Rounded up to units of 1024: 1 and 1024 both give 1, 1025 gives 2, and 0 stays 0.
  Put(dialog, kScanFileSize, FormatText("%ld", (EstimatedFileSize() + 1023) / 1024));
  const std::string unit = UnitLabel();
  for (const Length& length : kLengths) {
    Put(dialog, length.field, LengthText(Settings().*length.value));
    Put(dialog, length.unit, unit);
  }
}

bool CommitScanField(HWND dialog, int field) {
  const Number* number = NumberOfField(field);
  const Length* length = LengthOfField(field);
  if (!number && !length) return false;
  std::string text;
  GetDlgItemText(dialog, field, text, kFieldLength + 1);
  // The field shows what the dialog wrote: the user did not change it.
  std::string& written = LastWritten().texts[field];
  if (text == written) return true;
  // Remembering the user's text makes the refresh below correct it. If "100" is overtyped with
  // "500" and the rule stays at 100, "100" differs from "500" and is written; with the old entry
  // the field would keep "500".
  written = text;
  if (number)
    number->set(ReadInt(dialog, field));
  else if (length->quick)
    SetQuickArea(length->part, ReadLength(dialog, field));
  else
    SetFullArea(length->part, ReadLength(dialog, field));
  ShowChangedScanValues(dialog);
  return true;
}

void ScrollScanValue(HWND dialog, HWND bar, WPARAM code, int thumb) {
  const int id = GetDlgCtrlID(bar);
  for (const Number& number : kNumbers) {
    // GetDlgCtrlID returns 0 when it fails, which would otherwise match the pixel rows that have
    // no bar.
    if (number.bar == 0 || number.bar != id) continue;
    const int value = number.value();
    int wanted = value;
    if (id == kScanBrightnessBar) {
      wanted = ScrolledBrightness(value, static_cast<unsigned>(code), thumb);
    } else if (code == SB_LINELEFT) {
      wanted = value - 1;
    } else if (code == SB_LINERIGHT) {
      wanted = value + 1;
    } else if (code == SB_PAGELEFT) {
      wanted = value - kPage;
    } else if (code == SB_PAGERIGHT) {
      wanted = value + kPage;
    } else if (code == SB_THUMBPOSITION) {
      wanted = thumb;
    } else {
      // Other codes, such as SB_THUMBTRACK while the thumb is dragged, change nothing; these bars
      // take the value on release.
      return;
    }
    // The wanted value is not clamped here: a zoom of 195 and a page to the right ask for 205,
    // beyond the bar's 200. The rule decides, and the refresh shows what it kept.
    number.set(wanted);
    // The bar may show the thumb where the user left it: it goes where the value is.
    LastWritten().positions.erase(id);
    ShowChangedScanValues(dialog);
    return;
  }
}

bool IsScanUnitButton(int control) {
  for (const Length& length : kLengths)
    if (length.unit == control) return true;
  return false;
}
