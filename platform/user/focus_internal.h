// Inside the window layer: what only the layer does with the focus, the activation and the
// capture (focus.cpp).
#pragma once

#include "platform/kernel/win_types.h"

// Makes a top-level window the active one; how is WA_ACTIVE or WA_CLICKACTIVE.
void ActivateWindow(HWND window, WPARAM how);
// A window going away no longer holds the focus, the capture or the activation.
void ForgetInputOwners(HWND window);
void ResetInputOwners();
