// A window's text, id, styles, procedure and extra words, and the words of its class.
#include <cstring>
#include <string>

#include "platform/kernel/text.h"
#include "platform/user/class_registry.h"
#include "platform/user/message_queue.h"
#include "platform/user/window.h"
#include "platform/user/window_class.h"
#include "platform/user/window_list.h"

namespace {

// The value must fit wholly in the extra bytes: with 8 of them and a 4-byte T, index 4 is the last
// accepted. Negative indices are refused before the cast, since -4 would wrap round and pass the
// size test. Out of range gives zero; memcpy allows unaligned offsets.
template <class T>
T ReadExtra(const HWND__* w, int index) {
  T value{};
  if (index >= 0 && static_cast<std::size_t>(index) + sizeof(T) <= w->extra.size())
    std::memcpy(&value, w->extra.data() + index, sizeof(T));
  return value;
}

template <class T>
T WriteExtra(HWND__* w, int index, T value) {
  // Read before the write so that the old value can be returned. An index out of range writes
  // nothing and gives zero.
  const T previous = ReadExtra<T>(w, index);
  if (index >= 0 && static_cast<std::size_t>(index) + sizeof(T) <= w->extra.size())
    std::memcpy(w->extra.data() + index, &value, sizeof(T));
  return previous;
}

// A window's class record; the words of a class may change (SetClassWord), its name may not.
WindowClassRecord* ClassOf(HWND window) {
  HWND__* w = Live(window);
  return w ? const_cast<WindowClassRecord*>(w->windowClass) : nullptr;
}

}  // namespace

void SetWindowText(HWND window, std::string_view text) {
  // A string_view need not end in a zero, but the message carries a C string. The copy lives until
  // SendMessage returns, so a handler must not keep the pointer.
  const std::string copy(text);
  SendMessage(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(copy.c_str()));
}

// Here lParam points to a std::string, not to a character buffer, and a WM_GETTEXT handler has to
// fill it as such.
int GetWindowText(HWND window, std::string& text, int maxCount) {
  text.clear();
  if (maxCount <= 0) return 0;
  return static_cast<int>(
      SendMessage(window, WM_GETTEXT, static_cast<WPARAM>(maxCount), reinterpret_cast<LPARAM>(&text)));
}

int GetWindowTextLength(HWND window) { return static_cast<int>(SendMessage(window, WM_GETTEXTLENGTH, 0, 0)); }

int GetDlgCtrlID(HWND window) {
  HWND__* w = LiveFor(window, "GetDlgCtrlID");
  return w && (w->style & WS_CHILD) ? w->id : 0;
}

LONG GetWindowLong(HWND window, int index) {
  HWND__* w = LiveFor(window, "GetWindowLong");
  if (!w) return 0;
  switch (index) {
    case GWL_STYLE:
      return static_cast<LONG>(w->style);
    case GWL_EXSTYLE:
      return static_cast<LONG>(w->exStyle);
    default:
      return ReadExtra<LONG>(w, index);
  }
}

LONG SetWindowLong(HWND window, int index, LONG value) {
  HWND__* w = LiveFor(window, "SetWindowLong");
  if (!w) return 0;
  const LONG previous = GetWindowLong(window, index);
  switch (index) {
    case GWL_STYLE:
      // Just stores the bits. The client area is worked out again at the next SetWindowPos, so a
      // change of frame needs such a call to take effect.
      w->style = static_cast<DWORD>(value);
      return previous;
    case GWL_EXSTYLE:
      w->exStyle = static_cast<DWORD>(value);
      return previous;
    default:
      return WriteExtra<LONG>(w, index, value);
  }
}

HINSTANCE GetWindowInstance(HWND window) {
  HWND__* w = LiveFor(window, "GetWindowInstance");
  return w ? w->instance : nullptr;
}

DWORD WindowStyle(HWND window) { return static_cast<DWORD>(GetWindowLong(window, GWL_STYLE)); }

int GetClassName(HWND window, std::string& name, int maxCount) {
  const WindowClassRecord* record = ClassOf(window);
  // One is taken off maxCount for the closing zero of a C buffer: a maxCount of 7 asks for at most
  // 6.
  name = record && maxCount > 0
             ? Utf8Truncate(record->info.lpszClassName, static_cast<std::size_t>(maxCount - 1))
             : "";
  return static_cast<int>(Utf8Length(name));
}

std::uintptr_t GetClassWord(HWND window, int index) {
  const WindowClassRecord* record = ClassOf(window);
  if (!record) return 0;
  switch (index) {
    case GCW_HCURSOR:
      return reinterpret_cast<std::uintptr_t>(record->info.hCursor);
    case GCW_HICON:
      return reinterpret_cast<std::uintptr_t>(record->info.hIcon);
    case GCW_HBRBACKGROUND:
      return reinterpret_cast<std::uintptr_t>(record->info.hbrBackground);
    case GCW_STYLE:
      return record->info.style;
    default:
      return 0;
  }
}

// The record is shared, so the change reaches the other windows of the class. The previous handle
// is returned and not released here. A result of 0 can mean a dead window, an unknown index or a
// former value of 0.
std::uintptr_t SetClassWord(HWND window, int index, std::uintptr_t value) {
  WindowClassRecord* record = ClassOf(window);
  if (!record) return 0;
  const std::uintptr_t previous = GetClassWord(window, index);
  switch (index) {
    case GCW_HCURSOR:
      record->info.hCursor = reinterpret_cast<HCURSOR>(value);
      break;
    case GCW_HICON:
      record->info.hIcon = reinterpret_cast<HICON>(value);
      break;
    case GCW_HBRBACKGROUND:
      record->info.hbrBackground = reinterpret_cast<HBRUSH>(value);
      break;
    case GCW_STYLE:
      record->info.style = static_cast<UINT>(value);
      break;
    default:
      return 0;
  }
  return previous;
}
