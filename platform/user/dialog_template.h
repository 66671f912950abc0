// Inside the window layer: dialog templates as plain records (dialog_template.cpp). A dialog is
// made in two steps: its template is read into a DialogTemplate, then the dialog window and its
// controls are made from it (dialog_create.h).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/kernel/resource_script.h"
#include "platform/kernel/win_types.h"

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
