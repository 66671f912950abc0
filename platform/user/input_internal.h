// Inside the window layer: turning the presenter's raw input into messages, by the keyboard and
// mouse files. A message is made when the program comes to take it, so that it goes to the
// window that has the focus or the capture at that moment.
#pragma once

#include "platform/kernel/win_types.h"
#include "platform/screen/input_event.h"
#include "platform/user/messages.h"

// FALSE when the raw input makes no message.
bool MakeKeyMessage(const InputEvent& raw, MSG& message);
bool MakeMouseMessage(const InputEvent& raw, MSG& message);
bool MakeTextMessage(const InputEvent& raw, MSG& message);
// The program took the message: the key state follows it.
void NoteKeyMessageTaken(const MSG& message, const InputEvent& raw);
void ResetKeyboard();
void ResetMouse();
POINT CursorPosition();
