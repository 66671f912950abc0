// Dialog boxes: created from the templates of the resource script (sizes in dialog units of the
// system font), modal (DialogBox, with its own loop) or modeless (CreateDialog), and the
// keyboard interface of dialogs (IsDialogMessage).
#pragma once

#include <string_view>

#include "platform/kernel/win_types.h"
#include "platform/user/messages.h"

// A dialog procedure returns TRUE for a message it handled; the dialog's default processing
// then leaves the message alone.
using DLGPROC = BOOL (*)(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Procedure instances of the 16-bit interface; here a procedure is its own instance.
template <class Procedure>
Procedure MakeProcInstance(Procedure procedure, HINSTANCE /*instance*/) {
  return procedure;
}
template <class Procedure>
void FreeProcInstance(Procedure /*procedure*/) {}

// Dialog styles.
constexpr DWORD DS_ABSALIGN = 0x01;
constexpr DWORD DS_SYSMODAL = 0x02;
constexpr DWORD DS_LOCALEDIT = 0x20;
constexpr DWORD DS_SETFONT = 0x40;
constexpr DWORD DS_MODALFRAME = 0x80;
constexpr DWORD DS_NOIDLEMSG = 0x100;

// The ids of the standard buttons: the commands of dialogs and the answers of message boxes.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// The class of dialog windows.
inline constexpr const char* kDialogClass = "#32770";

// The extra bytes of dialog windows, and the word a dialog procedure may keep there.
constexpr int DLGWINDOWEXTRA = 30;
constexpr int DWL_USER = 8;

// Dialog messages.
constexpr UINT DM_GETDEFID = WM_USER + 0;  // HIWORD(result) DC_HASDEFID, LOWORD the id
constexpr UINT DM_SETDEFID = WM_USER + 1;
constexpr WORD DC_HASDEFID = 0x534B;

// WM_GETDLGCODE results: what a control wants of the keyboard.
constexpr LRESULT DLGC_WANTARROWS = 0x0001;
constexpr LRESULT DLGC_WANTTAB = 0x0002;
constexpr LRESULT DLGC_WANTALLKEYS = 0x0004;
constexpr LRESULT DLGC_WANTMESSAGE = 0x0004;
constexpr LRESULT DLGC_HASSETSEL = 0x0008;
constexpr LRESULT DLGC_DEFPUSHBUTTON = 0x0010;
constexpr LRESULT DLGC_UNDEFPUSHBUTTON = 0x0020;
constexpr LRESULT DLGC_RADIOBUTTON = 0x0040;
constexpr LRESULT DLGC_WANTCHARS = 0x0080;
constexpr LRESULT DLGC_STATIC = 0x0100;
constexpr LRESULT DLGC_BUTTON = 0x2000;

// The dialog's result: the EndDialog value unchanged; -1 when the dialog could not be made
// (also for a name without a template, which shows nothing).
int DialogBox(HINSTANCE instance, std::string_view templateName, HWND owner, DLGPROC procedure);
int DialogBoxParam(HINSTANCE instance, std::string_view templateName, HWND owner, DLGPROC procedure,
                   LPARAM initParam);
// nullptr when the dialog could not be made.
HWND CreateDialog(HINSTANCE instance, std::string_view templateName, HWND owner, DLGPROC procedure);
HWND CreateDialogParam(HINSTANCE instance, std::string_view templateName, HWND owner, DLGPROC procedure,
                       LPARAM initParam);
// Ends a modal dialog once its procedure returns; hides a modeless one.
void EndDialog(HWND dialog, int result);
// The default processing of dialog windows (the procedure of the dialog class).
LRESULT DefDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Takes a message of the dialog or one of its controls and handles it (keyboard navigation,
// default button, Esc, mnemonics) or dispatches it; FALSE for other windows' messages. Enter and
// Esc in an edit field first send the dialog the field's EN_KILLFOCUS, as a click on a button
// does by taking the focus, so that a dialog which takes its fields' values on EN_KILLFOCUS has
// them before any command.
BOOL IsDialogMessage(HWND dialog, MSG* message);
HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous);
HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous);
// Dialog units to pixels of this dialog.
void MapDialogRect(HWND dialog, RECT* rect);
