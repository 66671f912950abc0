/*
 * Fills the six combo boxes of the scan dialog from the settings and the scanner's limits, and
 * writes a chosen entry back. Filling is not read-only: an option that the other settings rule out
 * is also reset in the settings, so list and setting agree. FillScanLists builds everything;
 * ScanListChosen stores one choice and refills lists that depend on it.
 */
#include "dialogs/scan/scan_dialog_lists.h"

#include <algorithm>

#include "platform/user/user.h"
#include "resources/filters_ids.h"
#include "resources/scan_ids.h"
#include "scan/scan_settings.h"
#include "scan/scanner_limits.h"
#include "scanner/scanner_state.h"
#include "shell/dialog_fields.h"

namespace {

// The colour setting doubles as the index in the colour list, so this is also its second entry.
constexpr int kColour = 1;
constexpr int kAllPieces = -1;
// Colours above this are the single colours red, green and blue.
constexpr int kHighestMixedColour = 3;

HWND List(HWND dialog, int id) { return GetDlgItem(dialog, id); }

// CB_SETCURSEL sends no CBN_SELCHANGE, so filling a list does not lead back into ScanListChosen.
void Select(HWND dialog, int id, int index) {
  SendMessage(List(dialog, id), CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

HWND Emptied(HWND dialog, int id) {
  HWND list = List(dialog, id);
  SendMessage(list, CB_RESETCONTENT, 0, 0);
  return list;
}

// Colour line by line: only class-B scanners of level 3 and above.
bool ScansLineByLine() {
  const ScannerIdentity& identity = ProgramIdentity();
  return identity.classB && identity.level >= 3;
}

void FillColourList(HWND dialog) {
  // A limit of 0 leaves gray as the only entry.
  const int highest = LimitsFor(ProgramIdentity()).highestColour;
  HWND list = Emptied(dialog, kScanColourList);
  AddText(list, kGrayText, CB_ADDSTRING);
  if (highest > 0) AddText(list, kColourText, CB_ADDSTRING);
  if (highest > kHighestMixedColour) AddTexts(list, kSingleColoursText, CB_ADDSTRING, kAllPieces);
  Select(dialog, kScanColourList, ProgramScanSettings().colour);
}

// All eight depths, as colours for colour mode 1 and as gray levels otherwise; what the scanner
// allows was applied when it was identified.
void FillDataFormatList(HWND dialog) {
  const ScanSettings& s = ProgramScanSettings();
  const bool colour = s.colour == kColour;
  ShowText(dialog, kScanDataFormatLabel, colour ? kRGBColoursLabelText : kGrayLevelsLabelText);
  AddTexts(Emptied(dialog, kScanDataFormatList), colour ? kColourCountsText : kGrayCountsText, CB_ADDSTRING,
           kAllPieces);
  // The setting counts from 1 and the list from 0: format 8 is entry 7. ScanListChosen adds the 1
  // again.
  Select(dialog, kScanDataFormatList, s.dataFormat - 1);
}

void FillSequenceList(HWND dialog) {
  ScanSettings& s = ProgramScanSettings();
  HWND list = Emptied(dialog, kScanSequenceList);
  AddText(list, kPageByPageText, CB_ADDSTRING);
  // Where line by line is not offered, the setting falls back to 0, page by page, so that the
  // selection below exists in the list.
  if (s.colour == kColour && ScansLineByLine())
    AddText(list, kLineByLineText, CB_ADDSTRING);
  else
    s.sequence = 0;
  Select(dialog, kScanSequenceList, s.sequence);
}

// Halftoning types B and C take 1-bit samples scanned page by page, type A up to 2 bits. A list
// that already offers what the settings allow keeps its entries and its choice.
void FillHalftoningList(HWND dialog) {
  ScanSettings& s = ProgramScanSettings();
  int h = LimitsFor(ProgramIdentity()).highestHalftoning;
  // h is the highest entry allowed. With a scanner limit of 3, 1-bit samples page by page keep 3,
  // format 2 lowers it to 1 (off and type A), and format 3 to 0 (off alone).
  if ((s.dataFormat > 1 || s.sequence == 1) && h > 1) h = 1;
  if (s.dataFormat > 2 && h > 0) h = 0;
  HWND list = List(dialog, kScanHalftoningList);
  // Entries run from 0 to h, so a count of h + 1 means the list is right already. This return also
  // skips limiting and selecting the setting.
  if (SendMessage(list, CB_GETCOUNT, 0, 0) == h + 1) return;
  SendMessage(list, CB_RESETCONTENT, 0, 0);
  AddText(list, kOffText, CB_ADDSTRING);
  if (h > 0) AddText(list, kHalftoneTypeAText, CB_ADDSTRING);
  if (h > 1) AddTexts(list, kHalftoneTypesBCText, CB_ADDSTRING, kAllPieces);
  // A choice no longer offered drops to the highest one left: type B (2) with h at 1 becomes type
  // A.
  s.halftoning = std::min(s.halftoning, h);
  Select(dialog, kScanHalftoningList, s.halftoning);
}

void FillColourCorrectionList(HWND dialog) {
  ScanSettings& s = ProgramScanSettings();
  HWND list = Emptied(dialog, kScanColourCorrectionList);
  if (s.colour == kColour) {
    AddTexts(list, kColourCorrectionsText, CB_ADDSTRING, kAllPieces);
  } else {
    AddText(list, kOffText, CB_ADDSTRING);
    // Outside colour mode 1 off is the only entry, so the setting has to follow it.
    s.colourCorrection = 0;
  }
  Select(dialog, kScanColourCorrectionList, s.colourCorrection);
}

void FillGammaList(HWND dialog) {
  AddTexts(Emptied(dialog, kScanGammaList), kGammaCorrectionsText, CB_ADDSTRING, kAllPieces);
  Select(dialog, kScanGammaList, ProgramScanSettings().gammaCorrection);
}

int Selection(HWND dialog, int id) {
  return static_cast<int>(SendMessage(List(dialog, id), CB_GETCURSEL, 0, 0));
}

}  // namespace

void FillScanLists(HWND dialog) {
  FillColourList(dialog);
  FillDataFormatList(dialog);
  FillSequenceList(dialog);
  // Emptied first, because FillHalftoningList leaves a list of the right length alone and would
  // not select a halftoning setting that a loaded file brought in.
  SendMessage(List(dialog, kScanHalftoningList), CB_RESETCONTENT, 0, 0);
  FillHalftoningList(dialog);
  FillColourCorrectionList(dialog);
  FillGammaList(dialog);
}

bool ScanListChosen(HWND dialog, int list) {
  // Relies on the list ids lying together from colour to gamma. Another id inside this range
  // without its own case would be stored as the gamma correction.
  if (list < kScanColourList || list > kScanGammaList) return false;
  const int chosen = Selection(dialog, list);
  // CB_GETCURSEL gives -1 without a selection. Nothing is stored, but the notification counts as
  // handled.
  if (chosen < 0) return true;
  ScanSettings& s = ProgramScanSettings();
  switch (list) {
    case kScanColourList:
      s.colour = chosen;
      // Choosing colour switches to line by line where the scanner can do it. This must come
      // before FillSequenceList, which selects its entry from the setting.
      if (s.colour == kColour && ScansLineByLine()) s.sequence = 1;
      FillDataFormatList(dialog);
      FillSequenceList(dialog);
      FillColourCorrectionList(dialog);
      break;
    case kScanDataFormatList:
      s.dataFormat = chosen + 1;
      // The sample depth limits the halftoning types, so their list may grow or shrink here.
      FillHalftoningList(dialog);
      break;
    case kScanSequenceList:
      s.sequence = chosen != 0 ? 1 : 0;
      break;
    case kScanHalftoningList:
      s.halftoning = chosen;
      break;
    case kScanColourCorrectionList:
      s.colourCorrection = chosen;
      break;
    default:  // kScanGammaList
      s.gammaCorrection = chosen;
      break;
  }
  return true;
}
