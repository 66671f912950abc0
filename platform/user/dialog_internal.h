// Inside the window layer: dialog templates as plain records, and the state of a dialog window.
// A dialog is made in two steps: its template is read into a DialogTemplate, then the dialog
// window and its controls are made from it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/kernel/resource_script.h"
#include "platform/kernel/win_types.h"
#include "platform/user/dialog.h"
#include "platform/user/window_internal.h"

struct DialogItemTemplate {
  std::string className;
  std::string text;
  int id = 0;
  DWORD style = 0;
  RECT rect{};  // left, top, width and height, in the template's units
};

struct DialogTemplate {
  DWORD style = 0;
  DWORD exStyle = 0;
  RECT rect{};            // left, top, width and height of the client area, in the template's units
  bool inPixels = false;  // units are pixels (a message box), not dialog units
  std::string caption;
  std::vector<DialogItemTemplate> items;
};

// nullopt when a name or class in the resource is unknown.
std::optional<DialogTemplate> MakeDialogTemplate(const DialogResource& resource);
// nullopt when the module has no such template, or it is faulty.
std::optional<DialogTemplate> LoadDialogTemplate(HINSTANCE instance, std::string_view name);

HWND CreateDialogFromTemplate(HINSTANCE instance, const DialogTemplate& dialog, HWND owner, DLGPROC procedure,
                              LPARAM initParam);
int RunDialogFromTemplate(HINSTANCE instance, const DialogTemplate& dialog, HWND owner, DLGPROC procedure,
                          LPARAM initParam);

struct DialogState : WindowExtension {
  DLGPROC procedure = nullptr;
  int result = 0;
  bool ended = false;
  bool modal = false;
  HWND savedFocus = nullptr;
  int defaultId = 0;  // the template's default push button (0: none)
};
DialogState* DialogStateOf(HWND dialog);
// Gives a control of a dialog the focus as the keyboard interface does: an edit field gets all
// its text selected, and a push button that takes the focus is the default button meanwhile.
void FocusDialogControl(HWND dialog, HWND control);
