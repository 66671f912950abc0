// Inside the window layer: key messages made from the presenter's raw keys and text as the
// program takes them, and the key state they leave (keyboard.cpp).
#pragma once

#include "platform/kernel/win_types.h"
#include "platform/screen/input_event.h"
#include "platform/user/messages.h"

// FALSE when the raw input makes no message.
bool MakeKeyMessage(const InputEvent& raw, MSG& message);
bool MakeTextMessage(const InputEvent& raw, MSG& message);
// The program took the message: the key state follows it.
void NoteKeyMessageTaken(const MSG& message, const InputEvent& raw);
void ResetKeyboard();
// Whether the Alt key just released was pressed and released without another key between.
bool AltPressedAlone();
