/*
 * Lets the user pick paper, resolution and colour mode in a modal dialog and words those choices
 * for its lists. RunSetupDialog parks the printer name, the facts and a working copy of the setup
 * in one shared state, because the dialog procedure gets no context of its own. Open fills the
 * lists from that state, and on OK Take reads the selections back into the copy. The list
 * positions are the link between the two: each is an index into the matching vector of the facts.
 */
#include "platform/printer/setup_dialog.h"

#include <cups/cups.h>

#include <algorithm>

#include "platform/kernel/format_text.h"
#include "platform/user/platform_resources.h"
#include "platform/user/user.h"

namespace {

// The platform's texts of the dialog.
constexpr unsigned kBlackText = 120;
constexpr unsigned kGrayText = 121;
constexpr unsigned kColorText = 122;
constexpr unsigned kNamedMediaText = 123;
constexpr unsigned kMediaText = 124;
constexpr unsigned kResolutionText = 125;
constexpr unsigned kResolutionPairText = 126;

// The two pointers are borrowed from RunSetupDialog's caller and its stack, and are valid only
// while the dialog runs.
struct SetupState {
  std::string printer;
  const DestinationFacts* facts = nullptr;
  PageSetup* setup = nullptr;
};

SetupState& State() {
  static SetupState state;
  return state;
}

// Rounds to the nearest millimetre: 21590 hundredths become 21640 / 100 = 216.
int Millimetres(int hundredths) { return (hundredths + 50) / 100; }

// Texts are added in the order of the facts, since Take uses the selected position as an index
// into them. A negative selection becomes the first entry.
void Fill(HWND dialog, int id, const std::vector<std::string>& texts, int selected) {
  for (const std::string& text : texts)
    SendDlgItemMessage(dialog, id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
  SendDlgItemMessage(dialog, id, CB_SETCURSEL, static_cast<WPARAM>(std::max(selected, 0)), 0);
}

// A value the list lacks gives 0, so the dialog then starts on the first choice.
template <class T, class Key>
int IndexOf(const std::vector<T>& list, const Key& key) {
  const auto found = std::find(list.begin(), list.end(), key);
  return found == list.end() ? 0 : static_cast<int>(found - list.begin());
}

// CB_GETCURSEL answers a negative value when nothing is selected; that and an index past the end
// fall back to 0. Take indexes with the result, so each list of the facts needs at least one
// entry.
std::size_t Selected(HWND dialog, int id, std::size_t count) {
  const LRESULT index = SendDlgItemMessage(dialog, id, CB_GETCURSEL, 0, 0);
  return index >= 0 && static_cast<std::size_t>(index) < count ? static_cast<std::size_t>(index) : 0;
}

void Open(HWND dialog) {
  const SetupState& s = State();
  const DestinationFacts& facts = *s.facts;
  SetDlgItemText(dialog, kSetupPrinterName, s.printer);
  std::vector<std::string> media;
  std::vector<std::string> names;
  for (const MediaSize& m : facts.media) {
    media.push_back(MediaText(m));
    // Media are matched by name, so the names are kept in a list parallel to the displayed texts.
    names.push_back(m.name);
  }
  Fill(dialog, kSetupMedia, media, IndexOf(names, s.setup->media.name));
  std::vector<std::string> resolutions;
  for (const Resolution& r : facts.resolutions) resolutions.push_back(ResolutionText(r));
  Fill(dialog, kSetupResolution, resolutions, IndexOf(facts.resolutions, s.setup->resolution));
  std::vector<std::string> modes;
  for (ColorMode m : facts.modes) modes.push_back(ColorModeText(m));
  Fill(dialog, kSetupColor, modes, IndexOf(facts.modes, s.setup->mode));
}

void Take(HWND dialog) {
  const SetupState& s = State();
  const DestinationFacts& facts = *s.facts;
  s.setup->media = facts.media[Selected(dialog, kSetupMedia, facts.media.size())];
  s.setup->resolution = facts.resolutions[Selected(dialog, kSetupResolution, facts.resolutions.size())];
  s.setup->mode = facts.modes[Selected(dialog, kSetupColor, facts.modes.size())];
}

BOOL PRINTERSETUPDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM /*lParam*/) {
  switch (message) {
    case WM_INITDIALOG:
      Open(dialog);
      return TRUE;
    case WM_COMMAND:
      if (wParam == IDOK) {
        // The choices are read while the dialog's controls still exist, before EndDialog.
        Take(dialog);
        EndDialog(dialog, IDOK);
        return TRUE;
      }
      if (wParam == IDCANCEL) {
        EndDialog(dialog, IDCANCEL);
        return TRUE;
      }
      return FALSE;
    default:
      return FALSE;
  }
}

}  // namespace

std::string MediaText(const MediaSize& media) {
  const int width = Millimetres(media.width);
  const int length = Millimetres(media.length);
  // The lookup returns null for a name libcups does not know, and an entry may lack the short ppd
  // name; both cases show the dimensions alone.
  const pwg_media_t* known = pwgMediaForPWG(media.name.c_str());
  if (known && known->ppd) return FormatText(PlatformString(kNamedMediaText), known->ppd, width, length);
  return FormatText(PlatformString(kMediaText), width, length);
}

std::string ResolutionText(const Resolution& resolution) {
  // Equal axes need one number; otherwise both are shown, x first.
  if (resolution.x == resolution.y) return FormatText(PlatformString(kResolutionText), resolution.x);
  return FormatText(PlatformString(kResolutionPairText), resolution.x, resolution.y);
}

std::string ColorModeText(ColorMode mode) {
  switch (mode) {
    case ColorMode::kColor:
      return PlatformString(kColorText);
    case ColorMode::kGray:
      return PlatformString(kGrayText);
    default:
      return PlatformString(kBlackText);
  }
}

int RunSetupDialog(HWND owner, std::string_view printer, const DestinationFacts& facts, PageSetup& setup) {
  SetupState& s = State();
  s.printer = std::string(printer);
  s.facts = &facts;
  // The dialog edits a copy, so the caller's setup changes only after OK.
  PageSetup chosen = setup;
  s.setup = &chosen;
  const int result = DialogBox(nullptr, "PrinterSetupBox", owner, PRINTERSETUPDLGPROC);
  // Clears the pointers before chosen goes out of scope. As the state is shared, a second dialog
  // opened inside the first would overwrite it.
  s = SetupState{};
  // Any other result, including a dialog that could not be shown, counts as cancelled.
  if (result != IDOK) return IDCANCEL;
  setup = chosen;
  return IDOK;
}
