// Inside the window layer: mouse messages made from the presenter's raw mouse input as the
// program takes them (mouse_input.cpp).
#pragma once

#include "platform/kernel/win_types.h"
#include "platform/screen/input_event.h"
#include "platform/user/messages.h"

// FALSE when the raw input makes no message.
bool MakeMouseMessage(const InputEvent& raw, MSG& message);
void ResetMouse();
POINT CursorPosition();
