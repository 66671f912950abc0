/*
 * Keeps one shared set of cursor handles, null until the loader has run, from which windows take
 * the cursor they set.
 */
#include "document/cursors.h"

#include "platform/user/cursor.h"

ProgramCursors& Cursors() {
  static ProgramCursors cursors;
  return cursors;
}

BOOL LoadProgramCursors(HINSTANCE instance) {
  ProgramCursors& c = Cursors();
  // A null instance selects the system's predefined cursors; help and stop come from the program's
  // own resources.
  c.arrow = LoadCursor(nullptr, IDC_ARROW);
  c.wait = LoadCursor(nullptr, IDC_WAIT);
  c.size = LoadCursor(nullptr, IDC_SIZE);
  c.sizeWE = LoadCursor(nullptr, IDC_SIZEWE);
  c.sizeNS = LoadCursor(nullptr, IDC_SIZENS);
  c.sizeNESW = LoadCursor(nullptr, IDC_SIZENESW);
  c.sizeNWSE = LoadCursor(nullptr, IDC_SIZENWSE);
  c.help = LoadCursor(instance, "HelpCursor");
  c.stop = LoadCursor(instance, "StopCursor");
  return c.arrow && c.wait && c.size && c.sizeWE && c.sizeNS && c.sizeNESW && c.sizeNWSE && c.help && c.stop;
}
