// Inside the window layer: the state a dialog window keeps and its keyboard interface
// (def_dialog_proc.cpp).
#pragma once

#include "platform/kernel/win_types.h"
#include "platform/user/dialog.h"
#include "platform/user/window_record.h"

struct DialogState : WindowExtension {
  DLGPROC procedure = nullptr;
  int result = 0;
  bool ended = false;
  bool modal = false;
  HWND savedFocus = nullptr;
  int defaultId = 0;  // the template's default push button (0: none)
};
DialogState* DialogStateOf(HWND dialog);
// Gives a control of a dialog the focus as the keyboard interface does: an edit field gets all
// its text selected, and a push button that takes the focus is the default button meanwhile.
void FocusDialogControl(HWND dialog, HWND control);
