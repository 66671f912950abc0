/*
 * Turns a command identifier into an action or, in help mode, into a help topic. One constant
 * table ties the identifiers to their help contexts and to small handlers that take the main
 * window, and both running a command and asking for its topic search that table. The handlers keep
 * no state of their own: they read and change the shared view, document and settings, or hand over
 * to a dialog or another subsystem.
 */
#include "app/commands.h"

#include "app/about_box.h"
#include "app/help_mode.h"
#include "app/options_dialog.h"
#include "base/options.h"
#include "dialogs/filters/filter_dialogs.h"
#include "dialogs/print/print_dialog.h"
#include "dialogs/scan/quick_view.h"
#include "dialogs/scan/scan_dialog.h"
#include "document/document_files.h"
#include "document/overview_window.h"
#include "document/view_state.h"
#include "document/zoom_scrolling.h"
#include "formats/info_dialogs.h"
#include "platform/user/user.h"
#include "print/printer_access.h"
#include "resources/app_ids.h"
#include "scanner/connection_dialog.h"
#include "shell/document_state.h"
#include "shell/shell_state.h"

namespace {

// DialogBox returns only after the dialog has ended, so the command is still in progress while the
// dialog is open.
void Dialog(HWND window, const char* name, DLGPROC procedure) {
  DialogBox(Shell().instance, name, window, MakeProcInstance(procedure, Shell().instance));
}

void Open(HWND window) { OpenDocumentFile(window); }

void Save(HWND window) { SaveDocumentFile(window); }

void SaveAs(HWND window) { SaveDocumentAs(window); }

void Discard(HWND window) {
  // When ConfirmSave returns false the document stays open.
  if (ConfirmSave(window)) CloseDocument(TRUE);
}

// Posted, not sent, so this command finishes before closing begins. Default processing turns
// SC_CLOSE into WM_CLOSE, where the main window calls ConfirmSave before it is destroyed.
void Quit(HWND window) { PostMessage(window, WM_SYSCOMMAND, SC_CLOSE, 0); }

void Scan(HWND window) { Dialog(window, "ScanBox", SCANDLGPROC); }

void Print(HWND window) { PrintDialog(window); }
void SetUpPrinter(HWND window) { PrinterSetup(window); }

void Options(HWND window) { Dialog(window, "OptionsBox", OPTIONSDLGPROC); }
void ScannerPort(HWND window) { Dialog(window, "CommunicationBox", COMMUNICATIONDLGPROC); }

// The kind is a template argument so that each instance is a plain function that fits
// Command::run.
template <FilterKind kKind>
void Filter(HWND window) {
  ShowFilterDialog(window, kKind);
}

void ToggleFullView(HWND window) {
  // A reference into the shell settings: flipping it changes the very value that PaintDocument
  // reads.
  int& shown = ProgramShellSettings().ShowFullView;
  shown = !shown;
  const PDFImage& image = Document().image;
  // The display cache is made when the image is first shown.
  if (shown && image.state == kPDFComplete && ProgramOptions().DisplayTechnique > 0 && !image.bitmapInfo)
    PrepareDocumentDisplay(window);
  // The whole client area is redrawn because PaintDocument switches between the image and a plain
  // fill.
  InvalidateRect(window, nullptr, TRUE);
}

void ToggleOverview(HWND /*window*/) {
  if (MainView().overviewShown) {
    HideOverview();
  } else {
    ShowOverview();
  }
}

void ToggleQuickView(HWND /*window*/) {
  if (QuickViewOpen()) {
    CloseQuickView();
  } else {
    OpenQuickView();
  }
}

// Zoom values are signed: 3 draws an image pixel as 3 x 3 screen pixels, -3 draws 3 x 3 image
// pixels as one, and 1 is unscaled.
void ZoomIn(HWND window) { SetZoom(window, ZoomedIn(MainView().zoom)); }
void ZoomOut(HWND window) { SetZoom(window, ZoomedOut(MainView().zoom)); }
void ZoomNormal(HWND window) { SetZoom(window, 1); }

void ImageInfo(HWND window) { ImageInfoDialog(window); }
void SystemInfo(HWND window) { SystemInfoDialog(window); }
void DiskInfo(HWND window) { DiskInfoDialog(window); }

void About(HWND window) { Dialog(window, "AboutBox", ABOUTDLGPROC); }

void HelpIndex(HWND window) { WinHelp(window, Shell().helpFile, HELP_INDEX, 0); }
void HelpOnHelp(HWND window) { WinHelp(window, Shell().helpFile, HELP_HELPONHELP, 0); }
template <DWORD kContext>
void HelpTopic(HWND window) {
  WinHelp(window, Shell().helpFile, HELP_CONTEXT, kContext);
}
void HelpMode(HWND /*window*/) { EnterHelpMode(); }

struct Command {
  UINT id;
  DWORD helpContext;         // 0: none
  // For a row with nullptr DoCommand returns FALSE, while CommandHelpContext still finds its
  // topic.
  void (*run)(HWND window);  // nullptr: the command's subsystem brings its action
};

// The menu's items in its order, then the commands that only the keys or other windows send.
constexpr Command kCommands[] = {
    {kScanCommand, kScanHelpContext, Scan},
    {kOpenCommand, kOpenHelpContext, Open},
    {kSaveCommand, kSaveHelpContext, Save},
    {kSaveAsCommand, kSaveAsHelpContext, SaveAs},
    {kDiscardCommand, kDiscardHelpContext, Discard},
    {kPrintCommand, kPrintHelpContext, Print},
    {kPrinterSetupCommand, kPrinterSetupHelpContext, SetUpPrinter},
    {kQuitCommand, kQuitHelpContext, Quit},
    {kPaletteSubstitutionCommand, kPaletteSubstitutionHelpContext, Filter<FilterKind::kPalette>},
    {kRGBGraySubstitutionCommand, kRGBGraySubstitutionHelpContext, Filter<FilterKind::kPal2RGBGray>},
    {kColourDepthCommand, kColourDepthHelpContext, Filter<FilterKind::kColourDepth>},
    {kGrayFilterCommand, kGrayFilterHelpContext, Filter<FilterKind::kGray>},
    {kColourSeparationCommand, kColourSeparationHelpContext, Filter<FilterKind::kColourSeparation>},
    {kHalftoneFilterCommand, kHalftoneFilterHelpContext, Filter<FilterKind::kHalftone>},
    {kMatrixFilterCommand, kMatrixFilterHelpContext, Filter<FilterKind::kMatrix>},
    {kBrightnessContrastCommand, kBrightnessContrastHelpContext, Filter<FilterKind::kBright>},
    {kShowFileCommand, kShowFileHelpContext, ToggleFullView},
    {kShowOverviewCommand, kShowOverviewHelpContext, ToggleOverview},
    {kShowQuickViewCommand, kShowQuickViewHelpContext, ToggleQuickView},
    {kZoomOutCommand, kZoomOutHelpContext, ZoomOut},
    {kZoomNormalCommand, kZoomNormalHelpContext, ZoomNormal},
    {kZoomInCommand, kZoomInHelpContext, ZoomIn},
    {kOptionsCommand, kOptionsHelpContext, Options},
    {kScannerPortCommand, kScannerPortHelpContext, ScannerPort},
    {kImageInfoCommand, kImageInfoHelpContext, ImageInfo},
    {kSystemInfoCommand, kSystemInfoHelpContext, SystemInfo},
    {kDiskInfoCommand, kDiskInfoHelpContext, DiskInfo},
    {kAboutCommand, kAboutHelpContext, About},
    {kHelpIndexCommand, 0, HelpIndex},
    {kHelpOnHelpCommand, 0, HelpOnHelp},
    {kHelpModeCommand, 0, HelpMode},
    {kHelpTopic1Command, 0, HelpTopic<kHelpTopic1HelpContext>},
    {kHelpTopic2Command, 0, HelpTopic<kHelpTopic2HelpContext>},
    {kHelpTopic3Command, 0, HelpTopic<kHelpTopic3HelpContext>},
};

// The first matching row wins, so a second row with the same identifier would not be reached. The
// result points into the constant table and stays valid.
const Command* FindCommand(UINT id) {
  for (const Command& entry : kCommands)
    if (entry.id == id) return &entry;
  return nullptr;
}

}  // namespace

DWORD CommandHelpContext(UINT command) {
  const Command* entry = FindCommand(command);
  // An unknown command and a row without a topic both give 0, for which ShowHelp shows a message.
  return entry ? entry->helpContext : 0;
}

BOOL DoCommand(HWND window, UINT command) {
  // Help mode lasts for one choice: it is left before the topic is shown, and the action does not
  // run. Even a command without a row counts as handled here.
  if (MainView().helpMode) {
    LeaveHelpMode();
    ShowHelp(window, CommandHelpContext(command));
    return TRUE;
  }
  const Command* entry = FindCommand(command);
  // On FALSE the main window passes the command on to DefWindowProc.
  if (!entry || !entry->run) return FALSE;
  entry->run(window);
  return TRUE;
}
