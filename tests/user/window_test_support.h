// What the window layer's tests share: a window class whose windows write down the messages
// they get, and a check of a message sequence against a table.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/user/user.h"

struct Seen {
  HWND window;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};

// Every message the windows of the class "Recorder" get, in order.
std::vector<Seen>& SeenMessages();
// Registers "Recorder" (once per desktop); its windows hand every message to DefWindowProc
// after writing it down, except what a test's handler answers (return a value to answer).
using RecorderHandler = std::optional<LRESULT> (*)(HWND, UINT, WPARAM, LPARAM);
void RegisterRecorder(RecorderHandler handler = nullptr, UINT classStyle = 0);
HWND MakeRecorder(DWORD style, RECT place = RECT{100, 100, 500, 400}, HWND parent = nullptr,
                  HMENU menu = nullptr);

struct ExpectedMessage {
  UINT message;
  std::optional<WPARAM> wParam = std::nullopt;
};
// The messages of the given kinds that window got since the mark, against the table.
void ExpectSequence(HWND window, std::size_t mark, const std::vector<UINT>& kinds,
                    const std::vector<ExpectedMessage>& expected);
// Handles every message that waits (without letting a script act).
void Drain();
// Runs a plain message loop (translating keys) until WM_QUIT.
void RunLoop();
// The messages of a kind window got since the mark.
std::vector<Seen> SeenSince(std::size_t mark, HWND window, UINT message);
