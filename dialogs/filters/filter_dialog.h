// What the filter dialogs share beside "Start": the messages every one handles alike, and the
// helpers of their lists and fields.
#pragma once

#include <string_view>

#include "filters/filter_choices.h"
#include "filters/filter_frame.h"
#include "platform/kernel/win_types.h"

// A dialog procedure hands every message it does not handle itself to this, and WM_INITDIALOG
// after it has shown the settings: opening enables "Start" only for a complete document image;
// "Start" runs the filter and ends the dialog with 1 (unless the save question was cancelled);
// "Abbruch" and the close box end it with 0; "Hilfe ..." shows the filter's topic, and the topic
// goes when the dialog does. TRUE when handled.
BOOL FilterDialogMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, FilterKind kind);

// The notification code of a control's WM_COMMAND.
WORD NotificationOf(LPARAM lParam);
// The field whose EN_KILLFOCUS this WM_COMMAND is, when the user has typed into it since the
// dialog last showed its value; 0 otherwise. A field left as the dialog wrote it commits nothing:
// the matrix filter sets a coefficient it refuses to 0, and the field that still shows it must
// not type it in again when the message box of the run takes the focus.
int TypedFieldLeft(HWND dialog, WPARAM wParam, LPARAM lParam);

// A drop-down list and its label as the filter's rules offer them for the image, with the item
// selected (none for an index outside the list).
void ShowDialogList(HWND dialog, int labelId, int listId, const DialogList& list, int selected);
// The item selected in a drop-down list, -1 for none.
int SelectedItem(HWND dialog, int listId);

// A choice the dialog offers (a list item, a button), made in the program's settings for the
// document's image.
void Choose(std::string_view key, int value);
// The number typed into a field, as the field of a key takes it when it loses the focus, shown
// again; returns it.
int CommitNumber(HWND dialog, int fieldId, std::string_view key);
