// Key messages and the key state, and the characters TranslateMessage makes of them.
#include "platform/user/keyboard.h"

#include <array>
#include <string>

#include "platform/kernel/text.h"
#include "platform/user/focus.h"
#include "platform/user/keyboard_internal.h"
#include "platform/user/message_queue.h"

namespace {

struct KeyboardState {
  // What GetKeyState reports: the keys as the messages taken so far leave them.
  std::array<BYTE, 256> taken{};
  // The keys as the raw input made so far leaves them (whether Alt is held when a key is made).
  std::array<BYTE, 256> made{};
  // The characters of the key-down message taken last, for TranslateMessage.
  MSG lastKeyDown;
  std::string lastText;
  // Alt went down and no other key has gone down since.
  bool altAlone = false;
};

KeyboardState& Keys() {
  static KeyboardState state;
  return state;
}

bool Down(const std::array<BYTE, 256>& keys, UINT vk) { return (keys[vk & 0xFF] & 0x80) != 0; }

void Press(std::array<BYTE, 256>& keys, UINT vk, bool down) {
  BYTE& key = keys[vk & 0xFF];
  if (down && !(key & 0x80)) key ^= 0x01;
  key = static_cast<BYTE>(down ? (key | 0x80) : (key & ~0x80));
}

// The characters a key types when the presenter gave none: the control keys, and letters and
// digits held with Ctrl or Alt (which type nothing by themselves).
std::string KeyCharacters(UINT vk, const std::array<BYTE, 256>& keys) {
  switch (vk) {
    case VK_BACK:
    case VK_TAB:
    case VK_RETURN:
    case VK_ESCAPE:
      return std::string(1, static_cast<char>(vk));
    default:
      break;
  }
  const bool letter = vk >= 'A' && vk <= 'Z';
  const bool digit = vk >= '0' && vk <= '9';
  if (Down(keys, VK_CONTROL) && letter) return std::string(1, static_cast<char>(vk - 'A' + 1));
  if (Down(keys, VK_MENU) && vk == VK_SPACE) return " ";
  if (Down(keys, VK_MENU) && (letter || digit)) {
    const bool upper = Down(keys, VK_SHIFT);
    return std::string(1, static_cast<char>(letter && !upper ? vk - 'A' + 'a' : vk));
  }
  return {};
}

struct KeyName {
  std::string_view name;
  UINT vk;
};

constexpr KeyName kKeyNames[] = {
    {"VK_BACK", VK_BACK},
    {"VK_TAB", VK_TAB},
    {"VK_RETURN", VK_RETURN},
    {"VK_SHIFT", VK_SHIFT},
    {"VK_CONTROL", VK_CONTROL},
    {"VK_MENU", VK_MENU},
    {"VK_ESCAPE", VK_ESCAPE},
    {"VK_SPACE", VK_SPACE},
    {"VK_PRIOR", VK_PRIOR},
    {"VK_NEXT", VK_NEXT},
    {"VK_END", VK_END},
    {"VK_HOME", VK_HOME},
    {"VK_LEFT", VK_LEFT},
    {"VK_UP", VK_UP},
    {"VK_RIGHT", VK_RIGHT},
    {"VK_DOWN", VK_DOWN},
    {"VK_INSERT", VK_INSERT},
    {"VK_DELETE", VK_DELETE},
    {"VK_NUMPAD0", VK_NUMPAD0},
    {"VK_NUMPAD1", VK_NUMPAD1},
    {"VK_NUMPAD2", VK_NUMPAD2},
    {"VK_NUMPAD3", VK_NUMPAD3},
    {"VK_NUMPAD4", VK_NUMPAD4},
    {"VK_NUMPAD5", VK_NUMPAD5},
    {"VK_NUMPAD6", VK_NUMPAD6},
    {"VK_NUMPAD7", VK_NUMPAD7},
    {"VK_NUMPAD8", VK_NUMPAD8},
    {"VK_NUMPAD9", VK_NUMPAD9},
    {"VK_MULTIPLY", VK_MULTIPLY},
    {"VK_ADD", VK_ADD},
    {"VK_SUBTRACT", VK_SUBTRACT},
    {"VK_DECIMAL", VK_DECIMAL},
    {"VK_DIVIDE", VK_DIVIDE},
    {"VK_F1", VK_F1},
    {"VK_F2", VK_F2},
    {"VK_F3", VK_F3},
    {"VK_F4", VK_F4},
    {"VK_F5", VK_F5},
    {"VK_F6", VK_F6},
    {"VK_F7", VK_F7},
    {"VK_F8", VK_F8},
    {"VK_F9", VK_F9},
    {"VK_F10", VK_F10},
    {"VK_F11", VK_F11},
    {"VK_F12", VK_F12},
};

}  // namespace

bool MakeKeyMessage(const InputEvent& raw, MSG& message) {
  KeyboardState& keys = Keys();
  const bool down = raw.kind == InputEvent::Kind::kKeyDown;
  const bool wasDown = Down(keys.made, raw.virtualKey);
  Press(keys.made, raw.virtualKey, down);
  const bool alt = Down(keys.made, VK_MENU) && !Down(keys.made, VK_CONTROL);
  // Keys go to the focus; without one, to the active window as system keys.
  HWND target = GetFocus();
  const bool system = alt || raw.virtualKey == VK_F10 || raw.virtualKey == VK_MENU || !target;
  if (!target) target = GetActiveWindow();
  if (!target) return false;
  message.hwnd = target;
  message.message = down ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP);
  message.wParam = raw.virtualKey;
  // Repeat count 1, the extended-key bit, the context code (Alt held), the previous state and
  // the transition bit, as the 16-bit interface packs them.
  DWORD bits = 1;
  if (raw.extended) bits |= 1u << 24;
  if (alt) bits |= 1u << 29;
  if (wasDown) bits |= 1u << 30;
  if (!down) bits |= 1u << 31;
  message.lParam = static_cast<LPARAM>(static_cast<LONG>(bits));
  return true;
}

bool MakeTextMessage(const InputEvent& raw, MSG& message) {
  HWND target = GetFocus();
  if (!target || raw.text.empty()) return false;
  message.hwnd = target;
  message.message = WM_CHAR;
  std::size_t i = 0;
  message.wParam = static_cast<WPARAM>(DecodeUtf8(raw.text, i));
  message.lParam = 1;
  return true;
}

void NoteKeyMessageTaken(const MSG& message, const InputEvent& raw) {
  KeyboardState& keys = Keys();
  const bool down = message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN;
  if (message.message == WM_CHAR) return;
  const UINT vk = static_cast<UINT>(message.wParam);
  if (down && vk == VK_MENU && !(message.lParam & (1 << 30))) keys.altAlone = true;
  if (down && vk != VK_MENU) keys.altAlone = false;
  Press(keys.taken, vk, down);
  if (!down) return;
  keys.lastKeyDown = message;
  keys.lastText = raw.text.empty() ? KeyCharacters(static_cast<UINT>(message.wParam), keys.taken) : raw.text;
}

void ResetKeyboard() { Keys() = KeyboardState{}; }

bool AltPressedAlone() { return Keys().altAlone; }

SHORT GetKeyState(int virtualKey) {
  const BYTE key = Keys().taken[static_cast<std::size_t>(virtualKey) & 0xFF];
  return static_cast<SHORT>(((key & 0x80) ? 0xFF80 : 0) | (key & 0x01));
}

BOOL TranslateMessage(const MSG* message) {
  KeyboardState& keys = Keys();
  if (message->message != WM_KEYDOWN && message->message != WM_SYSKEYDOWN) return FALSE;
  const MSG& last = keys.lastKeyDown;
  if (last.hwnd != message->hwnd || last.message != message->message || last.wParam != message->wParam ||
      last.time != message->time || keys.lastText.empty())
    return FALSE;
  const UINT charMessage = message->message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
  for (std::size_t i = 0; i < keys.lastText.size();)
    PostMessage(message->hwnd, charMessage, static_cast<WPARAM>(DecodeUtf8(keys.lastText, i)),
                message->lParam);
  keys.lastText.clear();
  return TRUE;
}

UINT VirtualKeyFromName(std::string_view name) {
  for (const KeyName& key : kKeyNames)
    if (key.name == name) return key.vk;
  return 0;
}
