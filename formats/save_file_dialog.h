// What the save dialog ("SaveFileBox") has beside the common controls: the format list and the
// option panel right of the separator (save_options).
#pragma once

#include <string>

#include "formats/file_dialog_common.h"
#include "platform/kernel/win_types.h"

// "*." and the extension of the format chosen now.
std::string CurrentFormatPattern();
// Opening: the panel shown or hidden, then the common controls.
void StartSaveDialog(HWND window, FileDialog& dialog);
// The format list and the option buttons; FALSE for other controls.
BOOL SaveDialogCommand(HWND window, FileDialog& dialog, int id, WORD code);
