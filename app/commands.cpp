#include "app/commands.h"

#include "app/about_box.h"
#include "app/help_mode.h"
#include "app/options_dialog.h"
#include "base/options.h"
#include "document/document_files.h"
#include "document/overview_window.h"
#include "document/view_state.h"
#include "document/zoom_scrolling.h"
#include "formats/info_dialogs.h"
#include "platform/user/user.h"
#include "shell/document_state.h"
#include "shell/shell_state.h"

namespace {

void Dialog(HWND window, const char* name, DLGPROC procedure) {
  DialogBox(Shell().instance, name, window, MakeProcInstance(procedure, Shell().instance));
}

void Open(HWND window) { OpenDocumentFile(window); }

void Save(HWND /*window*/) {
  DocumentState& document = Document();
  document.targetName = document.documentName;
  SaveDocument();
}

void SaveAs(HWND window) { SaveDocumentAs(window); }

void Discard(HWND window) {
  if (ConfirmSave(window)) CloseDocument(TRUE);
}

void Quit(HWND window) { PostMessage(window, WM_SYSCOMMAND, SC_CLOSE, 0); }

void Options(HWND window) { Dialog(window, "OptionsBox", OPTIONSDLGPROC); }

void ToggleFullView(HWND window) {
  int& shown = ProgramShellSettings().ShowFullView;
  shown = !shown;
  const PDFImage& image = Document().image;
  // The display cache is made when the image is first shown.
  if (shown && image.state == kPDFComplete && ProgramOptions().DisplayTechnique > 0 && !image.bitmapInfo)
    PrepareDocumentDisplay();
  InvalidateRect(window, nullptr, TRUE);
}

void ToggleOverview(HWND /*window*/) {
  if (MainView().overviewShown) {
    HideOverview();
  } else {
    ShowOverview();
  }
}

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
  void (*run)(HWND window);  // nullptr: the command's subsystem brings its action
};

// The menu's items in its order, then the commands that only the keys or other windows send.
constexpr Command kCommands[] = {
    {1100, 11100, nullptr},         // "&Scannen..."
    {1500, 11500, Open},            // "&Öffnen..."
    {1600, 11600, Save},            // "&Speichern"
    {1700, 11700, SaveAs},          // "Speichern &unter..."
    {1800, 11800, Discard},         // "&Verwerfen"
    {4001, 13100, nullptr},         // "&Drucken..."
    {4002, 13200, nullptr},         // "Drucker&installation..."
    {1900, 11900, Quit},            // "&Beenden"
    {2100, 12100, nullptr},         // "&Palettensubstitution..."
    {2200, 12200, nullptr},         // "&RGB/Graustufensubstitution..."
    {2300, 12300, nullptr},         // "Farb&tiefe..."
    {2400, 12400, nullptr},         // "&Graufilter..."
    {2500, 12500, nullptr},         // "&Farbauszug..."
    {2700, 12700, nullptr},         // "&Halbtonfilter..."
    {2600, 12600, nullptr},         // "&Matrixfilter..."
    {2800, 12800, nullptr},         // "Helligkeit und &Kontrast..."
    {5501, 14100, ToggleFullView},  // "&Datei anzeigen"
    {5502, 14200, ToggleOverview},  // "&Übersicht anzeigen"
    {5503, 14300, nullptr},         // "&Quick-Scan anzeigen"
    {5512, 14500, ZoomOut},         // "Darstellung ver&kleinern"
    {5513, 14600, ZoomNormal},      // "Darstellung &normal"
    {5511, 14400, ZoomIn},          // "Darstellung ver&größern"
    {5001, 15300, Options},         // "&Allgemein..."
    {5002, 15200, nullptr},         // "&Scanneranschluß..."
    {6001, 16100, ImageInfo},       // "&Bild..."
    {6002, 16200, SystemInfo},      // "System..."
    {6003, 16300, DiskInfo},        // "&Laufwerke..."
    {6009, 16500, About},           // "Über &Quillon"
    {9001, 0, HelpIndex},           // "&Index"
    {9005, 0, HelpOnHelp},          // "&Hilfe verwenden"
    {9006, 0, HelpMode},            // "&Hilfe über..."
    {9002, 0, HelpTopic<19200>},    // without a menu item
    {9003, 0, HelpTopic<19300>},    // without a menu item
    {9004, 0, HelpTopic<19400>},    // without a menu item
};

const Command* FindCommand(UINT id) {
  for (const Command& entry : kCommands)
    if (entry.id == id) return &entry;
  return nullptr;
}

}  // namespace

DWORD CommandHelpContext(UINT command) {
  const Command* entry = FindCommand(command);
  return entry ? entry->helpContext : 0;
}

BOOL DoCommand(HWND window, UINT command) {
  if (MainView().helpMode) {
    LeaveHelpMode();
    ShowHelp(window, CommandHelpContext(command));
    return TRUE;
  }
  const Command* entry = FindCommand(command);
  if (!entry || !entry->run) return FALSE;
  entry->run(window);
  return TRUE;
}
