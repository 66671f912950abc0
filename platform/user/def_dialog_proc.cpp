// The default processing of dialogs and their keyboard interface: Tab and Shift+Tab between the
// tab stops, the arrows within a group, Enter for the default button, Esc for IDCANCEL (both
// commit the field being typed in first), and the "&" mnemonics of the controls' texts (with
// Alt, or alone where the focus takes no characters).
#include "platform/user/def_dialog_proc.h"

#include <algorithm>

#include "platform/gdi/sys_colors.h"
#include "platform/kernel/text.h"
#include "platform/user/control_support.h"
#include "platform/user/controls.h"
#include "platform/user/def_window_proc.h"
#include "platform/user/dialog.h"
#include "platform/user/dialog_items.h"
#include "platform/user/drawing.h"
#include "platform/user/focus.h"
#include "platform/user/keyboard.h"
#include "platform/user/menu_internal.h"
#include "platform/user/message_queue.h"
#include "platform/user/message_queue_internal.h"
#include "platform/user/session.h"
#include "platform/user/window.h"
#include "platform/user/window_list.h"

namespace {

// A control's own style says whether it takes part: a dialog that is still hidden (a modal one
// while WM_INITDIALOG runs) must find its first tab stop all the same.
bool Usable(HWND control) { return (WindowStyle(control) & WS_VISIBLE) && IsWindowEnabled(control); }

// With a message the control can answer for that one key; without one the answer describes what
// kind of control it is. The other helpers here read both forms through this call.
LRESULT DialogCode(HWND window, MSG* message) {
  return SendMessage(window, WM_GETDLGCODE, message ? message->wParam : 0, reinterpret_cast<LPARAM>(message));
}

// A push button reports one flag or the other depending on whether it is the default now, so both
// are tested.
bool IsPushButton(HWND control) {
  return (DialogCode(control, nullptr) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0;
}

// The push button that Enter presses now, and shows the thick frame.
void ShowDefaultButton(HWND dialog, HWND focused) {
  DialogState* state = DialogStateOf(dialog);
  // A focused push button takes the default look for itself. Otherwise it goes back to the button
  // named by defaultId, and with neither, wanted is null and every push button becomes plain.
  HWND wanted = focused && IsPushButton(focused)
                    ? focused
                    : (state && state->defaultId ? GetDlgItem(dialog, state->defaultId) : nullptr);
  for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (!IsPushButton(child)) continue;
    const DWORD style = child == wanted ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
    // The message goes only to buttons whose style really changes, so a move of the focus does not
    // redraw the rest.
    if ((WindowStyle(child) & BS_TYPEMASK) != style) SendMessage(child, BM_SETSTYLE, style, TRUE);
  }
}

// The id Enter sends: the focused push button's, else the default button's, else IDOK.
int EnterId(HWND dialog) {
  HWND focus = GetFocus();
  if (focus && IsChild(dialog, focus) && IsPushButton(focus)) return GetDlgCtrlID(focus);
  // The question goes through SendMessage, so the dialog's own procedure may answer it before
  // DefDlgProc does. The id counts only when the high word is DC_HASDEFID.
  const LRESULT def = SendMessage(dialog, DM_GETDEFID, 0, 0);
  return HIWORD(static_cast<std::uintptr_t>(def)) == DC_HASDEFID ? LOWORD(static_cast<std::uintptr_t>(def))
                                                                 : IDOK;
}

// Dialogs take a field's value when it loses the focus (EN_KILLFOCUS). A click on a button takes
// the focus first, so the dialog has the value before the command; a key that sends a command
// leaves the focus where it is, so the field is committed here as if it had lost it.
void CommitFocusedField(HWND dialog) {
  HWND focus = GetFocus();
  if (focus && IsChild(dialog, focus) && (DialogCode(focus, nullptr) & DLGC_HASSETSEL))
    NotifyParent(focus, EN_KILLFOCUS);
}

// The command of a button pressed by a key (Enter, Esc).
void SendCommand(HWND dialog, int id) {
  HWND control = GetDlgItem(dialog, id);
  if (control && !IsWindowEnabled(control)) {
    MessageBeep(0);
    return;
  }
  CommitFocusedField(dialog);
  if (!IsWindow(dialog)) return;
  control = GetDlgItem(dialog, id);
  SendMessage(dialog, WM_COMMAND, static_cast<WPARAM>(id), MAKELONG(WindowWord(control), BN_CLICKED));
}

// Clicks a button as Space does (auto check boxes and radio buttons change, BN_CLICKED follows).
void Press(HWND button) {
  SendMessage(button, WM_KEYDOWN, VK_SPACE, 0);
  SendMessage(button, WM_KEYUP, VK_SPACE, 0);
}

// Returns true when a control took the character, which the caller must then not pass on.
bool TryMnemonic(HWND dialog, char32_t typed) {
  const char32_t key = AnsiUpperChar(typed);
  std::vector<HWND> children;
  for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    children.push_back(child);
  if (children.empty()) return false;
  // The search starts after the focus, so that a letter used twice goes round the controls.
  const auto focus = std::find(children.begin(), children.end(), GetFocus());
  // With five children and the focus at index 3, start is 4 and the order is 4, 0, 1, 2, 3, so the
  // focused control is tried last. If the focus is elsewhere the search begins at 0.
  const std::size_t start =
      focus == children.end() ? 0 : static_cast<std::size_t>(focus - children.begin()) + 1;
  for (std::size_t n = 0; n < children.size(); ++n) {
    HWND control = children[(start + n) % children.size()];
    if (!Usable(control)) continue;
    const LRESULT code = DialogCode(control, nullptr);
    std::string text;
    GetWindowText(control, text, 256);
    // Style bits mean different things in different control classes, so SS_NOPREFIX is heeded only
    // where the control calls itself a static and not a button. Such a text shows its "&"
    // literally and has no mnemonic.
    if ((WindowStyle(control) & SS_NOPREFIX) && (code & DLGC_STATIC) && !(code & DLGC_BUTTON)) continue;
    if (Mnemonic(text) != key) continue;
    if (code & DLGC_STATIC) {
      // A label or group box hands the focus on to the next control that takes it.
      if (HWND next = GetNextDlgTabItem(dialog, control, FALSE)) FocusDialogControl(dialog, next);
    } else if (code & DLGC_BUTTON) {
      // The focus moves before the click, so the handler of BN_CLICKED already finds it on this
      // button.
      FocusDialogControl(dialog, control);
      Press(control);
    } else {
      FocusDialogControl(dialog, control);
    }
    return true;
  }
  return false;
}

// Returns true when the key is used up, even if the focus stayed where it was; false lets
// IsDialogMessage translate and dispatch it.
bool Navigate(HWND dialog, MSG* message) {
  HWND focus = GetFocus();
  const bool inside = focus && IsChild(dialog, focus);
  const LRESULT code = focus ? DialogCode(focus, message) : 0;
  // The focused control was asked about this very message, and its claim comes before all the
  // dialog's keys, Enter and Esc included.
  if (code & DLGC_WANTMESSAGE) return false;
  const UINT key = static_cast<UINT>(message->wParam);
  switch (key) {
    case VK_TAB: {
      if (code & DLGC_WANTTAB) return false;
      // If the focus is outside the dialog, null starts the search at the first tab stop, or at
      // the last with Shift. A negative key state means Shift is down.
      HWND next = GetNextDlgTabItem(dialog, inside ? focus : nullptr, GetKeyState(VK_SHIFT) < 0);
      if (!next) return false;
      FocusDialogControl(dialog, next);
      return true;
    }
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN: {
      if ((code & DLGC_WANTARROWS) || !inside) return false;
      HWND next = GetNextDlgGroupItem(dialog, focus, key == VK_LEFT || key == VK_UP);
      // A group with no other usable control gives back the focused one; the arrow is swallowed
      // all the same.
      if (!next || next == focus) return true;
      FocusDialogControl(dialog, next);
      // Moving by arrow onto a radio button also selects it; other controls only get the focus.
      if (DialogCode(next, nullptr) & DLGC_RADIOBUTTON) Press(next);
      return true;
    }
    case VK_RETURN:
      SendCommand(dialog, EnterId(dialog));
      return true;
    case VK_ESCAPE:
      SendCommand(dialog, IDCANCEL);
      return true;
    default:
      return false;
  }
}

// Tries the remembered control, then the first tab stop, then the dialog itself. The remembered
// handle is checked first because that control may have been destroyed while the dialog was
// inactive.
void RestoreFocus(HWND dialog) {
  DialogState* state = DialogStateOf(dialog);
  HWND target = state && IsWindow(state->savedFocus) && IsChild(dialog, state->savedFocus) ? state->savedFocus
                                                                                           : nullptr;
  if (!target) target = GetNextDlgTabItem(dialog, nullptr, FALSE);
  if (target) {
    FocusDialogControl(dialog, target);
  } else if (GetFocus() != dialog) {
    // Reached only if the dialog lacks the focus, so a call made from its own WM_SETFOCUS does not
    // set it again.
    SetFocus(dialog);
  }
}

std::vector<HWND> Controls(HWND dialog) {
  std::vector<HWND> controls;
  for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    controls.push_back(child);
  return controls;
}

}  // namespace

DialogState* DialogStateOf(HWND dialog) {
  HWND__* w = Live(dialog);
  return w ? dynamic_cast<DialogState*>(w->extension.get()) : nullptr;
}

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
  std::vector<HWND> controls = Controls(dialog);
  if (controls.empty()) return nullptr;
  const int count = static_cast<int>(controls.size());
  const auto at = std::find(controls.begin(), controls.end(), control);
  // These starts make the first step land on an end of the list: -1 + 1 is index 0 going forward,
  // and 0 - 1 wraps to the last index going back.
  const int start = at == controls.end() ? (previous ? 0 : -1) : static_cast<int>(at - controls.begin());
  for (int n = 1; n <= count; ++n) {
    // In C++ the remainder of a negative number is negative, hence the second step: with four
    // controls, -1 % 4 is -1, and adding 4 gives 3. The last round returns to the start, so a sole
    // tab stop finds itself.
    const int index = ((start + (previous ? -n : n)) % count + count) % count;
    HWND candidate = controls[static_cast<std::size_t>(index)];
    if ((WindowStyle(candidate) & WS_TABSTOP) && Usable(candidate)) return candidate;
  }
  return nullptr;
}

HWND GetNextDlgGroupItem(HWND /*dialog*/, HWND control, BOOL previous) {
  if (!IsWindow(control)) return nullptr;
  const std::vector<HWND> group = GroupOf(control);
  const int count = static_cast<int>(group.size());
  // GroupOf always includes the control it was given, so this search cannot fail.
  const int start = static_cast<int>(std::find(group.begin(), group.end(), control) - group.begin());
  for (int n = 1; n <= count; ++n) {
    HWND candidate = group[static_cast<std::size_t>(((start + (previous ? -n : n)) % count + count) % count)];
    // Labels and group boxes inside a group are passed over.
    if (Usable(candidate) && !(DialogCode(candidate, nullptr) & DLGC_STATIC)) return candidate;
  }
  return control;
}

// The focus must move first, since the selection and the default frame both follow from the
// control that now has it. An edit control gets the range 0 to 0xFFFF selected, so typing replaces
// its old text.
void FocusDialogControl(HWND dialog, HWND control) {
  SetFocus(control);
  if (control != dialog && (DialogCode(control, nullptr) & DLGC_HASSETSEL))
    SendMessage(control, EM_SETSEL, 0, MAKELONG(0, 0xFFFF));
  ShowDefaultButton(dialog, control);
}

// The program's dialog procedure sees each message first, and a nonzero result ends the matter.
// Zero leads to the defaults below, and what they do not treat goes to DefWindowProc.
LRESULT DefDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  DialogState* state = DialogStateOf(dialog);
  if (state && state->procedure) {
    const LRESULT handled = CallDialogProc(state->procedure, dialog, message, wParam, lParam);
    if (handled) return handled;
    // The procedure may have ended the dialog, so the state pointer from before the call is not
    // used again.
    state = DialogStateOf(dialog);
  }
  switch (message) {
    case WM_ERASEBKGND: {
      RECT client;
      GetClientRect(dialog, &client);
      FillSys(reinterpret_cast<HDC>(wParam), client, COLOR_WINDOW);
      return 1;
    }
    case WM_CLOSE:
      // The close box cancels the dialog.
      PostMessage(dialog, WM_COMMAND, IDCANCEL,
                  MAKELONG(WindowWord(GetDlgItem(dialog, IDCANCEL)), BN_CLICKED));
      return 0;
    case WM_ACTIVATE:
      if (!state) break;
      if (LOWORD(wParam) == WA_INACTIVE) {
        HWND focus = GetFocus();
        // Only a focus inside this dialog is remembered; RestoreFocus uses it at the next
        // activation.
        if (focus && IsChild(dialog, focus)) state->savedFocus = focus;
      } else {
        RestoreFocus(dialog);
      }
      // Returning here keeps DefWindowProc from moving the focus to the dialog window itself.
      return 0;
    case WM_SETFOCUS:
      if (state && !Controls(dialog).empty()) RestoreFocus(dialog);
      return 0;
    case DM_GETDEFID:
      // Id 5 comes back with 5 in the low word and DC_HASDEFID in the high word; zero means there
      // is no default button.
      return state && state->defaultId ? MAKELONG(static_cast<WORD>(state->defaultId), DC_HASDEFID) : 0;
    case DM_SETDEFID:
      if (state) state->defaultId = static_cast<int>(wParam);
      ShowDefaultButton(dialog, GetFocus());
      return TRUE;
    case WM_NEXTDLGCTL: {
      // With lParam nonzero, wParam is the handle of the control to focus; with zero it is the
      // direction, nonzero meaning backwards.
      HWND next =
          lParam ? reinterpret_cast<HWND>(wParam) : GetNextDlgTabItem(dialog, GetFocus(), wParam != 0);
      if (next) FocusDialogControl(dialog, next);
      return 0;
    }
    case WM_GETDLGCODE:
    case WM_INITDIALOG:
      return 0;
    default:
      break;
  }
  return DefWindowProc(dialog, message, wParam, lParam);
}

// FALSE means the message belongs to another window and the caller must dispatch it. After TRUE it
// has been used or dispatched here, and a second dispatch would deliver it twice.
BOOL IsDialogMessage(HWND dialog, MSG* message) {
  if (!IsWindow(dialog) || (message->hwnd != dialog && !IsChild(dialog, message->hwnd))) return FALSE;
  switch (message->message) {
    case WM_KEYDOWN:
      if (Navigate(dialog, message)) return TRUE;
      break;
    case WM_CHAR: {
      HWND focus = GetFocus();
      const LRESULT code = focus ? DialogCode(focus, message) : 0;
      if (!(code & (DLGC_WANTCHARS | DLGC_WANTMESSAGE)) && message->wParam > ' ' &&
          TryMnemonic(dialog, static_cast<char32_t>(message->wParam)))
        return TRUE;
      break;
    }
    // With Alt the focused control is not asked whether it wants characters. An unmatched letter
    // is still dispatched, so DefWindowProc can try it on the menu.
    case WM_SYSCHAR:
      if (TryMnemonic(dialog, static_cast<char32_t>(message->wParam))) return TRUE;
      break;
    default:
      break;
  }
  TranslateMessage(message);
  DispatchMessage(message);
  return TRUE;
}
