// What happens when an image becomes the document and is to be shown: the question whether an
// image of more colours than the screen shows should be shown at all, and building its display
// cache inside the watch box.
#pragma once

#include "image/pdf_image.h"
#include "platform/kernel/win_types.h"

// TRUE when the screen shows all of the image's colours, else the answer to the question
// kMoreColoursThanScreenText (owned by owner): Yes to show the image adapted to the screen, No not to show
// it.
BOOL ConfirmDisplayColors(HWND owner, const PDFImage& image);
// CreatePDFBitmap inside the watch box (caption kScreenOperationText, cancel greyed, "Bitte warten ...") with
// the hourglass. A watch box already shown is used and left open; one opened here is closed again. Returns
// CreatePDFBitmap's result.
int BuildPDFDisplay(HWND owner, PDFImage& image);
