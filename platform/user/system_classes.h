// Inside the window layer: the platform's own window classes and their procedures.
#pragma once

#include "platform/kernel/win_types.h"

// The classes of the controls, dialogs, menus, message boxes and the help window.
void RegisterSystemClasses();
// Forgets every class (the program's too) when a session ends.
void ForgetWindowClasses();
// Forgets the menus that are left when a session ends.
void ForgetMenus();

LRESULT ButtonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT StaticProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT EditProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT ListBoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT ComboBoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT ScrollBarProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT MenuWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT HelpWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Class names of the platform's own windows.
inline constexpr const char* kDialogClass = "#32770";
inline constexpr const char* kMenuWindowClass = "#32768";
inline constexpr const char* kComboListClass = "ComboLBox";
inline constexpr const char* kHelpWindowClass = "QuillonHelp";
