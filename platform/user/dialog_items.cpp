// The controls of a dialog by their ids.
#include "platform/user/dialog_items.h"

#include "platform/user/controls.h"
#include "platform/user/message_queue.h"
#include "platform/user/window.h"
#include "platform/user/window_list.h"

HWND GetDlgItem(HWND dialog, int id) {
  HWND__* d = LiveFor(dialog, "GetDlgItem");
  if (!d) return nullptr;
  // Only direct children are searched, and the first match wins if an id occurs twice.
  for (HWND child : d->children)
    if (Live(child)->id == id) return child;
  return nullptr;
}

void SetDlgItemText(HWND dialog, int id, std::string_view text) {
  // An unknown id is not caught here: the null handle goes on to SetWindowText.
  SetWindowText(GetDlgItem(dialog, id), text);
}

int GetDlgItemText(HWND dialog, int id, std::string& text, int maxCount) {
  return GetWindowText(GetDlgItem(dialog, id), text, maxCount);
}

LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) {
  return SendMessage(GetDlgItem(dialog, id), message, wParam, lParam);
}

void CheckDlgButton(HWND dialog, int id, UINT check) {
  SendDlgItemMessage(dialog, id, BM_SETCHECK, check, 0);
}

// The value is the button's answer to BM_GETCHECK, 0 for unchecked and 1 for checked.
UINT IsDlgButtonChecked(HWND dialog, int id) {
  return static_cast<UINT>(SendDlgItemMessage(dialog, id, BM_GETCHECK, 0, 0));
}

void CheckRadioButton(HWND dialog, int first, int last, int id) {
  // Both ends are included, so the group needs consecutive ids. For 101 to 103 with id 102 the
  // buttons get 0, 1, 0; an id outside the range clears them all.
  for (int button = first; button <= last; ++button) CheckDlgButton(dialog, button, button == id ? 1 : 0);
}
