// "BrightBox": the four sliders (brightness, contrast, linearity, threshold), the kind of base
// curve with its steps, "Invers", and the graph of the transfer curve they make, redrawn at once
// after every change.
#include <algorithm>

#include "dialogs/filters/curve_preview.h"
#include "dialogs/filters/filter_dialog.h"
#include "dialogs/filters/filter_dialogs.h"
#include "filters/bright_curve.h"
#include "filters/filter_settings.h"
#include "platform/user/user.h"
#include "resources/filters_ids.h"
#include "shell/dialog_fields.h"
#include "shell/document_state.h"

namespace {

constexpr int kLineStep = 1;
constexpr int kPageStep = 10;

struct Slider {
  int bar;
  int field;
  const char* key;
};

constexpr Slider kSliders[] = {
    {kBrightBrightnessBar, kBrightBrightness, "BrightBright"},
    {kBrightContrastBar, kBrightContrast, "BrightContrast"},
    {kBrightLinearityBar, kBrightLinearity, "BrightLinear"},
    {kBrightThresholdBar, kBrightThreshold, "BrightTresholt"},
};

// The curve the graph shows, which is the curve "Start" applies.
TransferCurve g_curve;

int& Value(const char* key) { return FindFilterKey(key)->integer(ProgramFilterSettings()); }

void ShowSlider(HWND dialog, const Slider& slider) {
  SetScrollPos(GetDlgItem(dialog, slider.bar), SB_CTL, Value(slider.key), TRUE);
  ShowLong(dialog, slider.field, Value(slider.key));
}

// Also when the dialog opens, so that the field's label says what it counts: periods of a wave.
void ShowCurveKind(HWND dialog) {
  const FilterSettings& s = ProgramFilterSettings();
  if (const UINT label = CurveStepsLabel(s.BrightFilter)) ShowText(dialog, kBrightStepsLabel, label);
  // The identity has no steps.
  const bool steps = s.BrightFilter != kCurveIdentity;
  EnableWindow(GetDlgItem(dialog, kBrightStepsLabel), steps);
  EnableWindow(GetDlgItem(dialog, kBrightSteps), steps);
}

// The curve of the settings now, into the graph.
void Redraw(HWND dialog) {
  g_curve = TransferCurveOf(ProgramFilterSettings());
  HWND graph = GetDlgItem(dialog, kBrightCurve);
  RECT area;
  GetClientRect(graph, &area);
  if (IsRectEmpty(&area)) return;
  HDC dc = GetDC(graph);
  DrawCurvePreview(dc, area, g_curve);
  ReleaseDC(graph, dc);
}

void ShowBright(HWND dialog) {
  const FilterSettings& s = ProgramFilterSettings();
  for (const Slider& slider : kSliders) {
    // A scroll-bar control starts with an empty range; the thumb's position is the value itself.
    const ChoiceRange range = OfferedRange(s, Document().image, slider.key);
    SetScrollRange(GetDlgItem(dialog, slider.bar), SB_CTL, range.low, range.high, FALSE);
    ShowSlider(dialog, slider);
  }
  HWND kinds = GetDlgItem(dialog, kBrightCurveKind);
  AddTexts(kinds, kCurveKindsText, CB_ADDSTRING, -1);
  SendMessage(kinds, CB_SETCURSEL, static_cast<WPARAM>(s.BrightFilter >= 0 ? s.BrightFilter : -1), 0);
  ShowLong(dialog, kBrightSteps, s.BrightFilterSteps);
  ShowCurveKind(dialog);
  // The graph draws itself when the dialog shows.
  g_curve = TransferCurveOf(s);
}

// A slider's new value, from its scroll bar or its field: clamped, shown on both, and drawn.
void SetSlider(HWND dialog, const Slider& slider, int value) {
  const int before = Value(slider.key);
  TypeInDialog(ProgramFilterSettings(), Document().image, slider.key, value);
  ShowSlider(dialog, slider);
  if (Value(slider.key) != before) Redraw(dialog);
}

void Scrolled(HWND dialog, WPARAM code, LPARAM lParam) {
  HWND bar = WindowFromWord(HIWORD(static_cast<std::uintptr_t>(lParam)));
  const int thumb = static_cast<SHORT>(LOWORD(static_cast<std::uintptr_t>(lParam)));
  for (const Slider& slider : kSliders) {
    if (GetDlgItem(dialog, slider.bar) != bar) continue;
    const int value = Value(slider.key);
    switch (code) {
      case SB_LINELEFT:
        return SetSlider(dialog, slider, value - kLineStep);
      case SB_LINERIGHT:
        return SetSlider(dialog, slider, value + kLineStep);
      case SB_PAGELEFT:
        return SetSlider(dialog, slider, value - kPageStep);
      case SB_PAGERIGHT:
        return SetSlider(dialog, slider, value + kPageStep);
      case SB_THUMBPOSITION:
      case SB_THUMBTRACK:
        return SetSlider(dialog, slider, thumb);
      default:
        return;
    }
  }
}

// A field that lost the focus; TRUE when it is one of the dialog's number fields.
bool CommitField(HWND dialog, int field) {
  for (const Slider& slider : kSliders)
    if (slider.field == field) {
      SetSlider(dialog, slider, ReadInt(dialog, field));
      return true;
    }
  if (field != kBrightSteps) return false;
  const int before = ProgramFilterSettings().BrightFilterSteps;
  CommitNumber(dialog, field, "BrightFilterSteps");
  if (ProgramFilterSettings().BrightFilterSteps != before) Redraw(dialog);
  return true;
}

// A kind of curve chosen starts it afresh: the sliders and "Invers" go back to 0.
void ChooseCurveKind(HWND dialog) {
  Choose("BrightFilter", std::max(0, SelectedItem(dialog, kBrightCurveKind)));
  for (const Slider& slider : kSliders) ShowSlider(dialog, slider);
  ShowCurveKind(dialog);
  Redraw(dialog);
}

}  // namespace

BOOL BRIGHTDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      ShowBright(dialog);
      break;
    case WM_HSCROLL:
      Scrolled(dialog, wParam, lParam);
      return TRUE;
    case WM_DRAWITEM: {
      const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (item.CtlID != static_cast<UINT>(kBrightCurve)) break;
      if ((item.itemAction & ODA_DRAWENTIRE) && !IsRectEmpty(&item.rcItem))
        DrawCurvePreview(item.hDC, item.rcItem, g_curve);
      return TRUE;
    }
    case WM_COMMAND: {
      const int control = static_cast<int>(wParam);
      const WORD code = NotificationOf(lParam);
      if (const int field = TypedFieldLeft(dialog, wParam, lParam); field && CommitField(dialog, field))
        return TRUE;
      if (control == kBrightCurveKind && code == CBN_SELCHANGE) {
        ChooseCurveKind(dialog);
        return TRUE;
      }
      if (control == kBrightInvert && code == BN_CLICKED) {
        Choose("BrightInvert", ProgramFilterSettings().BrightInvert == 1 ? 0 : 1);
        Redraw(dialog);
        return TRUE;
      }
      break;
    }
    default:
      break;
  }
  return FilterDialogMessage(dialog, message, wParam, lParam, FilterKind::kBright);
}
