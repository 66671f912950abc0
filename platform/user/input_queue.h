// Inside the window layer: the presenter's raw input waiting to become messages
// (input_queue.cpp). A message is made when the program comes to take it, so that it goes to
// the window that has the focus or the capture at that moment.
#pragma once

#include "platform/kernel/win_types.h"
#include "platform/user/messages.h"

// Takes the presenter's waiting input; its request to end the session ends it (EndSession).
void GatherInput();
// The first input message that passes the filter.
bool TakeInputMessage(MSG& message, HWND window, UINT first, UINT last, bool remove);
// Forgets all waiting input (the session is over).
void DiscardInput();
