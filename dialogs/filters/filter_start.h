// "Start" of a filter dialog: the filter runs on the document's image and its result becomes the
// document's next step.
#pragma once

#include "filters/filter_frame.h"
#include "platform/kernel/win_types.h"

// First the save question for a changed document: FALSE when it was cancelled (or the save
// failed), and nothing runs. Otherwise the title shows the step the run makes while the engine
// runs in the watch box of the dialog; on success the overview forgets its picture, the display
// is built for the new image (while the document is shown), the step count grows and the main
// window repaints; on failure the message names the image's file and the document stays as it
// was. TRUE once the filter has run, whatever its result.
BOOL StartFilter(HWND dialog, FilterKind kind);
