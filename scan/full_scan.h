// The Full-Scan: the full-scan area at the dialog's resolution and depth, into the document.
#pragma once

#include "platform/kernel/win_types.h"

// Connects (or reuses the connection, by InitScannerBeforeFullScan), sends the setup, creates the
// scan's image, drops the current document and scans into the document's image. 1 when it ran
// (the image then holds the scan, or the failure was reported and the image removed), 0 when it
// stopped before creating an image (the current document then stays). The messages are owned by
// dialog.
int FullScan(HWND dialog);

// How the current document is dropped before the scan fills its image. By default its record is
// closed; the main window puts its own procedure, which also clears what shows the document.
using DocumentDiscard = void (*)();
void SetDocumentDiscard(DocumentDiscard discard);
