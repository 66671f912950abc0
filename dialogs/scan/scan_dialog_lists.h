// The scan dialog's six lists: which entries each offers for the identified scanner's class and
// level and for the other settings, and what choosing an entry changes. Every value's entry is
// the value's place in its list.
#pragma once

#include "platform/kernel/win_types.h"

// Empties and fills every list from the scan settings (the halftoning list too), and the label of
// the data format.
void FillScanLists(HWND dialog);
// A new selection in a list (CBN_SELCHANGE): its value, and the lists that depend on it filled
// again. False for a control that is not one of the lists.
bool ScanListChosen(HWND dialog, int list);
