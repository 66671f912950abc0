// The option panel of the save dialog: the output format and the options of its writer, kept in
// the convert settings the moment they are clicked.
#pragma once

#include "platform/kernel/win_types.h"

// Fills the format list and sets the buttons from the settings.
void ShowSaveOptions(HWND dialog);
// Which options the format and the current image's kind leave to choose, and what the order and
// expansion buttons are called for TIFF and TGA; run at opening and after every format change.
void ApplyFormatRules(HWND dialog);
// An option button was clicked: its setting takes the button's value. FALSE for other controls.
BOOL SaveOptionCommand(HWND dialog, int id);
// Narrows the dialog to end before the panel and hides the panel's controls, so that neither
// the mouse nor the keyboard reaches them.
void HideOptionPanel(HWND dialog);
