// The help window: one for the program. A row of buttons (Index, Zurück, Suchen, Hilfe
// verwenden) above the topic view; the window remembers the topics it showed, so that "Zurück"
// goes back through them. The help file is read again for every topic shown, so a file changed
// meanwhile shows as it is now.
#include "platform/user/winhelp.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/gdi/dc.h"
#include "platform/kernel/format_text.h"
#include "platform/kernel/text.h"
#include "platform/user/controls.h"
#include "platform/user/def_window_proc.h"
#include "platform/user/dialog_items.h"
#include "platform/user/drawing.h"
#include "platform/user/focus.h"
#include "platform/user/help_file.h"
#include "platform/user/help_search.h"
#include "platform/user/help_view.h"
#include "platform/user/message_queue.h"
#include "platform/user/message_queue_internal.h"
#include "platform/user/painting.h"
#include "platform/user/platform_resources.h"
#include "platform/user/system_metrics.h"
#include "platform/user/window.h"
#include "platform/user/winhelp_internal.h"

namespace {

constexpr int kMargin = 4;
constexpr int kButtonWidth = 96;
constexpr int kButtonHeight = 22;
constexpr int kButtonPadding = 10;  // on each side of a button's text
constexpr int kWindowWidth = 520;

// The buttons, by their ids, with their texts in platform.rc.
struct Button {
  int id;
  unsigned text;
};
constexpr Button kButtons[] = {
    {kHelpIndexButton, 106}, {kHelpBackButton, 107}, {kHelpSearchButton, 108}, {kHelpOnHelpButton, 109}};

// What is shown when the file or the topic is not there: a topic made of the message.
constexpr unsigned kNoTopic = 0;

struct HelpState {
  HWND window = nullptr;
  std::string file;
  unsigned shown = kNoTopic;      // the context number shown, kNoTopic for a message or help on help
  std::vector<unsigned> history;  // what was shown before, the latest last
};

HelpState g_help;

// "C:\HELP\APP.HLP" gives "APP.HLP"; a path without separators is returned whole.
std::string FileName(std::string_view path) {
  const auto cut = path.find_last_of("\\/:");
  return std::string(cut == std::string_view::npos ? path : path.substr(cut + 1));
}

HelpTopic Message(std::string title, std::string text) {
  return HelpTopic{kNoTopic, std::move(title), {}, {text}};
}

void LayOutChildren(HWND window) {
  RECT client;
  GetClientRect(window, &client);
  int x = kMargin;
  HDC dc = MeasuringDC();
  for (const Button& button : kButtons) {
    const int width = std::max(
        kButtonWidth, TextWidth(dc, WithoutPrefix(PlatformString(button.text))) + 2 * kButtonPadding);
    MoveWindow(GetDlgItem(window, button.id), x, kMargin, width, kButtonHeight, TRUE);
    x += width + kMargin;
  }
  DeleteDC(dc);
  const int top = 2 * kMargin + kButtonHeight;
  MoveWindow(GetDlgItem(window, kHelpViewId), 0, top, client.right, client.bottom - top, TRUE);
}

bool OpenWindow() {
  if (IsWindow(g_help.window)) return true;
  g_help.history.clear();
  g_help.shown = kNoTopic;
  // At the right of the desktop, as the help stood beside the program it helps with.
  const int screenWidth = GetSystemMetrics(SM_CXSCREEN), screenHeight = GetSystemMetrics(SM_CYSCREEN);
  const int width = std::min(kWindowWidth, screenWidth), height = screenHeight * 3 / 4;
  g_help.window = CreateWindow(kHelpWindowClass, "", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                               screenWidth - width, 0, width, height, nullptr, nullptr, nullptr, nullptr);
  // The help stands for a program of its own: the keys typed into it are its own, and the
  // program's accelerators (F2 "Speichern" ...) must not act on them.
  SetWindowApart(g_help.window);
  return g_help.window != nullptr;
}

// Shows a topic in the window (made when it is not there), remembering what was shown before.
void Present(const HelpTopic& topic, unsigned number, bool remember) {
  if (!OpenWindow()) return;
  if (remember && g_help.shown != kNoTopic && g_help.shown != number) g_help.history.push_back(g_help.shown);
  g_help.shown = number;
  SetWindowText(g_help.window, PlatformString(100) + " - " + FileName(g_help.file));
  HWND view = GetDlgItem(g_help.window, kHelpViewId);
  SendMessage(view, kHelpShowTopic, 0, reinterpret_cast<LPARAM>(&topic));
  EnableWindow(GetDlgItem(g_help.window, kHelpBackButton), !g_help.history.empty());
  ShowWindow(g_help.window, SW_SHOWNORMAL);
  UpdateWindow(g_help.window);
  SetFocus(view);
}

// The topic of a context number from the file; 0 asks for the index, the file's first topic.
// When the file or the topic is missing, the message says so under the title "Thema <number>".
void ShowTopic(unsigned number, bool remember) {
  const std::optional<HelpFile> file = ReadHelpFile(g_help.file);
  const HelpTopic* topic = !file         ? nullptr
                           : number == 0 ? (file->topics.empty() ? nullptr : &file->topics.front())
                                         : file->Find(number);
  if (topic) return Present(*topic, topic->number, remember);
  const std::string title = number == 0 ? PlatformString(100) : FormatText(PlatformString(105), number);
  Present(Message(title, FormatText(PlatformString(file ? 102 : 101), g_help.file)), kNoTopic, remember);
}

// The file's topic of help on help, or the window's own text when the file has none.
void ShowHelpOnHelp() {
  const std::optional<HelpFile> file = ReadHelpFile(g_help.file);
  if (file && file->helpOnHelp != 0 && file->Find(file->helpOnHelp)) return ShowTopic(file->helpOnHelp, true);
  Present(Message(PlatformString(103), PlatformString(104)), kNoTopic, true);
}

void Back() {
  if (g_help.history.empty()) return;
  const unsigned previous = g_help.history.back();
  g_help.history.pop_back();
  ShowTopic(previous, false);
}

void Search(HWND window) {
  const std::optional<HelpFile> file = ReadHelpFile(g_help.file);
  const unsigned chosen = file ? SearchHelp(window, *file) : 0;
  if (chosen != 0) ShowTopic(chosen, true);
  SetFocus(GetDlgItem(window, kHelpViewId));
}

void Command(HWND window, int id) {
  switch (id) {
    case kHelpIndexButton:
      return ShowTopic(0, true);
    case kHelpBackButton:
      return Back();
    case kHelpSearchButton:
      return Search(window);
    case kHelpOnHelpButton:
      return ShowHelpOnHelp();
    default:
      return;
  }
}

// Alt and a letter presses the button whose mnemonic it is.
bool Mnemonic(HWND window, char32_t typed) {
  const char32_t key = AnsiUpperChar(typed);
  for (const Button& button : kButtons) {
    const std::string text = PlatformString(button.text);
    const auto mark = text.find('&');
    if (mark == std::string::npos || mark + 1 >= text.size()) continue;
    std::size_t at = mark + 1;
    if (AnsiUpperChar(DecodeUtf8(text, at)) != key) continue;
    if (IsWindowEnabled(GetDlgItem(window, button.id))) Command(window, button.id);
    return true;
  }
  return false;
}

}  // namespace

LRESULT HelpWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      for (const Button& button : kButtons)
        CreateWindow(kButtonClass, PlatformString(button.text), WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 0, 0,
                     kButtonWidth, kButtonHeight, window,
                     reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(button.id)), nullptr, nullptr);
      CreateWindow(kHelpViewClass, "", WS_CHILD | WS_VISIBLE | WS_VSCROLL, 0, 0, 0, 0, window,
                   reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(kHelpViewId)), nullptr, nullptr);
      LayOutChildren(window);
      return 0;
    case WM_SIZE:
      LayOutChildren(window);
      return 0;
    case WM_SETFOCUS:
      SetFocus(GetDlgItem(window, kHelpViewId));
      return 0;
    case WM_COMMAND:
      Command(window, static_cast<int>(wParam));
      // A button clicked gives the keyboard back to the text.
      if (IsWindow(window)) SetFocus(GetDlgItem(window, kHelpViewId));
      return 0;
    case kHelpFollowLink:
      ShowTopic(static_cast<unsigned>(wParam), true);
      return 0;
    case WM_SYSCHAR:
      if (Mnemonic(window, static_cast<char32_t>(wParam))) return 0;
      return DefWindowProc(window, message, wParam, lParam);
    case WM_DESTROY:
      if (g_help.window == window) {
        g_help.window = nullptr;
        // A window made later may take this one's handle.
        SetWindowApart(nullptr);
      }
      return 0;
    default:
      return DefWindowProc(window, message, wParam, lParam);
  }
}

BOOL WinHelp(HWND /*window*/, std::string_view helpFile, UINT command, std::uintptr_t data) {
  switch (command) {
    case HELP_QUIT:
      if (IsWindow(g_help.window)) DestroyWindow(g_help.window);
      g_help.window = nullptr;
      return TRUE;
    case HELP_HELPONHELP:
      g_help.file = helpFile;
      ShowHelpOnHelp();
      return TRUE;
    case HELP_CONTEXT:
    case HELP_INDEX:
      g_help.file = helpFile;
      ShowTopic(command == HELP_INDEX ? 0 : static_cast<unsigned>(data), true);
      return TRUE;
    default:
      return TRUE;
  }
}
