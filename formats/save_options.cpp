#include "formats/save_options.h"

#include "formats/convert_settings.h"
#include "platform/gdi/gdi.h"
#include "platform/user/user.h"
#include "resources/formats_ids.h"
#include "shell/dialog_fields.h"
#include "shell/document_state.h"

namespace {

// Two option buttons in their group box: the first sets the setting to 0, the second to 1. The
// order pair sets the byte order for TIFF and the palette order for TGA, and nothing for the
// other formats.
struct OptionPair {
  int group;
  int off;
  int on;
  int ConvertSettings::*setting;
};

constexpr OptionPair kCompression{kSaveCompressionGroup, kSaveCompressionOff, kSaveCompressionOn,
                                  &ConvertSettings::ConvertCompressed};
constexpr OptionPair kExpansion{kSaveExpansionGroup, kSaveExpansionOff, kSaveExpansionOn,
                                &ConvertSettings::ConvertExpanded};
constexpr OptionPair kStrips{kSaveStripsGroup, kSaveOneStrip, kSaveManyStrips,
                             &ConvertSettings::ConvertMultiStrip};
constexpr OptionPair kOrder{kSaveOrderGroup, kSaveOrderFirst, kSaveOrderSecond, nullptr};
constexpr OptionPair kPairs[] = {kCompression, kExpansion, kStrips, kOrder};

// What the order group and its buttons, and the first expansion button, are called for a format.
struct Captions {
  UINT group;
  UINT first;
  UINT second;
  UINT expansionOff;
};

constexpr Captions kTiffCaptions{kByteOrderText, kIntelText, kMotorolaText, kFittingText};
constexpr Captions kTargaCaptions{kPaletteOrderText, kRGBOrderText, kBGROrderText, kAnyDepthText};

int ConvertSettings::*SettingOf(const OptionPair& pair, int format) {
  if (pair.setting) return pair.setting;
  if (format == kFormatTIF) return &ConvertSettings::ConvertMotorola;
  if (format == kFormatTGA) return &ConvertSettings::ConvertPaletteBGR;
  return nullptr;
}

void Check(HWND dialog, const OptionPair& pair, int value) {
  CheckRadioButton(dialog, pair.off, pair.on, value ? pair.on : pair.off);
}

void Enable(HWND dialog, const OptionPair& pair, bool enabled) {
  for (const int id : {pair.group, pair.off, pair.on}) EnableWindow(GetDlgItem(dialog, id), enabled);
}

// A group box draws its caption over its frame only as wide as the caption is, so a shorter new
// caption would leave the end of the old one standing: the strip goes back to the window colour
// first.
void SetGroupCaption(HWND dialog, int group, UINT text) {
  HWND box = GetDlgItem(dialog, group);
  RECT strip;
  GetClientRect(box, &strip);
  HDC dc = GetDC(box);
  strip.bottom = TextHeight(dc, "X", GetStockObject(SYSTEM_FONT)) + 3;
  HBRUSH background = CreateSolidBrush(GetSysColor(COLOR_WINDOW));
  FillRect(dc, &strip, background);
  DeleteObject(background);
  ReleaseDC(box, dc);
  ShowText(dialog, group, text);
}

void NameOrderButtons(HWND dialog, const Captions& captions) {
  SetGroupCaption(dialog, kOrder.group, captions.group);
  ShowText(dialog, kOrder.off, captions.first);
  ShowText(dialog, kOrder.on, captions.second);
  ShowText(dialog, kExpansion.off, captions.expansionOff);
}

}  // namespace

void ShowSaveOptions(HWND dialog) {
  const ConvertSettings& settings = ProgramConvertSettings();
  HWND formats = GetDlgItem(dialog, kSaveFormatList);
  AddTexts(formats, kFormatNamesText, CB_ADDSTRING, -1);
  SendMessage(formats, CB_SETCURSEL, static_cast<WPARAM>(settings.ConvertFormat), 0);
  for (const OptionPair& pair : {kCompression, kExpansion, kStrips})
    Check(dialog, pair, settings.*pair.setting);
  Check(dialog, kOrder,
        settings.ConvertFormat == kFormatTIF ? settings.ConvertMotorola : settings.ConvertPaletteBGR);
}

void ApplyFormatRules(HWND dialog) {
  const ConvertSettings& settings = ProgramConvertSettings();
  const int format = settings.ConvertFormat;
  const int kind = Document().image.type;
  const bool tiff = format == kFormatTIF;
  const bool targa = format == kFormatTGA;
  Enable(dialog, kCompression, format == kFormatPDF);
  Enable(dialog, kStrips, tiff);
  Enable(dialog, kExpansion, (tiff || targa) && kind == kImageRGB);
  // The order buttons follow the setting of the format they now stand for, so that they never
  // show the other format's choice.
  if (tiff || targa) {
    NameOrderButtons(dialog, tiff ? kTiffCaptions : kTargaCaptions);
    Check(dialog, kOrder, settings.*SettingOf(kOrder, format));
  }
  Enable(dialog, kOrder, tiff || (targa && kind == kImagePalette));
}

BOOL SaveOptionCommand(HWND dialog, int id) {
  ConvertSettings& settings = ProgramConvertSettings();
  for (const OptionPair& pair : kPairs) {
    if (id != pair.off && id != pair.on) continue;
    if (int ConvertSettings::*setting = SettingOf(pair, settings.ConvertFormat)) {
      settings.*setting = id == pair.on ? 1 : 0;
      Check(dialog, pair, settings.*setting);
    }
    return TRUE;
  }
  return FALSE;
}

void HideOptionPanel(HWND dialog) {
  RECT separator;
  GetWindowRect(GetDlgItem(dialog, kSavePanelSeparator), &separator);
  for (HWND control = GetWindow(dialog, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT)) {
    RECT place;
    GetWindowRect(control, &place);
    if (place.left >= separator.left) ShowWindow(control, SW_HIDE);
  }
  POINT edge{separator.left, separator.top};
  ScreenToClient(dialog, &edge);
  RECT outer;
  GetWindowRect(dialog, &outer);
  RECT client;
  GetClientRect(dialog, &client);
  const int frame = (outer.right - outer.left) - client.right;
  SetWindowPos(dialog, nullptr, 0, 0, edge.x + frame, outer.bottom - outer.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}
