/*
 * Provides a window class that logs what its windows receive, along with helpers that check the
 * log and pump messages. RegisterRecorder stores an optional handler and registers the class,
 * MakeRecorder creates its windows, and RecorderProc then appends to the list behind SeenMessages.
 * Tests pass an earlier size of that list as mark to ExpectSequence or SeenSince, which read from
 * there on. The handler is a single global, so registering again replaces it for existing windows
 * too.
 */
#include "tests/user/window_test_support.h"

#include <algorithm>

namespace {

RecorderHandler g_handler = nullptr;

// Logs before calling the handler, so answered messages are recorded too, and messages sent from
// within the handler follow the one that caused them. An empty answer means the message goes on to
// DefWindowProc.
LRESULT RecorderProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  SeenMessages().push_back(Seen{window, message, wParam, lParam});
  if (g_handler)
    if (const auto answer = g_handler(window, message, wParam, lParam)) return *answer;
  return DefWindowProc(window, message, wParam, lParam);
}

// Serves only the failure text. A message missing here prints as ?, but is still compared by its
// number.
const char* Name(UINT message) {
  switch (message) {
    case WM_CREATE:
      return "WM_CREATE";
    case WM_DESTROY:
      return "WM_DESTROY";
    case WM_MOVE:
      return "WM_MOVE";
    case WM_SIZE:
      return "WM_SIZE";
    case WM_ACTIVATE:
      return "WM_ACTIVATE";
    case WM_SETFOCUS:
      return "WM_SETFOCUS";
    case WM_KILLFOCUS:
      return "WM_KILLFOCUS";
    case WM_PAINT:
      return "WM_PAINT";
    case WM_CLOSE:
      return "WM_CLOSE";
    case WM_SHOWWINDOW:
      return "WM_SHOWWINDOW";
    case WM_GETMINMAXINFO:
      return "WM_GETMINMAXINFO";
    case WM_NCCREATE:
      return "WM_NCCREATE";
    case WM_NCDESTROY:
      return "WM_NCDESTROY";
    case WM_NCACTIVATE:
      return "WM_NCACTIVATE";
    case WM_COMMAND:
      return "WM_COMMAND";
    case WM_SYSCOMMAND:
      return "WM_SYSCOMMAND";
    case WM_INITMENU:
      return "WM_INITMENU";
    case WM_INITMENUPOPUP:
      return "WM_INITMENUPOPUP";
    case WM_ENTERIDLE:
      return "WM_ENTERIDLE";
    case WM_KEYDOWN:
      return "WM_KEYDOWN";
    case WM_KEYUP:
      return "WM_KEYUP";
    case WM_CHAR:
      return "WM_CHAR";
    case WM_SYSKEYDOWN:
      return "WM_SYSKEYDOWN";
    case WM_SYSKEYUP:
      return "WM_SYSKEYUP";
    case WM_SYSCHAR:
      return "WM_SYSCHAR";
    case WM_QUERYENDSESSION:
      return "WM_QUERYENDSESSION";
    case WM_ENDSESSION:
      return "WM_ENDSESSION";
    case WM_QUERYNEWPALETTE:
      return "WM_QUERYNEWPALETTE";
    default:
      return "?";
  }
}

std::string Describe(const std::vector<std::pair<UINT, WPARAM>>& messages) {
  std::string text;
  for (const auto& [message, wParam] : messages)
    text += std::string(Name(message)) + "(" + std::to_string(wParam) + ") ";
  return text;
}

}  // namespace

// The list is created on first use and handed out by reference. A reference to one of its elements
// must not be kept across a call that can send messages, because appending may move the elements.
std::vector<Seen>& SeenMessages() {
  static std::vector<Seen> seen;
  return seen;
}

void RegisterRecorder(RecorderHandler handler, UINT classStyle) {
  g_handler = handler;
  WNDCLASS windowClass;
  windowClass.style = classStyle;
  windowClass.lpfnWndProc = RecorderProc;
  windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
  // A class brush can be given as a system colour index plus one; the one keeps index 0 apart from
  // a null brush.
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(5 + 1));  // COLOR_WINDOW
  windowClass.lpszClassName = "Recorder";
  RegisterClass(windowClass);
}

// CreateWindow wants a position and a size, so the edges are subtracted: RECT{10, 10, 60, 40}
// gives a window 50 by 30 at (10, 10).
HWND MakeRecorder(DWORD style, RECT place, HWND parent, HMENU menu) {
  return CreateWindow("Recorder", "Recorder", style, place.left, place.top, place.right - place.left,
                      place.bottom - place.top, parent, menu, nullptr, nullptr);
}

// Keeps the messages from mark on that went to this window and are of a listed kind, and requires
// them to equal the expected ones in number and order. A kind that is listed but not expected thus
// fails the check if it arrives.
void ExpectSequence(HWND window, std::size_t mark, const std::vector<UINT>& kinds,
                    const std::vector<ExpectedMessage>& expected) {
  std::vector<std::pair<UINT, WPARAM>> got;
  for (std::size_t i = mark; i < SeenMessages().size(); ++i) {
    const Seen& seen = SeenMessages()[i];
    if (seen.window == window && std::find(kinds.begin(), kinds.end(), seen.message) != kinds.end())
      got.emplace_back(seen.message, seen.wParam);
  }
  std::vector<std::pair<UINT, WPARAM>> wanted;
  // Unequal lengths settle the result at once, which also keeps got[i] below from being read past
  // its end. The loop still runs to collect wanted for the failure text.
  bool matches = got.size() == expected.size();
  for (std::size_t i = 0; i < expected.size(); ++i) {
    wanted.emplace_back(expected[i].message, expected[i].wParam.value_or(0));
    if (matches &&
        (got[i].first != expected[i].message || (expected[i].wParam && got[i].second != *expected[i].wParam)))
      matches = false;
  }
  EXPECT_TRUE(matches) << "got:  " << Describe(got) << "\nwant: " << Describe(wanted);
}

// Handles what is waiting and returns as soon as a peek finds nothing, so unlike RunLoop it does
// not wait for new messages.
void Drain() {
  MSG message;
  while (PeekMessage(&message, nullptr, 0, 0, PM_REMOVE | PM_NOYIELD)) {
    TranslateMessage(&message);
    DispatchMessage(&message);
  }
}

void RunLoop() {
  MSG message;
  // GetMessage returns 0 for WM_QUIT, which ends the loop, so something dispatched here has to
  // post it.
  while (GetMessage(&message, nullptr, 0, 0)) {
    TranslateMessage(&message);
    DispatchMessage(&message);
  }
}

// Returns copies, which stay valid while the log goes on growing.
std::vector<Seen> SeenSince(std::size_t mark, HWND window, UINT message) {
  std::vector<Seen> found;
  for (std::size_t i = mark; i < SeenMessages().size(); ++i)
    if (SeenMessages()[i].window == window && SeenMessages()[i].message == message)
      found.push_back(SeenMessages()[i]);
  return found;
}
