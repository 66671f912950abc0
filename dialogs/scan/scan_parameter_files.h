// The scan dialog's "Laden ..." and "Sichern ...": the scan settings from and into SCN files,
// chosen in the file dialogs, which start from the SCN file last loaded or saved.
#pragma once

#include "platform/kernel/win_types.h"

// TRUE when a file was chosen and its settings loaded; the dialog then shows them again.
BOOL LoadScanParameters(HWND dialog);
// The settings into a file; a file that exists is replaced only when the user agrees, and one
// that cannot be written is reported and left as it was.
void SaveScanParameters(HWND dialog);
