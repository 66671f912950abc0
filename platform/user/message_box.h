// MessageBox: a modal box with the text, an icon and its buttons, owned by (and disabling) the
// window given. While a desktop is open the box is a window of it; without one (the
// command-line tool) the caption and text go to the standard error stream and the default
// button answers.
#pragma once

#include <string_view>

#include "platform/kernel/win_types.h"
#include "platform/user/dialog.h"

constexpr UINT MB_OK = 0x0000;
constexpr UINT MB_OKCANCEL = 0x0001;
constexpr UINT MB_ABORTRETRYIGNORE = 0x0002;
constexpr UINT MB_YESNOCANCEL = 0x0003;
constexpr UINT MB_YESNO = 0x0004;
constexpr UINT MB_RETRYCANCEL = 0x0005;
constexpr UINT MB_TYPEMASK = 0x000F;
constexpr UINT MB_ICONHAND = 0x0010;
constexpr UINT MB_ICONQUESTION = 0x0020;
constexpr UINT MB_ICONEXCLAMATION = 0x0030;
constexpr UINT MB_ICONASTERISK = 0x0040;
constexpr UINT MB_ICONINFORMATION = MB_ICONASTERISK;
constexpr UINT MB_ICONMASK = 0x00F0;
constexpr UINT MB_DEFBUTTON1 = 0x0000;
constexpr UINT MB_DEFBUTTON2 = 0x0100;
constexpr UINT MB_DEFBUTTON3 = 0x0200;
constexpr UINT MB_DEFMASK = 0x0F00;

// The id of a message box's text control (its buttons have the ids of their answers).
constexpr int kMessageBoxTextId = 0xFFFF;

// Returns the button pressed. Esc and the close box answer IDCANCEL where the box has a Cancel
// button, IDOK for a box with OK alone, and nothing otherwise.
int MessageBox(HWND owner, std::string_view text, std::string_view caption, UINT style);

// The button a box of this style answers with when nobody presses one.
int DefaultMessageBoxButton(UINT style);

// Who shows message boxes instead of the window system (tests install one that answers);
// nullptr puts the window system's box back.
using MessageBoxPresenter = int (*)(HWND owner, std::string_view text, std::string_view caption, UINT style);
void SetMessageBoxPresenter(MessageBoxPresenter presenter);
