// The help window: one for the program, showing the topic of a context number from a help file
// in the project's own text format (see winhelp.h). The file is read again each time, so a help
// file changed meanwhile shows as it is.
#include "platform/user/winhelp.h"

#include <fstream>
#include <sstream>
#include <string>

#include "platform/gdi/sys_colors.h"
#include "platform/kernel/files.h"
#include "platform/kernel/format_text.h"
#include "platform/user/controls.h"
#include "platform/user/def_window_proc.h"
#include "platform/user/dialog_items.h"
#include "platform/user/keyboard.h"
#include "platform/user/painting.h"
#include "platform/user/platform_resources.h"
#include "platform/user/window.h"
#include "platform/user/winhelp_internal.h"

namespace {

constexpr int kTextId = 1;
constexpr int kMargin = 8;

HWND g_help = nullptr;

struct Topic {
  bool found = false;
  std::string title;
  std::string text;
};

// The topic of a context number; number 0 asks for the file's first topic.
Topic ReadTopic(const std::string& path, std::uintptr_t context, bool& fileExists) {
  std::ifstream in(ResolvePath(path), std::ios::binary);
  fileExists = static_cast<bool>(in);
  Topic topic;
  std::string line;
  bool inside = false;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line.front() == ';') continue;
    if (!line.empty() && line.front() == '#') {
      if (inside) break;
      std::istringstream head(line.substr(1));
      std::uintptr_t number = 0;
      head >> number;
      if (context == 0 || number == context) {
        inside = true;
        topic.found = true;
        std::getline(head >> std::ws, topic.title);
      }
      continue;
    }
    if (inside) topic.text += line + "\n";
  }
  return topic;
}

void Show(std::string_view caption, std::string_view text) {
  if (!IsWindow(g_help)) {
    g_help = CreateWindow(kHelpWindowClass, caption, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                          CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, nullptr, nullptr);
    if (!g_help) return;
  }
  SetWindowText(g_help, caption);
  SetDlgItemText(g_help, kTextId, text);
  ShowWindow(g_help, SW_SHOWNORMAL);
  UpdateWindow(g_help);
}

std::string FileName(std::string_view path) {
  const auto cut = path.find_last_of("\\/:");
  return std::string(cut == std::string_view::npos ? path : path.substr(cut + 1));
}

}  // namespace

LRESULT HelpWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE: {
      RECT client;
      GetClientRect(window, &client);
      CreateWindow(kStaticClass, "", WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX, kMargin, kMargin,
                   client.right - 2 * kMargin, client.bottom - 2 * kMargin, window,
                   reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(kTextId)), nullptr, nullptr);
      return 0;
    }
    case WM_SIZE:
      MoveWindow(GetDlgItem(window, kTextId), kMargin, kMargin,
                 static_cast<SHORT>(LOWORD(static_cast<std::uintptr_t>(lParam))) - 2 * kMargin,
                 static_cast<SHORT>(HIWORD(static_cast<std::uintptr_t>(lParam))) - 2 * kMargin, TRUE);
      return 0;
    case WM_KEYDOWN:
      if (wParam == VK_ESCAPE) DestroyWindow(window);
      return 0;
    case WM_DESTROY:
      if (g_help == window) g_help = nullptr;
      return 0;
    default:
      return DefWindowProc(window, message, wParam, lParam);
  }
}

BOOL WinHelp(HWND /*window*/, std::string_view helpFile, UINT command, std::uintptr_t data) {
  const std::string title = PlatformString(100);
  switch (command) {
    case HELP_QUIT:
      if (IsWindow(g_help)) DestroyWindow(g_help);
      g_help = nullptr;
      return TRUE;
    case HELP_HELPONHELP:
      Show(title + " - " + PlatformString(103), PlatformString(104));
      return TRUE;
    case HELP_CONTEXT:
    case HELP_INDEX: {
      const std::string path(helpFile);
      bool exists = false;
      const Topic topic = ReadTopic(path, command == HELP_INDEX ? 0 : data, exists);
      std::string text =
          command == HELP_CONTEXT ? FormatText(PlatformString(105), data) + "\n\n" : std::string();
      if (!exists) {
        text += FormatText(PlatformString(101), path);
      } else if (!topic.found) {
        text += FormatText(PlatformString(102), path);
      } else {
        text += topic.title + "\n\n" + topic.text;
      }
      Show(title + " - " + FileName(path), text);
      return TRUE;
    }
    default:
      return TRUE;
  }
}
