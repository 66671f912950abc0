/*
 * Compares colour counts before an image is shown, and runs the building of its cache behind a
 * watch box and an hourglass.
 */
#include "display/display_build.h"

#include "display/pdf_display.h"
#include "platform/user/cursor.h"
#include "resources/display_ids.h"
#include "shell/message_boxes.h"
#include "shell/watch_box.h"

namespace {}  // namespace

BOOL ConfirmDisplayColors(HWND owner, const PDFImage& image) {
  if (PDFColors(image) <= DisplayColors()) return TRUE;
  return AskYesNo(owner, kMoreColoursThanScreenText) == IDYES;
}

int BuildPDFDisplay(HWND owner, PDFImage& image) {
  // Noted before OpenWatchBox, since afterwards a box opened here could not be told from the
  // caller's.
  const bool opened = WatchBoxWindow() == nullptr;
  OpenWatchBox(owner, kScreenOperationText);
  SetWatchCaption(kScreenOperationText);
  EnableWatchCancel(FALSE);
  ShowPleaseWait();
  HCURSOR previous = SetCursor(LoadCursor(nullptr, IDC_WAIT));
  const int built = CreatePDFBitmap(image);
  SetCursor(previous);
  if (opened) CloseWatchBox(owner);
  return built;
}
