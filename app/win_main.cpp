#include "app/win_main.h"

#include <string>

#include "app/debug_window.h"
#include "app/main_window.h"
#include "app/message_loop.h"
#include "app/settings_owners.h"
#include "app/shell_settings.h"
#include "base/pump_messages.h"
#include "base/settings_location.h"
#include "document/cursors.h"
#include "document/document_files.h"
#include "document/unsaved_results.h"
#include "document/view_state.h"
#include "document/window_rect.h"
#include "formats/file_names.h"
#include "formats/info_dialogs.h"
#include "platform/kernel/debug_print.h"
#include "platform/kernel/files.h"
#include "platform/kernel/text.h"
#include "platform/user/user.h"
#include "resources/app_ids.h"
#include "resources/program_text.h"
#include "resources/shell_ids.h"
#include "scan/full_scan.h"
#include "shell/document_state.h"
#include "shell/shell_state.h"
#include "shell/watch_box.h"

namespace {

constexpr int kNameLength = 40;

bool CreateStartupDebugWindow() {
  HWND window = CreateDebugWindow(ProgramText(kDebugTitleText, kNameLength), WS_OVERLAPPEDWINDOW,
                                  CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, true);
  if (!window) return false;
  SetDebugSink(ShowDebugText);
  SetClassWord(window, GCW_HCURSOR, reinterpret_cast<std::uintptr_t>(Cursors().stop));
  ShowWindow(window, SW_SHOWMINNOACTIVE);
  UpdateWindow(window);
  return true;
}

bool CreateMainWindow(int showCommand) {
  const RECT saved = ProgramShellSettings().MainWindow;
  int x = CW_USEDEFAULT;
  int y = CW_USEDEFAULT;
  int cx = CW_USEDEFAULT;
  int cy = CW_USEDEFAULT;
  if (!IsEmptyRect(saved)) {
    x = saved.left;
    y = saved.top;
    cx = saved.right - saved.left;
    cy = saved.bottom - saved.top;
    ClampWindowRect(x, y, cx, cy);
  }
  HWND window = CreateWindow("TrevantWndClass", Shell().title, WS_OVERLAPPEDWINDOW, x, y, cx, cy, nullptr,
                             nullptr, Shell().instance, nullptr);
  if (!window) return false;
  Shell().mainWindow = window;
  ShowWindow(window, showCommand);
  UpdateWindow(window);
  if (Shell().debugMode) {
    InsertMenu(GetMenu(window), kDiskInfoCommand, MF_BYCOMMAND | MF_STRING, kSystemInfoCommand,
               ProgramText(kSystemItemText, kNameLength));
    DrawMenuBar(window);
  }
  return true;
}

// The application's start-up steps, in their order; the first that fails ends the start.
bool StartApplication(HINSTANCE instance, int showCommand) {
  ShellState& shell = Shell();
  shell.instance = instance;
  shell.accelerators = LoadAccelerators(instance, "TrevantAccel");
  if (!LoadProgramCursors(instance)) return false;
  shell.sectionName = ProgramText(kSettingsSectionText, kNameLength);
  shell.title = ProgramText(kWindowTitleText, kNameLength);
  shell.shortName = ProgramText(kShortNameText, kNameLength);
  shell.boxCaption = ProgramText(kMessageCaptionText, kNameLength);
  shell.quickView = shell.overview = shell.watchBox = nullptr;
  Document() = DocumentState{};
  GetHelpFileName(shell.helpFile);
  ResetProgressFormat();
  MainView() = ViewState{};
  // A full scan drops the document as the main window does, overview and all.
  SetDocumentDiscard([] { CloseDocument(FALSE); });
  ProgramShellSettings() = ShellSettings{};
  ProgramSettings().section = shell.sectionName;
  ProgramSettings().file = SettingsFilePath(shell.sectionName);
  ReadShellSettings();
  SetMessagePump(ShellPumpMessages);
  if (shell.debugMode && !CreateStartupDebugWindow()) return false;
  if (!StartSubsystems()) return false;
  InstallFileInfoDialog();
  return CreateMainWindow(showCommand);
}

// A file named on the command line (the desktop's "open with") becomes the document, as one
// chosen in the open dialog does; the command line of the original program knew only /DEBUG.
// An image recovered from a crashed run may be the document by now: the save question protects
// it as it does before "Öffnen", and "Abbruch" keeps it instead of the file.
void OpenCommandLineFile(std::string_view commandLine) {
  if (commandLine.empty() || Shell().debugMode) return;
  if (!ConfirmSave(Shell().mainWindow)) return;
  Document().sourceName = ResolvePath(commandLine);
  ProgramShellSettings().DefaultFile = Document().sourceName;
  OpenDocument();
}

}  // namespace

bool IsDebugCommandLine(std::string_view commandLine) { return lstrcmpi(commandLine, "/DEBUG") == 0; }

int WinMain(HINSTANCE instance, HINSTANCE previous, std::string_view commandLine, int showCommand) {
  if (previous) return 0;
  Shell().debugMode = IsDebugCommandLine(commandLine);
  if (!RegisterMainClass(instance) || !RegisterDebugClass(instance)) return 0;
  if (!StartApplication(instance, showCommand)) return 0;
  OfferUnsavedResults();
  OpenCommandLineFile(commandLine);
  MSG message;
  while (GetMessage(&message, nullptr, 0, 0)) HandleLoopMessage(message);
  return static_cast<int>(message.wParam);
}
