// Making dialogs from templates, the modal loop of DialogBox, and EndDialog.
#include "platform/user/dialog_create.h"

#include <memory>

#include "platform/gdi/stock_objects.h"
#include "platform/user/controls.h"
#include "platform/user/def_dialog_proc.h"
#include "platform/user/dialog.h"
#include "platform/user/focus.h"
#include "platform/user/message_queue.h"
#include "platform/user/modal_loop.h"
#include "platform/user/painting.h"
#include "platform/user/rect.h"
#include "platform/user/window.h"
#include "platform/user/window_list.h"

namespace {

// Adding half the divisor rounds to the nearest pixel: 5 units with a base of 7 and a divisor of 4
// give 37 / 4 = 9, where 35 / 4 would give 8.
int Scale(int units, int base, int divisor) { return (units * base + divisor / 2) / divisor; }

// In a template right and bottom hold width and height; the result holds edges. With a base of 8
// by 16, the units 10, 10, 50, 14 become x 20, y 20, right 20 + 100 = 120 and bottom 20 + 28 = 48.
RECT ToPixels(const DialogTemplate& dialog, const RECT& units) {
  if (dialog.inPixels) return RECT{units.left, units.top, units.left + units.right, units.top + units.bottom};
  const BaseUnits base = SystemFontBaseUnits();
  const int x = Scale(units.left, base.cx, 4);
  const int y = Scale(units.top, base.cy, 8);
  return RECT{x, y, x + Scale(units.right, base.cx, 4), y + Scale(units.bottom, base.cy, 8)};
}

HWND FirstTabStop(HWND dialog) { return GetNextDlgTabItem(dialog, nullptr, FALSE); }

}  // namespace

// The window is made hidden, gets its state and controls, handles WM_INITDIALOG and is shown last.
// The dialog procedure can destroy the window on the way, so it is tested again after each step
// that runs it.
HWND CreateDialogFromTemplate(HINSTANCE instance, const DialogTemplate& dialog, HWND owner, DLGPROC procedure,
                              LPARAM initParam) {
  HWND ownerTop = owner ? TopLevelOf(owner) : nullptr;
  // Dialogs are placed from the corner of their owner's client area.
  RECT place = ToPixels(dialog, dialog.rect);
  // Without an owner, with DS_ABSALIGN or in pixels, the template's position is taken as a screen
  // position.
  if (ownerTop && !(dialog.style & DS_ABSALIGN) && !dialog.inPixels) {
    POINT corner{0, 0};
    ClientToScreen(owner, &corner);
    place = Offset(place, corner.x, corner.y);
  }
  RECT outer = place;
  // The template gives the client area; the frame and caption are added around it.
  AdjustWindowRectEx(&outer, dialog.style, FALSE, dialog.exStyle);
  // WS_VISIBLE is held back so that the dialog is not seen half built; the template's own style
  // decides at the end whether to show it.
  HWND window = CreateWindowEx(dialog.exStyle, kDialogClass, dialog.caption, dialog.style & ~WS_VISIBLE,
                               outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top,
                               ownerTop, nullptr, instance, nullptr);
  if (!window) return nullptr;
  auto state = std::make_unique<DialogState>();
  state->procedure = procedure;
  // The window takes over the state, so this pointer is good only as long as the window lives.
  DialogState* dialogState = state.get();
  Live(window)->extension = std::move(state);
  for (const DialogItemTemplate& item : dialog.items) {
    const RECT r = ToPixels(dialog, item.rect);
    HWND control =
        CreateWindowEx(0, item.className, item.text, item.style | WS_CHILD, r.left, r.top, r.right - r.left,
                       r.bottom - r.top, window,
                       reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(item.id)), instance, nullptr);
    // One control that cannot be made fails the whole dialog; destroying the window also destroys
    // the controls made so far.
    if (!control) {
      DestroyWindow(window);
      return nullptr;
    }
    // The low four bits give the button type, but only for the button class; other classes use
    // them differently. The first default button wins, and an id of 0 counts as none.
    if ((item.style & 0x0F) == BS_DEFPUSHBUTTON && item.className == kButtonClass &&
        dialogState->defaultId == 0)
      dialogState->defaultId = item.id;
  }
  // The focus goes to the first tab stop as WM_INITDIALOG left the dialog: checking a radio
  // button there makes it its group's stop in place of the first button.
  if (SendMessage(window, WM_INITDIALOG, reinterpret_cast<WPARAM>(FirstTabStop(window)), initParam) &&
      IsWindow(window)) {
    // A dialog without a tab stop takes the focus itself.
    HWND first = FirstTabStop(window);
    FocusDialogControl(window, first ? first : window);
  }
  // If WM_INITDIALOG destroyed the window, its state is gone too and must not be touched below.
  if (!IsWindow(window)) return nullptr;
  dialogState->savedFocus = GetFocus();
  if (dialog.style & WS_VISIBLE) {
    ShowWindow(window, SW_SHOWNORMAL);
    UpdateWindow(window);
  }
  return IsWindow(window) ? window : nullptr;
}

// The dialog is created hidden, the owner disabled, and the loop run until EndDialog sets the
// ended flag or the window disappears.
int RunDialogFromTemplate(HINSTANCE instance, const DialogTemplate& dialog, HWND owner, DLGPROC procedure,
                          LPARAM initParam) {
  HWND ownerTop = owner ? TopLevelOf(owner) : nullptr;
  // The owner is disabled before the dialog shows, so that it never looks usable beside it.
  DialogTemplate hidden = dialog;
  hidden.style &= ~WS_VISIBLE;
  HWND window = CreateDialogFromTemplate(instance, hidden, owner, procedure, initParam);
  if (!window) return -1;
  DialogState* state = DialogStateOf(window);
  // This is set only after WM_INITDIALOG. An EndDialog called in there merely hides a window that
  // is not yet visible, and its ended flag is noticed below.
  state->modal = true;
  // An owner that was already disabled, say by another dialog, is not enabled at the end either.
  const bool disableOwner = ownerTop && IsWindowEnabled(ownerTop);
  if (disableOwner) EnableWindow(ownerTop, FALSE);
  // A dialog that ended during WM_INITDIALOG is never shown, but its result still counts.
  if (!state->ended) {
    ShowWindow(window, SW_SHOWNORMAL);
    UpdateWindow(window);
  }
  const bool idleNotice = !(dialog.style & DS_NOIDLEMSG) && ownerTop;
  // IsWindow is tested first, because a destroyed window has no state to read.
  RunModalLoop({.running = [&] { return IsWindow(window) && !DialogStateOf(window)->ended; },
                .handle =
                    [&](MSG& message) {
                      // Messages that the dialog does not take, such as those of other windows,
                      // are still dispatched, so the rest of the program keeps painting.
                      if (!IsDialogMessage(window, &message)) {
                        TranslateMessage(&message);
                        DispatchMessage(&message);
                      }
                    },
                .idle =
                    [&] {
                      if (idleNotice)
                        SendMessage(ownerTop, WM_ENTERIDLE, MSGF_DIALOGBOX, reinterpret_cast<LPARAM>(window));
                    }});
  // The state is looked up again because the window may have been destroyed in the loop; without
  // an EndDialog value the result is -1.
  DialogState* ended = DialogStateOf(window);
  const int result = ended && ended->ended ? ended->result : -1;
  // The owner comes back first, so that it is the window that becomes active.
  if (disableOwner) EnableWindow(ownerTop, TRUE);
  if (IsWindow(window)) DestroyWindow(window);
  return result;
}

int DialogBox(HINSTANCE instance, std::string_view templateName, HWND owner, DLGPROC procedure) {
  return DialogBoxParam(instance, templateName, owner, procedure, 0);
}

int DialogBoxParam(HINSTANCE instance, std::string_view templateName, HWND owner, DLGPROC procedure,
                   LPARAM initParam) {
  const auto dialog = LoadDialogTemplate(instance, templateName);
  // A missing or faulty template ends here, before the owner is touched.
  if (!dialog) return -1;
  return RunDialogFromTemplate(instance, *dialog, owner, procedure, initParam);
}

HWND CreateDialog(HINSTANCE instance, std::string_view templateName, HWND owner, DLGPROC procedure) {
  return CreateDialogParam(instance, templateName, owner, procedure, 0);
}

HWND CreateDialogParam(HINSTANCE instance, std::string_view templateName, HWND owner, DLGPROC procedure,
                       LPARAM initParam) {
  const auto dialog = LoadDialogTemplate(instance, templateName);
  if (!dialog) return nullptr;
  return CreateDialogFromTemplate(instance, *dialog, owner, procedure, initParam);
}

// A modal dialog is only marked as ended here; RunDialogFromTemplate destroys it after the loop,
// so the procedure that called this can still use its window. A second call replaces the result.
void EndDialog(HWND dialog, int result) {
  DialogState* state = DialogStateOf(dialog);
  if (!state) return;
  state->ended = true;
  state->result = result;
  if (!state->modal) ShowWindow(dialog, SW_HIDE);
}

void MapDialogRect(HWND /*dialog*/, RECT* rect) {
  // The units come from the system font, whatever the dialog. Unlike in ToPixels, each of the four
  // values is scaled by itself, as an edge and not as a size.
  const BaseUnits base = SystemFontBaseUnits();
  *rect = RECT{Scale(rect->left, base.cx, 4), Scale(rect->top, base.cy, 8), Scale(rect->right, base.cx, 4),
               Scale(rect->bottom, base.cy, 8)};
}
