// What a presenter hands to the window system: the user's keys, text and mouse, in desktop
// coordinates, and the request to end the session.
#pragma once

#include <cstdint>
#include <string>

struct InputEvent {
  enum class Kind : std::uint8_t { kMouseMove, kButtonDown, kButtonUp, kKeyDown, kKeyUp, kText, kEndSession };
  enum class Button : std::uint8_t { kLeft, kRight };

  Kind kind = Kind::kMouseMove;
  int x = 0;  // mouse events: the cursor on the desktop
  int y = 0;
  Button button = Button::kLeft;
  unsigned virtualKey = 0;   // key events: the VK code
  bool extended = false;     // a key of the cursor and editing block rather than the keypad's
  bool repeat = false;       // a key held down that repeats
  std::string text;          // key-down: the characters the key types (UTF-8); kText: text without a key
  std::uint32_t timeMs = 0;  // when it happened, on the program's clock
};
