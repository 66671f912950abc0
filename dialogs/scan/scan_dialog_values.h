// The scan dialog's number fields, scroll bars and length fields: what they show of the scan
// settings, and what a field the user leaves, or a scroll bar he moves, does to them (the rules
// of scan/scan_field_rules.h).
//
// Each field remembers the text the dialog last wrote into it. Showing the values rewrites only
// the fields whose text would change, and a field the user leaves without having changed its
// text changes nothing: tabbing through the fields never rounds a value to what the field shows.
#pragma once

#include "platform/kernel/win_types.h"

// The scroll ranges from the identified scanner, then every field as if none had been written.
void ShowAllScanValues(HWND dialog);
// Every field whose value changed since it was written, and the unit buttons' labels.
void ShowChangedScanValues(HWND dialog);
// A number or length field lost the focus (EN_KILLFOCUS): its text goes through its rule and the
// fields show what the rule kept. False for a control that is not one of them.
bool CommitScanField(HWND dialog, int field);
// WM_HSCROLL from one of the scroll bars (brightness, resolutions, zooms).
void ScrollScanValue(HWND dialog, HWND bar, WPARAM code, int thumb);
// Whether the control is one of the eight unit buttons.
bool IsScanUnitButton(int control);
