// A window's text, id, styles, procedure and extra words.
#include <cstring>
#include <string>

#include "platform/user/message_queue.h"
#include "platform/user/window.h"
#include "platform/user/window_internal.h"

namespace {

template <class T>
T ReadExtra(const HWND__* w, int index) {
  // The index is a byte offset, and the whole value must fit: with 8 extra bytes and a 4-byte
  // type, 4 is the last valid index. Others read as zero. The bytes are copied because the offset
  // need not be aligned.
  T value{};
  if (index >= 0 && static_cast<std::size_t>(index) + sizeof(T) <= w->extra.size())
    std::memcpy(&value, w->extra.data() + index, sizeof(T));
  return value;
}

template <class T>
T WriteExtra(HWND__* w, int index, T value) {
  // Read before the bytes are overwritten. An index out of range writes nothing and returns zero.
  const T previous = ReadExtra<T>(w, index);
  if (index >= 0 && static_cast<std::size_t>(index) + sizeof(T) <= w->extra.size())
    std::memcpy(w->extra.data() + index, &value, sizeof(T));
  return previous;
}

}  // namespace

void SetWindowText(HWND window, std::string_view text) {
  // The message carries a bare pointer, so the text needs a terminating null, which a string_view
  // does not promise.
  const std::string copy(text);
  SendMessage(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(copy.c_str()));
}

// The message passes the address of the std::string itself, not of a character buffer, so a
// WM_GETTEXT handler must treat it as such.
int GetWindowText(HWND window, std::string& text, int maxCount) {
  text.clear();
  if (maxCount <= 0) return 0;
  return static_cast<int>(
      SendMessage(window, WM_GETTEXT, static_cast<WPARAM>(maxCount), reinterpret_cast<LPARAM>(&text)));
}

int GetWindowTextLength(HWND window) { return static_cast<int>(SendMessage(window, WM_GETTEXTLENGTH, 0, 0)); }

int GetDlgCtrlID(HWND window) {
  HWND__* w = Live(window);
  return w && (w->style & WS_CHILD) ? w->id : 0;
}

LONG GetWindowLong(HWND window, int index) {
  HWND__* w = Live(window);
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

// Storing a style neither repaints nor recalculates the client area; a later SetWindowPos does
// that.
LONG SetWindowLong(HWND window, int index, LONG value) {
  HWND__* w = Live(window);
  if (!w) return 0;
  const LONG previous = GetWindowLong(window, index);
  switch (index) {
    case GWL_STYLE:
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
  HWND__* w = Live(window);
  return w ? w->instance : nullptr;
}

DWORD WindowStyle(HWND window) { return static_cast<DWORD>(GetWindowLong(window, GWL_STYLE)); }
