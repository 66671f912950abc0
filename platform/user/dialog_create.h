// Inside the window layer: dialogs made from templates (dialog_create.cpp), modeless or run in
// the dialog's modal loop.
#pragma once

#include "platform/kernel/win_types.h"
#include "platform/user/dialog.h"
#include "platform/user/dialog_template.h"

// nullptr when the dialog could not be made.
HWND CreateDialogFromTemplate(HINSTANCE instance, const DialogTemplate& dialog, HWND owner, DLGPROC procedure,
                              LPARAM initParam);
// The EndDialog value; -1 when the dialog could not be made or did not end by EndDialog.
int RunDialogFromTemplate(HINSTANCE instance, const DialogTemplate& dialog, HWND owner, DLGPROC procedure,
                          LPARAM initParam);
