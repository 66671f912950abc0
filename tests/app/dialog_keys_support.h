// What the keyboard walks of the dialogs share: the control that has the focus, a round of Tab
// and Shift+Tab checked against the layout's order, and the letters of the labels checked against
// the controls they lead to.
#pragma once

#include <string>
#include <vector>

#include "platform/kernel/win_types.h"
#include "platform/testing/program_driver.h"

// The id of the control that has the focus (0 when a window without an id has it).
int FocusId();

// Tab from the focus the dialog opened with visits the controls in this order (the last is
// followed by the first again); Shift+Tab goes the same way back.
void ScriptTabRound(ProgramDriver& driver, const std::vector<int>& order);

// Alt and the letter hands the focus to the control (a label's letter to the control after it).
struct LetterStop {
  char letter;
  int control;
};
void ScriptLetters(ProgramDriver& driver, const std::vector<LetterStop>& letters);

// Waits until the active window has this caption.
void WaitForActiveCaption(ProgramDriver& driver, const std::string& caption);
